#include "handlers.h"

#include <exception>

#include "app.h"
#include "desfazer.h"
#include "documento.h"
#include "numbers.h"

namespace vantora::ui {

void executar(const std::function<void()>& handler) {
    struct Profundidade {
        Profundidade() { ++app().profundidadeHandler; }
        ~Profundidade() {
            if (--app().profundidadeHandler == 0) fimDeHandler();
        }
    } profundidade;
    app().janelasIntactas = false;
    try {
        handler();
    } catch (const ConversionError& e) {
        app().mensagens->erro(QString::fromUtf8(e.what()));
    } catch (const ArithmeticError& e) {
        app().mensagens->erro(QString::fromUtf8(e.what()));
    } catch (const std::bad_alloc&) {
        app().mensagens->erro(QStringLiteral("Memória insuficiente para o cálculo."));
    } catch (const std::exception& e) {
        app().mensagens->erro(QStringLiteral("Erro interno: ") + QString::fromUtf8(e.what()));
    }
}

void conectar(QAbstractButton* botao, std::function<void()> handler) {
    // A click ends the change typed before it, and is itself one change (undone as one).
    QObject::connect(botao, &QAbstractButton::clicked, botao, [botao, h = std::move(handler)] {
        concluirAlteracao();
        const QString nome = nomeDoClique(botao);
        executar(h);
        concluirAlteracao(nome);
    });
}

void conectar(QAction* acao, std::function<void()> handler) {
    QObject::connect(acao, &QAction::triggered, acao, [acao, h = std::move(handler)] {
        concluirAlteracao();
        const QString nome = nomeDoClique(acao);  // before the handler: Novo deletes the menu
        executar(h);
        concluirAlteracao(nome);
    });
}

void mensagem(const QString& texto) {
    app().mensagens->mensagem(texto);
}

}  // namespace vantora::ui
