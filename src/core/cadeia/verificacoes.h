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

// Strand stress per position k = 1..7: (1 − number of `prefixo`k / 100)·σ, MPa. The
// percentages are typed-over inputs ("EDB_PTDifI", "EDB_PTImedS", ...).
tMomentos TensoesPosicoes(const tTela& t, const std::string& prefixo, Real sigmaInicial);

// The bottom and top strand forces along the span with the stresses left by the losses whose
// fields start with `perdas` ("EDB_PTImed": at transfer, "EDB_PTDif": all), strand groups
// `grupos`, transfer lengths Lpi and Lps (m) and initial stresses σi, σs (MPa).
tForcasProtensao ForcasComPerdas(const tTela& t, const ProjectState& st, const tGruposCordoalhas& grupos,
                                 const std::string& perdas, Real sigmaI, Real sigmaS, Real Lpi, Real Lps);

// d (linha 2) or d' (linha 3) of the bending design, m, as the established flow uses them:
// the typed value rounded to the two decimals SGR_Dimens shows. The cell is still read, so it
// stays among the step's inputs and an empty one (no design yet) is a ConversionError, not 0.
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

// "Fissuração": the crack list of the bottom bars (st.Fissuras), then the failing ones in
// MMO_Fissura. False, with the list kept, when the cracked section has no neutral axis.
bool PassoFissuracao(tModelo& m);

// "Completa" / "Erros": MMO_Fissura from the crack list, every bar or the failing ones.
void ReacaoFissCompleta(tModelo& m);
void ReacaoFissErros(tModelo& m);

// "Corrigir": the bar EDB_indice recomputed with the rectangle EDB_a..EDB_d, then the
// failing bars in the memo. A refused request shows its message; a failed recomputation
// leaves the bar whole.
void ReacaoCorrigirFissura(tModelo& m);

// "Flecha": the deflection table SGR_Flecha, emptied first so that a failed run shows no
// numbers of an earlier one. Always completes (faults are thrown).
bool PassoFlecha(tModelo& m);

}  // namespace vantora
