// Time of opening each example project in-process after start-up: the structural read plus
// the replay of every click (pre-dimensioning, bending design, losses, checks, deflection,
// shear), as "Abrir" does. Also the bare read and write of a project file in the core.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/app.h"
#include "app/janela_principal.h"
#include "projectfile/arquivo.h"
#include "projectfile/projeto.h"

using namespace vantora;
using namespace vantora::ui;

namespace {

QStringList& gravadas() {
    return static_cast<MensagensGravadas*>(app().mensagens)->linhas;
}

void AbrirExemplo(benchmark::State& estado, const QString& caminho) {
    for (auto _ : estado) {
        gravadas().clear();
        if (!abrirProjeto(caminho)) {
            estado.SkipWithError("o exemplo foi recusado");
            break;
        }
    }
    for (const QString& l : gravadas())
        if (l.startsWith(QLatin1String("ERROR"))) estado.SkipWithError(qPrintable(l));
}

void LerEscrever(benchmark::State& estado, const std::string& texto) {
    for (auto _ : estado) {
        const tLeituraProjeto r = LerArquivoProjeto(texto);
        if (!r.ok) {
            estado.SkipWithError(r.erro.Mensagem().c_str());
            break;
        }
        benchmark::DoNotOptimize(EscreverArquivoProjeto(r.projeto));
    }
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
        benchmark::RegisterBenchmark(("Abrir/" + nome.toStdString()).c_str(), AbrirExemplo, caminho)
            ->Unit(benchmark::kMillisecond);
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray dados = f.readAll();
            benchmark::RegisterBenchmark(
                ("LerEscrever/" + nome.toStdString()).c_str(), LerEscrever,
                std::string(dados.constData(), static_cast<std::size_t>(dados.size())))
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destruirJanelas();
    return 0;
}
