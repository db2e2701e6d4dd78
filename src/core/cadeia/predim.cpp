#include "cadeia/predim.h"

#include "cadeia/graficos.h"
#include "cadeia/secao.h"
#include "cadeia/validacao.h"
#include "flexure/predimensionamento.h"

namespace vantora {

namespace {

int32_t IndiceClasse(const std::string& texto) {
    for (std::size_t i = 0; i < kItensClasseAmbiental.size(); ++i)
        if (texto == kItensClasseAmbiental[i]) return static_cast<int32_t>(i);
    return -1;
}

// Memo, combination factors, service tension limits, labels and series titles; the class
// and what it requires go to the record.
void AplicarClasse(tTela& t, ProjectState& st, tRegistroPredim& r) {
    const int32_t indice = IndiceClasse(t.Texto(Campo::CBB_CAA));
    // ψ3 is read first, then ψ2 and ψ1: of several bad texts, the last field's is reported.
    const Real psi3 = t.Num(Campo::EDB_psi3);
    const Real psi2 = t.Num(Campo::EDB_psi2);
    const Real psi1 = t.Num(Campo::EDB_psi1);
    const tClasseAmbiental c =
        ClasseAmbiental(indice, psi1, psi2, psi3, st.Parametros.EDTFiss, st.Parametros.EDTDesc, st.Fctm);
    r.classe = indice;
    r.exigencias = c.memo;
    r.psiComb1 = c.psiComb1;
    r.psiComb2 = c.psiComb2;
    r.tracaoComb1_kNm2 = c.limiteTracaoComb1;
    r.tracaoComb2_kNm2 = c.limiteTracaoComb2;
    r.temLimiteTracao = c.temLimiteTracao;
    r.combinacao13 = c.combinacao13;
    r.combinacao24 = c.combinacao24;
    t.EscreverMemo("MMO_RProtensao", r.exigencias);
    st.PsiComb1 = c.psiComb1;
    st.PsiComb2 = c.psiComb2;
    st.LimiteTracaoComb1 = c.limiteTracaoComb1;
    st.LimiteTracaoComb2 = c.limiteTracaoComb2;
    t.Escrever("LBL_Combinacao1", c.combinacao13);
    t.Escrever("LBL_Combinacao3", c.combinacao13);
    t.Escrever("LBL_Combinacao2", c.combinacao24);
    t.Escrever("LBL_Combinacao4", c.combinacao24);
    const char* series[4] = {"CHL_Serv1", "CHL_Serv2", "CHL_Serv3", "CHL_Serv4"};
    for (std::size_t i = 0; i < 4; ++i) t.TituloSerie(series[i], c.titulosServico[i]);
    t.Escrever("LBL_LTracao1", c.tracao13);
    t.Escrever("LBL_LTracao3", c.tracao13);
    t.Escrever("LBL_LTracao2", c.tracao24);
    t.Escrever("LBL_LTracao4", c.tracao24);
}

constexpr Campo kObrigatorios[] = {Campo::EDB_vao, Campo::EDB_fckj, Campo::EDB_fck, Campo::EDB_psi1,
                                   Campo::EDB_psi2};

bool FaltaObrigatorio(const tTela& t) {
    for (const Campo n : kObrigatorios)
        if (t.Texto(n).empty()) return true;
    return false;
}

// The values this step reads, against their physical domain, before anything is computed.
// While a required field is empty, its rule below speaks first, as it always did.
bool ValidarEntradas(tModelo& m) {
    tTela& t = m.tela;
    const ProjectState& st = m.st;
    if (FaltaObrigatorio(t)) return true;
    if (!ValidarDimensoes(m)) return false;
    if (!ExigirPositivo(t, Campo::EDB_vao)) return false;
    if (!ExigirFaixa(t, Campo::EDB_fck, kFckMin, kFckMax)) return false;
    if (!ExigirPositivo(t, Campo::EDB_fckj)) return false;
    if (!ExigirNaoMaior(t, Campo::EDB_fckj, Campo::EDB_fck)) return false;
    for (const Campo n : {Campo::EDB_PP, Campo::EDB_Laje, Campo::EDB_Capa, Campo::EDB_Parede,
                          Campo::EDB_Revestimento, Campo::EDB_qmax, Campo::EDB_qmin})
        if (!ExigirNaoNegativo(t, n)) return false;
    if (!ValidarParametrosPositivos(
            t, m.st.Parametros,
            {Campo::FRM_EdDados_EDB_EDGamaC, Campo::FRM_EdDados_EDB_EDGamaCIL, Campo::FRM_EdDados_EDB_EDGamaS,
             Campo::FRM_EdDados_EDB_EDGamaF, Campo::FRM_EdDados_EDB_EDFpyd, Campo::FRM_EdDados_EDB_EDEpsyd,
             Campo::FRM_EdDados_EDB_EDFptd, Campo::FRM_EdDados_EDB_EDEpsu, Campo::FRM_EdDados_EDB_EDEp,
             Campo::FRM_EdDados_EDB_EDEs, Campo::FRM_EdDados_EDB_EDAlfaC, Campo::FRM_EdDados_EDB_EDAlfaCIL,
             Campo::FRM_EdDados_EDB_EDLambida, Campo::FRM_EdDados_EDB_EDLambidaIL,
             Campo::FRM_EdDados_EDB_EDAlfaE, Campo::FRM_EdDados_EDB_EDxd}))
        return false;
    // The dialog not yet confirmed has its own message below.
    if (!t.Texto(Campo::FRM_DatasCoef_EDB_DEciPerda).empty() &&
        t.Texto(Campo::FRM_DatasCoef_EDB_DEciPerda) != "0" &&
        !ValidarDatasCoef(t, st.Datas, t.Marcado(Campo::CBX_Composta)))
        return false;
    // αp at the release divides by the precast modulus at that age, unless typed by hand.
    if (!t.Marcado(Campo::CBX_AlfaP1) &&
        !ValidarDatasPositivas(t, st.Datas, {Campo::FRM_DatasCoef_EDB_DEciPP}))
        return false;
    // The committed topping strength enters the modular ratio whenever it is not 0.
    if (st.FckCapa != 0 && !(st.FckCapa >= kFckMin && st.FckCapa <= kFckMax)) {
        t.Mensagem(MsgFaixa(Campo::FRM_SComposta_EDB_fckCapa, kFckMin, kFckMax));
        return false;
    }
    // The committed topping width feeds the cast-in-place perimeter of the losses tab even
    // without a topping.
    if (st.Bf < 0) {
        t.Mensagem(MsgNaoNegativo(Campo::FRM_SComposta_EDB_Bf));
        return false;
    }
    if (t.Marcado(Campo::CBX_Composta)) {
        for (const Campo n : {Campo::FRM_SComposta_EDB_hLaje, Campo::FRM_SComposta_EDB_lLaje,
                              Campo::FRM_SComposta_EDB_hCapa, Campo::FRM_SComposta_EDB_Bf})
            if (!ExigirNaoNegativo(t, n)) return false;
        // A topping has a width; its strength enters the modular ratio even when left empty.
        if (st.HCapa > 0 && !ExigirPositivo(t, Campo::FRM_SComposta_EDB_Bf)) return false;
        if (!ExigirFaixaLida(t, Campo::FRM_SComposta_EDB_fckCapa, kFckMin, kFckMax)) return false;
        // The slabs bear beside the top flange: wider than B1 would leave a negative fill.
        const bool aba = m.tipoSecao == 4;
        const Campo b1 = Campo::SGR_Dimensao_1_1;
        const std::optional<Real> largura = Valor(t, b1);
        if (!aba && largura && st.LLaje > *largura / 100) {
            t.Mensagem(RotuloCampo(Campo::FRM_SComposta_EDB_lLaje) + " não pode ser maior que a largura " +
                       RotuloCampo(b1) + (st.TipoViga == 2 ? " (viga central: duas vezes L Laje)." : "."));
            return false;
        }
    }
    return true;
}

}  // namespace

bool PassoPreDimensionar(tModelo& m) {
    tTela& t = m.tela;
    ProjectState& st = m.st;
    m.resultados.predim = {};
    tRegistroPredim r;

    // 1. Strengths and span (a text that is no number fails here first, as it always did),
    // then every value this step reads against its domain, before anything is shown.
    st.Fckj = t.Num(Campo::EDB_fckj);
    st.Fck = t.Num(Campo::EDB_fck);
    st.Vao = t.Num(Campo::EDB_vao);
    if (m.tipoSecao >= 1 && m.tipoSecao <= 4 && !ValidarEntradas(m)) return false;
    st.Fctmj = ResistenciaTracaoLimite(st.Fckj);
    st.Fctm = ResistenciaTracaoLimite(st.Fck);

    // 2. Modular ratio and section properties. With a topping the ratio divides by the precast
    // modulus: while fck is still empty the required-field rule speaks first.
    if (!t.Marcado(Campo::CBX_EcEp) && st.FckCapa != 0 && t.Texto(Campo::EDB_fck).empty()) {
        t.Mensagem(kMsgCamposObrigatorios);
        return false;
    }
    if (!PassoSecao(m)) return false;

    // 3-4. Required inputs.
    if (FaltaObrigatorio(t)) {
        t.Mensagem(kMsgCamposObrigatorios);
        return false;
    }
    const std::string& eciPerda = t.Texto(Campo::FRM_DatasCoef_EDB_DEciPerda);
    if (eciPerda.empty() || eciPerda == "0") {
        t.Mensagem(kMsgVerifiqueDatas);
        return false;
    }

    // 5-6. Concrete of the parts and the derived inputs of the losses tab.
    PreencherMateriaisConcretos(st.Concretos, st.Parametros, st.Datas, st.Fck, st.FckCapa);
    EntradasDerivadasSecao(m);
    if (!t.Marcado(Campo::CBX_AlfaP1))
        t.Escrever(Campo::EDB_AlfaP1, Fmt2(Div(st.Parametros.EDEp, st.Datas.DEciPP)));
    if (!t.Marcado(Campo::CBX_AlfaP2))
        t.Escrever(Campo::EDB_AlfaP2, Fmt2(Div(st.Parametros.EDEp, st.Datas.DEciPerda)));

    // 7. The section is drawn anew, with its layers, at a scale that fits.
    ++st.DesenhosSecao;

    // 8-10. Loads, moments at the sections and the design moment at mid-span.
    st.CargaPP = t.Num(Campo::EDB_PP);
    st.CargaLaje = t.Num(Campo::EDB_Laje);
    st.CargaCapa = t.Num(Campo::EDB_Capa);
    st.CargaParede = t.Num(Campo::EDB_Parede);
    st.CargaRevest = t.Num(Campo::EDB_Revestimento);
    st.CargaQmax = t.Num(Campo::EDB_qmax);
    st.CargaQmin = t.Num(Campo::EDB_qmin);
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
    AplicarClasse(t, st, r);
    for (const char* n : {"LBL_RGama", "LBL_RGama2"}) t.Escrever(n, FormatarGeral(st.PsiComb1));
    for (const char* n : {"LBL_RGama1", "LBL_RGama3"}) t.Escrever(n, FormatarGeral(st.PsiComb2));
    const tLimitesTensao lim = LimitesTensao(st.Parametros, st.Fckj, st.Fctmj, st.Fck);
    st.LimiteCompVazio = lim.compVazio;
    st.LimiteTracaoVazio = lim.tracaoVazio;
    st.LimiteCompServico = lim.compServico;
    r.compVazio_kNm2 = lim.compVazio;
    r.tracaoVazio_kNm2 = lim.tracaoVazio;
    r.compServico_kNm2 = lim.compServico;
    for (const char* n : {"LBL_LComp1", "LBL_LComp2", "LBL_LComp3", "LBL_LComp4"})
        t.Escrever(n, TextoLimiteCompressao(st.LimiteCompServico));
    t.Escrever("LBL_LComp5", TextoLimiteCompressao(st.LimiteCompVazio));
    t.Escrever("LBL_LTracao5", TextoLimiteTracao(st.LimiteTracaoVazio));

    // 14-17. Area at the ultimate limit state; the trials go to the M x LN chart.
    std::optional<tEntradaLN> ultima;
    tPreDimELU elu;
    try {
        elu = PreDimensionamentoELU(st, ultima);
    } catch (...) {
        EscreverPontosLN(t, ultima);
        throw;
    }
    EscreverPontosLN(t, ultima);
    if (!elu.ok()) {
        t.Mensagem(MensagemFalhaLN(elu.falha));
        return false;
    }

    // 18. Column 1 of SGR_Dimens.
    const tParametros& p = st.Parametros;
    r.vao_m = st.Vao;
    r.fck_MPa = st.Fck;
    r.fckj_MPa = st.Fckj;
    r.alturaComposta_m = st.AlturaComposta;
    r.Md_kNm = st.MdMeioVao;
    r.xdLimite = p.EDxd;
    r.sigmaPi_MPa = TensaoInicialLimite(p.EDGamaS * p.EDFptd, p.EDGamaS * p.EDFpyd);
    r.sigmaPinf_MPa = elu.sigmaPinf * 10;  // kN/cm² -> MPa
    r.sigmaPd_MPa = elu.sigmaPd * 10;
    r.d_m = elu.d;
    r.ap_cm2 = elu.ap;
    r.xd = Div(st.ResultadoLN.y, elu.d);
    r.linhaNeutra = st.ResultadoLN;
    const std::string g = "SGR_Dimens";
    t.EscreverNumero(g, 1, 1, r.ap_cm2, &Fmt2);
    t.EscreverNumero(g, 1, 2, r.d_m, &Fmt2);
    t.EscreverNumero(g, 1, 3, r.xd, &Fmt2);

    // 19-22. Admissible intervals of the seven conditions.
    const std::array<tCondicaoAp, 7> condicoes = CondicoesPreDim(st);
    r.sigmaVazio_MPa = condicoes[0].sigmaI * 10;
    r.sigmaServico_MPa = condicoes[3].sigmaI * 10;
    r.intervalos = IntervalosAp(condicoes, elu.ap);
    for (int i = 0; i < r.intervalos.mensagensExcentricidadeInferior; ++i)
        t.Mensagem(kMsgExcentricidadeInferior);
    if (r.intervalos.excentricidadeAlta) t.Mensagem(kMsgExcentricidadeAlta);
    EscreverGraficoAp(t, r.intervalos, elu.ap, nullptr);
    r.completo = true;
    m.resultados.predim = std::move(r);
    return true;
}

}  // namespace vantora
