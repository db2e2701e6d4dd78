#include "relatorio/relatorio.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>

#include "relatorio/conteudo.h"
#include "relatorio/desenho_secao.h"
#include "relatorio/diagramas.h"

namespace vantora::ui {

namespace {

// The section drawing sits in the text as one object, painted with vectors on the page.
constexpr int kObjetoSecao = QTextFormat::UserObject + 1;

class ObjetoSecao : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
   public:
    ObjetoSecao(const tModelo& m, qreal dpi) : m_(m), dpi_(dpi) {}
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override {
        return {kLarguraDesenhoMm / 25.4 * dpi_, alturaDesenhoMm(m_) / 25.4 * dpi_};
    }
    void drawObject(QPainter* p, const QRectF& r, QTextDocument*, int, const QTextFormat&) override {
        desenharSecao(*p, r, m_, dpi_);
    }

   private:
    const tModelo& m_;
    qreal dpi_;
};

// A diagram along the span, painted with vectors; the object's property 1 is its index.
constexpr int kObjetoDiagrama = QTextFormat::UserObject + 2;

class ObjetoDiagrama : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
   public:
    ObjetoDiagrama(std::vector<tDiagrama> ds, qreal dpi) : ds_(std::move(ds)), dpi_(dpi) {}
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override {
        return {kLarguraDesenhoMm / 25.4 * dpi_, kAlturaDiagramaMm / 25.4 * dpi_};
    }
    void drawObject(QPainter* p, const QRectF& r, QTextDocument*, int, const QTextFormat& f) override {
        const int i = f.property(QTextFormat::UserProperty + 1).toInt();
        if (i >= 0 && i < static_cast<int>(ds_.size()))
            desenharDiagrama(*p, r, ds_[static_cast<std::size_t>(i)], dpi_);
    }

   private:
    std::vector<tDiagrama> ds_;
    qreal dpi_;
};

// The page (from 0) a document y is on.
int PaginaDe(qreal y, qreal altura) {
    return static_cast<int>(std::floor(y / altura));
}

// A block of running text (not in a table) with at least one line.
bool EhTexto(const QTextBlock& b) {
    return b.isValid() && !QTextCursor(b).currentTable() && b.layout() && b.layout()->lineCount() > 0;
}

qreal TopoDe(const QTextBlock& b) {
    return b.layout()->position().y() + b.layout()->lineAt(0).y();
}

// The first block that must move with `b` to the next page: the heading above it, and the line
// under a heading, when they are on `pagina` too.
QTextBlock ComSeuTitulo(QTextBlock alvo, QTextBlock ant, int pagina, qreal altura) {
    for (int i = 0; i < 2; ++i) {
        if (!EhTexto(ant)) break;
        const bool titulo = ant.blockFormat().headingLevel() > 0;
        const bool sobTitulo = ant.previous().isValid() && ant.previous().blockFormat().headingLevel() > 0 &&
                               ant.layout()->lineCount() == 1;
        if (!(titulo || sobTitulo) || PaginaDe(TopoDe(ant), altura) != pagina) break;
        alvo = ant;
        ant = ant.previous();
    }
    return alvo;
}

// Moves a block of running text to the top of the next page by its top margin.
void ParaAProximaPagina(const QTextBlock& b, qreal altura) {
    const qreal topo = TopoDe(b);
    QTextBlockFormat f;
    f.setTopMargin(b.blockFormat().topMargin() + (PaginaDe(topo, altura) + 1) * altura - topo + 1);
    QTextCursor(b).mergeBlockFormat(f);
}

// The lines of one table row in document coordinates: top of the first, foot of the last, the
// pages they are on and the smallest height of a cell's first line.
struct tFaixaLinha {
    qreal topo = std::numeric_limits<qreal>::max();
    qreal base = std::numeric_limits<qreal>::lowest();
    int paginaMin = std::numeric_limits<int>::max();
    int paginaMax = std::numeric_limits<int>::min();
    qreal primeiraLinha = std::numeric_limits<qreal>::max();
    bool mesclada = false;  // a cell spans rows: the row is not moved alone
};

