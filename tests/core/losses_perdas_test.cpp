// The loss run over the seven sections and the load ages, and the stiffness per load age.
// Reference beam: precast rectangle 30 × 60 cm without topping (A = 0.18 m², I = 0.0054 m⁴,
// centroid 0.30 m), span 10 m, six bottom strands of 1 cm² at 5 cm (eb = 0.25 m),
// σpi = 1400 MPa, bed 100 m with 6 mm seating, αp,i = 7, αp,f = 6, ψ2 = 0.4, default
// parameters and ages, "Rápido" cement, T = 20 °C, U = 70 %, slump 7 cm, Ac = 1800 cm²,
// uar = 150 cm. Expected values were worked out by hand at mid-span for the immediate losses
// and with an independent script of the same formulas for the time-dependent ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "losses/calculo.h"

using namespace vantora;

namespace {

tDados Camada(int32_t n, int32_t posicao, Real ya) {
    tDados d;
    d.nBarras = n;
    d.posicao = posicao;
    d.tipo = 1;
    d.areaBarra = 1;
    d.ya = d.yb = ya;
    return d;
}

tEntradaPerdas Viga(bool comTopo = false) {
    tEntradaPerdas e;
    e.camadas = {Camada(6, 1, 5)};
    if (comTopo) e.camadas.push_back(Camada(2, 2, 55));
    e.Vao = 10;
    e.Lpi = 0.7L;
    e.Lps = 0.5L;
    e.fck = 40;
    e.Lpista = 100;
    e.DeltaL = 6;
    e.EpAncoragem = 200000;
    e.pre = {7, 20, 70, 150, 1800, "Rápido"};
    e.il = {0, 0, 0, 0, 0, "Normal"};
    e.alfaPi = 7;
    e.alfaPf = 6;
    e.sigmaIb = 1400;
    e.sigmaItTexto = 1300;
    e.psi2 = 0.4L;
    e.AreaSimples = 0.18L;
    e.InerciaSimples = e.InerciaComposta = 0.0054L;
    e.YcgSimples = e.YcgComposta = 0.3L;
    e.cargas = {4.5L, 3, 2, 1.5L, 1, 5, 2, 9.5L, 2.5L};
    for (int32_t c = 0; c < NumCargas; ++c)
        for (int32_t k = 1; k <= 5; ++k) e.momentos[c][k] = MomentoCargaUniforme(e.cargas[c], 10, k);
    e.par = ParametrosPadrao();
    e.datas = DatasCoefPadrao();
    e.datas.DEciLaje = 30000;
    e.datas.DEciCapa = 31000;
    e.datas.DEciParede = 32000;
    e.datas.DEciRevest = 33000;
    e.datas.DEciAcid = 34000;
    return e;
}

struct Avisos {
    std::vector<std::string> lista;
    tAviso sink() {
        return [this](const std::string& m) { lista.push_back(m); };
    }
};

constexpr Real Tol = 1e-8L;  // MPa or per cent

}  // namespace

TEST(CalcularPerdas, ImmediateLossesAtMidSpanByHand) {
    Avisos av;
    const tResultadoPerdas r = CalcularPerdas(Viga(), av.sink());
    ASSERT_TRUE(r.concluido);
    EXPECT_TRUE(av.lista.empty());
    EXPECT_NEAR(r.ancoragem, 12, Tol);  // 6 mm·200000/100 m
    // σ = 1388 MPa, r = 0.74229: Ψ1000 = 2.9229 %, ψ(0, 1) = 0.016705 -> 23.186 MPa
    EXPECT_NEAR(r.relIniB, 23.185874725L, Tol);
    // Nb = 6·136.481 = 818.89 kN; σc = 4549.4 + 0.25·(204.72 − 56.25)/0.0054 kN/m²
    EXPECT_NEAR(r.esB[5], 79.961627346L, Tol);
    EXPECT_NEAR(r.totIniB[5], 115.147502071L, Tol);
    EXPECT_NEAR(r.pctImedB[5], 8.224821576L, Tol);
    EXPECT_NEAR(r.sigmaB[5], 1284.852497929L, Tol);
}

