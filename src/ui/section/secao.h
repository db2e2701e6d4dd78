#pragma once
// Section shapes, dimension grid, geometry step of the pre-dimensioning, composite option
// and the to-scale drawing of the precast section with its layers (IMG_Secao2).
#include <QPainter>
#include <QRect>
#include <QString>

namespace vantora::ui {

void BBT_Click(int tipoSecao);  // the four shape buttons (1 rectangular .. 4 ledges)
void SGR_DimensaoEditado(int c, int r);
bool SGR_DimensaoPodeSelecionar(int c, int r);
void CBX_CompostaClick();
void BTN_DadosSCompostaClick();

// Geometry step of the pre-dimensioning: modular ratio (EDB_rEcEp), section properties into
// the project state, grids SGR_Geom1/SGR_Geom2. False (after a message) when no shape was
// chosen: the pre-dimensioning stops.
bool PassoSecao();
// Derived inputs EDB_PP, EDB_PMUAr, EDB_PMAc, EDB_ILUAr, EDB_ILAc from the last geometry,
// each only while its check box is not ticked. The pre-dimensioning writes them after its
// required-field checks.
void EntradasDerivadasSecao();
// PassoSecao followed by EntradasDerivadasSecao.
bool PassoGeometria();

// Full drawing of the section and its layers with a new scale (end of the pre-dimensioning).
void DesenharSecaoCompleta();
// Outline and bars again with the stored scale and offset (a layer was edited or deleted).
void RedesenharSecao();
// All bars over the current picture with the stored scale and offset (a layer was added).
void DesenharArmaduraSobre();

// Shape pictures by resource name; false when the name is not a section picture.
bool desenharRecursoSecao(const QString& nome, QPainter& p, QRect r);
// Builds the first tab's section controls' behaviour once the controls exist.
void prepararGeometria();

}  // namespace vantora::ui