tFaixaLinha FaixaDaLinha(const QTextDocument& doc, QTextTable* t, int r, qreal altura) {
    tFaixaLinha fx;
    QAbstractTextDocumentLayout* lay = doc.documentLayout();
    for (int c = 0; c < t->columns(); ++c) {
        const QTextTableCell cel = t->cellAt(r, c);
        if (cel.rowSpan() > 1) fx.mesclada = true;
        if (cel.row() != r || cel.column() != c) continue;
        bool primeira = true;
        for (QTextFrame::iterator it = cel.begin(); !it.atEnd(); ++it) {
            QRectF ext;
            if (QTextFrame* sub = it.currentFrame()) {
                ext = lay->frameBoundingRect(sub);
            } else {
                const QTextBlock b = it.currentBlock();
                if (!b.isValid() || !b.layout() || b.layout()->lineCount() < 1) continue;
                const qreal y0 = lay->blockBoundingRect(b).top();
                for (int i = 0; i < b.layout()->lineCount(); ++i) {
                    const QTextLine l = b.layout()->lineAt(i);
                    fx.paginaMin = std::min(fx.paginaMin, PaginaDe(y0 + l.y(), altura));
                    fx.paginaMax = std::max(fx.paginaMax, PaginaDe(y0 + l.y(), altura));
                }
                const QTextLine l0 = b.layout()->lineAt(0);
                const QTextLine lz = b.layout()->lineAt(b.layout()->lineCount() - 1);
                ext = QRectF(0, y0 + l0.y(), 1, lz.y() + lz.height() - l0.y());
                if (primeira) fx.primeiraLinha = std::min(fx.primeiraLinha, l0.height());
            }
            if (primeira) fx.topo = std::min(fx.topo, ext.top());
            primeira = false;
            fx.base = std::max(fx.base, ext.bottom());
        }
    }
    return fx;
}

// A table row that breaks across pages has a cell paragraph broken by the page, and Qt's line
// drawing writes that paragraph's last line of the first page again on the next (clipped out of
// sight, yet in the PDF's text). The row goes whole to the next page, under its repeated header,
// which also reads better than a row whose cells continue on another page. Qt carries a row over
// only when no cell's first line fits on the page (it then stretches the row above to the page's
// foot), so the row above gets the bottom padding that leaves no room for them. A header row or
// the first row under it takes the whole table along, with its heading. A row taller than a page
// stays broken. false when nothing had to move.
bool LinhaDeTabelaInteira(QTextDocument& doc, QTextTable* t, qreal altura, QSet<QPair<int, int>>& feitas) {
    const int linhas = t->rows();
    const int cab = linhas > 1 ? std::clamp(t->format().headerRowCount(), 0, linhas - 1) : 0;
    const qreal alturaCab =
        cab > 0 ? FaixaDaLinha(doc, t, cab - 1, altura).base - FaixaDaLinha(doc, t, 0, altura).topo : 0;
    for (int r = 0; r < linhas; ++r) {
        const tFaixaLinha fx = FaixaDaLinha(doc, t, r, altura);
        if (fx.mesclada || fx.paginaMax <= fx.paginaMin) continue;
        // One line's room kept for the borders and paddings.
        if (fx.base - fx.topo + alturaCab + fx.primeiraLinha >= altura) continue;
        const QPair<int, int> chave(t->firstPosition(), r);
        if (feitas.contains(chave)) continue;
        feitas.insert(chave);
        if (r <= cab) {
            const qreal topo = doc.documentLayout()->frameBoundingRect(t).top();
            const int pagina = PaginaDe(topo, altura);
            const QTextBlock antes = t->cellAt(0, 0).firstCursorPosition().block().previous();
            const QTextBlock alvo = ComSeuTitulo(QTextBlock(), antes, pagina, altura);
            if (alvo.isValid()) {
                ParaAProximaPagina(alvo, altura);
            } else {
                QTextTableFormat f = t->format();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                t->setFormat(f);
            }
            return true;
        }
        const qreal folga = (fx.paginaMin + 1) * altura - fx.topo - fx.primeiraLinha / 2;
        // Cell paddings are in CSS pixels, scaled to the device by the layout.
        const QPaintDevice* disp = doc.documentLayout()->paintDevice();
        const qreal escala = disp ? disp->logicalDpiY() / 96.0 : 1.0;
        for (int c = 0; c < t->columns(); ++c) {
            QTextTableCell acima = t->cellAt(r - 1, c);
            if (acima.row() != r - 1 || acima.column() != c) continue;
            QTextTableCellFormat f = acima.format().toTableCellFormat();
            const qreal atual = f.hasProperty(QTextFormat::TableCellBottomPadding)
                                    ? f.bottomPadding()
                                    : t->format().cellPadding();
            f.setBottomPadding(atual + folga / escala);
            acima.setFormat(f);
        }
        return true;
    }
    return false;
}

