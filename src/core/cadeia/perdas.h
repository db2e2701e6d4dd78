#pragma once
// The losses step on a model: "Perdas".
#include "projeto/modelo.h"

namespace vantora {

// "Perdas": the four loss grids (SGR_PerInfIni, SGR_PerInfDif, SGR_PerSupIni, SGR_PerSupDif),
// the loss percentages per section (EDB_PTImed…, EDB_PTDif…), the losses per load age
// (EDB_DP…), the creep coefficients (EDB_Flu…) and, per load age, the inertia, the cracking
// moment and whether the mid-span section is cracked (EDB_Im…, EDB_Mr…, LBL_Fissura1..7).
// Keeps AreaBarra and the moments of the transfer sections (positions 6 and 7) in m.st.
// False when the transfer length is beyond half the span (its message, nothing written).
// Fills m.resultados.perdas with every value it writes and what they were computed from.
bool PassoPerdas(tModelo& m);

// The loss percentages of the strands of one face at the seven sections (S1..S5, SLp,i, SLp,s),
// [0] bottom, [1] top: the step writes them and the later steps read them, since a "Manual"
// tick lets the user type over them.
inline constexpr Campo kPerdaImediata[2][7] = {
    {Campo::EDB_PTImedI1, Campo::EDB_PTImedI2, Campo::EDB_PTImedI3, Campo::EDB_PTImedI4, Campo::EDB_PTImedI5,
     Campo::EDB_PTImedI6, Campo::EDB_PTImedI7},
    {Campo::EDB_PTImedS1, Campo::EDB_PTImedS2, Campo::EDB_PTImedS3, Campo::EDB_PTImedS4, Campo::EDB_PTImedS5,
     Campo::EDB_PTImedS6, Campo::EDB_PTImedS7}};
inline constexpr Campo kPerdaDiferida[2][7] = {
    {Campo::EDB_PTDifI1, Campo::EDB_PTDifI2, Campo::EDB_PTDifI3, Campo::EDB_PTDifI4, Campo::EDB_PTDifI5,
     Campo::EDB_PTDifI6, Campo::EDB_PTDifI7},
    {Campo::EDB_PTDifS1, Campo::EDB_PTDifS2, Campo::EDB_PTDifS3, Campo::EDB_PTDifS4, Campo::EDB_PTDifS5,
     Campo::EDB_PTDifS6, Campo::EDB_PTDifS7}};
// The losses at each load age (prestress, self-weight, then the five later loads), [0] bottom,
// [1] top.
inline constexpr Campo kPerdaIdade[2][7] = {
    {Campo::EDB_DPprotI, Campo::EDB_DPppI, Campo::EDB_DPlajeI, Campo::EDB_DPcapaI, Campo::EDB_DPparedeI,
     Campo::EDB_DPrevestI, Campo::EDB_DPacidI},
    {Campo::EDB_DPprotS, Campo::EDB_DPppS, Campo::EDB_DPlajeS, Campo::EDB_DPcapaS, Campo::EDB_DPparedeS,
     Campo::EDB_DPrevestS, Campo::EDB_DPacidS}};

// The loss grids of each face ([0] bottom, [1] top): the immediate losses, then the deferred.
inline constexpr const char* kGradesPerdas[2][2] = {{"SGR_PerInfIni", "SGR_PerInfDif"},
                                                    {"SGR_PerSupIni", "SGR_PerSupDif"}};

// The rows of the loss grids as the screen captions them: the immediate grid (SGR_Per…Ini) below
// its header row, the deferred grid (SGR_Per…Dif) from its first row.
inline constexpr const char* kLinhasPerdasImediatas[4] = {"Def. Anc.", "Rel. Inicial", "Def. Conc.",
                                                          "Total Ini."};
inline constexpr const char* kLinhasPerdasDiferidas[5] = {"Retração", "Fluência", "Rel. Final", "Total Dif.",
                                                          "Simultâneas"};

// One row of a loss grid from the record, MPa at S1..S5, SLp,i, SLp,s; face 0 bottom, 1 top;
// `linha` indexes kLinhasPerdasImediatas or kLinhasPerdasDiferidas.
std::array<Real, 7> LinhaPerdas(const tRegistroPerdas& p, std::size_t face, bool imediatas,
                                std::size_t linha);

}  // namespace vantora
