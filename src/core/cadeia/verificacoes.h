#pragma once
// The verification steps on a model: "Verificar" (concrete stresses), "Fissuração" with its
// two lists and the bar correction, and "Flecha" (deflection table); plus the readings the
// stress, crack and stirrup steps share.
#include <array>
#include <cstdint>
#include <string>

#include "checks/tensoes.h"
#include "flexure/forcas.h"
#include "projeto/modelo.h"

namespace vantora {

// ---- Readings shared by the verification and stirrup steps -------------------------------

// Counts the active strands of the layer list and, when there is an active layer, sets
// st.AreaBarra to the bar area of the last one in list order (as the steps always did:
// the area is kept even when the step fails later).
tCordoalhas CordoalhasAtualizandoArea(tModelo& m);

// EDB_S1..EDB_S4 as whole numbers (reading rule: empty reads 0).
std::array<int32_t, 4> LerIsoladas(const tTela& t);

// The loss percentages (typed-over inputs of the losses tab) at the seven positions S1..S5,
// SLp,i and SLp,s, of the bottom [0] and the top [1] strands: up to the transfer and in all.
using tCamposPosicoes = std::array<Campo, 7>;
using tCamposPerdasFaces = std::array<tCamposPosicoes, 2>;
inline constexpr tCamposPerdasFaces kCamposPerdaTransferencia = {
    {{Campo::EDB_PTImedI1, Campo::EDB_PTImedI2, Campo::EDB_PTImedI3, Campo::EDB_PTImedI4, Campo::EDB_PTImedI5,
      Campo::EDB_PTImedI6, Campo::EDB_PTImedI7},
     {Campo::EDB_PTImedS1, Campo::EDB_PTImedS2, Campo::EDB_PTImedS3, Campo::EDB_PTImedS4, Campo::EDB_PTImedS5,
      Campo::EDB_PTImedS6, Campo::EDB_PTImedS7}}};
inline constexpr tCamposPerdasFaces kCamposPerdaTotal = {
    {{Campo::EDB_PTDifI1, Campo::EDB_PTDifI2, Campo::EDB_PTDifI3, Campo::EDB_PTDifI4, Campo::EDB_PTDifI5,
      Campo::EDB_PTDifI6, Campo::EDB_PTDifI7},
     {Campo::EDB_PTDifS1, Campo::EDB_PTDifS2, Campo::EDB_PTDifS3, Campo::EDB_PTDifS4, Campo::EDB_PTDifS5,
      Campo::EDB_PTDifS6, Campo::EDB_PTDifS7}}};

// Strand stress per position k = 1..7: (1 − perdas[k−1] / 100)·σ, MPa.
tMomentos TensoesPosicoes(const tTela& t, const tCamposPosicoes& perdas, Real sigmaInicial);

// The bottom and top strand forces along the span with the stresses left by the losses
// `perdas` (kCamposPerdaTransferencia or kCamposPerdaTotal), strand groups `grupos`, transfer
// lengths Lpi and Lps (m) and initial stresses σi, σs (MPa).
tForcasProtensao ForcasComPerdas(const tTela& t, const ProjectState& st, const tGruposCordoalhas& grupos,
                                 const tCamposPerdasFaces& perdas, Real sigmaI, Real sigmaS, Real Lpi,
                                 Real Lps);

// d (linha 2) or d' (linha 3) of the bending design, m, as the established flow uses them:
// the typed value rounded to the two decimals SGR_Dimens shows. The cell is still read, so it
// stays among the step's inputs, and an empty one is a ConversionError of the empty text, not 0.
Real ProfundidadeDimens(const tModelo& m, int linha);

// ---- Formulas ----------------------------------------------------------------------------

// Frequent combination at mid-span (S5): permanent moments plus ψ1 times the variable one.
Real MomentoFrequenteMeioVao(const ProjectState& st, Real psi1);

// The stress limits of a grid, kN/m² (tension negative).
enum class GradeTensao { Vazio, Combinacao1, Combinacao2 };
tLimitesGrade LimitesTensao(const ProjectState& st, GradeTensao g);
// The kind of limits of grid g of kGradesTensao (0 transfer, 1-2 combination 1, 3-4 combination 2).
GradeTensao GradeDoIndice(int g);

// True when the stress of cell (coluna, fibra) of grid `grade` (index into kGradesTensao; fibra
// 0 top, 1 bottom) lies beyond the limits it was computed with (the red cells); never without
// a result of the step.
bool TensaoForaDosLimites(const tRegistroTensoes& r, int grade, int coluna, int fibra);
// The index of a stress grid by name; -1 for any other name.
int IndiceGradeTensao(const std::string& nome);

// ---- Steps and reactions -----------------------------------------------------------------

// The five stress grids and the seven abscissas of the tab "Verificações".
inline constexpr const char* kGradesTensao[5] = {"SGR_TenVazio", "SGR_TenQmax1", "SGR_TenQmin1",
                                                 "SGR_TenQmax2", "SGR_TenQmin2"};

// "Verificar": moments at the transfer-length ends, the five stress grids and the
// abscissa labels. Always completes (faults are thrown).
bool PassoVerificar(tModelo& m);

// "Fissuração": the crack list of the bottom bars (st.Fissuras) and the step's record, then the
// failing ones in MMO_Fissura. False, with the list kept (the record empty), when the cracked
// section has no neutral axis.
bool PassoFissuracao(tModelo& m);

// The record of the crack list a project file holds, as the open lists it: the bars as saved
// (corrections by hand kept) with the data of the project at the open; without that data when
// it does not read or compute (no message, no fault: the saved list stands).
void RegistrarFissurasDoArquivo(tModelo& m);

// "Completa" / "Erros": MMO_Fissura from the crack list, every bar or the failing ones.
void ReacaoFissCompleta(tModelo& m);
void ReacaoFissErros(tModelo& m);

// "Corrigir": the bar EDB_indice recomputed with the rectangle EDB_a..EDB_d, in the list and
// in the step's record, then the failing bars in the memo. A refused request shows its
// message; a failed recomputation leaves the bar whole.
void ReacaoCorrigirFissura(tModelo& m);

// "Flecha": the deflection table SGR_Flecha, emptied first so that a failed run shows no
// numbers of an earlier one. Always completes (faults are thrown).
bool PassoFlecha(tModelo& m);

}  // namespace vantora
