#include "flexure/flexao.h"

#include "app/handlers.h"
#include "section/secao.h"

namespace vantora::ui {

void BTN_PreDimClick() { PassoGeometria(); }
void BTN_DimensionarClick() {}
void BTN_MxLNClick() {}
void construirPreDim(QWidget*) {}

FRM_GraficoMLN::FRM_GraficoMLN(QWidget* parent) : Dialogo(QStringLiteral("FRM_GraficoMLN"), parent) {}

}  // namespace vantora::ui
