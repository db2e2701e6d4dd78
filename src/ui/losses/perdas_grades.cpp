#include "losses/perdas_grades.h"

namespace vantora::ui {

QStringList CabecalhoPerdas() {
    return {QStringLiteral("MPa"), QStringLiteral("S1"), QStringLiteral("S2"),    QStringLiteral("S3"),
            QStringLiteral("S4"),  QStringLiteral("S5"), QStringLiteral("SLp,i"), QStringLiteral("SLp,s")};
}

QStringList RotulosPerdasImediatas() {
    return {QStringLiteral("MPa"), QStringLiteral("Def. Anc."), QStringLiteral("Rel. Inicial"),
            QStringLiteral("Def. Conc."), QStringLiteral("Total Ini.")};
}

QStringList RotulosPerdasDiferidas() {
    return {QStringLiteral("Retração"), QStringLiteral("Fluência"), QStringLiteral("Rel. Final"),
            QStringLiteral("Total Dif."), QStringLiteral("Simultâneas")};
}

EstiloCelula EstiloPerdasImediatas(int c, int r) {
    EstiloCelula e;
    if ((c == 6 || c == 7) && r > 0) e.fundo = corAmareloClaro();
    if (r == 4) e.negrito = true;
    return e;
}

EstiloCelula EstiloPerdasDiferidas(int c, int r) {
    EstiloCelula e;
    if (c == 6 || c == 7) e.fundo = corAmareloClaro();
    if (r == 3) e.negrito = true;
    return e;
}

}  // namespace vantora::ui
