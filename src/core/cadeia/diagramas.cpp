#include "cadeia/diagramas.h"

#include <algorithm>
#include <cmath>

#include "flexure/forcas.h"
#include "numbers.h"

namespace vantora {

namespace {

// A text of the model read by the reading rule, without entering a step's read log; false
// when absent or not a number.
bool Ler(const tModelo& m, const std::string& nome, Real& v) {
    const auto it = m.tela.textos.find(nome);
    if (it == m.tela.textos.end() || it->second.empty()) return false;
    try {
        v = LerNumero(it->second);
    } catch (const std::exception&) {
        return false;
    }
    return std::isfinite(static_cast<double>(v));
}

// Piecewise-linear value at x of points sorted by abscissa; constant beyond the ends.
Real Interpolar(const std::vector<std::pair<Real, Real>>& p, Real x) {
    if (x <= p.front().first) return p.front().second;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (x <= p[i].first) {
            const Real dx = p[i].first - p[i - 1].first;
            if (dx <= 0) return p[i].second;
            return p[i - 1].second + (p[i].second - p[i - 1].second) * (x - p[i - 1].first) / dx;
        }
    return p.back().second;
}

}  // namespace

std::vector<tCurvaVao> ForcaProtensaoAoLongoDoVao(const tModelo& m) {
    Real L = 0, Lpi = 0, Lps = 0, sigI = 0, sigS = 0;
    if (!Ler(m, "EDB_vao", L) || L <= 0 || !Ler(m, "EDB_LRegularizacaoI", Lpi) ||
        !Ler(m, "EDB_LRegularizacaoS", Lps) || Lpi < 0 || Lps < 0 || !Ler(m, "EDB_TensaoIniI", sigI) ||
        !Ler(m, "EDB_TensaoIniS", sigS))
        return {};
    const tCordoalhas cord = ContarCordoalhas(m.camadas);
    if (!cord.haAtiva || cord.nb + cord.nt <= 0) return {};
    std::array<int32_t, 4> isoladas{};
    for (int k = 0; k < 4; ++k) {
        Real s = 0;
        if (Ler(m, "EDB_S" + std::to_string(k + 1), s))
            isoladas[static_cast<std::size_t>(k)] = static_cast<int32_t>(s);
    }
    const tGruposCordoalhas grupos = GruposCordoalhas(m.camadas, isoladas);

    // Loss percentages at the seven positions, mirrored about mid-span.
    const auto perdas = [&](const std::string& prefixo, std::vector<std::pair<Real, Real>>& p) {
        for (int k = 1; k <= 7; ++k) {
            Real v = 0;
            if (!Ler(m, prefixo + std::to_string(k), v)) return false;
            const Real x = AbscissaPosicao(k, L, Lpi, Lps);
            p.emplace_back(x, v);
            p.emplace_back(L - x, v);
        }
        std::sort(p.begin(), p.end());
        return true;
    };
    std::vector<std::pair<Real, Real>> imedI, imedS, totI, totS;
    if (!perdas("EDB_PTImedI", imedI) || !perdas("EDB_PTImedS", imedS) || !perdas("EDB_PTDifI", totI) ||
        !perdas("EDB_PTDifS", totS))
        return {};

    // Abscissas: a fine grid plus every start and end of a transfer ramp, on both halves.
    std::vector<Real> xs;
    const int n = 200;
    for (int i = 0; i <= n; ++i) xs.push_back(L * i / n);
    for (int g = 1; g <= 5; ++g) {
        const Real x0 = (g - 1) * L / 10;
        for (Real x : {x0, x0 + Lpi}) xs.push_back(x), xs.push_back(L - x);
    }
    xs.push_back(Lps);
    xs.push_back(L - Lps);
    xs.erase(std::remove_if(xs.begin(), xs.end(), [L](Real x) { return x < 0 || x > L; }), xs.end());
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](Real a, Real b) { return std::fabs(a - b) < 1e-9; }),
             xs.end());

    const auto inferior = [&](Real x, Real perda) {
        const Real d = std::min(x, L - x);
        const Real s = (1 - perda / 100) * sigI / 10;  // MPa -> kN/cm²
        Real f = 0;
        for (int g = 1; g <= 5; ++g) {
            const Real x0 = (g - 1) * L / 10;
            if (x0 < d)
                f += ForcaCordoalhas(cord.areaBarra, s, grupos[static_cast<std::size_t>(g)], Lpi, d - x0);
        }
        return f;
    };
    const auto superior = [&](Real x, Real perda) {
        const Real d = std::min(x, L - x);
        return ForcaCordoalhas(cord.areaBarra, (1 - perda / 100) * sigS / 10, grupos[0], Lps, d);
    };

    std::vector<tCurvaVao> out(4);
    out[0].nome = "inferiores, após perdas imediatas";
    out[1].nome = "inferiores, após todas as perdas";
    out[2].nome = "superiores, após perdas imediatas";
    out[3].nome = "superiores, após todas as perdas";
    for (Real x : xs) {
        out[0].pontos.emplace_back(x, inferior(x, Interpolar(imedI, x)));
        out[1].pontos.emplace_back(x, inferior(x, Interpolar(totI, x)));
        out[2].pontos.emplace_back(x, superior(x, Interpolar(imedS, x)));
        out[3].pontos.emplace_back(x, superior(x, Interpolar(totS, x)));
    }
    // No top strands: their curves say nothing.
    if (cord.nt == 0) out.resize(2);
    return out;
}

}  // namespace vantora
