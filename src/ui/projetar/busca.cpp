#include "projetar/busca.h"

#include <QEventLoop>
#include <exception>
#include <new>

namespace vantora::ui {

BuscaProjeto::BuscaProjeto(QObject* pai)
    : QObject(pai),
      parar_(std::make_shared<std::atomic<bool>>(false)),
      resultado_(std::make_shared<tResultadoProjeto>()) {}

BuscaProjeto::~BuscaProjeto() {
    if (!thread_) return;
    parar_->store(true);
    thread_->wait();
    delete thread_;
}

bool BuscaProjeto::iniciar(tModelo base, const tOpcoesProjeto& o) {
    if (thread_) return false;
    // Fresh flag and result for each search: a late read of the old ones cannot mix them.
    parar_ = std::make_shared<std::atomic<bool>>(false);
    auto resultado = std::make_shared<tResultadoProjeto>();
    auto parar = parar_;
    thread_ = QThread::create([this, base = std::move(base), o, parar, resultado] {
        int ultimo = -1;
        // Between candidates: a post only when the bar would move, so a fast search does
        // not flood the GUI's event queue.
        const auto continuar = [&](double fracao) {
            const int v = static_cast<int>(fracao * 1000);
            if (v != ultimo) {
                ultimo = v;
                QMetaObject::invokeMethod(
                    this, [this, v] { emit progresso(v); }, Qt::QueuedConnection);
            }
            return !parar->load();
        };
        try {
            *resultado = ProjetarArmadura(base, o, continuar);
        } catch (const std::bad_alloc&) {
            resultado->erro = "Memória insuficiente para a busca.";
        } catch (const std::exception& e) {
            resultado->erro = std::string("Erro interno: ") + e.what();
        }
    });
    // Queued: the thread emits `finished` from itself; the result is taken on the GUI thread.
    connect(thread_, &QThread::finished, this, [this, resultado] {
        resultado_ = resultado;
        fim();
    });
    thread_->start();
    return true;
}

void BuscaProjeto::fim() {
    if (!thread_) return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit terminou();
}

void BuscaProjeto::cancelar() {
    parar_->store(true);
}

void BuscaProjeto::esperar() {
    if (!thread_) return;
    QEventLoop laco;
    connect(this, &BuscaProjeto::terminou, &laco, &QEventLoop::quit);
    laco.exec();
}

}  // namespace vantora::ui
