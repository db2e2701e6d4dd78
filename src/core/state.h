#pragma once
// The project state shared by every calculation: each value with its unit. Every value
// is 0 at start; the start-up values of the dialogs are applied by AplicarValoresIniciais
// when the main window is first shown.
#include <array>

#include "records.h"

namespace vantora {

// Committed values of the design-parameters dialog (FRM_EdDados), one per edit.
struct tParametros {
    Real EDTVazio = 0, EDCVazio = 0, EDTFiss = 0, EDTDesc = 0, EDCServ = 0;  // stress-limit factors
    Real EDAlfaE = 0;                                                        // aggregate coefficient of E
    Real EDAlfaC = 0, EDAlfaCIL = 0;                                         // stress-block width factors
    Real EDSecaoForma = 0, EDSecaoForma2 = 0;      // section-shape coefficients α1, α2
    Real EDLambida = 0, EDLambidaIL = 0;           // stress-block depth factors
    Real EDGamaC = 0, EDGamaCIL = 0, EDGamaS = 0;  // partial factors
    Real EDGamaF = 0;                              // prestress weighting factor
    Real EDxd = 0;                                 // limit x/d
    Real EDFpyd = 0;                               // MPa
    Real EDEpsyd = 0;                              // per cent
    Real EDFptd = 0;                               // MPa
    Real EDEpsu = 0;                               // per cent
    Real EDEp = 0, EDEs = 0;                       // MPa
    std::array<Real, 5> R{};                       // [1..4] relaxation stress ratios
    std::array<Real, 5> PsiMil{};                  // [1..4] Ψ1000, per cent
    std::array<Real, 4> Alfa{};                    // [1..3] hardening coefficient (Lento, Normal, Rápido)
    std::array<Real, 4> S{};                       // [1..3] strength-growth coefficient s
    std::array<Real, 4> Fc{};                      // [1..3] fc(t∞)/fc(t28)
    int32_t TInf = 0;                              // days
    Real Fid = 0;                                  // φd
    Real RoMin = 0, RoMax = 0, BetaSMin = 0, BetaSMax = 0, BetaCMin = 0, BetaCMax = 0;
    Real EtaS = 0;      // ηs1 of the passive bars
    Real Wk = 0;        // mm
    Real EDLimFle = 0;  // deflection limit = span / EDLimFle
};

tParametros ParametrosPadrao();

// Committed values of the load-ages dialog (FRM_DatasCoef). Strengths and moduli in MPa.
struct tDatasCoef {
    Real MPP = 0, MLaje = 0, MCapa = 0, MParede = 0, MRevest = 0, MAcid = 0;  // load factors
    int32_t DProt = 0, DPP = 0, DLaje = 0, DCapa = 0, DParede = 0, DRevest = 0, DAcid = 0,
            DPerda = 0;  // ages, days
    // precast concrete
    Real DfcPP = 0, DEciPP = 0, DEcsPP = 0;
    Real DfcLaje = 0, DEciLaje = 0, DEcsLaje = 0;
    Real DfcCapa = 0, DEciCapa = 0, DEcsCapa = 0;
    Real DfcParede = 0, DEciParede = 0, DEcsParede = 0;
    Real DfcRevest = 0, DEciRevest = 0, DEcsRevest = 0;
    Real DfcAcid = 0, DEciAcid = 0, DEcsAcid = 0;
    Real DfcPerda = 0, DEciPerda = 0, DEcsPerda = 0;
    // cast-in-place topping
    Real DfcParede1 = 0, DEciParede1 = 0, DEcsParede1 = 0;
    Real DfcRevest1 = 0, DEciRevest1 = 0, DEcsRevest1 = 0;
    Real DfcAcid1 = 0, DEciAcid1 = 0, DEcsAcid1 = 0;
    Real DfcPerda1 = 0, DEciPerda1 = 0, DEcsPerda1 = 0;
};

tDatasCoef DatasCoefPadrao();

struct ProjectState {
    // Section and geometry (m unless noted); the shape is tModelo::tipoSecao
    Real B1 = 0, B2 = 0, B3 = 0;
    Real H1 = 0, H2 = 0, H3 = 0, H4 = 0, H5 = 0;
    Real AlturaSimples = 0, AlturaComposta = 0;
    tPointsDesl PontosSecao;
    std::array<tConcreto, 4> Concretos{};
    Real AreaSimples = 0;  // m²
    tPoints CgSimples;
    Real InerciaSimples = 0;                // m⁴
    Real WSupSimples = 0, WInfSimples = 0;  // m³
    Real PerimetroAr = 0;                   // m
    Real LarguraInfCm = 0;                  // cm
    Real AreaInLoco = 0;                    // m²
    Real InerciaComposta = 0, YcgComposta = 0;
    Real WSupComposta = 0, WInfComposta = 0;
    Real YcgSimples() const { return CgSimples.y; }

    // Composite-section data
    int32_t TipoViga = 0;                  // 1 lateral, 2 central
    Real HLaje = 0, LLaje = 0, HCapa = 0;  // m
    Real FckCapa = 0;                      // MPa
    Real Bf = 0;                           // m

    // Materials, span and loads
    Real Fckj = 0, Fck = 0;    // MPa
    Real Fctmj = 0, Fctm = 0;  // MPa, negative
    Real Vao = 0;              // m
    Real CargaPP = 0, CargaLaje = 0, CargaCapa = 0, CargaParede = 0, CargaRevest = 0, CargaQmax = 0,
         CargaQmin = 0, CargaG1 = 0, CargaG2 = 0;  // kN/m
    tMomentos MomPP{}, MomLaje{}, MomCapa{}, MomParede{}, MomRevest{}, MomQmax{}, MomQmin{}, MomG1{},
        MomG2{};         // kN.m
    Real MdMeioVao = 0;  // kN.m

    // Limits (kN/m², tension negative) and combinations
    Real LimiteCompVazio = 0, LimiteTracaoVazio = 0, LimiteCompServico = 0;
    Real LimiteTracaoComb1 = 0, LimiteTracaoComb2 = 0;
    Real PsiComb1 = 0, PsiComb2 = 0;
    tResultadoLN ResultadoLN;
    Real SigmaPd = 0;                // kN/cm²
    Real DReal = 0, DLinhaReal = 0;  // m: effective depths of the last completed bending design
    // ApPreDim lives in ResultadoLN.apSol

    // Reinforcement
    Real AreaBarra = 0;  // cm²
    int32_t ContLinhaAp = 0, ContLinhaAs = 0;

    // Counted up where a step draws the section anew at a scale that fits (the view
    // redraws the picture when it changes; the pixels are the view's).
    int32_t DesenhosSecao = 0;

    // Cracking
    tFissuracao Fissuras;

    // The last stirrup design at the face of the bearing.
    tEstribo Estribo;

    // Dialog values
    tParametros Parametros;
    tDatasCoef Datas;

    // The start-up values applied at the first showing of the main window.
    void AplicarValoresIniciais();
};

}  // namespace vantora