// A short paragraph introducing a table ("Limites de tensão e sua base …:") left at the foot of a
// page while the table starts the next goes there with it, and its heading too when that is on
// the same page. false when nothing had to move.
bool IntroducaoComATabela(QTextDocument& doc, QTextTable* t, qreal altura, QSet<QPair<int, int>>& feitas) {
    const QTextBlock antes = t->cellAt(0, 0).firstCursorPosition().block().previous();
    if (!EhTexto(antes) || antes.layout()->lineCount() > 3) return false;
    const int pagina = PaginaDe(TopoDe(antes), altura);
    if (FaixaDaLinha(doc, t, 0, altura).paginaMin <= pagina) return false;
    const QPair<int, int> chave(t->firstPosition(), -1);
    if (feitas.contains(chave)) return false;
    feitas.insert(chave);
    ParaAProximaPagina(ComSeuTitulo(antes, antes.previous(), pagina, altura), altura);
    return true;
}

// Page breaks the PDF can hold: a paragraph that would break across pages is moved to the top of
// the next page instead: when one breaks, Qt's line drawing (QTextLayout::draw) also paints the last
// line above the clip, so that line would be written on the next page too, clipped out of sight yet
// in the PDF's text (found twice by search and copy). A heading goes with its text, a table row is
// kept whole (above). One move at a time, in the order of the document, the document laid out whole
// each time: a move shifts only what follows it, so what was settled before stays settled.
void Paginar(QTextDocument& doc, qreal altura) {
    QSet<QPair<int, int>> linhasFeitas;
    for (int vez = 0; vez < 400; ++vez) {
        doc.pageCount();
        bool movido = false;
        QTextTable* vista = nullptr;
        for (QTextBlock b = doc.begin(); b.isValid() && !movido; b = b.next()) {
            if (QTextTable* t = QTextCursor(b).currentTable()) {
                // A nested table is judged with the table that holds it.
                QTextTable* externa = t;
                for (QTextFrame* f = t->parentFrame(); f; f = f->parentFrame())
                    if (auto* e = qobject_cast<QTextTable*>(f)) externa = e;
                if (externa != vista) {
                    vista = externa;
                    movido = IntroducaoComATabela(doc, externa, altura, linhasFeitas) ||
                             LinhaDeTabelaInteira(doc, externa, altura, linhasFeitas);
                }
                continue;
            }
            if (!EhTexto(b)) continue;
            // A heading left at the foot of a page (with the line under it) while its text starts
            // the next: the heading goes there too.
            if (b.blockFormat().headingLevel() > 0) {
                QTextBlock c = b.next();
                if (EhTexto(c) && c.layout()->lineCount() == 1 && EhTexto(c.next())) c = c.next();
                if (EhTexto(c) && PaginaDe(TopoDe(c), altura) > PaginaDe(TopoDe(b), altura)) {
                    ParaAProximaPagina(b, altura);
                    movido = true;
                }
                continue;
            }
            // A short paragraph introducing what follows ("… (seção pré-moldada):") goes with it
            // (a table after it: IntroducaoComATabela).
            if (b.text().trimmed().endsWith(QLatin1Char(':')) && b.layout()->lineCount() <= 3) {
                const QTextBlock c = b.next();
                const int pagina = PaginaDe(TopoDe(b), altura);
                if (EhTexto(c) && PaginaDe(TopoDe(c), altura) > pagina) {
                    ParaAProximaPagina(ComSeuTitulo(b, b.previous(), pagina, altura), altura);
                    movido = true;
                    continue;
                }
            }
            if (b.layout()->lineCount() < 2) continue;
            const qreal topo = TopoDe(b);
            const QTextLine ultima = b.layout()->lineAt(b.layout()->lineCount() - 1);
            const qreal base = b.layout()->position().y() + ultima.y() + ultima.height();
            const int paginaTopo = PaginaDe(topo, altura);
            if (base - topo >= altura || base <= (paginaTopo + 1) * altura) continue;
            // Its heading, and the line under a heading, go with it.
            ParaAProximaPagina(ComSeuTitulo(b, b.previous(), paginaTopo, altura), altura);
            movido = true;
        }
        if (!movido) break;
    }
}

}  // namespace

