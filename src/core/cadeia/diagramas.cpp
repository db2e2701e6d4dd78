#include "cadeia/diagramas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "cadeia/perdas.h"
#include "cadeia/transferencia.h"
#include "cadeia/verificacoes.h"
#include "checks/manuseio.h"
#include "flexure/forcas.h"
#include "numbers.h"

namespace vantora {

namespace {

// A field of the model read by the reading rule, without entering a step's read log; false
// when absent or not a number.
bool Ler(const tModelo& m, Campo c, Real& v) {
    const auto it = m.tela.textos.find(tTela::Nome(c));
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

// The values at the seven positions (abscissas x), mirrored about mid-span and sorted along
// the span; false when a value is missing.
bool Curva(const std::array<Real, 7>& x, Real vao, const std::function<bool(int, Real&)>& valor,
           tCurvaVao& curva) {
    std::vector<std::pair<Real, Real>> pts;
    for (int c = 0; c < 7; ++c) {
        Real v;
        if (!valor(c, v)) return false;
        const Real xc = x[static_cast<std::size_t>(c)];
        pts.emplace_back(xc, v);
        if (std::fabs(static_cast<double>(vao - 2 * xc)) > 1e-9) pts.emplace_back(vao - xc, v);
    }
    std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    pts.erase(std::unique(pts.begin(), pts.end(),
                          [](const auto& a, const auto& b) {
                              return std::fabs(static_cast<double>(a.first - b.first)) < 1e-9;
                          }),
              pts.end());
    curva.pontos = pts;
    return true;
}

tCurvaVao Limite(const std::string& nome, Real v, Real vao) {
    return {nome, {{0, v}, {vao, v}}};
}

// The bottom strands' losses as the losses step computed them, over the span and positions of
// that run (the fields may have been typed over since: the strand forces read those).
void DiagramaPerdas(const tRegistroPerdas& p, std::vector<tDiagramaVao>& out) {
    if (!p.completo || !(p.vao_m > 0)) return;
    const tPerdasFace& f = p.faces[0];
    tDiagramaVao d{"Perdas de protensão ao longo do vão, cordoalhas inferiores", "%", p.vao_m, {}, {}};
    tCurvaVao ime{"imediatas", {}}, dif{"diferidas (totais)", {}};
    const auto valores = [](const std::array<Real, 7>& a) {
        return [&a](int c, Real& v) {
            v = a[static_cast<std::size_t>(c)];
            return true;
        };
    };
    Curva(p.abscissa_m, p.vao_m, valores(f.imediatasPct), ime);
    Curva(p.abscissa_m, p.vao_m, valores(f.totalPct), dif);
    d.curvas = {ime, dif};
    out.push_back(d);
}

}  // namespace

std::vector<tDiagramaVao> DiagramasAoLongoDoVao(const tModelo& m) {
    std::vector<tDiagramaVao> out;
    const tRegistroTensoes& r = m.resultados.tensoes;
    // The span and positions the stresses were computed for, even when the span has changed since.
    if (!r.completo || !(r.vao_m > 0)) {
        DiagramaPerdas(m.resultados.perdas, out);
        return out;
    }
    const Real vao = r.vao_m;
    const auto& x = r.abscissa_m;
    const auto grade = [&r](int g, int fibra) {
        return [&r, g, fibra](int c, Real& v) {
            const tGradeTensoes& gt = r.grades[static_cast<std::size_t>(g)];
            v = (fibra == 0 ? gt.sup : gt.inf)[static_cast<std::size_t>(c)];
            return true;
        };
    };
    const auto limite = [&r](int g) { return r.limites[static_cast<std::size_t>(g)]; };

    {  // Transfer.
        tDiagramaVao d{"Tensões em vazio ao longo do vão", "kN/m²", vao, {}, {}};
        tCurvaVao sup{"fibra superior", {}}, inf{"fibra inferior", {}};
        Curva(x, vao, grade(0, 0), sup);
        Curva(x, vao, grade(0, 1), inf);
        d.curvas = {sup, inf};
        d.limites = {Limite("limite de tração", limite(0).tracao, vao),
                     Limite("limite de compressão", limite(0).compressao, vao)};
        out.push_back(d);
    }
    for (const auto& [comb1, comb2, titulo] :
         {std::tuple{1, 3, "Tensões em serviço com q máx ao longo do vão"},
          std::tuple{2, 4, "Tensões em serviço com q mín ao longo do vão"}}) {
        tDiagramaVao d{titulo, "kN/m²", vao, {}, {}};
        tCurvaVao s1{"superior, comb. frequente", {}}, i1{"inferior, comb. frequente", {}};
        tCurvaVao s2{"superior, comb. quase permanente", {}}, i2{"inferior, comb. quase permanente", {}};
        Curva(x, vao, grade(comb1, 0), s1);
        Curva(x, vao, grade(comb1, 1), i1);
        Curva(x, vao, grade(comb2, 0), s2);
        Curva(x, vao, grade(comb2, 1), i2);
        d.curvas = {s1, i1, s2, i2};
        d.limites = {Limite("tração, comb. frequente", limite(comb1).tracao, vao),
                     Limite("tração, comb. quase permanente", limite(comb2).tracao, vao),
                     Limite("compressão", limite(comb1).compressao, vao)};
        out.push_back(d);
    }
    DiagramaPerdas(m.resultados.perdas, out);
    return out;
}

std::optional<tDiagramaVao> DiagramaIcamento(const tModelo& m) {
    const tRegistroManuseio& r = m.resultados.manuseio;
    const tFaseManuseio& f = r.fases[FaseIcamento];
    if (!r.completo || !(r.comprimento_m > 0)) return std::nullopt;
    const Real L = r.comprimento_m;
    const tEntradaFaseManuseio& e = f.entrada;
    // A fine grid plus the lifting points, where the moment's slope changes.
    std::vector<Real> xs;
    constexpr int kPassos = 80;
    for (int i = 0; i <= kPassos; ++i) xs.push_back(L * i / kPassos);
    xs.push_back(e.a);
    xs.push_back(L - e.a);
    std::sort(xs.begin(), xs.end());
    std::array<std::vector<std::pair<Real, Real>>, 4> aoLongo;
    for (Real x : xs) {
        const tTensoesManuseio b = TensoesManuseio(e, x, e.beta);
        const tTensoesManuseio r2 = TensoesManuseio(e, x, e.betaAlivio);
        aoLongo[0].emplace_back(x, b.sup);
        aoLongo[1].emplace_back(x, b.inf);
        aoLongo[2].emplace_back(x, r2.sup);
        aoLongo[3].emplace_back(x, r2.inf);
    }
    tDiagramaVao d{"Tensões no içamento ao longo da viga (alças a " + Fmt2(f.resultado.a) +
                       " m das extremidades, " + std::to_string(f.idade) + (f.idade == 1 ? " dia" : " dias") +
                       ")",
                   "kN/m²",
                   L,
                   {},
                   {}};
    const std::string b = "β = " + Fmt2(e.beta), a = "β = " + Fmt2(e.betaAlivio);
    const std::string nomes[4] = {"superior, " + b, "inferior, " + b, "superior, " + a, "inferior, " + a};
    for (std::size_t i = 0; i < 4; ++i) d.curvas.push_back({nomes[i], aoLongo[i]});
    d.limites = {Limite("limite de tração", f.limites.tracao, L),
                 Limite("limite de compressão", f.limites.compressao, L)};
    return d;
}

std::vector<tCurvaVao> ForcaProtensaoAoLongoDoVao(const tModelo& m) {
    Real L = 0, Lpi = 0, Lps = 0, sigI = 0, sigS = 0;
    if (!Ler(m, Campo::EDB_vao, L) || L <= 0 || !Ler(m, Campo::EDB_LRegularizacaoI, Lpi) || Lpi < 0 ||
        !Ler(m, Campo::EDB_TensaoIniI, sigI))
        return {};
    const tCordoalhas cord = ContarCordoalhas(m.camadas);
    if (!cord.haAtiva || cord.nb + cord.nt <= 0) return {};
    // Without top strands their transfer length and stress may stay empty.
    const bool superiores = cord.nt > 0;
    if (superiores &&
        (!Ler(m, Campo::EDB_LRegularizacaoS, Lps) || Lps < 0 || !Ler(m, Campo::EDB_TensaoIniS, sigS)))
        return {};
    std::array<int32_t, 4> isoladas{};
    for (std::size_t k = 0; k < 4; ++k) {
        Real s = 0;
        if (Ler(m, kCamposIsoladas[k], s)) isoladas[k] = static_cast<int32_t>(s);
    }
    const tGruposCordoalhas grupos = GruposCordoalhas(m.camadas, isoladas);

    // Loss percentages at the seven positions, mirrored about mid-span.
    const auto perdas = [&](const Campo(&campos)[7], std::vector<std::pair<Real, Real>>& p) {
        for (int k = 1; k <= 7; ++k) {
            Real v = 0;
            if (!Ler(m, campos[k - 1], v)) return false;
            const Real x = AbscissaPosicao(k, L, Lpi, Lps);
            p.emplace_back(x, v);
            p.emplace_back(L - x, v);
        }
        std::sort(p.begin(), p.end());
        return true;
    };
    std::vector<std::pair<Real, Real>> imedI, imedS, totI, totS;
    // The percentages the stress check used: the fields, which a user may type over.
    if (!perdas(kPerdaImediata[0], imedI) || !perdas(kPerdaDiferida[0], totI)) return {};
    if (superiores && (!perdas(kPerdaImediata[1], imedS) || !perdas(kPerdaDiferida[1], totS))) return {};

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
        if (!superiores) continue;
        out[2].pontos.emplace_back(x, superior(x, Interpolar(imedS, x)));
        out[3].pontos.emplace_back(x, superior(x, Interpolar(totS, x)));
    }
    if (!superiores) out.resize(2);
    return out;
}

}  // namespace vantora
