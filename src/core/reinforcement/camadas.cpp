#include "reinforcement/camadas.h"

namespace vantora {

namespace {

std::pair<Real, Real> SomaAreas(const tCamadas& camadas, int32_t tipo) {
    Real inf = 0, sup = 0;
    for (const auto& c : camadas) {
        if (c.tipo != tipo) continue;
        if (c.posicao == 1)
            inf += c.nBarras * c.areaBarra;
        else if (c.posicao == 2)
            sup += c.nBarras * c.areaBarra;
    }
    return {inf, sup};
}

// Σ n·a·ya and Σ n·a of the prestressing layers at one position.
std::pair<Real, Real> MomentoAreaAtiva(const tCamadas& camadas, int32_t posicao) {
    Real s1 = 0, s0 = 0;
    for (const auto& c : camadas) {
        if (c.tipo != 1 || c.posicao != posicao) continue;
        const Real na = c.nBarras * c.areaBarra;
        s1 += na * c.ya;
        s0 += na;
    }
    return {s1, s0};
}

}  // namespace

std::pair<Real, Real> AreaAtivaCamadas(const tCamadas& camadas) {
    return SomaAreas(camadas, 1);
}

std::pair<Real, Real> AreaPassivaCamadas(const tCamadas& camadas) {
    return SomaAreas(camadas, 2);
}

// The guard is on the steel area: strands lying on the bottom fibre (ya = 0) still have
// the full eccentricity 100·yg.
Real ExcentricidadeAtivaInf(const tCamadas& camadas, Real yg) {
    const auto [s1, s0] = MomentoAreaAtiva(camadas, 1);
    if (s0 == 0) return 0;
    return 100 * yg - Div(s1, s0);
}

Real ExcentricidadeAtivaSup(const tCamadas& camadas, Real yg) {
    const auto [s1, s0] = MomentoAreaAtiva(camadas, 2);
    if (s0 == 0) return 0;
    return Div(s1, s0) - 100 * yg;
}

std::string TextoLinhaCamada(int32_t tipo, int32_t numero) {
    return (tipo == 1 ? "Ap " : "As ") + std::to_string(numero);
}

tNumeracao RenumerarCamadas(const tCamadas& camadas) {
    tNumeracao r;
    r.textos.reserve(camadas.size());
    for (const auto& c : camadas) {
        if (c.tipo == 1)
            r.textos.push_back(TextoLinhaCamada(1, r.contLinhaAp++));
        else if (c.tipo == 2)
            r.textos.push_back(TextoLinhaCamada(2, r.contLinhaAs++));
        else
            r.textos.emplace_back();
    }
    return r;
}

bool ConflitoArmaduraAtiva(const tCamadas& camadas, const std::string& diametro, int ignorar) {
    for (size_t i = 0; i < camadas.size(); ++i) {
        if (static_cast<int>(i) == ignorar) continue;
        if (camadas[i].tipo == 1 && camadas[i].diametro != diametro) return true;
    }
    return false;
}

bool ConflitoEdicaoArmaduraAtiva(const tCamadas& camadas, const std::string& diametro, int linha) {
    if (linha >= 0) return ConflitoArmaduraAtiva(camadas, diametro, linha);
    int ativas = 0;
    for (const auto& c : camadas)
        if (c.tipo == 1) ++ativas;
    return ativas >= 2 && ConflitoArmaduraAtiva(camadas, diametro);
}

}  // namespace vantora
