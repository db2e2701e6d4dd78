#pragma once
// The prestress losses of a pre-tensioned beam at seven sections and eight load ages
// (NBR 6118:2014 item 9.6.3), and the stiffness of the mid-span section at each load age
// (item 17.3.2.1.1). Two runs over plain input records: the handler reads the fields, calls
// them and writes the results.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "flexure/forcas.h"
#include "losses/estadio2.h"
#include "losses/fluencia.h"
#include "losses/imediatas.h"
#include "state.h"

namespace vantora {

inline const std::string MsgLpAlemMeioVao =
    "O comprimento de regularização (Lp) não pode ser maior que a metade do vão!";

// Where a run sends the program's own messages, in the order they arise.
using tAviso = std::function<void(const std::string&)>;

// Subtracts a loss from positions 0..7 of a stress vector (position 8 copied).
tMomentos DescontaPerda(const tMomentos& v, Real perda);
// Subtracts a vector of losses position by position (0..7; position 8 copied from v).
tMomentos DescontaPerdas(const tMomentos& v, const tMomentos& perdas);

// Simultaneous creep, shrinkage and relaxation loss by the simplified process of
// NBR 6118 item 9.6.3.4.2, MPa: (Δσc + Δσs + χ·Δσr)/(1 + χ + αp·(1 + φ/2)·η·ρp) with
// χ = −ln(1 − ψ), η = 1 + ep²·Ac/Ic, ρp = Ap/(10000·Ac) (Ap cm², Ac m², Ic m⁴, ep m).
Real PerdaProgressiva(Real dSigmaC, Real dSigmaS, Real dSigmaR, Real psi, Real phi, Real ep, Real Ac, Real Ic,
                      Real Ap, Real alfaP);

// Bottom strands still bonded at a section of abscissa x (m): nb − Sk in the k-th tenth of
// the span (k = 1..4), nb in the fifth. x beyond L/2 has no count (−1).
int32_t CordoalhasAderentes(Real x, Real L, int32_t nb, const std::array<int32_t, 4>& isoladas);

// One concrete's creep and shrinkage data.
struct tConcretoPerdas {
    Real slump = 0;       // cm
    Real T = 0;           // mean temperature, °C
    Real U = 0;           // relative humidity, %
    Real uar = 0;         // perimeter in contact with air, cm
    Real Ac = 0;          // cm²
    std::string cimento;  // "Lento", "Normal" or "Rápido"
};

// Loads in the order of the moment tables: PP, Laje, Capa, Parede, Revest, Qmax, Qmin, G1, G2.
constexpr int32_t NumCargas = 9;

struct tEntradaPerdas {
    tCamadas camadas;                   // the layer list
    std::array<int32_t, 4> isoladas{};  // S1..S4: debonded bottom strands
    Real areaBarraAnterior = 0;         // AreaBarra kept when no layer is active, cm²
    Real Vao = 0, Lpi = 0, Lps = 0;     // m
    Real fck = 0, fckCapa = 0;          // MPa: strength groups of the two concretes
    Real Lpista = 0;                    // m
    Real DeltaL = 0;                    // mm
    Real EpAncoragem = 0;               // MPa (live text of the design dialog)
    tConcretoPerdas pre, il;            // precast and cast-in-place concretes
    Real alfaPi = 0, alfaPf = 0;        // ratios of moduli at transfer and final
    Real sigmaIb = 0;                   // initial stress of the bottom strands, MPa
    Real sigmaItTexto = 0;              // text of the top initial stress, MPa
    Real psi2 = 0;                      // quasi-permanent factor of the variable load
    Real AreaSimples = 0, InerciaSimples = 0, InerciaComposta = 0;  // m², m⁴
    Real YcgSimples = 0, YcgComposta = 0;                           // m, from the bottom fibre
    std::array<Real, NumCargas> cargas{};                           // kN/m
    std::array<tMomentos, NumCargas> momentos{};                    // kN.m, positions 1..5 filled
    tParametros par;                                                // committed design parameters
    tDatasCoef datas;                                               // committed ages and moduli
};

// Loss at mid-span per load age, per cent of the initial stress.
struct tPerdasIdade {
    Real prot = 0;                 // anchorage and initial relaxation
    Real pp = 0;                   // Pimm: all immediate losses
    std::array<Real, 5> idades{};  // Laje, Capa, Parede, Revest, Acid
    Real fin = 0;                  // Pfin: final loss (not shown)
};

struct tResultadoPerdas {
    bool concluido = false;  // false: stopped after a message, nothing to show
    tCordoalhas cordoalhas;
    tGruposCordoalhas grupos{};
    Real areaBarra = 0;                           // cm², for AreaBarra
    std::array<int32_t, 8> aderentes{};           // bonded bottom strands per section 1..7
    std::array<tMomentos, NumCargas> momentos{};  // with positions 6 and 7
    bool semSup = false;                          // no top strands: the top results are not shown
    Real sigmaIb = 0, sigmaIt = 0;                // MPa
    Real eb = 0, et = 0, eb2 = 0, et2 = 0;        // m
    Real Apb = 0, Apt = 0, Asb = 0, Ast = 0;      // cm²
    // Losses in MPa; per-section vectors use positions 1..7.
    Real ancoragem = 0;
    Real relIniB = 0, relIniT = 0;
    tMomentos esB{}, esT{};  // elastic shortening
    tMomentos totIniB{}, totIniT{};
    Real retracao = 0;               // final shrinkage
    tMomentos fluB{}, fluT{};        // creep
    tMomentos relFinB{}, relFinT{};  // final relaxation
    tMomentos totDifB{}, totDifT{};  // every loss
    tMomentos simB{}, simT{};        // simultaneous (for comparison only)
    // Per cent of the initial stress.
    tMomentos pctImedB{}, pctImedT{}, pctDifB{}, pctDifT{};
    tCoefFluencias phi{};  // φ(Tinf, t) of the eight load ages
    tPerdasIdade idadeB, idadeT;
    tMomentos sigmaB{}, sigmaT{};  // stresses after the immediate losses, MPa
};

// Part one of the "Perdas" button: anchorage, initial relaxation, elastic shortening,
// shrinkage, creep, final relaxation, the simultaneous loss and the loss per load age.
// Messages: MsgPistaNula (the run goes on with no anchorage loss) and MsgLpAlemMeioVao
// (the run stops before computing anything; concluido = false).
tResultadoPerdas CalcularPerdas(const tEntradaPerdas& e, const tAviso& aviso);

// Load ages of the stiffness phase: PP, Laje, Capa, Parede, Revest, Acid, Perda.
constexpr int32_t NumIdadesRigidez = 7;

struct tEntradaRigidez {
    std::array<tConcreto, 4> concretos{};     // the composite section from the top
    Real d = 0, dl = 0;                       // depths of the bottom and top steel, cm
    Real Apb = 0, Apt = 0, Asb = 0, Ast = 0;  // cm²
    Real Ep = 0, Es = 0;                      // MPa
    Real sigmaIb = 0, sigmaIt = 0;            // MPa
    tPerdasIdade pctB, pctT;                  // per cent
    tMomentos sigmaB{}, sigmaT{};             // after the immediate losses, MPa
    tGruposCordoalhas grupos{};
    Real areaBarra = 0;                            // cm²
    Real Lpi = 0, Lps = 0, Vao = 0;                // m
    std::array<Real, 6> momentosS5{};              // PP, Laje, Capa, Parede, Revest, Qmax at S5, kN.m
    std::array<Real, NumIdadesRigidez> fckj{};     // precast strength at each age, MPa
    Real eb = 0, et = 0;                           // m
    Real alfa1 = 0, alfa2 = 0;                     // shape coefficients, simple and composite
    Real AreaSimples = 0;                          // m²
    Real WInfSimples = 0, WInfComposta = 0;        // m³
    Real InerciaSimples = 0, InerciaComposta = 0;  // m⁴
};

struct tResultadoRigidez {
    tEstadioII simples, composta;                    // cracked sections
    std::array<Real, NumIdadesRigidez> Ma{}, Mr{};   // kN.m
    std::array<Real, NumIdadesRigidez> inercia{};    // m⁴: Ie when Ma ≥ Mr, else I
    std::array<bool, NumIdadesRigidez> fissurada{};  // Ma > Mr
};

// Part two: cracked sections, and per age the force at mid-span after that age's losses,
// the moment of the loads acting, the cracking moment and the inertia for the deflection.
// Without a neutral axis (MsgSemLinhaNeutra, once per section) the ages of that section
// keep the uncracked inertia. Branson's formula is only evaluated where it is used
// (Ma ≥ Mr), so an age without load (Ma = 0) is simply uncracked.
tResultadoRigidez CalcularRigidez(const tEntradaRigidez& e, const tAviso& aviso);

}  // namespace vantora
