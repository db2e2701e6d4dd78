#pragma once
// Pre-dimensioning, ultimate bending design and the moment versus neutral-axis chart.
#include <QWidget>

#include "app/dialogo.h"

namespace vantora::ui {

void BTN_PreDimClick();
void BTN_DimensionarClick();
void BTN_MxLNClick();
// Builds PGC_PreDim (TBS_Dados with SGR_Dimens and BTN_MxLN, TBS_Grafico with CHA_Grafico).
void construirPreDim(QWidget* holder);

class FRM_GraficoMLN : public Dialogo {
    Q_OBJECT
public:
    explicit FRM_GraficoMLN(QWidget* parent = nullptr);
};

}  // namespace vantora::ui
