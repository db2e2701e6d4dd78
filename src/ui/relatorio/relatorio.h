#pragma once
// The calculation report (memorial de cálculo) and the results export, built from the model
// as the windows show it: every number is the text the program displays.
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "projeto/modelo.h"

class QPagedPaintDevice;
class QTextDocument;

namespace vantora::ui {

struct InfoRelatorio {
    QString arquivo;  // the project's file name ("" for a project never saved)
    QDateTime data = QDateTime::currentDateTime();
    QString versao = QStringLiteral("1.0");
    // The caption a user sees for a control ("Vão (m)"); the name itself when none.
    std::function<QString(const QString& nome)> legenda;
};

// The report as one document: HTML text plus the section drawing as a vector picture.
class Relatorio {
   public:
    Relatorio(const tModelo& m, InfoRelatorio info);
    ~Relatorio();
    const QString& html() const { return html_; }
    // Lays the document out on `dispositivo` (A4, its resolution) and paints every page with
    // the header and "Página i de n".
    void pintar(QPagedPaintDevice* dispositivo) const;

   private:
    QString html_;
    InfoRelatorio info_;
    const tModelo& m_;
};

// Writes the report as a PDF into `destino` through a temporary file in the same folder, so a
// failure leaves nothing behind. false with a message in Portuguese in `erro`.
bool gravarRelatorioPdf(const tModelo& m, const InfoRelatorio& info, const QString& destino, QString* erro);

// Every result grid and field as CSV: one block per grid with its caption, ";" between values,
// "." as decimal point, UTF-8 with the byte-order mark.
QByteArray textoCsv(const tModelo& m, const InfoRelatorio& info);
bool gravarCsv(const tModelo& m, const InfoRelatorio& info, const QString& destino, QString* erro);

// "Não foi possível gravar o arquivo ...": the cause named (no folder, no permission).
QString mensagemFalhaGravacao(const QString& destino);

// The same QSaveFile step both writers use; false with a message in `erro`.
bool gravarArquivo(const QString& destino, const QByteArray& dados, QString* erro);

}  // namespace vantora::ui