TEST(CalcularPerdas, DeferredLossesAndTotals) {
    Avisos av;
    const tResultadoPerdas r = CalcularPerdas(Viga(), av.sink());
    EXPECT_NEAR(r.retracao, 80.161413780L, Tol);
    EXPECT_NEAR(r.phi[0], 3.282445648L, Tol);
    EXPECT_NEAR(r.phi[2], 2.177344346L, Tol);
    EXPECT_NEAR(r.phi[7], 1.499830646L, Tol);
    struct Caso {
        int k;
        Real es, flu, relFin, tot, sim, pctDif;
    };
    const Caso casos[] = {
        {5, 79.961627346L, 148.150714407L, 75.340014848L, 418.799645106L, 190.357469531L, 29.914260365L},
        {1, 91.628294013L, 217.421748331L, 72.272819863L, 496.670150712L, 247.116144448L, 35.476439337L},
        {6, 93.443919013L, 228.202052985L, 71.799414931L, 508.792675435L, 255.966850384L, 36.342333960L},
        {7, 66.672739771L, 166.424444765L, 78.886901415L, 427.331374456L, 205.236520589L, 30.523669604L},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(r.esB[c.k], c.es, Tol) << c.k;
        EXPECT_NEAR(r.fluB[c.k], c.flu, Tol) << c.k;
        EXPECT_NEAR(r.relFinB[c.k], c.relFin, Tol) << c.k;
        EXPECT_NEAR(r.totDifB[c.k], c.tot, Tol) << c.k;
        EXPECT_NEAR(r.simB[c.k], c.sim, Tol) << c.k;
        EXPECT_NEAR(r.pctDifB[c.k], c.pctDif, Tol) << c.k;
    }
    EXPECT_NEAR(r.idadeB.prot, 2.513276766L, Tol);
    EXPECT_NEAR(r.idadeB.pp, 8.224821576L, Tol);
    const Real idades[5] = {18.011590702L, 19.165562688L, 19.649880749L, 19.887175080L, 20.024336017L};
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(r.idadeB.idades[j], idades[j], Tol) << j;
    EXPECT_NEAR(r.idadeB.fin, 29.914260365L, Tol);
    // Moments of the transfer sections: x = 0.7 m and 0.5 m.
    EXPECT_NEAR(r.momentos[0][6], 4.5L * 0.7L * 9.3L / 2, 1e-12L);
    EXPECT_NEAR(r.momentos[8][7], 2.5L * 0.5L * 9.5L / 2, 1e-12L);
    EXPECT_EQ(r.momentos[3][5], Viga().momentos[3][5]);
}

TEST(CalcularPerdas, TopStrandsHaveTheirOwnLosses) {
    Avisos av;
    const tResultadoPerdas r = CalcularPerdas(Viga(true), av.sink());
    ASSERT_TRUE(r.concluido);
    EXPECT_FALSE(r.semSup);
    EXPECT_EQ(r.sigmaIt, 1300);
    EXPECT_NEAR(r.relIniT, 17.414011381L, Tol);
    struct Caso {
        int k;
        Real esB, esT, totB, totT, simT;
    };
    const Caso casos[] = {
        {5, 69.255763924L, 14.200232857L, 383.329286227L, 296.266133018L, 148.100334882L},
        {7, 55.966876348L, 9.291598761L, 391.171140781L, 227.937978810L, 97.319356499L},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(r.esB[c.k], c.esB, Tol) << c.k;
        EXPECT_NEAR(r.esT[c.k], c.esT, Tol) << c.k;
        EXPECT_NEAR(r.totDifB[c.k], c.totB, Tol) << c.k;
        EXPECT_NEAR(r.totDifT[c.k], c.totT, Tol) << c.k;
        EXPECT_NEAR(r.simT[c.k], c.simT, Tol) << c.k;
    }
    EXPECT_NEAR(r.pctDifT[5], 22.789702540L, Tol);
    const Real idadesT[5] = {7.214201614L, 8.547115963L, 9.442509459L, 10.125592998L, 10.655358296L};
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(r.idadeT.idades[j], idadesT[j], Tol) << j;
    EXPECT_NEAR(r.idadeT.fin, 22.789702540L, Tol);
    // Row 4 of the top grid, column by column, is the percentage times σi,t.
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(r.totIniT[k], r.pctImedT[k] * 1300 / 100, 1e-9L) << k;
}

