#pragma once
// A chart view on a tab that may never be opened. Qt Charts lays a legend out by measuring each
// entry's text through a rich-text document, and does it on the chart's own posted layout
// requests whether or not the view can be seen: for a chart of many series on a hidden tab
// that is a good part of the program's start-up spent for nothing. Such a view keeps the legend
// hidden until it is first shown (or painted off screen, for the report and saving).
#include <QChartView>

namespace vantora::ui {

class VistaGrafico : public QChartView {
   public:
    using QChartView::QChartView;
    // The chart's legend, hidden by its builder before the series went in, is shown when the
    // view first is.
    void mostrarLegendaAoExibir() { legendaAdiada_ = true; }
    // The legend deferred by mostrarLegendaAoExibir shown now.
    void mostrarLegendaAdiada();

   protected:
    void showEvent(QShowEvent* e) override;

   private:
    bool legendaAdiada_ = false;
};

// mostrarLegendaAdiada for a view of this kind; nothing for any other view.
void prepararParaPintar(QChartView* v);

}  // namespace vantora::ui
