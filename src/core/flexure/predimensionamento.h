#pragma once
// Pre-dimensioning of the prestressing steel: moments at the verification sections, the
// requirements of the environmental class (NBR 6118 Table 13.4), the stress limits, the
// area needed at the ultimate limit state at mid-span and the admissible Ap intervals of
// the seven stress conditions.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "flexure/elu.h"
#include "state.h"

namespace vantora {

// Moments of a uniform load q (kN/m) on a simply supported span L (m) at x = i·L/10,
// i = 1..5 (kN.m); [0] = 0, [6..8] untouched (0).
tMomentos MomentosSecoes(Real q, Real L);

// Material fields of the concrete parts: [0] topping and [1] fill take the cast-in-place
// concrete (FckCapa, the "IL" factors, Ecs at the loss age of the topping), [2] and [3] the
// precast concrete. Widths and heights stay.
void PreencherMateriaisConcretos(std::array<tConcreto, 4>& c, const tParametros& p, const tDatasCoef& datas,
                                 Real fck, Real fckCapa);

// Mean tensile strength as a limit, stored negative: −0.3·f^(2/3) (NBR 6118 8.2.5), MPa.
Real ResistenciaTracaoLimite(Real fck);

// Design moment at mid-span: each load's mid-span moment times its factor (kN.m).
Real MomentoCalculoMeioVao(const tDatasCoef& f, const tMomentos& pp, const tMomentos& laje,
                           const tMomentos& capa, const tMomentos& parede, const tMomentos& revest,
                           const tMomentos& qmax);

// Requirements of one environmental class.
struct tClasseAmbiental {
    std::vector<std::string> memo;  // lines of MMO_RProtensao
    Real psiComb1 = 0, psiComb2 = 0;
    // Tension limits of combinations 1 and 2 (kN/m², negative). Class I (partial prestress,
    // checked by crack width) has none: both are −infinity, so no stress ever exceeds them.
    Real limiteTracaoComb1 = 0, limiteTracaoComb2 = 0;
    bool temLimiteTracao = true;
    std::string combinacao13, combinacao24;     // LBL_Combinacao1/3 and 2/4
    std::string tracao13, tracao24;             // LBL_LTracao1/3 and 2/4
    std::array<std::string, 4> titulosServico;  // CHL_Serv1..4
};

// Class by item index of CBB_CAA (0 = "I" .. 3 = "IV"); fctm negative, MPa.
tClasseAmbiental ClasseAmbiental(int32_t indice, Real psi1, Real psi2, Real psi3, Real EDTFiss, Real EDTDesc,
                                 Real fctm);

// True when a service tension limit exists (not the class-I "no limit").
bool TemLimiteTracao(Real limite);

// "Limite de tração: -3 509 kN/m2"; for no limit the class-I text.
std::string TextoLimiteTracao(Real limite);
std::string TextoLimiteCompressao(Real limite);

// Stress limits at transfer and compression in service (kN/m²).
struct tLimitesTensao {
    Real compVazio = 0, tracaoVazio = 0, compServico = 0;
};
tLimitesTensao LimitesTensao(const tParametros& p, Real fckj, Real fctmj, Real fck);

// One fibre-stress condition of the Ap interval chart: the fourteen arguments of
// LimiteApInf/LimiteApSup, with both fibres' moduli.
struct tCondicaoAp {
    Real As = 0, sigmaI = 0, ns = 0, sigmaS = 0, ei = 0, es = 0, A = 0;
    Real WInf = 0, WcInf = 0, WSup = 0, WcSup = 0;
    Real M1 = 0, M2 = 0, Mq = 0, psi = 0, sigmaLim = 0;
};

struct tFaixaAp {
    tLimiteAp inf, sup;
    bool supCalculado = true;  // false when ei = W/A: the top fibre imposes no bound
    bool semLimite = false;    // a service condition without a tension limit (class I)
    tIntervaloAp intervalo;
};

struct tGraficoAp {
    std::array<tFaixaAp, 7> faixas;
    int mensagensExcentricidadeInferior = 0;  // kMsgExcentricidadeInferior, once per call
    bool excentricidadeAlta = false;          // some top-fibre tipo is 0
};

// Bounds and segments of the seven conditions. When ei = W/A the top-fibre stress does not
// depend on Ap, so the segment rests on the bottom bound alone. A condition without a
// tension limit admits every Ap: its segment runs from 0 to the right end of the chart
// (the largest x of the other segments and of `linhaMax`, at least 1 cm²).
tGraficoAp IntervalosAp(const std::array<tCondicaoAp, 7>& c, Real linhaMax);

constexpr const char* kMsgExcentricidadeAlta =
    "A excentricidade está muito alta! O gráfico com os intervalos de \"Ap\" pode não "
    "funcionar corretamente!";

// Seven conditions of the pre-dimensioning at mid-span, bottom strands only at
// e_p = YcgSimples − 0.04 (σ 140 kN/cm² at transfer, 110.5 in service).
std::array<tCondicaoAp, 7> CondicoesPreDim(const ProjectState& st);

// Ultimate-limit-state part of the pre-dimensioning at mid-span: σp∞ = 0.75 ·
// TensaoInicialLimite(γs·fptd, γs·fpyd)/10 as the assumed effective stress, d = H − 0.04,
// no decompression strain. Reads Concretos, MdMeioVao, AlturaComposta and the parameters
// of `st`; stores the solver result in st.ResultadoLN as soon as it exists (not after
// "LN acima do limite x/d!"), then st.SigmaPd and ResultadoLN.apSol (= ApPreDim).
// `ultima` receives the solver's inputs once it completes (its trials: PontosLN), or `pontos`
// the trials themselves.
struct tPreDimELU {
    tFalhaLN falha = tFalhaLN::Nenhuma;
    Real d = 0;          // m
    Real sigmaPinf = 0;  // kN/cm²
    Real sigmaPd = 0;    // kN/cm²
    Real ap = 0;         // cm²
    bool ok() const { return falha == tFalhaLN::Nenhuma; }
};
tPreDimELU PreDimensionamentoELU(ProjectState& st, std::optional<tEntradaLN>& ultima);
tPreDimELU PreDimensionamentoELU(ProjectState& st, std::vector<tPontoLN>& pontos);

}  // namespace vantora