TEST(CalcularPerdas, WithoutTopStrandsTheTopStressIsOne) {
    Avisos av;
    const tResultadoPerdas r = CalcularPerdas(Viga(), av.sink());
    EXPECT_TRUE(r.semSup);
    EXPECT_EQ(r.sigmaIt, 1);  // not the text: keeps the percentages finite
    EXPECT_EQ(r.grupos, (tGruposCordoalhas{0, 6, 0, 0, 0, 0}));
    EXPECT_EQ(r.relIniT, 0);  // a stress of 1 − 12 MPa does not relax
}

TEST(CalcularPerdas, DebondingCountsAndGroups) {
    tEntradaPerdas e = Viga();
    e.isoladas = {4, 2, 0, 0};
    e.Lpi = 0.7L;  // within the first tenth
    e.Lps = 2.5L;  // within the third tenth
    Avisos av;
    const tResultadoPerdas r = CalcularPerdas(e, av.sink());
    EXPECT_EQ(r.grupos, (tGruposCordoalhas{0, 2, 2, 2, 0, 0}));
    const std::array<int32_t, 8> esperado{0, 2, 4, 6, 6, 6, 2, 6};
    EXPECT_EQ(r.aderentes, esperado);
}

TEST(CordoalhasAderentes, TenthsOfTheSpan) {
    const std::array<int32_t, 4> s{4, 3, 2, 1};
    struct Caso {
        Real x;
        int32_t n;
    };
    const Caso casos[] = {{0.4L, 6}, {2, 6}, {2.01L, 7}, {7.9L, 9}, {9, 10}, {10, 10}, {10.01L, -1}};
    for (const auto& c : casos) EXPECT_EQ(CordoalhasAderentes(c.x, 20, 10, s), c.n) << c.x;
}

TEST(CalcularPerdas, MessagesOfTheRun) {
    {
        tEntradaPerdas e = Viga();
        e.Lpista = 0;  // no bed length: message, no anchorage loss, the run goes on
        Avisos av;
        const tResultadoPerdas r = CalcularPerdas(e, av.sink());
        EXPECT_EQ(av.lista, std::vector<std::string>{MsgPistaNula});
        EXPECT_TRUE(r.concluido);
        EXPECT_EQ(r.ancoragem, 0);
        tEntradaPerdas semAcomodacao = Viga();
        semAcomodacao.DeltaL = 0;  // the same as no seating at all
        EXPECT_NEAR(r.totDifB[5], CalcularPerdas(semAcomodacao, av.sink()).totDifB[5], 1e-12L);
    }
    for (Real lp : {5.01L, 7.0L}) {
        tEntradaPerdas e = Viga();
        e.Lpi = lp;  // beyond mid-span: no bonded count
        Avisos av;
        EXPECT_FALSE(CalcularPerdas(e, av.sink()).concluido);
        EXPECT_EQ(av.lista, std::vector<std::string>{MsgLpAlemMeioVao});
    }
    {
        tEntradaPerdas e = Viga();
        e.Lps = 6;
        Avisos av;
        EXPECT_FALSE(CalcularPerdas(e, av.sink()).concluido);
    }
    {
        tEntradaPerdas e = Viga();
        e.pre.cimento = "";  // a cement the list does not hold
        Avisos av;
        EXPECT_FALSE(CalcularPerdas(e, av.sink()).concluido);
        EXPECT_EQ(av.lista.size(), 1u);
    }
}

