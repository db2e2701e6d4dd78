#pragma once
// The program's icon, painted in code (data/vantora.svg is the same picture for the desktop).
#include <QIcon>
#include <QPixmap>

namespace vantora::ui {

QPixmap desenharIcone(int lado);
QIcon iconePrograma();

}  // namespace vantora::ui
