// "Verificar": concrete stresses at transfer and in service at the seven positions.
#include "app/app.h"
#include "app/controles.h"
#include "checks/coleta.h"
#include "checks/tensoes.h"
#include "checks/verificacoes.h"
#include "reinforcement/armadura.h"
#include "reinforcement/camadas.h"

namespace vantora::ui {

namespace {

void escreverGrade(const QString& nome, const tGradeTensoes& g) {
    StringGrid* s = grid(nome);
    for (int c = 0; c < 7; ++c) s->setCell(c, 0, qs(FormatarInteiro(g.sup[c])));
    for (int c = 0; c < 7; ++c) s->setCell(c, 1, qs(FormatarInteiro(g.inf[c])));
    s->viewport()->update();  // the colours follow the new values
}

QString abscissa(Real x) {
    return QStringLiteral("(") + qs(Fmt1(x)) + QStringLiteral("m)");
}

}  // namespace

EstiloCelula estiloTensao(const StringGrid& grade, int c, int r, bool vazio, int combinacao) {
    const ProjectState& st = app().st;
    EstiloCelula e;
    if (c == 5 || c == 6) e.fundo = corAmareloClaro();
    const Real tracao =
        vazio ? st.LimiteTracaoVazio : (combinacao == 2 ? st.LimiteTracaoComb2 : st.LimiteTracaoComb1);
    const Real compressao = vazio ? st.LimiteCompVazio : st.LimiteCompServico;
    const std::string texto = ss(grade.cell(c, r));
    if (EhNumero(texto) && ExcedeLimite(ConverterNumero(texto), tracao, compressao)) {
        e.fundo = Qt::red;
        e.texto = Qt::white;
    }
    return e;
}

void BTN_Verificar1Click() {
    ProjectState& st = app().st;
    lerCordoalhasAtualizandoArea();
    const tGruposCordoalhas grupos = GruposCordoalhas(camadas(), lerIsoladas());

    const Real Lpi = lerNum(QStringLiteral("EDB_LRegularizacaoI"));
    const Real Lps = lerNum(QStringLiteral("EDB_LRegularizacaoS"));
    const std::pair<tMomentos*, Real> cargas[] = {{&st.MomPP, st.CargaPP},
                                                  {&st.MomQmax, st.CargaQmax},
                                                  {&st.MomQmin, st.CargaQmin},
                                                  {&st.MomG1, st.CargaG1},
                                                  {&st.MomG2, st.CargaG2}};
    for (const auto& [mom, q] : cargas) {
        (*mom)[PosicaoLpi] = MomentoCargaUniforme(q, st.Vao, Lpi);
        (*mom)[PosicaoLps] = MomentoCargaUniforme(q, st.Vao, Lps);
    }

    const Real sigmaI = lerNum(QStringLiteral("EDB_TensaoIniI"));
    const Real sigmaS = lerNum(QStringLiteral("EDB_TensaoIniS"));
    const tMomentos sbVazio = lerTensoesPosicoes(QStringLiteral("EDB_PTImedI"), sigmaI);
    const tMomentos stVazio = lerTensoesPosicoes(QStringLiteral("EDB_PTImedS"), sigmaS);

    tEntradaTensoes e;
    e.ei = ExcentricidadeAtivaInf(camadas(), st.YcgSimples()) / 100;
    e.es = ExcentricidadeAtivaSup(camadas(), st.YcgSimples()) / 100;
    e.AreaSimples = st.AreaSimples;
    e.WSupSimples = st.WSupSimples;
    e.WInfSimples = st.WInfSimples;
    e.WSupComposta = st.WSupComposta;
    e.WInfComposta = st.WInfComposta;
    e.MomPP = st.MomPP;
    e.MomG1 = st.MomG1;
    e.MomG2 = st.MomG2;
    e.MomQmax = st.MomQmax;
    e.MomQmin = st.MomQmin;
    e.PsiComb1 = st.PsiComb1;
    e.PsiComb2 = st.PsiComb2;

    const tForcasProtensao fv = ForcasProtensao(grupos, sbVazio, st.AreaBarra, Lpi, Lps, st.Vao, stVazio);
    e.vazio.Nb = fv.Nb;
    e.vazio.Nt = fv.Nt;
    escreverGrade(QStringLiteral("SGR_TenVazio"), GradeTensoesVazio(e));

    const tMomentos sbServ = lerTensoesPosicoes(QStringLiteral("EDB_PTDifI"), sigmaI);
    const tMomentos stServ = lerTensoesPosicoes(QStringLiteral("EDB_PTDifS"), sigmaS);
    const tForcasProtensao fs = ForcasProtensao(grupos, sbServ, st.AreaBarra, Lpi, Lps, st.Vao, stServ);
    e.servico.Nb = fs.Nb;
    e.servico.Nt = fs.Nt;
    escreverGrade(QStringLiteral("SGR_TenQmax1"), GradeTensoesServico(e, e.MomQmax, e.PsiComb1));
    escreverGrade(QStringLiteral("SGR_TenQmin1"), GradeTensoesServico(e, e.MomQmin, e.PsiComb1));
    escreverGrade(QStringLiteral("SGR_TenQmax2"), GradeTensoesServico(e, e.MomQmax, e.PsiComb2));
    escreverGrade(QStringLiteral("SGR_TenQmin2"), GradeTensoesServico(e, e.MomQmin, e.PsiComb2));

    for (int k = 1; k <= 5; ++k)
        label(QStringLiteral("LBL_RDS%1").arg(k))->setText(abscissa(k * st.Vao / 10));
    label(QStringLiteral("LBL_RDSLi"))->setText(abscissa(Lpi));
    label(QStringLiteral("LBL_RDSLs"))->setText(abscissa(Lps));
    widget(QStringLiteral("GRB_Resultados"))->update();
}

}  // namespace vantora::ui
