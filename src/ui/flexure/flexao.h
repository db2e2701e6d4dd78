#pragma once
// Pre-dimensioning, ultimate bending design and the moment versus neutral-axis chart.
#include <QWidget>
#include <vector>

#include "app/dialogo.h"
#include "app/stringgrid.h"
#include "flexure/predimensionamento.h"

class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace vantora::ui {

void BTN_PreDimClick();
void BTN_DimensionarClick();
void BTN_MxLNClick();
// Builds PGC_PreDim (TBS_Dados with SGR_Dimens and BTN_MxLN, TBS_Grafico with CHA_Grafico).
void construirPreDim(QWidget* holder);

// Colours of SGR_Dimens: caption columns 0 and 2 in the button face, heading rows 0 and 4
// black with white bold text.
EstiloCelula EstiloDimens(int c, int r);

// The nine series of the main window's CHA_Grafico, by objectName ("CHL_Vazio1", ...).
QLineSeries* serieGrafico(const QString& nome);
// Empties the nine series and draws the seven condition segments (height k for condition
// k) and the vertical lines of the required area `ap` and, when given, the placed `apUtil`.
void desenharGraficoAp(const tGraficoAp& g, Real ap, const Real* apUtil);
// Fits the bottom axis of CHA_Grafico to its points, with room on the right, names the
// conditions on the vertical axis and shades the Ap that satisfies all of them.
void ajustarEixoAp();

// The Ap (cm²) inside every condition segment as drawn: the largest left end and the smallest
// right end of the seven segments.
struct IntervaloComum {
    bool desenhado = false;  // the seven segments have points
    bool vazio = true;
    qreal inicio = 0, fim = 0;
};
IntervaloComum IntervaloComumAp();
void marcarIntervaloAp(QChart* chart);
// Replaces the points of FRM_GraficoMLN.CHL_Points by the solver's trials, in one call.
void preencherPontosLN(const std::vector<tPontoLN>& pontos);

class FRM_GraficoMLN : public Dialogo {
    Q_OBJECT
   public:
    explicit FRM_GraficoMLN(QWidget* parent = nullptr);
    QLineSeries* pontos() const { return pontos_; }
    // Fits the axes to the points (bottom-axis steps of 0.4 times a power of ten) and draws
    // the design moment and the solution over them.
    void ajustarEixos();

   private:
    QLineSeries* pontos_ = nullptr;
    QLineSeries* md_ = nullptr;          // the design moment, a horizontal line
    QScatterSeries* solucao_ = nullptr;  // the trial the solver stopped at
    QValueAxis* eixoX_ = nullptr;
    QValueAxis* eixoY_ = nullptr;
};

}  // namespace vantora::ui
