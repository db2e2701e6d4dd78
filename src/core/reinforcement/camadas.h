#pragma once
// Queries and bookkeeping over the reinforcement layers (tDados, coordinates in cm).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "records.h"

namespace vantora {

// (bottom, top) = Σ nBarras·areaBarra of the prestressing layers at posicao 1 and 2, cm².
std::pair<Real, Real> AreaAtivaCamadas(const tCamadas& camadas);
// The same pair over the reinforcing layers, cm².
std::pair<Real, Real> AreaPassivaCamadas(const tCamadas& camadas);

// Eccentricity of the bottom prestressing steel below a centroid at height yg (m): 100·yg
// − Σ(n·a·ya)/Σ(n·a), cm. 0 when there is no bottom prestressing steel.
Real ExcentricidadeAtivaInf(const tCamadas& camadas, Real yg);
// Eccentricity of the top prestressing steel above the centroid: Σ(n·a·ya)/Σ(n·a) − 100·yg,
// cm. 0 when there is no top prestressing steel.
Real ExcentricidadeAtivaSup(const tCamadas& camadas, Real yg);

// Line text of a layer: "Ap n" for prestressing, "As n" for reinforcing steel.
std::string TextoLinhaCamada(int32_t tipo, int32_t numero);

struct tNumeracao {
    std::vector<std::string> textos;  // new caption of each layer ("" keeps a layer of
                                      // another kind unchanged)
    int32_t contLinhaAp = 1;          // next "Ap" number
    int32_t contLinhaAs = 1;          // next "As" number
};
// Renumbers the lines in list order, each kind from 1.
tNumeracao RenumerarCamadas(const tCamadas& camadas);

// Only one kind of prestressing steel is used: true when a prestressing layer other than
// the one at index `ignorar` (−1: none) has a diameter different from `diametro`
// (both without the wire-count suffix).
bool ConflitoArmaduraAtiva(const tCamadas& camadas, const std::string& diametro, int ignorar = -1);
// The test of an edit of line `linha` (−1: none selected). The edited layer may change its
// diameter while every other prestressing layer already uses the chosen one. With no line
// selected nothing is overwritten: only two or more prestressing layers of another
// diameter count.
bool ConflitoEdicaoArmaduraAtiva(const tCamadas& camadas, const std::string& diametro, int linha);

// Checks a layer the editor is about to add or store against what a project file holds (the
// limits the file reader applies) and what a layer means: 1 to kMaxBarrasPorCamada bars, a
// position and a kind, class and diameter texts of the catalogue items their indexes choose,
// coordinates finite, not negative and within the magnitude a file number may have, a bar
// area greater than zero. `camadasNaLista`: how many layers the list holds with this one
// (adding: the current count + 1), at most kMaxCamadas. Returns the Portuguese message to
// show, naming the field by its caption, or "" when the layer may be kept.
std::string MensagemCamadaInvalida(const tDados& d, std::size_t camadasNaLista);

}  // namespace vantora