TEST(CalcularPerdas, FaultsEndTheRun) {
    Avisos av;
    tEntradaPerdas e = Viga();
    e.sigmaIb = 0;
    EXPECT_THROW(CalcularPerdas(e, av.sink()), ArithmeticError);
    e = Viga();
    e.datas.DEciCapa = 0;  // modulus at the age of the topping not computed
    EXPECT_THROW(CalcularPerdas(e, av.sink()), ArithmeticError);
    e = Viga();
    e.pre.uar = 0;
    EXPECT_THROW(CalcularPerdas(e, av.sink()), ArithmeticError);
}

TEST(PerdaProgressiva, SimplifiedProcess) {
    // ψ = 0.05: χ = 0.051293; η = 1 + 0.0625·0.18/0.0054 = 3.0833; ρp = 6/1800
    const Real chi = 0.0512932943875505L;
    const Real esperado =
        (100 + 80 + chi * 70) / (1 + chi + 6 * (1 + 1.5L) * (1 + 0.0625L / 0.03L) * (6.0L / 1800));
    EXPECT_NEAR(PerdaProgressiva(100, 80, 70, 0.05L, 3, 0.25L, 0.18L, 0.0054L, 6, 6), esperado, 1e-12L);
    EXPECT_THROW(PerdaProgressiva(100, 80, 70, 1, 3, 0.25L, 0.18L, 0.0054L, 6, 6), ArithmeticError);
}

TEST(DescontaPerda, PositionsZeroToSeven) {
    tMomentos v;
    v.fill(100);
    const tMomentos a = DescontaPerda(v, 10);
    tMomentos p{};
    p[3] = 5;
    p[8] = 50;
    const tMomentos b = DescontaPerdas(a, p);
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(a[k], 90);
    EXPECT_EQ(a[8], 100);
    EXPECT_EQ(b[3], 85);
    EXPECT_EQ(b[8], 100);
}

// ---- Stiffness per load age.
namespace {

tEntradaRigidez Rigidez() {
    tEntradaRigidez e;
    tConcreto pre;
    pre.b = 0.3L;
    pre.h = 0.1L;
    pre.ecs = 30000;
    tConcreto alma = pre;
    alma.h = 0.5L;
    e.concretos = {tConcreto{}, tConcreto{}, pre, alma};
    e.d = 55;
    e.dl = 0;
    e.Apb = 6;
    e.Ep = 200000;
    e.Es = 210000;
    e.sigmaIb = 1400;
    e.sigmaIt = 0;
    e.pctB.pp = 8;
    e.pctB.idades = {18, 19, 19.5L, 20, 20};
    e.pctB.fin = 30;
    e.sigmaB.fill(1280);
    e.grupos = {0, 6, 0, 0, 0, 0};
    e.areaBarra = 1;
    e.Lpi = 0.7L;
    e.Vao = 10;
    e.momentosS5 = {56.25L, 37.5L, 25, 18.75L, 12.5L, 62.5L};
    e.fckj = {25, 37, 40, 40, 40, 40, 40};
    e.eb = 0.25L;
    e.alfa1 = 1.5L;
    e.alfa2 = 1.2L;
    e.AreaSimples = 0.18L;
    e.WInfSimples = 0.018L;
    e.WInfComposta = 0.018L * (1 + 1e-16L);  // no topping: equal but for rounding
    e.InerciaSimples = 0.0054L;
    e.InerciaComposta = 0.0054L;
    return e;
}

}  // namespace

