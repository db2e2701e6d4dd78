#pragma once
// Arquivo → "Relatório de cálculo (PDF)…", "Exportar resultados (CSV)…" and "Imprimir…", and the
// headless `--relatorio` / `--csv` modes.
#include <QMenu>
#include <QString>
#include <QTextStream>

#include "projeto/modelo.h"
#include "relatorio/relatorio.h"

namespace vantora::ui {

void construirMenuRelatorio(QMenu* menu);

// The model as the windows show it now (every control's text and memo) and the report's header.
tModelo modeloExibido();
InfoRelatorio infoRelatorio();

void MMI_RelatorioClick();
void MMI_ExportarCsvClick();
void MMI_ImprimirClick();

// `vantora --relatorio PROJETO -o ARQUIVO.pdf` and `vantora --csv PROJETO -o ARQUIVO.csv`:
// opens the project as --dump does (no window shown), applies --set / --type / --click in
// order as --dump does, and writes the file. 0 on success, 1 when
// the file cannot be written (the message on `erros`), 2 for bad usage or an unreadable project.
int executarExportacao(bool pdf, const QStringList& args, QTextStream& erros);

}  // namespace vantora::ui
