#pragma once
// Ultimate-limit-state section routines of the mid-span section (NBR 6118:2014, 17.2):
// rectangular stress block over a stack of concrete parts, the simplified bilinear
// diagram of the prestressing steel, the effective depths and forces of the placed
// layers, and the bounds on Ap from the fibre-stress conditions.
// Units: section lengths m, layer coordinates cm, areas cm², steel stresses kN/cm²
// unless marked MPa, concrete stresses kN/m², forces kN, moments kN.m, strains ‰
// (εyd and εu of the design parameters in %).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records.h"

namespace vantora {

// Program messages of the solver and of the Ap bounds.
inline const char* const kMsgLNAcimaLimite = "LN acima do limite x/d!";
inline const char* const kMsgSecaoInsuficiente =
    "Seção insuficiente para o carregamento dado. Altere seus dados!";
inline const char* const kMsgExcentricidadeInferior =
    "Erro. Excentricidade inferior assumiu um valor não permitido. Altere-o!";
// A block deeper than this would need more trials than the scan allows (see LinhaNeutraELU).
inline const char* const kMsgProfundidadeExcessiva =
    "Altura útil excessiva para o cálculo da linha neutra (bloco de compressão acima de 100 m). "
    "Verifique as dimensões da seção!";

// Simplified bilinear stress-strain diagram of the prestressing steel (NBR 6118 8.4.5).
// fpyd, fptd, Ep in MPa; εyd, εu in %; ε in ‰. Ep is not used (the elastic branch is the
// secant fpyd/εyd). Past εu the second branch keeps extrapolating. Result MPa.
Real TensaoAtiva(Real fpyd, Real epsyd, Real fptd, Real epsu, Real Ep, Real eps);

// Inverse of TensaoAtiva for a stress σ in kN/cm². Result ‰.
Real DeformacaoPrevia(Real fpyd, Real epsyd, Real fptd, Real epsu, Real Ep, Real sigma);

// Strain of the concrete at the strand level under the prestress P (kN) with
// eccentricity e (m) on a section of area A (m²) and inertia I (m⁴), modulus E (MPa):
// (P/A + P·e²/I)/E, directly in ‰.
Real DeformacaoDescompressao(Real P, Real e, Real A, Real I, Real E);

// Characteristic yield stress of a reinforcing-bar class by item index: "25", "50", "60"
// (kN/cm²). An unknown index raises ArithmeticError (no stress can be assumed for it).
Real FykPassiva(int32_t indiceAco);

struct tAlturasUteis {
    Real d = 0;       // bottom reinforcement, m (0 when there is none)
    Real dLinha = 0;  // top reinforcement, m (0 when there is none)
};

// Effective depths of the bottom and top reinforcement, each the force-weighted centroid
// of its layers measured from the top of a section of height H (m). Active layers weigh
// with the stress given for their edge (kN/cm²), passive ones with their fyk.
tAlturasUteis AlturasUteis(const tCamadas& camadas, Real H, Real sigmaInf, Real sigmaSup);

// One trial of the neutral-axis scan: stress-block depth (m) and the resisting moment of
// the compression zone about the tension steel (kN.m).
struct tPontoLN {
    Real y = 0;
    Real m = 0;
};

enum class tFalhaLN {
    Nenhuma,
    LNAcimaLimite,         // the scan reached depth 0 without agreement
    SecaoInsuficiente,     // μ ≥ 0.5, or the block would reach below the concrete parts
    ProfundidadeExcessiva  // d·(x/d)lim too deep for the 0.1 mm scan
};

// Program message of a solver failure ("" for Nenhuma).
std::string MensagemFalhaLN(tFalhaLN falha);

struct tSolucaoLN {
    tResultadoLN resultado;        // on SecaoInsuficiente only `mi`, `d`, `forcaAbas`,
                                   // `momentoAlma` are meaningful
    std::vector<tPontoLN> pontos;  // every trial, in scan order
    tFalhaLN falha = tFalhaLN::Nenhuma;
    bool ok() const { return falha == tFalhaLN::Nenhuma; }
};

// Largest number of 0.1 mm trials the scan makes (a block depth of 100 m).
constexpr long kMaxTentativasLN = 1000000;

// Depth of the rectangular stress block for the design moment Md (kN.m) at effective depth
// d (m), scanning downwards from d·xdLim in steps of 0.1 mm; the first trial at which the
// web's own block depth agrees within 1 mm wins (NBR 6118 17.2.2, 14.6.4.3).
// `comPontos` false leaves `pontos` empty: the chain keeps the inputs instead (tEntradaLN) and
// the points are made again when a chart asks for them.
tSolucaoLN LinhaNeutraELU(const std::array<tConcreto, 4>& partes, Real Md, Real d, Real xdLim,
                          bool comPontos = true);

// What one scan ran on: the same inputs always give the same trials.
struct tEntradaLN {
    std::array<tConcreto, 4> partes{};
    Real Md = 0, d = 0, xdLim = 0;
};
std::vector<tPontoLN> PontosLN(const tEntradaLN& e);

// The moment the placed reinforcement resists, by strain compatibility with the same stress
// block and ULS strains as LinhaNeutraELU: the block depth y at which the compression equals
// `tracao(εp)`, the tension force (kN) of the placed steel when the bending strain at the
// strands is εp (‰). MRd = the block's moment about the tension steel at that depth.
struct tMomentoResistente {
    bool equilibrio = false;    // false: no block down to d balances the tension
    Real y = 0, x = 0, xd = 0;  // block depth, neutral axis (m) and x/d
    Real MRd = 0;               // kN.m
    Real forca = 0;             // tension = compression at equilibrium, kN
    Real epsC = 0, epsP = 0;    // concrete strain at the top and bending strain of the steel, ‰
};
tMomentoResistente MomentoResistente(const std::array<tConcreto, 4>& partes, Real d,
                                     const std::function<Real(Real epsP)>& tracao);

// Required prestressing area: the compression force of the block over the steel stress σ
// (kN/cm²). cm².
Real ApNecessaria(const tResultadoLN& r, Real d, Real sigma);

// Tension force the placed reinforcement can carry: bottom strands at σpd (kN/cm²), every
// passive layer at fyk/γs. kN.
Real ForcaResistente(const tCamadas& camadas, Real gamaS, Real sigmaPd);

// Limit of the initial prestress at the anchorage, pre-tensioning (NBR 6118 9.6.1.2.1):
// min(0.77·fptk, 0.85·fpyk), in the unit of its arguments.
Real TensaoInicialLimite(Real fptk, Real fpyk);

// Bottom-fibre bound on Ap (cm²) for the stress limit σlim (kN/m²). tipo is always 0.
tLimiteAp LimiteApInf(Real As, Real sigmaI, Real ns, Real sigmaS, Real ei, Real es, Real A, Real W, Real Wc,
                      Real M1, Real M2, Real Mq, Real psi, Real sigmaLim);

// Top-fibre bound on Ap; tipo 1 when ei > W/A. Empty when ei = W/A exactly: the top-fibre
// stress then does not depend on Ap and no bound exists (the caller shows
// kMsgExcentricidadeInferior).
std::optional<tLimiteAp> LimiteApSup(Real As, Real sigmaI, Real ns, Real sigmaS, Real ei, Real es, Real A,
                                     Real W, Real Wc, Real M1, Real M2, Real Mq, Real psi, Real sigmaLim);

// Admissible segment of Ap left by the bottom bound b and the top bound t.
tIntervaloAp IntervaloAp(const tLimiteAp& b, const tLimiteAp& t);

}  // namespace vantora
