// "Dimensionar": the step runs in the core; the charts fit their axes to the new points.
#include "app/app.h"
#include "app/ponte.h"
#include "cadeia/flexao.h"
#include "flexure/flexao.h"

namespace vantora::ui {

void BTN_DimensionarClick() {
    struct Eixos {  // the axes follow the points even when the step fails
        ~Eixos() {
            app().graficoMLN->ajustarEixos();
            ajustarEixoAp();
        }
    } eixos;
    rodar(Passo::Dimensionamento, &PassoDimensionar);
}

}  // namespace vantora::ui
