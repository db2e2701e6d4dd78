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
    // The trials' series, with any points put while the dialog was hidden.
    QLineSeries* pontos();
    // The trials of a scan: drawn now when the dialog shows, else when it is shown or read
    // (a chart of a few thousand points costs tens of milliseconds to lay out, and the
    // dialog is seldom opened).
    void definirPontos(QList<QPointF> pontos);
    bool ehSerieDePontos(const QObject* s) const;
    // Fits the axes to the points (bottom-axis steps of 0.4 times a power of ten) and draws
    // the design moment and the solution over them; deferred like the points while hidden.
    void ajustarEixos();
    // What was deferred, drawn now (the dump and the screenshots read hidden dialogs).
    void materializar();

   protected:
    void showEvent(QShowEvent* e) override;

   private:
    void ajustarEixosAgora();
    QList<QPointF> pendentes_;
    bool pontosPendentes_ = false;
    bool eixosPendentes_ = false;
    qreal mdEixos_ = 0, yEixos_ = 0;  // Md and the solution's depth the axes are fitted with
    QLineSeries* pontos_ = nullptr;
    QLineSeries* md_ = nullptr;          // the design moment, a horizontal line
    QScatterSeries* solucao_ = nullptr;  // the trial the solver stopped at
    QValueAxis* eixoX_ = nullptr;
    QValueAxis* eixoY_ = nullptr;
};

}  // namespace vantora::ui
