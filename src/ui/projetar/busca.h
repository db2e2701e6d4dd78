#pragma once
// The strand search off the GUI thread: it runs in the core on a copy of the project, posts
// its progress to the GUI thread and stops between two candidates when asked.
#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

#include "cadeia/projetista.h"

namespace vantora::ui {

class BuscaProjeto : public QObject {
    Q_OBJECT
   public:
    explicit BuscaProjeto(QObject* pai = nullptr);
    // A search still running is stopped and waited for: the thread never outlives its owner.
    ~BuscaProjeto() override;

    // Starts the search on `base` (a copy the caller took on the GUI thread); false when one
    // is already running.
    bool iniciar(tModelo base, const tOpcoesProjeto& o);
    // Asks the search to stop after the candidate it is on; `terminou` follows.
    void cancelar();
    bool rodando() const { return thread_ != nullptr; }
    // Runs the event loop until the search has ended (headless mode and tests).
    void esperar();
    // The outcome of the last search that ended (empty before the first).
    const tResultadoProjeto& resultado() const { return *resultado_; }

   signals:
    void progresso(int milesimos);  // 0 .. 1000
    void terminou();

   private:
    void fim();

    QThread* thread_ = nullptr;
    std::shared_ptr<std::atomic<bool>> parar_;
    std::shared_ptr<tResultadoProjeto> resultado_;
};

}  // namespace vantora::ui
