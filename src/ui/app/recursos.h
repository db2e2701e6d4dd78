#pragma once
// Pictures looked up by resource name ("RETANGULAR", "I-ARM", "FISSURA", ...), drawn in code.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vantora::ui {

QPixmap recurso(const QString& nome, QSize tamanho);

}  // namespace vantora::ui
