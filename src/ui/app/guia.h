#pragma once
// "Ajuda → Guia rápido": a short page inside the program.
#include <QString>

namespace vantora::ui {

// The page as HTML (the README's "Using Vantora" says the same).
QString textoGuiaRapido();

}  // namespace vantora::ui
