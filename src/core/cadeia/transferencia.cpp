#include "cadeia/transferencia.h"

#include "flexure/transferencia.h"
#include "reinforcement/camadas.h"

namespace vantora {

namespace {

int32_t IndiceLiberacao(const std::string& texto) {
    for (std::size_t i = 1; i < kItensLiberacao.size(); ++i)
        if (kItensLiberacao[i] == texto) return static_cast<int32_t>(i);
    return 0;
}

// One face as NBR 6118 9.4.5 writes it: ℓbp = 7·φ·fpyd/(36·fbpd) for strands of 3 and 7 wires
// (9.4.5.1), ℓbpt = 0.5·ℓbp·σpi/fpyd for a gradual release, 1.25 times that for a sudden one
// (9.4.5.2), ℓp = √(h² + (0.6·ℓbpt)²) ≥ ℓbpt (9.4.5.3). fpyd cancels out of ℓbpt; it is kept to
// show ℓbp. The field receives ComprimentoRegularizacao's length, the same steps in one line.
tRegistroTransferencia::tFace Face(const tRegistroTransferencia& r, Real tensao, Real perda) {
    tRegistroTransferencia::tFace f;
    f.calculado = true;
    f.tensaoInicial_MPa = tensao;
    f.perdaInicial_pct = perda;
    f.sigmaPi_MPa = tensao * (1 - perda / 100);
    f.lbp_m = Div(7 * r.phi_m * r.fpyd_MPa, 36 * r.fbpd_MPa);
    f.lbpt_m = r.fatorLiberacao * 0.5L * f.lbp_m * Div(f.sigmaPi_MPa, r.fpyd_MPa);
    f.lpGeometrico_m = Raiz(r.h_m * r.h_m + (0.6L * f.lbpt_m) * (0.6L * f.lbpt_m));
    f.lp_m = ComprimentoRegularizacao(r.liberacao, r.fckj_MPa, r.phi_m, r.gamaC, f.sigmaPi_MPa, r.eta1,
                                      r.eta2, r.h_m);
    return f;
}

}  // namespace

bool CalcularTransferencia(const tTela& t, const ProjectState& st, const tCamadas& lista,
                           tRegistroTransferencia& r, std::string& mensagem) {
    r = {};
    const tDados* ultima = nullptr;
    for (const tDados& d : lista)
        if (d.tipo == 1) ultima = &d;

    r.liberacao = IndiceLiberacao(t.Texto(Campo::CBX_TLiberacao1));
    if (r.liberacao <= 0) {
        mensagem = kMsgSemLiberacao;
        return false;
    }
    if (!ultima) {
        mensagem = kMsgSemCordoalha;
        return false;
    }
    r.fatorLiberacao = r.liberacao == LiberacaoNaoGradual ? 1.25L : 1;
    r.phi_m = ConverterNumero(ultima->diametro) / 1000;  // mm -> m
    const Real apSup = AreaAtivaCamadas(lista).second;

    // Bottom strands: these four fields are converted as they stand (an empty one fails).
    const auto direto = [&t](Campo c) { return ConverterNumero(t.Texto(c)); };
    r.eta1 = direto(Campo::EDB_Eta1);
    r.eta2 = direto(Campo::EDB_Eta2);
    const Real perdaI = direto(Campo::EDB_PerdaIniI);
    const Real tensaoI = direto(Campo::EDB_TensaoIniI);
    r.fckj_MPa = st.Fckj;
    r.gamaC = st.Parametros.EDGamaC;
    r.h_m = st.AlturaSimples;
    r.fpyd_MPa = st.Parametros.EDFpyd;
    // NBR 6118 9.3.2.2: fbpd = ηp1·ηp2·fctd, fctd = fctk,inf/γc at the age of the release.
    r.fctd_MPa = Div(0.21L * Pot(r.fckj_MPa, 2.0L / 3.0L), r.gamaC);
    r.fbpd_MPa = r.eta1 * r.eta2 * r.fctd_MPa;
    r.inferior = Face(r, tensaoI, perdaI);

    if (apSup > 0) {
        const Real perdaS = t.Num(Campo::EDB_PerdaIniS);
        const Real tensaoS = t.Num(Campo::EDB_TensaoIniS);
        r.superior = Face(r, tensaoS, perdaS);
    }
    r.completo = true;
    return true;
}

bool PassoTransferencia(tModelo& m) {
    tTela& t = m.tela;
    m.resultados.transferencia = {};
    tRegistroTransferencia r;
    std::string mensagem;
    try {
        if (!CalcularTransferencia(t, m.st, m.Camadas(), r, mensagem)) {
            t.Mensagem(mensagem);
            return false;
        }
    } catch (...) {
        // A fault in the top strands' inputs leaves the bottom length shown, as it always did.
        if (r.inferior.calculado) t.Escrever(Campo::EDB_LRegularizacaoI, Fmt2(r.inferior.lp_m));
        throw;
    }
    t.Escrever(Campo::EDB_LRegularizacaoI, Fmt2(r.inferior.lp_m));
    if (r.superior.calculado) t.Escrever(Campo::EDB_LRegularizacaoS, Fmt2(r.superior.lp_m));
    m.resultados.transferencia = r;
    return true;
}

void ReacaoIsolamento(tModelo& m, int k, bool marcado) {
    if (marcado || k < 1 || k > 4) return;
    tTela& t = m.tela;
    // The chain goes on while the next box is ticked: an unticked one has cleared its own.
    for (int j = k;; ++j) {
        t.Escrever(kCamposIsoladas[static_cast<std::size_t>(j - 1)], std::string());
        if (j == 4) break;
        const Campo proxima = kCaixasIsoladas[static_cast<std::size_t>(j)];
        if (!t.Marcado(proxima)) break;
        t.Marcar(proxima, false);
    }
}

}  // namespace vantora
