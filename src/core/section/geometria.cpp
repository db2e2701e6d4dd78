#include "section/geometria.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "materials/concreto.h"
#include "state.h"

namespace vantora {

namespace {

// c_i = x_i·y_j − x_j·y_i, the doubled signed area of the triangle (origin, i, j).
Real Cruzado(const tPoints& a, const tPoints& b) {
    return a.x * b.y - b.x * a.y;
}

}  // namespace

Real AreaPoligono(const tPointsDesl& p) {
    Real soma = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) soma += Cruzado(p[i], p[(i + 1) % n]);
    return Finito(soma / 2);
}

tPoints CentroidePoligono(const tPointsDesl& p) {
    Real sx = 0, sy = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const tPoints& a = p[i];
        const tPoints& b = p[(i + 1) % n];
        const Real c = Cruzado(a, b);
        sx += (a.x + b.x) * c;
        sy += (a.y + b.y) * c;
    }
    const Real seisA = 6 * AreaPoligono(p);
    return {Div(sx, seisA), Div(sy, seisA)};
}

Real InerciaPoligono(const tPointsDesl& p) {
    Real soma = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const tPoints& a = p[i];
        const tPoints& b = p[(i + 1) % n];
        soma += (a.y * a.y + a.y * b.y + b.y * b.y) * Cruzado(a, b);
    }
    const Real A = AreaPoligono(p);
    const Real yg = CentroidePoligono(p).y;
    // Second moment about the base line, moved to the centroid (parallel axes).
    return Finito(soma / 12 - A * yg * yg);
}

