#include "section/desenho.h"

#include <algorithm>
#include <cmath>

namespace vantora {

namespace {

// rnd(v), halves to even, limited to a range that no picture coordinate reaches so that
// absurd inputs stay harmless integers.
int32_t Rnd(Real v) {
    const int64_t r = ArredondarPar(v);
    constexpr int64_t limite = 1000000000;
    return static_cast<int32_t>(std::clamp<int64_t>(r, -limite, limite));
}

Real MenorX(const tPointsDesl& p) {
    Real m = 0;
    for (const auto& v : p) m = std::min(m, v.x);
    return m;
}

}  // namespace

tPointsDesl DeslocarSecao(const tPointsDesl& p) {
    const Real minX = MenorX(p);
    if (minX >= 0) return p;
    tPointsDesl r = p;
    for (auto& v : r) v.x = std::fabs(minX) + v.x + 0.2L;
    return r;
}

Real CalcularEscala(const tPointsDesl& p, int32_t W, int32_t H) {
    Real maxX = 0, maxY = 0, minX = 0, minY = 0;
    for (const auto& v : p) {
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
    }
    const Real dx = maxX - minX, dy = maxY - minY;
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) return Div(H - 5, dy);
    if (dy == 0) return Div(W - 5, dx);
    return std::min(Div(W - 5, dx), Div(H - 5, dy));
}

int32_t CalcularDeslocamento(const tPointsDesl& p, Real escala) {
    const Real minX = MenorX(p);
    if (minX >= 0) return 0;
    return Rnd((std::fabs(minX) + 0.2L) * escala);
}

tPointsInt PontosNaTela(int32_t H, const tPointsDesl& p, Real escala) {
    tPointsInt r;
    r.reserve(p.size());
    for (const auto& v : p) r.push_back({Rnd(escala * v.x) + 3, H - Rnd(escala * v.y) - 3});
    return r;
}

std::vector<tBarraTela> BarrasNaTela(const tCamadas& camadas, int32_t W, int32_t H, int32_t desloc,
                                     Real escala) {
    std::vector<tBarraTela> r;
    for (const auto& c : camadas) {
        if (c.tipo != 1 && c.tipo != 2) continue;
        // x in cm; the bar circle is 5 px wide, centred on the bar.
        auto X = [&](Real xcm) { return Rnd(escala * xcm / 100 - 2.5L) + 3 + desloc; };
        const int32_t Y = H - Rnd(escala * c.ya / 100 + 2.5L) - 3;
        const int32_t x0 = X(c.xa);
        r.push_back({x0, Y, c.tipo});
        if (c.nBarras < 2) continue;
        const int32_t passo = Rnd(escala * Div(c.xb - c.xa, c.nBarras - 1) / 100);
        // Bar k (1 .. n−2) is at x0 + k·passo; only those within [−5, W] can show, so the
        // loop runs over that range alone (at most one bar when the step is 0).
        int64_t kMin = 1, kMax = static_cast<int64_t>(c.nBarras) - 2;
        if (passo == 0) {
            kMax = std::min<int64_t>(kMax, 1);
        } else {
            // −5 ≤ x0 + k·passo ≤ W  ⇔  a ≤ k·passo ≤ b
            const int64_t a = -5 - static_cast<int64_t>(x0), b = W - static_cast<int64_t>(x0);
            const int64_t p = passo;
            auto piso = [](int64_t n, int64_t d) {
                return n / d - ((n % d != 0 && ((n < 0) != (d < 0))) ? 1 : 0);
            };
            auto teto = [&](int64_t n, int64_t d) { return -piso(-n, d); };
            kMin = std::max(kMin, p > 0 ? teto(a, p) : teto(b, p));
            kMax = std::min(kMax, p > 0 ? piso(b, p) : piso(a, p));
        }
        for (int64_t k = kMin; k <= kMax; ++k) r.push_back({static_cast<int32_t>(x0 + k * passo), Y, c.tipo});
        r.push_back({X(c.xb), Y, c.tipo});
    }
    return r;
}

}  // namespace vantora
