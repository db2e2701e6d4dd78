#pragma once
// The "Diagramas" tab: fibre stresses at transfer and in service with their limits, the
// strand forces, the total losses along the span and the deflection components by load.
#include <QWidget>
#include <vector>

class QChart;

namespace vantora {
struct tModelo;
}

namespace vantora::ui {

void construirAbaDiagramas(QWidget* aba);
// Redraws the diagrams from the model; a hidden tab only notes that it must, and redraws
// when it is shown.
void atualizarDiagramas();

// The charts of the tab for a model, in display order (the caller owns them).
std::vector<QChart*> criarDiagramas(const tModelo& m);

}  // namespace vantora::ui
