#include <gtest/gtest.h>

#include "shear/estribo.h"

using namespace vantora;

namespace {

constexpr long double kTolKN = 1e-9L;  // kN
constexpr long double kTolCm = 1e-9L;  // cm
constexpr long double kTolM = 1e-9L;   // m
constexpr long double kTolTaxa = 1e-15L;

// fck 40 MPa, bw 0.15 m, d 0.6 m, 1000 kN of bottom strands at 0.2 m, stirrups φ 6.3 CA-50.
// Vc0 = 94.738 kN, VRd2 (model I) = 583.2 kN, M0 = 0.9·0.02·(1000/0.12 + 200/0.02) = 330 kN.m.
tEntradaEstribo Entrada(long double VSd, long double MSd = 400, long double teta = 45) {
    tEntradaEstribo e;
    e.Pinf = 1000;
    e.Psup = 0;
    e.GamaP = 0.9L;
    e.GamaS = 1.15L;
    e.eInf = 0.2L;
    e.eSup = 0;
    e.fck = 40;
    e.GamaC = 1.4L;
    e.bw = 0.15L;
    e.d = 0.6L;
    e.AreaSimples = 0.12L;
    e.WInfComposta = 0.02L;
    e.VSd = VSd;
    e.MSd = MSd;
    e.AreaPerna = AreaPernaEstribo[2];
    e.fyk = FykEstribo[1];
    e.Alfa = 90;
    e.Teta = teta;
    e.Vao = 10;
    e.qd = 60;
    return e;
}

struct Esperado {
    const char* nome;
    long double vc, vsw, espacamento, taxa, espacamentoMin, xMin;
    const char* biela;
    const char* tipo;
};

void Confere(const tEstribo& r, const Esperado& c) {
    EXPECT_NEAR(r.vc, c.vc, kTolKN) << c.nome;
    EXPECT_NEAR(r.vsw, c.vsw, kTolKN) << c.nome;
    EXPECT_NEAR(r.espacamento, c.espacamento, kTolCm) << c.nome;
    EXPECT_NEAR(r.taxa, c.taxa, kTolTaxa) << c.nome;
    EXPECT_NEAR(r.espacamentoMin, c.espacamentoMin, kTolCm) << c.nome;
    EXPECT_NEAR(r.xArmaduraMin, c.xMin, kTolM) << c.nome;
    EXPECT_EQ(r.esmagamentoBiela, c.biela) << c.nome;
    EXPECT_EQ(r.tipoDimensionamento, c.tipo) << c.nome;
}

}  // namespace

TEST(Estribos, MomentoDescompressaoWeightsAllPrestressByGamaP) {
    EXPECT_NEAR(MomentoDescompressao(Entrada(300)), 330, kTolKN);
}

// Worked independently at 30 digits.
TEST(Estribos, ModeloIHandCases) {
    struct Caso {
        long double VSd, MSd;
        Esperado r;
    };
    const Caso casos[] = {
        // Vsw < 0 and ρ(smax) < ρmin: minimum ratio; smax = 30 > s(ρmin) = 29.92.
        {80,
         400,
         {"VSd 80", 172.897168860526770453L, -92.8971688605267704534L, 29.9245790668421973137L,
          0.00140352851434217571144L, 29.9245790668421973137L, 3.28067756993083475348L, "OK!",
          "Taxa mínima!"}},
        {300,
         400,
         {"VSd 300", 172.897168860526770453L, 127.102831139473229547L, 11.6372737060398013381L,
          0.00360909273605911639453L, 29.9245790668421973137L, 3.28067756993083475348L, "OK!",
          "Resistido pelo estribo!"}},
        // VSd / VRd2 > 0.67: smax = 0.3 d = 18 cm.
        {450,
         400,
         {"VSd 450", 172.897168860526770453L, 277.102831139473229547L, 5.33783948976733111476L,
          0.00786835199531837565379L, 18.0L, 2.89015954595454855229L, "OK!", "Resistido pelo estribo!"}},
        {700,
         400,
         {"VSd 700", 172.897168860526770453L, 527.102831139473229547L, 2.80615156550207501013L,
          0.0149671174274171410859L, 18.0L, 2.89015954595454855229L, "Não OK!", "Resistido pelo estribo!"}},
        // M0 / MSd > 1: Vc capped at 2 Vc0.
        {300,
         200,
         {"Vc limitado", 189.476349436193721045L, 110.523650563806278955L, 13.3829314109444262412L,
          0.00313832588020684495799L, 29.9245790668421973137L, 3.28067756993083475348L, "OK!",
          "Resistido pelo estribo!"}},
    };
    for (const auto& c : casos) Confere(DimensionarModeloI(Entrada(c.VSd, c.MSd)), c.r);
}

