#include "vista_grafico.h"

#include <QLegend>

namespace vantora::ui {

void VistaGrafico::mostrarLegendaAdiada() {
    if (!legendaAdiada_) return;
    legendaAdiada_ = false;
    if (chart()) chart()->legend()->show();
}

void VistaGrafico::showEvent(QShowEvent* e) {
    mostrarLegendaAdiada();
    QChartView::showEvent(e);
}

void prepararParaPintar(QChartView* v) {
    if (auto* g = dynamic_cast<VistaGrafico*>(v)) g->mostrarLegendaAdiada();
}

}  // namespace vantora::ui
