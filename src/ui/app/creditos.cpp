#include "creditos.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app.h"
#include "handlers.h"
#include "janela_principal.h"
#include "recursos.h"

namespace vantora::ui {

static QLabel* rotulo(QWidget* pai, QVBoxLayout* lay, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignHCenter);
    lay->addWidget(l);
    return l;
}

FRM_Creditos::FRM_Creditos(QWidget* parent) : Dialogo(QStringLiteral("FRM_Creditos"), parent) {
    setWindowTitle(QStringLiteral("Créditos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);
    auto* emblema = new QLabel(this);
    emblema->setObjectName(QStringLiteral("IMG_QUELVO"));
    emblema->setFixedSize(160, 104);
    emblema->setPixmap(recurso(QStringLiteral("QUELVO"), emblema->size()));
    lay->addWidget(emblema, 0, Qt::AlignHCenter);
    QLabel* nome = rotulo(this, lay, "LBL_Nome", QStringLiteral("Vantora"));
    QFont f = nome->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    nome->setFont(f);
    rotulo(this, lay, "LBL_Versao", QStringLiteral("Versão 1.0"));
    rotulo(this, lay, "LBL_Programa", QStringLiteral("Programa para análise de elementos protendidos"));
    rotulo(this, lay, "LBL_Modulo", QStringLiteral("*****Módulo de viga pré-tracionada*****"));
    rotulo(this, lay, "LBL_Norma", QStringLiteral("Baseado na NBR 6118:2014"));
    lay->addSpacing(8);
    rotulo(this, lay, "LBL_Instituicao", QStringLiteral("Equipe Vantora de Engenharia de Estruturas"));
    rotulo(this, lay, "LBL_Departamento", QStringLiteral("Núcleo de Concreto Protendido"));
    rotulo(this, lay, "LBL_Programa2",
           QStringLiteral("Programa de Desenvolvimento de Ferramentas de Cálculo"));
    lay->addSpacing(8);
    rotulo(this, lay, "LBL_Autor", QStringLiteral("Desenvolvimento: equipe Vantora"));
    rotulo(this, lay, "LBL_Contato", QStringLiteral("Contato: suporte pelo canal de atendimento Vantora"));
    rotulo(this, lay, "LBL_Orientador", QStringLiteral("Revisão técnica: equipe Vantora"));
    // The disclaimer block: seven centred lines.
    const char* avisos[7] = {"LBL_Aviso1", "LBL_Aviso2", "LBL_Aviso3", "LBL_Aviso4",
                             "LBL_Aviso5", "LBL_Aviso6", "LBL_Aviso7"};
    for (int i = 0; i < 7; ++i) rotulo(this, lay, avisos[i], i == 1 ? QStringLiteral(" ") : QString());
    rotulo(this, lay, "LBL_Data", QStringLiteral("Março/2015"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BTN_Fechar"));
    conectar(fechar, [this] { this->fechar(); });
    lay->addWidget(fechar, 0, Qt::AlignHCenter);
}

void MNI_CreditosClick() {
    app().creditos->abrirModal();
}

}  // namespace vantora::ui
