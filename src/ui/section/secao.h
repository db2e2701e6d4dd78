#pragma once
// Section shapes, dimension grid and composite option (their reactions run in the core,
// cadeia/secao.h), and the to-scale drawing of the precast section with its layers
// (IMG_Secao2).
#include <QPainter>
#include <QRect>
#include <QString>

#include "records.h"

namespace vantora::ui {

// Pixel state of the section picture: the scale and offset of the last full drawing, kept
// so that later layer edits draw at the same scale, and the outline in pixels.
struct tDesenhoSecao {
    Real escala = 0;  // px/m
    int32_t desloc = 0;
    tPointsInt pontos;
};
const tDesenhoSecao& desenhoSecao();
// The picture's fixed size in pixels.
inline constexpr int kLarguraSecao2 = 127;
inline constexpr int kAlturaSecao2 = 159;

void BBT_Click(int tipoSecao);  // the four shape buttons (1 rectangular .. 4 ledges)
// The two pictures of the model's shape (IMG_Secao, IMG_SecaoArm).
void mostrarFormaSecao();
void SGR_DimensaoEditado(int c, int r);
bool SGR_DimensaoPodeSelecionar(int c, int r);
void CBX_CompostaClick();
void BTN_DadosSCompostaClick();
// The property grids are as wide as their texts.
void ajustarGradesGeometria();

// Full drawing of the section and its layers with a new scale (end of the pre-dimensioning).
void DesenharSecaoCompleta();
// Outline and bars again with the stored scale and offset (a layer was edited or deleted).
void RedesenharSecao();
// All bars over the current picture with the stored scale and offset (a layer was added).
void DesenharArmaduraSobre();
// While the picture's page is not built the scale and outline are still kept; the picture is
// painted from them when the page is built.

// Shape pictures by resource name; false when the name is not a section picture.
bool desenharRecursoSecao(const QString& nome, QPainter& p, QRect r);
// Builds the first tab's section controls' behaviour once the controls exist; forgets the
// scale of an earlier drawing.
void prepararGeometria();

}  // namespace vantora::ui