TEST(CalcularRigidez, CrackingMomentAndInertiaPerAge) {
    Avisos av;
    const tEntradaRigidez e = Rigidez();
    const tResultadoRigidez r = CalcularRigidez(e, av.sink());
    EXPECT_TRUE(av.lista.empty());
    ASSERT_TRUE(r.simples.encontrada);
    const Real Ma[7] = {56.25L, 93.75L, 118.75L, 137.5L, 150, 212.5L, 212.5L};
    const Real pct[7] = {8, 18, 19, 19.5L, 20, 20, 30};
    for (int a = 0; a < 7; ++a) {
        const Real N = 6 * (1 - pct[a] / 100) * 1400 / 10;  // kN at mid-span
        const Real fct = 0.3L * std::pow(e.fckj[a], 2.0L / 3.0L);
        // No topping: every age uses the simple-section formula with α1.
        const Real Mr = (N / 0.18L + 1000 * 1.5L * fct) * 0.018L + 0.25L * N;
        EXPECT_NEAR(r.Ma[a], Ma[a], 1e-12L) << a;
        EXPECT_NEAR(r.Mr[a], Mr, 1e-9L) << a;
        EXPECT_EQ(r.fissurada[a], Ma[a] > Mr) << a;
        const Real I = Ma[a] >= Mr ? InerciaBranson(Ma[a], Mr, 0.0054L, r.simples.III) : 0.0054L;
        EXPECT_NEAR(r.inercia[a], I, 1e-15L) << a;
    }
    // fck,j = 25 MPa at the age of the self-weight: fct,m = 2.565 MPa.
    EXPECT_NEAR(r.Mr[0], (6 * 0.92L * 140 / 0.18L + 1500 * 2.564964L) * 0.018L + 0.25L * 6 * 0.92L * 140,
                0.01L);
}

TEST(CalcularRigidez, CrackedAgesUseBranson) {
    tEntradaRigidez e = Rigidez();
    e.momentosS5 = {56.25L, 37.5L, 25, 18.75L, 12.5L, 400};  // a heavy variable load
    Avisos av;
    const tResultadoRigidez r = CalcularRigidez(e, av.sink());
    EXPECT_TRUE(r.fissurada[5]);
    EXPECT_TRUE(r.fissurada[6]);
    EXPECT_LT(r.inercia[5], 0.0054L);
    EXPECT_GT(r.inercia[5], r.composta.III);
    EXPECT_FALSE(r.fissurada[0]);
    EXPECT_EQ(r.inercia[0], 0.0054L);
}

TEST(CalcularRigidez, EqualMomentsAndNoLoad) {
    tEntradaRigidez e = Rigidez();
    Avisos av;
    const Real Mr0 = CalcularRigidez(e, av.sink()).Mr[0];
    e.momentosS5[0] = Mr0;  // Ma = Mr at the self-weight age: Ie = I, "N"
    tResultadoRigidez r = CalcularRigidez(e, av.sink());
    EXPECT_FALSE(r.fissurada[0]);
    EXPECT_NEAR(r.inercia[0], 0.0054L, 1e-15L);
    e.momentosS5[0] = 0;  // no load: uncracked, no division by zero
    r = CalcularRigidez(e, av.sink());
    EXPECT_EQ(r.inercia[0], 0.0054L);
}

TEST(CalcularRigidez, WithoutNeutralAxisTheUncrackedInertiaStands) {
    tEntradaRigidez e = Rigidez();
    e.d = 0;  // bending design not run
    e.momentosS5 = {56.25L, 37.5L, 25, 18.75L, 12.5L, 400};
    Avisos av;
    const tResultadoRigidez r = CalcularRigidez(e, av.sink());
    EXPECT_EQ(av.lista, (std::vector<std::string>{MsgSemLinhaNeutra, MsgSemLinhaNeutra}));
    EXPECT_TRUE(r.fissurada[5]);
    for (int a = 0; a < 7; ++a) EXPECT_EQ(r.inercia[a], 0.0054L) << a;
}
