// "Perdas": the loss tables, the per-age fields and the stiffness of every load age.
#include "losses/perdas.h"

#include <QLabel>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/stringgrid.h"
#include "losses/calculo.h"
#include "reinforcement/armadura.h"
#include "reinforcement/camadas.h"

namespace vantora::ui {

namespace {

const char* const SufixosIdades[5] = {"laje", "capa", "parede", "revest", "acid"};
const char* const SufixosRigidez[NumIdadesRigidez] = {"PP",     "Laje", "Capa", "Parede",
                                                      "Revest", "Acid", "Perda"};
const char* const SufixosFluencia[8] = {"Prot", "PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"};

QString nome(const char* prefixo, const QString& sufixo) {
    return QLatin1String(prefixo) + sufixo;
}

tEntradaPerdas lerEntrada(const ProjectState& st) {
    tEntradaPerdas e;
    e.camadas = camadas();
    for (int k = 0; k < 4; ++k) e.isoladas[k] = lerInt(QStringLiteral("EDB_S%1").arg(k + 1));
    e.areaBarraAnterior = st.AreaBarra;
    e.Vao = st.Vao;
    e.Lpi = lerNum(QStringLiteral("EDB_LRegularizacaoI"));
    e.Lps = lerNum(QStringLiteral("EDB_LRegularizacaoS"));
    e.fck = lerNum(QStringLiteral("EDB_fck"));
    e.fckCapa = st.FckCapa;
    e.Lpista = lerNum(QStringLiteral("EDB_CPista"));
    e.DeltaL = lerNum(QStringLiteral("EDB_DeltaL"));
    auto concreto = [](const QString& p, const char* cimento) {
        tConcretoPerdas c;
        c.slump = lerNum(QStringLiteral("EDB_") + p + QStringLiteral("Slump"));
        c.T = lerNum(QStringLiteral("EDB_") + p + QStringLiteral("TMedia"));
        c.U = lerNum(QStringLiteral("EDB_") + p + QStringLiteral("Umidade"));
        c.uar = lerNum(QStringLiteral("EDB_") + p + QStringLiteral("UAr"));
        c.Ac = lerNum(QStringLiteral("EDB_") + p + QStringLiteral("Ac"));
        c.cimento = ss(combo(QLatin1String(cimento))->currentText());
        return c;
    };
    e.pre = concreto(QStringLiteral("PM"), "FRM_DatasCoef.CBX_PMCimento");
    e.il = concreto(QStringLiteral("IL"), "FRM_DatasCoef.CBX_ILCimento");
    e.EpAncoragem = lerNum(QStringLiteral("FRM_EdDados.EDB_EDEp"));  // the dialog's live text
    e.alfaPi = lerNum(QStringLiteral("EDB_AlfaP1"));
    e.alfaPf = lerNum(QStringLiteral("EDB_AlfaP2"));
    e.sigmaIb = lerNum(QStringLiteral("EDB_TensaoIniI"));
    // The top stress is only read when there are top strands.
    if (AreaAtivaCamadas(e.camadas).second > 0) e.sigmaItTexto = lerNum(QStringLiteral("EDB_TensaoIniS"));
    e.psi2 = lerNum(QStringLiteral("EDB_psi2"));
    e.AreaSimples = st.AreaSimples;
    e.InerciaSimples = st.InerciaSimples;
    e.InerciaComposta = st.InerciaComposta;
    e.YcgSimples = st.YcgSimples();
    e.YcgComposta = st.YcgComposta;
    e.cargas = {st.CargaPP,   st.CargaLaje, st.CargaCapa, st.CargaParede, st.CargaRevest,
                st.CargaQmax, st.CargaQmin, st.CargaG1,   st.CargaG2};
    e.momentos = {st.MomPP,   st.MomLaje, st.MomCapa, st.MomParede, st.MomRevest,
                  st.MomQmax, st.MomQmin, st.MomG1,   st.MomG2};
    e.par = st.Parametros;
    e.datas = st.Datas;
    return e;
}

void guardarMomentos(ProjectState& st, const std::array<tMomentos, NumCargas>& m) {
    tMomentos* tabelas[NumCargas] = {&st.MomPP,   &st.MomLaje, &st.MomCapa, &st.MomParede, &st.MomRevest,
                                     &st.MomQmax, &st.MomQmin, &st.MomG1,   &st.MomG2};
    for (int c = 0; c < NumCargas; ++c) {
        (*tabelas[c])[PosicaoLpi] = m[c][PosicaoLpi];
        (*tabelas[c])[PosicaoLps] = m[c][PosicaoLps];
    }
}

QString inteiro(Real v) {
    return qs(FormatarInteiro(v));
}

void linhaGrade(StringGrid* g, int r, const tMomentos& v) {
    for (int k = 1; k <= 7; ++k) g->setCell(k, r, inteiro(v[k]));
}
void linhaGrade(StringGrid* g, int r, Real v) {
    for (int k = 1; k <= 7; ++k) g->setCell(k, r, inteiro(v));
}

void escreverGrades(const tResultadoPerdas& r, bool inferior) {
    const QString s = inferior ? QStringLiteral("Inf") : QStringLiteral("Sup");
    StringGrid* ini = grid(QStringLiteral("SGR_Per") + s + QStringLiteral("Ini"));
    StringGrid* dif = grid(QStringLiteral("SGR_Per") + s + QStringLiteral("Dif"));
    if (!inferior && r.semSup) {  // no top strands: "-" instead of numbers
        for (int k = 1; k <= 7; ++k) {
            for (int l = 1; l <= 4; ++l) ini->setCell(k, l, QStringLiteral("-"));
            for (int l = 0; l <= 4; ++l) dif->setCell(k, l, QStringLiteral("-"));
        }
        return;
    }
    linhaGrade(ini, 1, r.ancoragem);
    linhaGrade(ini, 2, inferior ? r.relIniB : r.relIniT);
    linhaGrade(ini, 3, inferior ? r.esB : r.esT);
    linhaGrade(ini, 4, inferior ? r.totIniB : r.totIniT);
    linhaGrade(dif, 0, r.retracao);
    linhaGrade(dif, 1, inferior ? r.fluB : r.fluT);
    linhaGrade(dif, 2, inferior ? r.relFinB : r.relFinT);
    linhaGrade(dif, 3, inferior ? r.totDifB : r.totDifT);
    linhaGrade(dif, 4, inferior ? r.simB : r.simT);
}

void escreverPercentuais(const tResultadoPerdas& r, bool inferior) {
    const QString s = inferior ? QStringLiteral("I") : QStringLiteral("S");
    const bool vazio = !inferior && r.semSup;
    for (int k = 1; k <= 7; ++k) {
        const QString n = s + QString::number(k);
        escrever(nome("EDB_PTImed", n),
                 vazio ? std::string() : Fmt1(inferior ? r.pctImedB[k] : r.pctImedT[k]));
        escrever(nome("EDB_PTDif", n), vazio ? std::string() : Fmt1(inferior ? r.pctDifB[k] : r.pctDifT[k]));
    }
    const tPerdasIdade& q = inferior ? r.idadeB : r.idadeT;
    auto campo = [&](const char* sufixo, Real v) {
        escrever(QStringLiteral("EDB_DP") + QLatin1String(sufixo) + s,
                 vazio ? std::string() : FormatarInteiro(v));
    };
    campo("prot", q.prot);
    campo("pp", q.pp);
    for (int j = 0; j < 5; ++j) campo(SufixosIdades[j], q.idades[j]);
}

// The stiffness phase reads the bending design's effective depths from its grid.
tEntradaRigidez lerEntradaRigidez(const ProjectState& st, const tResultadoPerdas& r,
                                  const tEntradaPerdas& e) {
    tEntradaRigidez g;
    g.sigmaIb = lerNum(QStringLiteral("EDB_TensaoIniI"));
    g.sigmaIt = lerNum(QStringLiteral("EDB_TensaoIniS"));
    StringGrid* dimens = grid(QStringLiteral("SGR_Dimens"));
    g.d = 100 * ConverterNumero(ss(dimens->cell(3, 2)));   // "d,real", m -> cm
    g.dl = 100 * ConverterNumero(ss(dimens->cell(3, 3)));  // "d',real"
    g.concretos = st.Concretos;
    g.Apb = r.Apb;
    g.Apt = r.Apt;
    g.Asb = r.Asb;
    g.Ast = r.Ast;
    g.Ep = st.Parametros.EDEp;
    g.Es = st.Parametros.EDEs;
    g.pctB = r.idadeB;
    g.pctT = r.idadeT;
    g.sigmaB = r.sigmaB;
    g.sigmaT = r.sigmaT;
    g.grupos = r.grupos;
    g.areaBarra = r.areaBarra;
    g.Lpi = e.Lpi;
    g.Lps = e.Lps;
    g.Vao = e.Vao;
    g.momentosS5 = {st.MomPP[5],     st.MomLaje[5],   st.MomCapa[5],
                    st.MomParede[5], st.MomRevest[5], st.MomQmax[5]};
    const tDatasCoef& d = st.Datas;
    g.fckj = {d.DfcPP, d.DfcLaje, d.DfcCapa, d.DfcParede, d.DfcRevest, d.DfcAcid, d.DfcPerda};
    g.eb = r.eb;
    g.et = r.et;
    g.alfa1 = st.Parametros.EDSecaoForma;
    g.alfa2 = st.Parametros.EDSecaoForma2;
    g.AreaSimples = st.AreaSimples;
    g.WInfSimples = st.WInfSimples;
    g.WInfComposta = st.WInfComposta;
    g.InerciaSimples = st.InerciaSimples;
    g.InerciaComposta = st.InerciaComposta;
    return g;
}

}  // namespace

void BTN_CalcPerdasClick() {
    ProjectState& st = app().st;
    const tAviso aviso = [](const std::string& m) { mensagem(qs(m)); };

    const tEntradaPerdas e = lerEntrada(st);
    const tResultadoPerdas r = CalcularPerdas(e, aviso);
    if (!r.concluido) return;

    st.AreaBarra = r.areaBarra;
    guardarMomentos(st, r.momentos);
    escreverGrades(r, true);
    escreverGrades(r, false);
    escreverPercentuais(r, true);
    escreverPercentuais(r, false);
    for (int i = 0; i < 8; ++i) escrever(nome("EDB_Flu", QLatin1String(SufixosFluencia[i])), Fmt3(r.phi[i]));

    const tResultadoRigidez k = CalcularRigidez(lerEntradaRigidez(st, r, e), aviso);
    for (int a = 0; a < NumIdadesRigidez; ++a) {
        const QString s = QLatin1String(SufixosRigidez[a]);
        escrever(nome("EDB_Im", s), Fmt7(k.inercia[a]));
        escrever(nome("EDB_Mr", s), Fmt1(k.Mr[a]));
        label(QStringLiteral("LBL_Fissura%1").arg(a + 1))
            ->setText(k.fissurada[a] ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

}  // namespace vantora::ui
