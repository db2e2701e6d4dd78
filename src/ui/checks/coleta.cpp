#include "checks/coleta.h"

#include "app/app.h"
#include "app/controles.h"
#include "app/stringgrid.h"
#include "reinforcement/armadura.h"

namespace vantora::ui {

tCordoalhas lerCordoalhasAtualizandoArea() {
    const tCordoalhas c = ContarCordoalhas(camadas());
    if (c.haAtiva) app().st.AreaBarra = c.areaBarra;
    return c;
}

std::array<int32_t, 4> lerIsoladas() {
    return {lerInt(QStringLiteral("EDB_S1")), lerInt(QStringLiteral("EDB_S2")),
            lerInt(QStringLiteral("EDB_S3")), lerInt(QStringLiteral("EDB_S4"))};
}

tMomentos lerTensoesPosicoes(const QString& prefixo, Real sigmaInicial) {
    tMomentos s{};
    for (int k = 1; k <= 7; ++k) s[k] = (1 - lerNum(prefixo + QString::number(k)) / 100) * sigmaInicial;
    return s;
}

Real lerCelulaDimens(int coluna, int linha) {
    return ConverterNumero(ss(grid(QStringLiteral("SGR_Dimens"))->cell(coluna, linha)));
}

}  // namespace vantora::ui
