#include "cadeia/transversal.h"

#include "cadeia/validacao.h"
#include "cadeia/verificacoes.h"
#include "flexure/forcas.h"
#include "reinforcement/camadas.h"
#include "shear/estribo.h"

namespace vantora {

Real CargaDeCalculo(const ProjectState& st) {
    const tDatasCoef& dt = st.Datas;
    return dt.MPP * st.CargaPP + dt.MLaje * st.CargaLaje + dt.MCapa * st.CargaCapa +
           dt.MParede * st.CargaParede + dt.MRevest * st.CargaRevest + dt.MAcid * st.CargaQmax;
}

Real CortanteFaceApoio(Real qd, Real L, Real Lneo) {
    return qd / 2 * (L - 2 * Lneo);
}

Real LarguraAlma(const std::array<tConcreto, 4>& concretos) {
    Real bw = 10000;
    for (const tConcreto& c : concretos)
        if (c.b != 0 && c.b < bw) bw = c.b;
    return bw;
}

Real ForcaInterface(Real mdMeioVao, Real relZ, Real d) {
    return Div(mdMeioVao, relZ * d);
}

bool PassoTransversal(tModelo& m) {
    tTela& t = m.tela;
    const ProjectState& st = m.st;
    m.resultados.transversal = {};
    CordoalhasAtualizandoArea(m);
    const tCamadas& cam = m.Camadas();
    const Real Lpi = t.Num(Campo::EDB_LRegularizacaoI);
    const Real Lps = t.Num(Campo::EDB_LRegularizacaoS);
    const Real Lneo = t.Num(Campo::EDB_LNeoprene);
    if (Lneo == 0) {
        t.Mensagem(kMsgLNeoZero);
        return false;
    }
    const std::string& diametro = t.Texto(Campo::CBB_DAcoEstribo);
    const int iAco = IndiceItem(kItensAcoEstribo, t.Texto(Campo::CBB_TAcoEstribo));
    const int iDiam = IndiceItem(kItensDiametroEstribo, diametro);
    if (iAco < 0 || iDiam < 0) {
        t.Mensagem(kMsgEscolhaEstribo);
        return false;
    }

    // Angles of the truss model of NBR 6118 item 17.4.2.3: struts at 30° to 45°, stirrups
    // at 45° to 90° to the beam's axis.
    // Model I fixes the struts at 45° and leaves Teta unused (it may be empty); an empty angle
    // the model uses reads 0, which is outside its range.
    const bool modeloI = t.Marcado(Campo::RBT_ModeloI);
    if (!(modeloI ? ExigirFaixa(t, Campo::EDB_Teta, 30, 45) : ExigirFaixaLida(t, Campo::EDB_Teta, 30, 45)) ||
        !ExigirFaixaLida(t, Campo::EDB_Alfa, 45, 90))
        return false;
    // The interface roughness parameters of the exposed stirrups, with a topping.
    if (t.Marcado(Campo::CBX_Composta) &&
        !ValidarParametrosNaoNegativos(t, m.st.Parametros,
                                       {Campo::FRM_EdDados_EDB_RoMin, Campo::FRM_EdDados_EDB_RoMax,
                                        Campo::FRM_EdDados_EDB_BetaSMin, Campo::FRM_EdDados_EDB_BetaSMax,
                                        Campo::FRM_EdDados_EDB_BetaCMin, Campo::FRM_EdDados_EDB_BetaCMax}))
        return false;
    const Real sigmaI = t.Num(Campo::EDB_TensaoIniI);
    const Real sigmaS = t.Num(Campo::EDB_TensaoIniS);
    const Real fck = t.Num(Campo::EDB_fck);
    const Real teta = t.Num(Campo::EDB_Teta);
    const Real alfa = t.Num(Campo::EDB_Alfa);
    const Real d = ProfundidadeDimens(m, 2);  // m
    const Real L = st.Vao;

    const Real qd = CargaDeCalculo(st);
    const Real MSd = MomentoCargaUniforme(qd, L, Lneo);
    const Real VSd = CortanteFaceApoio(qd, L, Lneo);
    const Real bw = LarguraAlma(st.Concretos);

    const tForcasProtensao f = ForcasComPerdas(t, st, GruposCordoalhas(cam, LerIsoladas(t)),
                                               kCamposPerdaTotal, sigmaI, sigmaS, Lpi, Lps);

    tEntradaEstribo e;
    e.Pinf = f.Nb[1];
    e.Psup = f.Nt[1];
    e.GamaP = st.Parametros.EDGamaF;
    e.GamaS = st.Parametros.EDGamaS;
    e.eInf = ExcentricidadeAtivaInf(cam, st.YcgSimples()) / 100;
    e.eSup = ExcentricidadeAtivaSup(cam, st.YcgSimples()) / 100;
    e.fck = fck;
    e.GamaC = st.Parametros.EDGamaC;
    e.bw = bw;
    e.d = d;
    e.AreaSimples = st.AreaSimples;
    e.WInfComposta = st.WInfComposta;
    e.VSd = VSd;
    e.MSd = MSd;
    e.AreaPerna = AreaPernaEstribo[static_cast<std::size_t>(iDiam)];
    e.fyk = FykEstribo[static_cast<std::size_t>(iAco)];
    e.Alfa = alfa;
    e.Teta = teta;
    e.Vao = L;
    e.qd = qd;
    const tEstribo r = modeloI ? DimensionarModeloI(e) : DimensionarModeloII(e);
    m.st.Estribo = r;  // the strut verdict needs VSd and VRd2

    // Exposed stirrups exist only with a cast-in-place topping.
    const bool composta = t.Marcado(Campo::CBX_Composta);
    tEstriboExposto exp;
    if (composta) {
        const Real F = ForcaInterface(st.MdMeioVao, st.ResultadoLN.relZ, d);
        const tRugosidade rug{st.Parametros.RoMin,    st.Parametros.RoMax,    st.Parametros.BetaSMin,
                              st.Parametros.BetaSMax, st.Parametros.BetaCMin, st.Parametros.BetaCMax};
        exp =
            EstriboExposto(st.Concretos, rug, F, L, fck, st.Parametros.EDGamaC, e.fyk, e.GamaS, e.AreaPerna);
        if (!exp.solucao) t.Mensagem(kMsgSemSolucaoEstribo);
    }

    // The record first, the grid's texts formatted from it.
    tRegistroTransversal& reg = m.resultados.transversal;
    reg.estribo = r;
    reg.vao_m = L;
    reg.estriboExposto = composta;
    reg.expostoSolucao = exp.solucao;
    reg.expostoSMin_cm = exp.sMin;
    reg.expostoSMax_cm = exp.sMax;

    const std::string g = "SGR_Estribo";
    t.EscreverCelula(g, 1, 0, r.esmagamentoBiela);
    t.EscreverCelula(g, 1, 1, r.tipoDimensionamento);
    t.EscreverNumero(g, 1, 2, r.vc, &FormatarInteiro);
    t.EscreverNumero(g, 1, 3, r.vsw, &FormatarInteiro);
    t.EscreverCelula(g, 3, 0, diametro + " c/ " + Fmt1(r.espacamento));
    t.EscreverCelula(g, 3, 1, diametro + " c/ " + Fmt1(r.espacamentoMin));
    t.EscreverCelula(g, 3, 2,
                     "Entre " + Fmt1(r.xArmaduraMin) + " e " + Fmt1(reg.vao_m - r.xArmaduraMin) + " m");
    if (!reg.estriboExposto)
        t.EscreverCelula(g, 3, 3, "Não há estribo exposto!");
    else if (!reg.expostoSolucao)
        t.EscreverCelula(g, 3, 3, "Não há solução!");
    else
        t.EscreverCelula(g, 3, 3,
                         "Esp. entre " + Fmt0(reg.expostoSMin_cm) + " e " + Fmt0(reg.expostoSMax_cm) + " cm");
    reg.completo = true;
    return true;
}

int IndiceItem(const std::vector<std::string>& itens, const std::string& texto) {
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (texto == itens[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace vantora
