#pragma once
// Captions and colour rules of the four loss grids.
#include <QStringList>

#include "app/stringgrid.h"

namespace vantora::ui {

QStringList CabecalhoPerdas();         // row 0 of the immediate grids: "MPa", "S1" ... "SLp,s"
QStringList RotulosPerdasImediatas();  // column 0, rows 0..4
QStringList RotulosPerdasDiferidas();  // column 0, rows 0..4

// SGR_PerInfIni / SGR_PerSupIni: the transfer-length columns 6 and 7 light yellow below the
// heading; the row "Total Ini." bold.
EstiloCelula EstiloPerdasImediatas(int c, int r);
// SGR_PerInfDif / SGR_PerSupDif: columns 6 and 7 light yellow; the row "Total Dif." bold.
EstiloCelula EstiloPerdasDiferidas(int c, int r);

}  // namespace vantora::ui
