#pragma once
// Every chart of the windows saves itself as PNG or SVG from its context menu.
#include <QString>
#include <QWidget>

class QChartView;

namespace vantora::ui {

// Gives each chart view of `janela` the context menu "Salvar gráfico como PNG…" / "… SVG…"
// (a chart that has a context menu of its own keeps it).
void instalarSalvarGraficos(QWidget* janela);

// The chart as shown, at twice its size on screen (PNG) or as vectors (SVG). false with a
// message in Portuguese in `erro`; a failed write leaves no file.
bool salvarGraficoPng(QChartView* v, const QString& destino, QString* erro);
bool salvarGraficoSvg(QChartView* v, const QString& destino, QString* erro);

}  // namespace vantora::ui
