#include "relatorio/menu_relatorio.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/app.h"
#include "app/controles.h"
#include "app/dump.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "app/resumo.h"
#include "projectfile/menu_arquivo.h"

namespace vantora::ui {

namespace {

QString textoSemAtalho(QString s) {
    s.remove(QLatin1Char('&'));
    while (s.endsWith(QLatin1Char(':'))) s.chop(1);
    return s.trimmed();
}

// The caption beside a control in its layout (a form row or the cell to its left), else its
// tooltip, else its name.
QString legendaControle(const QString& nome) {
    QWidget* w = nullptr;
    try {
        w = qobject_cast<QWidget*>(objeto(nome));
    } catch (const std::logic_error&) {
        return nome;
    }
    if (!w) return nome;
    if (auto* cx = qobject_cast<QAbstractButton*>(w);
        cx && !cx->text().isEmpty() && cx->text() != QLatin1String("Manual"))
        return textoSemAtalho(cx->text());
    if (QWidget* pai = w->parentWidget(); pai && pai->layout()) {
        const QList<QLayout*> pilha = pai->findChildren<QLayout*>() << pai->layout();
        for (QLayout* lay : pilha) {
            if (auto* f = qobject_cast<QFormLayout*>(lay)) {
                if (auto* l = qobject_cast<QLabel*>(f->labelForField(w))) return textoSemAtalho(l->text());
            } else if (auto* g = qobject_cast<QGridLayout*>(lay)) {
                const int i = g->indexOf(w);
                if (i < 0) continue;
                int r, c, rs, cs;
                g->getItemPosition(i, &r, &c, &rs, &cs);
                for (int k = c - 1; k >= 0; --k)
                    if (QLayoutItem* it = g->itemAtPosition(r, k))
                        if (auto* l = qobject_cast<QLabel*>(it->widget()); l && !l->text().isEmpty())
                            return textoSemAtalho(l->text());
            }
        }
    }
    if (!w->toolTip().isEmpty()) return w->toolTip();
    return nome;
}

QString escolherDestino(const QString& titulo, const QString& filtro, const QString& sufixo) {
    if (app().headless) return nomeArquivoSalvar();
    QString sugestao = app().arquivoAtual.isEmpty()
                           ? QStringLiteral("relatorio.") + sufixo
                           : QFileInfo(app().arquivoAtual).path() + QLatin1Char('/') +
                                 QFileInfo(app().arquivoAtual).completeBaseName() + QLatin1Char('.') + sufixo;
    QFileDialog d(app().principal, titulo, sugestao, filtro);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(sufixo);
    d.selectFile(sugestao);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
}

}  // namespace

tModelo modeloExibido() {
    // The report takes the fields' captions from the pages.
    if (app().principal) app().principal->construirPaginasPendentes();
    atualizarResumo();
    tModelo& m = app().modelo;
    carregarTela(m);
    tModelo copia = m;
    // Memos as shown (a handler may have written one directly).
    for (QWidget* j : app().janelas()) {
        if (!j) continue;
        for (auto* mmo : j->findChildren<QPlainTextEdit*>()) {
            if (mmo->objectName().isEmpty()) continue;
            const QString t = mmo->toPlainText();
            std::vector<std::string> linhas;
            if (!t.isEmpty())
                for (const QString& l : t.split(QLatin1Char('\n'))) linhas.push_back(l.toStdString());
            copia.tela.memos[mmo->objectName().toStdString()] = linhas;
        }
    }
    return copia;
}

InfoRelatorio infoRelatorio() {
    InfoRelatorio i;
    i.arquivo = app().arquivoAtual;
    i.versao = QStringLiteral(VANTORA_VERSAO);
    i.legenda = &legendaControle;
    return i;
}

void MMI_RelatorioClick() {
    const QString destino = escolherDestino(QStringLiteral("Relatório de cálculo"),
                                            QStringLiteral("Documentos PDF (*.pdf)"), QStringLiteral("pdf"));
    if (destino.isEmpty()) return;
    const tModelo m = modeloExibido();
    QString erro;
    if (!gravarRelatorioPdf(m, infoRelatorio(), destino, &erro)) mensagem(erro);
}

void MMI_ExportarCsvClick() {
    const QString destino = escolherDestino(QStringLiteral("Exportar resultados"),
                                            QStringLiteral("Planilhas CSV (*.csv)"), QStringLiteral("csv"));
    if (destino.isEmpty()) return;
    const tModelo m = modeloExibido();
    QString erro;
    if (!gravarCsv(m, infoRelatorio(), destino, &erro)) mensagem(erro);
}

void MMI_ImprimirClick() {
    const tModelo m = modeloExibido();
    const Relatorio r(m, infoRelatorio());
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QStringLiteral("Relatório de cálculo"));
    QPrintPreviewDialog d(&impressora, app().principal);
    d.setObjectName(QStringLiteral("DLG_Imprimir"));
    d.setWindowTitle(QStringLiteral("Imprimir relatório de cálculo"));
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&r](QPrinter* p) { r.pintar(p); });
    if (app().headless) {
        // No one to press a button: the preview is laid out (pages painted) and closed.
        d.open();
        QCoreApplication::processEvents();
        d.close();
        return;
    }
    d.exec();
}