Real PerimetroPoligono(const tPointsDesl& p) {
    Real soma = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const tPoints& a = p[i];
        const tPoints& b = p[(i + 1) % n];
        soma += Raiz((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    }
    return Finito(100 * soma);
}

tPointsDesl ContornoSecao(int32_t tipo, const tDimensoes& d) {
    switch (tipo) {
        case 1:
            return {{0, 0}, {d.B1, 0}, {d.B1, d.H1}, {0, d.H1}};
        case 2: {
            // I: bottom flange, lower haunch, web, upper haunch, top flange; symmetric about B3/2.
            const Real y1 = d.H3, y2 = y1 + d.H5, y3 = y2 + d.H2, y4 = y3 + d.H4, y5 = y4 + d.H1;
            return {{0, 0},
                    {d.B3, 0},
                    {d.B3, y1},
                    {(d.B2 + d.B3) / 2, y2},
                    {(d.B2 + d.B3) / 2, y3},
                    {(d.B1 + d.B3) / 2, y4},
                    {(d.B1 + d.B3) / 2, y5},
                    {(d.B3 - d.B1) / 2, y5},
                    {(d.B3 - d.B1) / 2, y4},
                    {(d.B3 - d.B2) / 2, y3},
                    {(d.B3 - d.B2) / 2, y2},
                    {0, y1}};
        }
        case 3: {
            // T: web, haunch, flange; symmetric about B2/2.
            const Real y1 = d.H2, y2 = y1 + d.H3, y3 = y2 + d.H1;
            return {{0, 0},
                    {d.B2, 0},
                    {d.B2, y1},
                    {(d.B1 + d.B2) / 2, y2},
                    {(d.B1 + d.B2) / 2, y3},
                    {(d.B2 - d.B1) / 2, y3},
                    {(d.B2 - d.B1) / 2, y2},
                    {0, y1}};
        }
        case 4: {
            // Body B3 × H3 with a left ledge B1 × H1 and a right ledge B2 × H2.
            const Real total = d.B1 + d.B2 + d.B3;
            return {{0, 0},       {total, 0},   {total, d.H2}, {d.B1 + d.B3, d.H2}, {d.B1 + d.B3, d.H3},
                    {d.B1, d.H3}, {d.B1, d.H1}, {0, d.H1}};
        }
        default:
            return {};
    }
}

std::pair<Real, Real> LarguraNaAltura(const tPointsDesl& contorno, Real y) {
    bool achou = false;
    Real xmin = 0, xmax = 0;
    const std::size_t n = contorno.size();
    for (std::size_t i = 0; i < n; ++i) {
        const tPoints& a = contorno[i];
        const tPoints& b = contorno[(i + 1) % n];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        // A horizontal edge at y counts whole; any other edge where it crosses y.
        Real x0 = a.x, x1 = b.x;
        if (a.y != b.y) x0 = x1 = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        const Real lo = std::min(x0, x1), hi = std::max(x0, x1);
        xmin = achou ? std::min(xmin, lo) : lo;
        xmax = achou ? std::max(xmax, hi) : hi;
        achou = true;
    }
    if (!achou) return {0, -1};
    return {xmin, xmax};
}

Real AlturaSecao(int32_t tipo, const tDimensoes& d) {
    switch (tipo) {
        case 1:
            return d.H1;
        case 2:
            return d.H1 + d.H2 + d.H3 + d.H4 + d.H5;
        case 3:
            return d.H1 + d.H2 + d.H3;
        case 4:
            return d.H3;
        default:
            return 0;
    }
}

Real LarguraTopo(int32_t tipo, const tDimensoes& d) {
    switch (tipo) {
        case 1:
        case 2:
        case 3:
            return d.B1;
        case 4:
            return d.B3;
        default:
            return 0;
    }
}

Real LarguraInferior(int32_t tipo, const tDimensoes& d) {
    switch (tipo) {
        case 1:
            return d.B1;
        case 2:
            return d.B3;
        case 3:
            return d.B2;
        case 4:
            return d.B1 + d.B2 + d.B3;
        default:
            return 0;
    }
}

tCelulasNaoUsadas CelulasNaoUsadas(int32_t tipo) {
    // Number of rows used in column B and in column H by each shape.
    int usadasB = 5, usadasH = 5;
    switch (tipo) {
        case 1:
            usadasB = 1;
            usadasH = 1;
            break;
        case 2:
            usadasB = 3;
            usadasH = 5;
            break;
        case 3:
            usadasB = 2;
            usadasH = 3;
            break;
        case 4:
            usadasB = 3;
            usadasH = 3;
            break;
        default:
            break;
    }
    tCelulasNaoUsadas r{};
    for (int i = 0; i < 5; ++i) {
        r[0][static_cast<size_t>(i)] = i >= usadasB;
        r[1][static_cast<size_t>(i)] = i >= usadasH;
    }
    return r;
}

std::pair<Real, Real> PropriedadesCompostas(const tEntradaComposta& e) {
    // Fill between the slab ends (2) and topping (3), each with its own centroid and
    // second moment, combined with the precast section by parallel axes.
    const Real A2 = e.h2 * e.w2;
    const Real y2 = e.H + e.h2 / 2;
    const Real I2 = e.w2 * e.h2 * e.h2 * e.h2 / 12;
    const Real A3 = (e.h2 != 0 ? e.w2 + e.w3 : e.bTopo + e.w3) * e.h3;
    const Real y3 = e.H + e.h2 + e.h3 / 2;
    const Real I3 = e.w3 * e.h3 * e.h3 * e.h3 / 12;
    const Real yc = Div(e.A * e.yg + A2 * y2 + A3 * y3, e.A + A2 + A3);
    const Real Ic = e.I + e.A * (yc - e.yg) * (yc - e.yg) + I2 + A2 * (yc - y2) * (yc - y2) + I3 +
                    A3 * (yc - y3) * (yc - y3);
    return {Finito(Ic), yc};
}

tModulos ModulosCompostos(Real Ic, Real yc, Real hLaje, Real H, Real hCapa) {
    tModulos m;
    m.wInf = Div(Ic, yc);
    m.wSup = Div(Ic, (hLaje + H + hCapa) - yc);
    return m;
}

Real ModuloTangente28(Real alfaE, Real fck) {
    return ModuloIdade(28, alfaE, fck, fck).first;
}

Real RazaoModular(Real alfaE, Real fckCapa, Real fck) {
    // Without topping concrete there is nothing to reduce: the ratio is taken as 1.
    if (fckCapa == 0) return 1;
    return Div(ModuloTangente28(alfaE, fckCapa), ModuloTangente28(alfaE, fck));
}

std::string TextoRazaoModular(Real alfaE, Real fckCapa, Real fck) {
    if (fckCapa == 0) return "1.0";
    return Fmt2(RazaoModular(alfaE, fckCapa, fck));
}

tGeometria CalcularGeometria(const tEntradaGeometria& e) {
    const int32_t t = e.tipoSecao;
    if (t < 1 || t > 4) throw std::logic_error("CalcularGeometria: forma de seção inválida");
    const tDimensoes& d = e.dim;
    const bool aba = t == 4;  // the ledge shape takes no precast slab on its top

    tGeometria g;
    g.pontos = ContornoSecao(t, d);
    g.alturaSimples = AlturaSecao(t, d);
    g.alturaComposta = aba ? d.H3 + e.hCapa : e.hLaje + g.alturaSimples + e.hCapa;
    g.larguraTopo = LarguraTopo(t, d);
    g.larguraInfCm = 100 * LarguraInferior(t, d);

    // Concrete parts from the top down: topping, fill between the slab ends, precast parts.
    auto& c = g.concretos;
    c[0].b = e.bf;
    c[0].h = e.hCapa;
    if (!aba) {
        c[1].b = e.lLaje == 0 ? 0 : d.B1 - e.lLaje;
        c[1].h = e.hLaje;
    }
    switch (t) {
        case 1:
            c[2].b = d.B1;
            c[2].h = d.H1;
            break;
        case 2:
            c[2].b = d.B1;
            c[2].h = d.H1;
            c[3].b = d.B2;
            c[3].h = d.H2 + d.H5 + d.H4;
            break;
        case 3:
            c[2].b = d.B1;
            c[2].h = d.H1;
            c[3].b = d.B2;
            c[3].h = d.H2 + d.H3;
            break;
        case 4:
            c[2].b = d.B3;
            c[2].h = d.H3;
            c[3].b = d.B3;
            c[3].h = d.H3;
            break;
    }

    g.areaSimples = AreaPoligono(g.pontos);
    g.areaInLoco = c[0].b * c[0].h + (aba ? 0 : c[1].b * c[1].h);
    g.cg = CentroidePoligono(g.pontos);
    g.inerciaSimples = InerciaPoligono(g.pontos);
    g.wInfSimples = Div(g.inerciaSimples, g.cg.y);
    g.wSupSimples = Div(g.inerciaSimples, g.alturaSimples - g.cg.y);

    tEntradaComposta ec;
    ec.w2 = aba ? 0 : (d.B1 - e.lLaje) * e.n;
    ec.h2 = aba ? 0 : e.hLaje;
    ec.w3 = e.n * e.bf;
    ec.h3 = e.hCapa;
    ec.I = g.inerciaSimples;
    ec.yg = g.cg.y;
    ec.H = g.alturaSimples;
    ec.bTopo = g.larguraTopo;
    ec.A = g.areaSimples;
    const auto [Ic, yc] = PropriedadesCompostas(ec);
    g.inerciaComposta = Ic;
    g.ycgComposta = yc;
    const tModulos m = ModulosCompostos(Ic, yc, ec.h2, g.alturaSimples, e.hCapa);
    g.wInfComposta = m.wInf;
    g.wSupComposta = m.wSup;

    g.perimetroAr = PerimetroPoligono(g.pontos) / 100 - g.larguraTopo;
    return g;
}

tNumerosGeom NumerosGeomSimples(const tGeometria& g) {
    return {{{g.areaSimples, &Fmt3},
             {g.inerciaSimples, &Fmt5},
             {g.wSupSimples, &Fmt5},
             {g.wInfSimples, &Fmt5},
             {g.cg.y, &Fmt3},
             {g.alturaSimples - g.cg.y, &Fmt3}}};
}

tNumerosGeom NumerosGeomComposta(const tGeometria& g) {
    // Gross area (topping and fill unreduced); the other values use the reduced widths.
    return {{{g.areaSimples + g.areaInLoco, &Fmt3},
             {g.inerciaComposta, &Fmt5},
             {g.wSupComposta, &Fmt5},
             {g.wInfComposta, &Fmt5},
             {g.ycgComposta, &Fmt3},
             {g.alturaComposta - g.ycgComposta, &Fmt3}}};
}

namespace {
tTextosGeom Textos(const tNumerosGeom& n) {
    tTextosGeom t;
    for (std::size_t i = 0; i < n.size(); ++i) t[i] = n[i].formato(n[i].valor);
    return t;
}
}  // namespace

tTextosGeom TextosGeomSimples(const tGeometria& g) {
    return Textos(NumerosGeomSimples(g));
}

tTextosGeom TextosGeomComposta(const tGeometria& g) {
    return Textos(NumerosGeomComposta(g));
}

tEntradasDerivadas EntradasDerivadas(Real areaSimples, Real perimetroAr, Real areaInLoco, Real bf) {
    tEntradasDerivadas r;
    r.pp = Fmt2(25 * areaSimples);  // 25 kN/m³, reinforced concrete
    r.pmuAr = FormatarInteiro(100 * perimetroAr);
    r.pmAc = FormatarInteiro(10000 * areaSimples);
    r.ilUAr = FormatarInteiro(100 * bf);
    r.ilAc = FormatarInteiro(10000 * areaInLoco);
    return r;
}

void GravarGeometria(const tGeometria& g, ProjectState& st) {
    st.PontosSecao = g.pontos;
    st.AlturaSimples = g.alturaSimples;
    st.AlturaComposta = g.alturaComposta;
    st.LarguraInfCm = g.larguraInfCm;
    // Only the sizes: the material fields keep the values of the last validated
    // pre-dimensioning until it fills them again.
    for (size_t i = 0; i < st.Concretos.size(); ++i) {
        st.Concretos[i].b = g.concretos[i].b;
        st.Concretos[i].h = g.concretos[i].h;
    }
    st.AreaSimples = g.areaSimples;
    st.AreaInLoco = g.areaInLoco;
    st.CgSimples = g.cg;
    st.InerciaSimples = g.inerciaSimples;
    st.WInfSimples = g.wInfSimples;
    st.WSupSimples = g.wSupSimples;
    st.InerciaComposta = g.inerciaComposta;
    st.YcgComposta = g.ycgComposta;
    st.WInfComposta = g.wInfComposta;
    st.WSupComposta = g.wSupComposta;
    st.PerimetroAr = g.perimetroAr;
}

tGeometria LerGeometria(const ProjectState& st) {
    tGeometria g;
    g.alturaSimples = st.AlturaSimples;
    g.alturaComposta = st.AlturaComposta;
    g.larguraInfCm = st.LarguraInfCm;
    g.areaSimples = st.AreaSimples;
    g.areaInLoco = st.AreaInLoco;
    g.cg = st.CgSimples;
    g.inerciaSimples = st.InerciaSimples;
    g.wInfSimples = st.WInfSimples;
    g.wSupSimples = st.WSupSimples;
    g.inerciaComposta = st.InerciaComposta;
    g.ycgComposta = st.YcgComposta;
    g.wInfComposta = st.WInfComposta;
    g.wSupComposta = st.WSupComposta;
    g.perimetroAr = st.PerimetroAr;
    return g;
}

}  // namespace vantora
