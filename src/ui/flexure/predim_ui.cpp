// "Pré-dimensionar": the step runs in the core; the window draws the section anew when the
// step got that far and fits the charts' axes to the new points.
#include "app/app.h"
#include "app/ponte.h"
#include "cadeia/predim.h"
#include "flexure/flexao.h"
#include "section/secao.h"

namespace vantora::ui {

void BTN_PreDimClick() {
    struct Vista {  // the view follows whatever the step wrote, even when it fails
        int32_t desenhos = app().st.DesenhosSecao;
        ~Vista() {
            ajustarGradesGeometria();
            if (app().st.DesenhosSecao != desenhos) DesenharSecaoCompleta();
            app().graficoMLN->ajustarEixos();
            ajustarEixoAp();
        }
    } vista;
    rodar(Passo::PreDimensionamento, &PassoPreDimensionar);
}

}  // namespace vantora::ui
