// "Pré-dimensionar": section, required inputs, loads and moments, environmental class and
// stress limits, prestressing area at the ultimate limit state, Ap interval chart.
#include <QChartView>
#include <QLineSeries>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "flexure/flexao.h"
#include "flexure/predimensionamento.h"
#include "section/secao.h"

namespace vantora::ui {

namespace {

void escreverRotulo(const char* nome, const std::string& texto) {
    label(QString::fromLatin1(nome))->setText(qs(texto));
}

// Step 11: memo, combination factors, service tension limits, labels and series titles.
void aplicarClasse(ProjectState& st) {
    const tClasseAmbiental c =
        ClasseAmbiental(combo(QStringLiteral("CBB_CAA"))->currentIndex(), lerNum(QStringLiteral("EDB_psi1")),
                        lerNum(QStringLiteral("EDB_psi2")), lerNum(QStringLiteral("EDB_psi3")),
                        st.Parametros.EDTFiss, st.Parametros.EDTDesc, st.Fctm);
    QPlainTextEdit* m = memo(QStringLiteral("MMO_RProtensao"));
    m->clear();
    for (const std::string& linha : c.memo) m->appendPlainText(qs(linha));
    st.PsiComb1 = c.psiComb1;
    st.PsiComb2 = c.psiComb2;
    st.LimiteTracaoComb1 = c.limiteTracaoComb1;
    st.LimiteTracaoComb2 = c.limiteTracaoComb2;
    escreverRotulo("LBL_Combinacao1", c.combinacao13);
    escreverRotulo("LBL_Combinacao3", c.combinacao13);
    escreverRotulo("LBL_Combinacao2", c.combinacao24);
    escreverRotulo("LBL_Combinacao4", c.combinacao24);
    const char* series[4] = {"CHL_Serv1", "CHL_Serv2", "CHL_Serv3", "CHL_Serv4"};
    for (size_t i = 0; i < 4; ++i)
        serieGrafico(QString::fromLatin1(series[i]))->setName(qs(c.titulosServico[i]));
    escreverRotulo("LBL_LTracao1", c.tracao13);
    escreverRotulo("LBL_LTracao3", c.tracao13);
    escreverRotulo("LBL_LTracao2", c.tracao24);
    escreverRotulo("LBL_LTracao4", c.tracao24);
}

}  // namespace

void BTN_PreDimClick() {
    App& a = app();
    ProjectState& st = a.st;

    // 1. Strengths and span.
    st.Fckj = lerNum(QStringLiteral("EDB_fckj"));
    st.Fctmj = ResistenciaTracaoLimite(st.Fckj);
    st.Fck = lerNum(QStringLiteral("EDB_fck"));
    st.Fctm = ResistenciaTracaoLimite(st.Fck);
    st.Vao = lerNum(QStringLiteral("EDB_vao"));

    // 2. Modular ratio and section properties.
    if (!PassoSecao()) return;

    // 3-4. Required inputs.
    for (const char* n : {"EDB_vao", "EDB_fckj", "EDB_fck", "EDB_psi1", "EDB_psi2"})
        if (edit(QString::fromLatin1(n))->text().isEmpty()) {
            mensagem(QStringLiteral("Ainda há campo/s obrigatório/s a serem preenchidos"));
            return;
        }
    const QString eciPerda = edit(QStringLiteral("FRM_DatasCoef.EDB_DEciPerda"))->text();
    if (eciPerda.isEmpty() || eciPerda == QLatin1String("0")) {
        mensagem(QStringLiteral("Verifique os campos no botão \"Datas e coeficientes\""));
        return;
    }

    // 5-6. Concrete of the parts and the derived inputs of the losses tab.
    PreencherMateriaisConcretos(st.Concretos, st.Parametros, st.Datas, st.Fck, st.FckCapa);
    EntradasDerivadasSecao();
    if (!check(QStringLiteral("CBX_AlfaP1"))->isChecked())
        escrever(QStringLiteral("EDB_AlfaP1"), Fmt0(Div(st.Parametros.EDEp, st.Datas.DEciPP)));
    if (!check(QStringLiteral("CBX_AlfaP2"))->isChecked())
        escrever(QStringLiteral("EDB_AlfaP2"), Fmt0(Div(st.Parametros.EDEp, st.Datas.DEciPerda)));

    // 7. Section drawing with its layers.
    DesenharSecaoCompleta();

    // 8-10. Loads, moments at the sections and the design moment at mid-span.
    st.CargaPP = lerNum(QStringLiteral("EDB_PP"));
    st.CargaLaje = lerNum(QStringLiteral("EDB_Laje"));
    st.CargaCapa = lerNum(QStringLiteral("EDB_Capa"));
    st.CargaParede = lerNum(QStringLiteral("EDB_Parede"));
    st.CargaRevest = lerNum(QStringLiteral("EDB_Revestimento"));
    st.CargaQmax = lerNum(QStringLiteral("EDB_qmax"));
    st.CargaQmin = lerNum(QStringLiteral("EDB_qmin"));
    st.CargaG1 = st.CargaLaje + st.CargaPP + st.CargaCapa;
    st.CargaG2 = st.CargaRevest + st.CargaParede;
    st.MomPP = MomentosSecoes(st.CargaPP, st.Vao);
    st.MomLaje = MomentosSecoes(st.CargaLaje, st.Vao);
    st.MomCapa = MomentosSecoes(st.CargaCapa, st.Vao);
    st.MomParede = MomentosSecoes(st.CargaParede, st.Vao);
    st.MomRevest = MomentosSecoes(st.CargaRevest, st.Vao);
    st.MomQmax = MomentosSecoes(st.CargaQmax, st.Vao);
    st.MomQmin = MomentosSecoes(st.CargaQmin, st.Vao);
    st.MomG1 = MomentosSecoes(st.CargaG1, st.Vao);
    st.MomG2 = MomentosSecoes(st.CargaG2, st.Vao);
    st.MdMeioVao = MomentoCalculoMeioVao(st.Datas, st.MomPP, st.MomLaje, st.MomCapa, st.MomParede,
                                         st.MomRevest, st.MomQmax);

    // 11-13. Environmental class, ψ labels and the stress limits.
    aplicarClasse(st);
    for (const char* n : {"LBL_RGama", "LBL_RGama2"}) escreverRotulo(n, FormatarGeral(st.PsiComb1));
    for (const char* n : {"LBL_RGama1", "LBL_RGama3"}) escreverRotulo(n, FormatarGeral(st.PsiComb2));
    const tLimitesTensao lim = LimitesTensao(st.Parametros, st.Fckj, st.Fctmj, st.Fck);
    st.LimiteCompVazio = lim.compVazio;
    st.LimiteTracaoVazio = lim.tracaoVazio;
    st.LimiteCompServico = lim.compServico;
    for (const char* n : {"LBL_LComp1", "LBL_LComp2", "LBL_LComp3", "LBL_LComp4"})
        escreverRotulo(n, TextoLimiteCompressao(st.LimiteCompServico));
    escreverRotulo("LBL_LComp5", TextoLimiteCompressao(st.LimiteCompVazio));
    escreverRotulo("LBL_LTracao5", TextoLimiteTracao(st.LimiteTracaoVazio));

    // 14-17. Area at the ultimate limit state; the trials go to the M x LN chart.
    std::vector<tPontoLN> pontos;
    preencherPontosLN(pontos);
    tPreDimELU elu;
    try {
        elu = PreDimensionamentoELU(st, pontos);
    } catch (...) {
        preencherPontosLN(pontos);
        throw;
    }
    preencherPontosLN(pontos);
    if (!elu.ok()) {
        mensagem(qs(MensagemFalhaLN(elu.falha)));
        return;
    }

    // 18. Column 1 of SGR_Dimens.
    StringGrid* g = grid(QStringLiteral("SGR_Dimens"));
    g->setCell(1, 1, qs(Fmt2(elu.ap)));
    g->setCell(1, 2, qs(Fmt2(elu.d)));
    g->setCell(1, 3, qs(Fmt2(Div(st.ResultadoLN.y, elu.d))));

    // 19-22. Admissible intervals of the seven conditions.
    const tGraficoAp intervalos = IntervalosAp(CondicoesPreDim(st), elu.ap);
    for (int i = 0; i < intervalos.mensagensExcentricidadeInferior; ++i)
        mensagem(QString::fromUtf8(kMsgExcentricidadeInferior));
    if (intervalos.excentricidadeAlta) mensagem(QString::fromUtf8(kMsgExcentricidadeAlta));
    desenharGraficoAp(intervalos, elu.ap, nullptr);
}

}  // namespace vantora::ui
