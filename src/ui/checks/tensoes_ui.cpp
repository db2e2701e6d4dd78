// "Verificar": the step runs in the core; the grids repaint with their limit colours.
#include "app/app.h"
#include "app/controles.h"
#include "app/ponte.h"
#include "app/stringgrid.h"
#include "cadeia/verificacoes.h"
#include "checks/verificacoes.h"

namespace vantora::ui {

EstiloCelula estiloTensao(const StringGrid& grade, int c, int r) {
    EstiloCelula e;
    if (c == 5 || c == 6) e.fundo = corAmareloClaro();
    if (TensaoForaDosLimites(app().modelo.resultados.tensoes, IndiceGradeTensao(ss(grade.objectName())), c,
                             r)) {
        e.fundo = Qt::red;
        e.texto = Qt::white;
    }
    return e;
}

void BTN_Verificar1Click() {
    struct Cores {  // the colours follow the new values, also those written before a fault
        ~Cores() {
            for (const char* g : kGradesTensao) grid(QLatin1String(g))->viewport()->update();
            widget(QStringLiteral("GRB_Resultados"))->update();
        }
    } cores;
    rodar(Passo::Tensoes, &PassoVerificar);
}

}  // namespace vantora::ui