Relatorio::Relatorio(const tModelo& m, InfoRelatorio info) : info_(std::move(info)), m_(m) {
    html_ = htmlRelatorio(m, info_);
}

Relatorio::~Relatorio() = default;

void Relatorio::pintar(QPagedPaintDevice* disp) const {
    disp->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(18, 14, 15, 14), QPageLayout::Millimeter));
    const qreal dpi = disp->logicalDpiY();
    const QRect corpoPagina = disp->pageLayout().paintRectPixels(disp->logicalDpiX());
    const qreal mm = dpi / 25.4;
    // Header and footer take 10 mm each inside the margins.
    const qreal alturaCab = 10 * mm;
    const QSizeF corpo(corpoPagina.width(), corpoPagina.height() - 2 * alturaCab);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(disp);
    QFont fonte(QStringLiteral("DejaVu Sans"), 9);
    // No ligatures: "fi" stays two letters, so the PDF's text can be searched and copied.
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(fonte);
    doc.setDocumentMargin(0);
    doc.setPageSize(corpo);
    ObjetoSecao secao(m_, dpi);
    doc.documentLayout()->registerHandler(kObjetoSecao, &secao);
    // The HTML's lengths are screen pixels (96 per inch): scaled to the device's resolution.
    QString html = html_;
    static const QRegularExpression px(QStringLiteral("(\\d+)px"));
    QString escalado;
    qsizetype fim = 0;
    for (auto it = px.globalMatch(html); it.hasNext();) {
        const auto mt = it.next();
        escalado += html.mid(fim, mt.capturedStart() - fim);
        escalado += QString::number(qRound(mt.captured(1).toDouble() * dpi / 96)) + QStringLiteral("px");
        fim = mt.capturedEnd();
    }
    escalado += html.mid(fim);
    doc.setHtml(escalado);
    // The placeholder paragraph becomes the drawing.
    QTextCursor c = doc.find(QString::fromUtf8(kMarcaSecao));
    if (!c.isNull()) {
        QTextCharFormat f;
        f.setObjectType(kObjetoSecao);
        c.insertText(QString(QChar::ObjectReplacementCharacter), f);
    }
    std::vector<tDiagrama> todos = DiagramasAoLongoDoVao(m_);
    if (std::optional<tDiagrama> icamento = DiagramaIcamento(m_)) todos.push_back(std::move(*icamento));
    ObjetoDiagrama diagramas(std::move(todos), dpi);
    doc.documentLayout()->registerHandler(kObjetoDiagrama, &diagramas);
    for (int i = 0;; ++i) {
        QTextCursor d = doc.find(marcaDiagrama(i));
        if (d.isNull()) break;
        QTextCharFormat f;
        f.setObjectType(kObjetoDiagrama);
        f.setProperty(QTextFormat::UserProperty + 1, i);
        d.insertText(QString(QChar::ObjectReplacementCharacter), f);
    }
    doc.setPageSize(corpo);
    Paginar(doc, corpo.height());

    const int paginas = doc.pageCount();
    QPainter p(disp);
    const QString titulo =
        QStringLiteral("Vantora %1 — Relatório de cálculo — %2")
            .arg(info_.versao, !identificacaoProjeto(m_).isEmpty() ? identificacaoProjeto(m_)
                               : info_.arquivo.isEmpty()           ? QStringLiteral("(projeto não salvo)")
                                                                   : QFileInfo(info_.arquivo).fileName());
    const QString data = QLocale(QLocale::Portuguese, QLocale::Brazil)
                             .toString(info_.data, QStringLiteral("dd/MM/yyyy HH:mm"));
    QFont fCab(QStringLiteral("DejaVu Sans"), 8);
    fCab.setStyleStrategy(QFont::PreferNoShaping);
    for (int i = 0; i < paginas; ++i) {
        if (i > 0) disp->newPage();
        p.setFont(fCab);
        p.setPen(QColor(0x40, 0x40, 0x40));
        const QRectF cab(0, 0, corpo.width(), alturaCab - 2 * mm);
        p.drawText(cab, Qt::AlignLeft | Qt::AlignBottom, titulo);
        p.drawText(cab, Qt::AlignRight | Qt::AlignBottom, data);
        p.drawLine(QPointF(0, alturaCab - 1.5 * mm), QPointF(corpo.width(), alturaCab - 1.5 * mm));
        const qreal yRodape = alturaCab + corpo.height();
        p.drawLine(QPointF(0, yRodape + 1.5 * mm), QPointF(corpo.width(), yRodape + 1.5 * mm));
        p.drawText(QRectF(0, yRodape + 2 * mm, corpo.width(), alturaCab - 2 * mm),
                   Qt::AlignRight | Qt::AlignTop, QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas));
        p.drawText(QRectF(0, yRodape + 2 * mm, corpo.width(), alturaCab - 2 * mm),
                   Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("NBR 6118 — concreto protendido pré-tracionado"));
        p.save();
        p.translate(0, alturaCab - i * corpo.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        // The layout puts each line on one page, but a line that starts or ends exactly on a page
        // boundary touches the neighbouring page's rectangle: drawn there too (clipped away, yet
        // its text would be in the PDF twice for search and copy). The layout's clip is kept a hair
        // inside the page; the painter's clip is the page.
        const QRectF pagina(0, i * corpo.height(), corpo.width(), corpo.height());
        ctx.clip = pagina.adjusted(0, 0.5, 0, -0.5);
        p.setClipRect(pagina);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
    }
}

