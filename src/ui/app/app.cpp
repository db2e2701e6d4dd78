#include "app.h"

#include <QApplication>
#include <QMessageBox>

#include "controles.h"
#include "creditos.h"
#include "flexure/flexao.h"
#include "janela_principal.h"
#include "materials/materiais.h"
#include "section/composta.h"

namespace vantora::ui {

App& app() {
    static App a;
    return a;
}

QList<QWidget*> App::janelas() const {
    return {principal, composta, edDados, datasCoef, graficoMLN, creditos};
}

void MensagensCaixa::mensagem(const QString& texto) {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Vantora"), texto);
}

void MensagensCaixa::erro(const QString& texto) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Erro"), texto);
}

void criarJanelas(bool headless) {
    App& a = app();
    a.modelo = tModelo{};
    a.headless = headless;
    static MensagensCaixa caixa;
    static MensagensGravadas gravadas;
    gravadas.linhas.clear();
    a.mensagens = headless ? static_cast<Mensagens*>(&gravadas) : &caixa;
    esquecerControles();
    a.principal = new FRM_PTracao;
    a.composta = new FRM_SComposta;
    a.edDados = new FRM_EdDados;
    a.datasCoef = new FRM_DatasCoef;
    a.graficoMLN = new FRM_GraficoMLN;
    a.creditos = new FRM_Creditos;
}

void destruirJanelas() {
    App& a = app();
    if (a.principal) a.principal->close();
    for (QWidget* w : a.janelas()) delete w;
    a.principal = nullptr;
    a.composta = nullptr;
    a.edDados = nullptr;
    a.datasCoef = nullptr;
    a.graficoMLN = nullptr;
    a.creditos = nullptr;
    esquecerControles();
}

}  // namespace vantora::ui
