#pragma once
// Ultimate-limit-state bending design of the mid-span section with the layers placed by
// the user (NBR 6118 17.2): total strain of the bottom strands = pre-strain +
// decompression strain + bending strain, iterated on the effective depth d.
#include <array>
#include <optional>
#include <vector>

#include "flexure/elu.h"
#include "flexure/predimensionamento.h"
#include "state.h"

namespace vantora {

// Prestress data read from the main window and the load-ages dialog.
struct tProtensaoDim {
    Real eciJ = 0;                      // Eci,j of the precast concrete at the loss reference age, MPa
    Real tensaoIniI = 0;                // initial stress of the bottom strands, MPa
    Real tensaoIniS = 0;                // initial stress of the top strands, MPa
    Real perdaIniI = 0;                 // initial loss of the bottom strands, %
    Real perdaFinI = 0, perdaFinS = 0;  // total losses, %
};

// Bound on the repetition on d; reaching it ends the design with kMsgNaoConvergiu.
constexpr int kMaxIteracoesD = 50;
inline const char* const kMsgNaoConvergiu =
    "A altura útil d não convergiu em 50 iterações. Verifique as armaduras e os dados!";

struct tDimensionamento {
    tFalhaLN falha = tFalhaLN::Nenhuma;
    bool naoConvergiu = false;
    int iteracoes = 0;
    // Placed reinforcement (cm²) and strand eccentricities about YcgSimples (m).
    Real apInf = 0, apSup = 0, asInf = 0, ei = 0, es = 0;
    // Strand stresses, kN/cm²: initial, after the initial losses (0) and final (∞).
    Real sigmaPiI = 0, sigmaPiS = 0, sigmaP0I = 0, sigmaPinfI = 0, sigmaPinfS = 0;
    Real d = 0, dLinha = 0;   // m
    Real sigmaPd = 0;         // kN/cm²
    Real apSol = 0;           // cm²
    Real fres = 0, fsol = 0;  // kN
    // The moment the placed steel resists (strain compatibility, the design's block and steel
    // diagram), with the strands' total strain (‰) and stress (kN/cm²) there.
    tMomentoResistente resistente;
    Real epsTotalRd = 0, sigmaPRd = 0;
    bool ok() const { return falha == tFalhaLN::Nenhuma && !naoConvergiu; }
};

// Steps up to the forces. Writes st.ResultadoLN after every solver run that gives a
// result (not after "LN acima do limite x/d!") and its apSol at the end; `ultima` holds
// the inputs of the last solver run that completed (also when a later one throws).
tDimensionamento Dimensionar(ProjectState& st, const tCamadas& camadas, const tProtensaoDim& pr,
                             std::optional<tEntradaLN>& ultima);
// The same with that run's trials made at once.
tDimensionamento Dimensionar(ProjectState& st, const tCamadas& camadas, const tProtensaoDim& pr,
                             std::vector<tPontoLN>& pontos);

// The seven fibre-stress conditions of the interval chart with the placed strands;
// perdaIniS: initial loss of the top strands (%), read only when the chart is drawn.
std::array<tCondicaoAp, 7> CondicoesDim(const ProjectState& st, const tCamadas& camadas,
                                        const tDimensionamento& dm, Real perdaIniS);

}  // namespace vantora