TEST(Estribos, ModeloIIHandCases) {
    struct Caso {
        long double VSd, MSd, teta;
        Esperado r;
    };
    const Caso casos[] = {
        // VSd ≤ Vc0: Vc1 = Vc0, the same as model I.
        {80,
         400,
         45,
         {"VSd 80", 172.897168860526770453L, -92.8971688605267704534L, 29.9245790668421973137L,
          0.00140352851434217571144L, 29.9245790668421973137L, 3.28067756993083475348L, "OK!",
          "Taxa mínima!"}},
        // Vc1 interpolated between Vc0 (at Vc0) and 0 (at VRd2).
        {300,
         400,
         45,
         {"VSd 300", 100.242180016918612089L, 199.757819983081387911L, 7.4046184269926682344L,
          0.005672135629149224595L, 29.9245790668421973137L, 3.28067756993083475348L, "OK!",
          "Resistido pelo estribo!"}},
        {450,
         400,
         45,
         {"VSd 450", 47.1478050079574828047L, 402.852194992042517195L, 3.67164546493739658364L,
          0.011439012944218491229L, 18.0L, 2.89015954595454855229L, "OK!", "Resistido pelo estribo!"}},
        // Beyond VRd2: Vc1 = 0.
        {700,
         400,
         45,
         {"VSd 700", 0.0L, 700.0L, 2.11304347826086956522L, 0.0198765432098765432099L, 18.0L,
          2.89015954595454855229L, "Não OK!", "Resistido pelo estribo!"}},
        // θ = 30°: VRd2 = 505.07 kN and cot θ = 1.732 on the spacing.
        {300,
         400,
         30,
         {"teta 30", 86.4073308815207067835L, 213.592669118479293216L, 11.9944615825921752425L,
          0.00350161611763845404648L, 29.9245790668421973137L, 3.28067756993083475348L, "OK!",
          "Resistido pelo estribo!"}},
        // Capped at 2 Vc1.
        {300,
         200,
         45,
         {"Vc limitado", 109.854443854157383111L, 190.145556145842616889L, 7.77893769785557368053L,
          0.00539919480414121010918L, 29.9245790668421973137L, 3.28067756993083475348L, "OK!",
          "Resistido pelo estribo!"}},
    };
    for (const auto& c : casos) Confere(DimensionarModeloII(Entrada(c.VSd, c.MSd, c.teta)), c.r);
}

// θ = 45° and α = 90°: same VRd2 and, with cot θ = 1, the same required spacing; up to
// VSd = Vc0 also the same Vc. Top strands make M0 < 0 (−75 kN.m) so that stirrups are
// needed below Vc0 and the required spacing itself is compared.
TEST(Estribos, ModeloIIAt45DegreesMatchesModeloIUpToVc0) {
    for (long double vsd : {20.0L, 60.0L, 94.0L}) {
        tEntradaEstribo e = Entrada(vsd, 130);
        e.Pinf = 0;
        e.Psup = 1000;
        e.eSup = 0.25L;
        const tEstribo a = DimensionarModeloI(e);
        const tEstribo b = DimensionarModeloII(e);
        EXPECT_NEAR(a.vc, b.vc, kTolKN) << static_cast<double>(vsd);
        EXPECT_NEAR(a.vsw, b.vsw, kTolKN);
        EXPECT_NEAR(a.espacamento, b.espacamento, kTolCm);
        EXPECT_NEAR(a.taxa, b.taxa, kTolTaxa);
        EXPECT_NEAR(a.espacamentoMin, b.espacamentoMin, kTolCm);
        EXPECT_NEAR(a.xArmaduraMin, b.xArmaduraMin, kTolM);
        EXPECT_EQ(a.esmagamentoBiela, b.esmagamentoBiela);
        EXPECT_EQ(a.tipoDimensionamento, b.tipoDimensionamento);
        if (vsd == 94.0L) EXPECT_EQ(a.tipoDimensionamento, "Resistido pelo estribo!");
    }
}

