#pragma once
// Section shapes, dimension grid, geometry step of the pre-dimensioning, composite option.
#include <QPainter>
#include <QRect>
#include <QString>

namespace vantora::ui {

void BBT_Click(int tipoSecao);  // the four shape buttons (1 rectangular .. 4 ledges)
void SGR_DimensaoEditado(int c, int r);
bool SGR_DimensaoPodeSelecionar(int c, int r);
void CBX_CompostaClick();
void BTN_DadosSCompostaClick();
// Modular ratio + geometry + property grids + derived inputs. False: the pre-dimensioning stops.
bool PassoGeometria();
// Full drawing of the section and its layers with a new scale.
void DesenharSecaoCompleta();
// Shape pictures by resource name; false when the name is not a section picture.
bool desenharRecursoSecao(const QString& nome, QPainter& p, QRect r);
// Builds the first tab's section controls' behaviour once the controls exist.
void prepararGeometria();

}  // namespace vantora::ui