bool gravarArquivo(const QString& destino, const QByteArray& dados, QString* erro) {
    QSaveFile f(destino);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) {
        if (erro) *erro = mensagemFalhaGravacao(destino);
        f.cancelWriting();
        return false;
    }
    return true;
}

bool gravarRelatorioPdf(const tModelo& m, const InfoRelatorio& info, const QString& destino, QString* erro) {
    // QSaveFile writes a temporary file in the same folder and renames it only when complete.
    QSaveFile f(destino);
    if (!f.open(QIODevice::WriteOnly)) {
        if (erro) *erro = mensagemFalhaGravacao(destino);
        return false;
    }
    {
        QPdfWriter w(&f);
        w.setResolution(300);
        w.setTitle(QStringLiteral("Relatório de cálculo — ") + QFileInfo(info.arquivo).fileName());
        w.setCreator(QStringLiteral("Vantora ") + info.versao);
        Relatorio(m, info).pintar(&w);
    }
    if (!f.commit()) {
        if (erro) *erro = mensagemFalhaGravacao(destino);
        return false;
    }
    return true;
}

QString mensagemFalhaGravacao(const QString& destino) {
    const QFileInfo fi(destino);
    const QFileInfo pasta(fi.absolutePath());
    QString causa;
    if (!pasta.exists())
        causa = QStringLiteral("a pasta \"%1\" não existe.").arg(pasta.filePath());
    else if (!pasta.isDir())
        causa = QStringLiteral("\"%1\" não é uma pasta.").arg(pasta.filePath());
    else
        causa = QStringLiteral("não há permissão de gravação na pasta \"%1\" ou o disco está cheio.")
                    .arg(pasta.filePath());
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2 Nenhum arquivo foi criado.")
        .arg(fi.fileName(), causa);
}

}  // namespace vantora::ui

#include "relatorio.moc"
