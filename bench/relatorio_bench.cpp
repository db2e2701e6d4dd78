// Time of producing the calculation report of each example once it is open: the model taken
// from the windows, the document laid out and every page painted into a PDF (in memory), and the
// CSV export. Opening the example is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPdfWriter>

#include "app/app.h"
#include "app/janela_principal.h"
#include "projectfile/menu_arquivo.h"
#include "relatorio/menu_relatorio.h"
#include "relatorio/relatorio.h"

using namespace vantora;
using namespace vantora::ui;

namespace {

void RelatorioPdf(benchmark::State& estado, const QString& caminho) {
    if (!abrirDocumento(caminho)) {
        estado.SkipWithError("o exemplo foi recusado");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : estado) {
        const tModelo m = modeloExibido();
        QBuffer destino;
        destino.open(QIODevice::WriteOnly);
        {
            QPdfWriter w(&destino);
            w.setResolution(300);
            Relatorio(m, infoRelatorio()).pintar(&w);
        }
        bytes = destino.size();
    }
    estado.counters["bytes"] = static_cast<double>(bytes);
}

void Csv(benchmark::State& estado, const QString& caminho) {
    if (!abrirDocumento(caminho)) {
        estado.SkipWithError("o exemplo foi recusado");
        return;
    }
    for (auto _ : estado) benchmark::DoNotOptimize(textoCsv(modeloExibido(), infoRelatorio()));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    criarJanelas(true);
    app().principal->primeiraAtivacao();

    const QDir pasta(QStringLiteral(VANTORA_EXEMPLOS));
    for (const QString& nome : pasta.entryList({QStringLiteral("*.vnt")}, QDir::Files, QDir::Name)) {
        const QString caminho = pasta.filePath(nome);
        benchmark::RegisterBenchmark(("RelatorioPdf/" + nome.toStdString()).c_str(), RelatorioPdf, caminho)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Csv/" + nome.toStdString()).c_str(), Csv, caminho)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destruirJanelas();
    return 0;
}
