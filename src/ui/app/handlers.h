#pragma once
// Every handler runs inside one wrapper: a conversion or arithmetic fault shows the error
// box, whatever the handler wrote before stays, and the program keeps running.
#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <functional>

namespace vantora::ui {

void executar(const std::function<void()>& handler);
void conectar(QAbstractButton* botao, std::function<void()> handler);
void conectar(QAction* acao, std::function<void()> handler);
// One of the program's own messages (modal box with one OK button in the GUI).
void mensagem(const QString& texto);

}  // namespace vantora::ui