void construirMenuRelatorio(QMenu* menu) {
    QAction* rel = menu->addAction(QStringLiteral("&Relatório de cálculo (PDF)…"));
    rel->setObjectName(QStringLiteral("MMI_Relatorio"));
    conectar(rel, &MMI_RelatorioClick);
    QAction* imp = menu->addAction(QStringLiteral("Im&primir…"));
    imp->setObjectName(QStringLiteral("MMI_Imprimir"));
    imp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    conectar(imp, &MMI_ImprimirClick);
    QAction* csv = menu->addAction(QStringLiteral("&Exportar resultados (CSV)…"));
    csv->setObjectName(QStringLiteral("MMI_ExportarCsv"));
    conectar(csv, &MMI_ExportarCsvClick);
}

int executarExportacao(bool pdf, const QStringList& args, QTextStream& erros) {
    QString projeto, destino;
    QList<QPair<QString, QString>> acoes;  // --set / --type / --click, as --dump applies them
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") && i + 1 < args.size()) {
            destino = args[++i];
        } else if ((a == QLatin1String("--set") || a == QLatin1String("--type") ||
                    a == QLatin1String("--click")) &&
                   i + 1 < args.size()) {
            acoes << qMakePair(a, args[++i]);
        } else if (!a.startsWith(QLatin1Char('-')) && projeto.isEmpty()) {
            projeto = a;
        } else {
            erros << "vantora: argumento inesperado " << a << "\n";
            return 2;
        }
    }
    if (projeto.isEmpty() || destino.isEmpty()) {
        erros << "uso: vantora " << (pdf ? "--relatorio" : "--csv")
              << " PROJETO -o ARQUIVO [--set NOME=TEXTO]... [--click NOME]...\n";
        return 2;
    }
    const QFileInfo fi(projeto);
    if (!fi.isFile() || !fi.isReadable()) {
        erros << "vantora: não foi possível ler " << projeto << "\n";
        return 2;
    }
    criarJanelas(true);
    app().principal->primeiraAtivacao();
    if (!abrirDocumento(projeto)) {
        // A refused project is no report of an empty one: nothing is written.
        for (const QString& l : static_cast<MensagensGravadas*>(app().mensagens)->linhas) erros << l << "\n";
        return 2;
    }
    for (const auto& [tipo, valor] : acoes) {
        QString erro;
        const bool ok = tipo == QLatin1String("--set")    ? aplicarSet(valor, &erro)
                        : tipo == QLatin1String("--type") ? aplicarType(valor, &erro)
                                                          : aplicarClick(valor, &erro);
        if (!ok) {
            erros << "vantora: " << erro << "\n";
            return 2;
        }
    }
    // The messages opening gave (a failed step, ...) go to the error stream; the file says it too.
    for (const QString& l : static_cast<MensagensGravadas*>(app().mensagens)->linhas) erros << l << "\n";
    const tModelo m = modeloExibido();
    QString erro;
    const bool ok = pdf ? gravarRelatorioPdf(m, infoRelatorio(), destino, &erro)
                        : gravarCsv(m, infoRelatorio(), destino, &erro);
    if (!ok) {
        erros << "vantora: " << erro << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vantora::ui
