#include "reinforcement/camadas.h"

#include <cmath>

#include "projectfile/formato.h"
#include "reinforcement/catalogo.h"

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

std::string MensagemCamadaInvalida(const tDados& d, std::size_t camadasNaLista) {
    if (camadasNaLista > static_cast<std::size_t>(kMaxCamadas))
        return "A lista de armaduras já tem " + std::to_string(kMaxCamadas) +
               " linhas, o máximo que um arquivo de projeto guarda.";
    if (d.nBarras < 1 || d.nBarras > kMaxBarrasPorCamada)
        return "N barras / linha deve ser um número inteiro de 1 a " + std::to_string(kMaxBarrasPorCamada) +
               ".";
    if (d.posicao < 1 || d.posicao > 2) return "Posição: escolha Positivo ou Negativo.";
    if (d.tipo < 1 || d.tipo > 2) return "Tipo de armadura: escolha Ativa ou Passiva.";
    const std::vector<std::string>& classes = ClassesAco(d.tipo);
    if (d.indiceAco < 0 || d.indiceAco >= static_cast<int32_t>(classes.size()) ||
        classes[static_cast<std::size_t>(d.indiceAco)] != d.aco)
        return "CP / CA: escolha um dos aços da lista.";
    const std::vector<tItemDiametro>* diametros = DiametrosAco(d.tipo, d.aco);
    if (!diametros || d.indiceDiametro < 0 || d.indiceDiametro >= static_cast<int32_t>(diametros->size()) ||
        DiametroSemSufixo((*diametros)[static_cast<std::size_t>(d.indiceDiametro)].texto) != d.diametro)
        return "Diâmetro (mm): escolha um dos diâmetros da lista.";
    // Positions are measured from the bottom left corner of the section: never negative.
    const struct {
        const char* rotulo;
        Real v;
    } coordenadas[] = {{"Xa (cm)", d.xa}, {"Ya (cm)", d.ya}, {"Xb (cm)", d.xb}, {"Yb (cm)", d.yb}};
    for (const auto& c : coordenadas) {
        if (!std::isfinite(c.v) || c.v < 0 || c.v > kMaxModuloNumero)
            return std::string(c.rotulo) + " deve ser um número de 0 a 1E15.";
    }
    if (!std::isfinite(d.areaBarra) || d.areaBarra <= 0 || d.areaBarra > kMaxModuloNumero)
        return "A área da barra do diâmetro escolhido deve ser maior que zero.";
    return "";
}

}  // namespace vantora
