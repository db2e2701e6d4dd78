#include "checks/fissuracao.h"

#include <algorithm>

namespace vantora {

namespace {

// Common factor φ / (12.5 η1) · σs / E of both expressions (φ in mm, σs and E in MPa).
Real FatorAbertura(Real diametroCm, Real eta, Real sigmaS, Real E) {
    return Div(10 * diametroCm, 12.5L * eta) * Div(sigmaS, E);
}

// wk2 = φ / (12.5 η1) · σs / E · (4 / ρr + 45), mm.
Real AberturaWk2(Real diametroCm, Real eta, Real sigmaS, Real E, Real taxaR) {
    return Finito(FatorAbertura(diametroCm, eta, sigmaS, E) * (Div(4, taxaR) + 45));
}

}  // namespace

Real FctmFissuracao(Real fck) {
    return 0.3L * Pot(fck, 2.0L / 3.0L);
}

Real MomentoDescompressao(const tEntradaFissuras& e) {
    const Real P = e.Pinf + e.Psup;
    return Div(e.InerciaSimples * (Div(e.e * e.e * P, e.InerciaSimples) + Div(P, e.AreaSimples)), e.e);
}

tFissuracao CalcularFissuras(const tCamadas& camadas, const tEntradaFissuras& e) {
    const Real fctm = FctmFissuracao(e.Fck);  // MPa
    // Decompression moment: zero concrete stress at the level of the bottom strands.
    const Real Mdec = MomentoDescompressao(e);

    // Highest bottom layer that holds bars (a layer without bars has no bar to be highest).
    Real ymax = 0;
    for (const auto& c : camadas)
        if (c.posicao == 1 && c.nBarras > 0) ymax = std::max(ymax, c.ya);

    tFissuracao lista;
    for (const auto& c : camadas) {
        if (c.posicao != 1 || c.nBarras <= 0) continue;
        const int32_t n = c.nBarras;
        const Real s = n > 1 ? Div(c.xb - c.xa, n - 1) : 0;
        const Real phi = ConverterNumero(c.diametro) / 10;  // cm
        const Real limite = 7.5L * phi;
        const bool ativa = c.tipo == 1;
        const Real E = ativa ? e.Ep : e.Es;
        const Real eta = ativa ? e.EtaAtiva : e.EtaPassiva;
        for (int32_t k = 0; k < n; ++k) {
            tFissura f;
            f.tipoArmadura = c.tipo;
            f.x = c.xa + k * s;
            f.y = c.ya;
            f.diametro = phi;
            f.areaBarra = c.areaBarra;
            f.a = k == 0 ? c.xa : s / 2;
            if (n == 1)
                f.b = e.LarguraInfCm - c.xa;
            else
                f.b = k == n - 1 ? e.LarguraInfCm - c.xb : s / 2;
            f.c = c.ya;
            f.d = ymax - c.ya;
            if (f.d == 0) f.d = limite;  // the highest bottom layer
            f.a = std::min(f.a, limite);
            f.b = std::min(f.b, limite);
            f.c = std::min(f.c, limite);
            f.d = std::min(f.d, limite);
            f.taxaR = Div(f.areaBarra, (f.a + f.b) * (f.c + f.d));
            // Steel stress of the cracked section: moment beyond decompression, lever arm from
            // the stage-II neutral axis down to the bar (m), αe = E / Ecs.
            const Real braco = (100 * e.AlturaComposta - f.y - e.XII) / 100;
            const Real sigma = Finito(Div(e.Mfreq - Mdec, e.InerciaII) * braco * Div(E, e.Ecs) / 1000);
            // Only a section beyond decompression cracks, and there only the bars below the
            // axis are in tension; a negative moment times a negative arm is no tension.
            if (e.Mfreq - Mdec > 0 && sigma > 0) {
                f.sigmaS = sigma;
                f.wk1 = Finito(FatorAbertura(phi, eta, f.sigmaS, E) * Div(3 * f.sigmaS, fctm));
                f.wk2 = AberturaWk2(phi, eta, f.sigmaS, E, f.taxaR);
            } else {
                f.sigmaS = f.wk1 = f.wk2 = 0;
            }
            lista.push_back(f);
        }
    }
    return lista;
}

tFissura RecalcularFissura(const tFissura& f, Real Es, Real Ep, Real etaPassiva, Real etaAtiva) {
    tFissura r = f;
    const bool ativa = f.tipoArmadura == 1;
    const Real E = ativa ? Ep : Es;
    const Real eta = ativa ? etaAtiva : etaPassiva;
    r.taxaR = Div(f.areaBarra, (f.a + f.b) * (f.c + f.d));
    r.wk2 = AberturaWk2(f.diametro, eta, f.sigmaS, E, r.taxaR);
    return r;
}

bool FissuraFalha(const tFissura& f, Real wk) {
    return f.wk1 > wk && f.wk2 > wk;
}

std::vector<std::string> LinhasFissuras(const tFissuracao& fissuras, Real wk, bool somenteErros) {
    std::vector<std::string> linhas;
    for (size_t i = 0; i < fissuras.size(); ++i) {
        const tFissura& f = fissuras[i];
        const bool falha = FissuraFalha(f, wk);
        if (somenteErros && !falha) continue;
        const std::string diametro = somenteErros ? Fmt2(10 * f.diametro) : Fmt1(10 * f.diametro);
        linhas.push_back(std::to_string(i + 1) + "-)");
        linhas.push_back("- (" + Fmt1(f.x) + " ; " + Fmt1(f.y) + ")");
        linhas.push_back("- Diâmetro: " + diametro + " mm");
        linhas.push_back("- Wk1 = " + Fmt3(f.wk1) + " mm");
        linhas.push_back("- a = " + Fmt1(f.a) + " cm / b = " + Fmt1(f.b) + " cm");
        linhas.push_back("- c = " + Fmt1(f.c) + " cm / d = " + Fmt1(f.d) + " cm");
        linhas.push_back("- Wk2 = " + Fmt3(f.wk2) + " mm");
        linhas.push_back(falha ? "- Status: Não OK! Verificar fissuras!" : "- Status: Ok!");
        linhas.push_back("========================");
    }
    if (somenteErros && linhas.empty()) linhas.push_back("Não há erros com a abertura de fissuras!");
    return linhas;
}

std::string MensagemCorrecaoFissura(const tFissuracao& fissuras, int32_t indice, Real wk) {
    if (indice <= 0) return "Indique a posição da armadura a ser corrigida!";
    if (static_cast<size_t>(indice) > fissuras.size()) return "Essa posição não existe!";
    if (!FissuraFalha(fissuras[indice - 1], wk)) return "Essa armadura não precisa ser corrigida!";
    return "";
}

}  // namespace vantora
