#pragma once
// The report's text as HTML, from the model's screen texts and verdicts.
#include <QString>

#include "projeto/modelo.h"
#include "relatorio/relatorio.h"

namespace vantora::ui {

// The paragraph the section drawing replaces.
inline constexpr const char* kMarcaSecao = "[[desenho da seção]]";
// The paragraphs the diagrams along the span replace: "[[diagrama 0]]", ...
QString marcaDiagrama(int i);
inline constexpr double kAlturaDiagramaMm = 78;

QString htmlRelatorio(const tModelo& m, const InfoRelatorio& info);

// A screen text by its dump name ("" when the model has none).
QString textoTela(const tModelo& m, const std::string& nome);

}  // namespace vantora::ui