TEST(Estribos, MaximumSpacingBoundary) {
    struct Caso {
        long double VSd, VRd2, d, smax;
    };
    const Caso casos[] = {
        {67, 100, 0.6L, 30},  // exactly 0.67: 0.6 d = 36 cut to 30
        {67, 100, 0.4L, 24},  // 0.6 d
        {68, 100, 0.6L, 18},  // beyond 0.67: 0.3 d
        {68, 100, 0.8L, 20},  // 0.3 d = 24 cut to 20
    };
    for (const auto& c : casos)
        EXPECT_NEAR(EspacamentoMaximoEstribo(c.VSd, c.VRd2, c.d), c.smax, kTolCm)
            << static_cast<double>(c.VSd) << " " << static_cast<double>(c.d);
    EXPECT_THROW(EspacamentoMaximoEstribo(67, 0, 0.6L), ArithmeticError);
}

TEST(Estribos, LeastStirrupsZoneStaysWithinTheHalfSpan) {
    // qd = 10 kN/m: V(0) = 50 kN is below V_min = 103.2 kN, so the least stirrups serve from
    // the support on (L/2 − V_min/qd = −5.3 m is not a place on the beam).
    tEntradaEstribo e = Entrada(48);
    e.qd = 10;
    EXPECT_EQ(DimensionarModeloI(e).xArmaduraMin, 0);
    EXPECT_EQ(DimensionarModeloII(e).xArmaduraMin, 0);
}

TEST(Estribos, ZeroMomentOrLoadIsArithmeticError) {
    EXPECT_THROW(DimensionarModeloI(Entrada(300, 0)), ArithmeticError);
    tEntradaEstribo e = Entrada(300);
    e.qd = 0;
    EXPECT_THROW(DimensionarModeloII(e), ArithmeticError);
}

namespace {
const tRugosidade kRugosidade{0.2L, 0.5L, 0, 0.9L, 0.3L, 0.6L};

std::array<tConcreto, 4> Interface() {
    std::array<tConcreto, 4> c{};
    c[0].b = 0.5L;  // topping
    c[1].b = 0;     // no fill
    c[2].b = 0.2L;  // top of the precast beam: the narrowest, bi = 0.2 m
    c[3].b = 0.1L;  // not part of the interface
    return c;
}
}  // namespace

// τRd(k) = βc·0.21·fck^(2/3)/γc + βs·ρ·fyd with ρ = 0.63 / (k · 0.2) %: τRd(30) = 526.3,
// τRd(7) = 2432.3, τRd(6) = 3107.0, τRd(3) = 5161.3, τRd(2) = 7215.7 kN/m²;
// limit 0.25·40/1.4 = 7142.9 kN/m².
TEST(EstriboExposto, InterfaceResistanceTable) {
    struct Caso {
        int k;
        long double tau;
    };
    const Caso casos[] = {{30, 526.32319287831589179L}, {7, 2432.3171579580718886L},
                          {6, 3106.9942118435883053L},  {3, 5161.3420379305448271L},
                          {2, 7215.6898640175013488L},  {1, 13378.733342278370914L}};
    for (const auto& c : casos)
        EXPECT_NEAR(TensaoResistenteInterface(c.k, 0.2L, kRugosidade, 40, 1.4L, 50, 1.15L, 0.315L), c.tau,
                    1e-9L)
            << c.k;
}

TEST(EstriboExposto, SpacingsAndNoSolution) {
    struct Caso {
        long double F;
        bool solucao;
        long double sMax, sMin;
    };
    // τSd = F / (5 m · 0.2 m).
    const Caso casos[] = {
        {500, true, 30, 3},                          // τRd(30) already above τSd
        {3000, true, 6, 3}, {3106.99L, true, 6, 3},  // just within τRd(6) = 3106.994
        {3107, true, 5, 3}, {20000, false, 0, 0},    // not even 1 cm serves
    };
    for (const auto& c : casos) {
        const tEstriboExposto r =
            EstriboExposto(Interface(), kRugosidade, c.F, 10, 40, 1.4L, 50, 1.15L, 0.315L);
        EXPECT_EQ(r.solucao, c.solucao) << static_cast<double>(c.F);
        if (c.solucao) {
            EXPECT_EQ(r.sMax, c.sMax) << static_cast<double>(c.F);
            EXPECT_EQ(r.sMin, c.sMin) << static_cast<double>(c.F);
        }
    }
    // sMin above sMax: a weak stirrup (φ 4 CA-25) cannot reach a high τSd at a useful spacing.
    const tEstriboExposto r = EstriboExposto(Interface(), kRugosidade, 5000, 10, 40, 1.4L, 25, 1.15L, 0.125L);
    EXPECT_FALSE(r.solucao);
}

TEST(EstriboExposto, ZeroInterfaceWidthIsArithmeticError) {
    EXPECT_THROW(EstriboExposto({}, kRugosidade, 500, 10, 40, 1.4L, 50, 1.15L, 0.315L), ArithmeticError);
}
