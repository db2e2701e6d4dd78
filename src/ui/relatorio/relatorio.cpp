#include "relatorio/relatorio.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <cmath>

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
    // A paragraph that would break across pages is moved to the top of the next page instead: when one
    // breaks, Qt's line drawing (QTextLayout::draw) also paints the last line above the clip, so that line
    // would be written on the next page too, clipped out of sight yet in the PDF's text (found twice by
    // search and copy). Paragraphs inside table cells still break. One at a time, the document laid out whole
    // each time (moving one moves all after it).
    for (int vez = 0; vez < 200; ++vez) {
        doc.pageCount();
        bool movido = false;
        for (QTextBlock b = doc.begin(); b.isValid() && !movido; b = b.next()) {
            QTextCursor k(b);
            if (k.currentTable() || !b.layout() || b.layout()->lineCount() < 1) continue;
            const auto topoDe = [](const QTextBlock& x) {
                return x.layout()->position().y() + x.layout()->lineAt(0).y();
            };
            const auto pagina = [&corpo](qreal y) {
                return static_cast<int>(std::floor(y / corpo.height()));
            };
            const auto texto = [](const QTextBlock& x) {
                return x.isValid() && !QTextCursor(x).currentTable() && x.layout() &&
                       x.layout()->lineCount() > 0;
            };
            // A heading left at the foot of a page (with the line under it) while its text starts
            // the next: the heading goes there too.
            if (b.blockFormat().headingLevel() > 0) {
                QTextBlock c = b.next();
                if (texto(c) && c.layout()->lineCount() == 1 && texto(c.next())) c = c.next();
                if (texto(c) && pagina(topoDe(c)) > pagina(topoDe(b))) {
                    QTextBlockFormat f;
                    f.setTopMargin(b.blockFormat().topMargin() + (pagina(topoDe(b)) + 1) * corpo.height() -
                                   topoDe(b) + 1);
                    k.mergeBlockFormat(f);
                    movido = true;
                }
                continue;
            }
            if (b.layout()->lineCount() < 2) continue;
            const qreal y0 = b.layout()->position().y();
            const qreal topo = y0 + b.layout()->lineAt(0).y();
            const QTextLine ultima = b.layout()->lineAt(b.layout()->lineCount() - 1);
            const qreal base = y0 + ultima.y() + ultima.height();
            const int paginaTopo = static_cast<int>(std::floor(topo / corpo.height()));
            if (base - topo >= corpo.height() || base <= (paginaTopo + 1) * corpo.height()) continue;
            // Its heading, and the line under a heading, go with it.
            QTextBlock alvo = b;
            for (int i = 0; i < 2; ++i) {
                const QTextBlock ant = alvo.previous();
                if (!ant.isValid() || QTextCursor(ant).currentTable() || !ant.layout() ||
                    ant.layout()->lineCount() < 1)
                    break;
                const bool titulo = ant.blockFormat().headingLevel() > 0;
                const bool sobTitulo = ant.previous().isValid() &&
                                       ant.previous().blockFormat().headingLevel() > 0 &&
                                       ant.layout()->lineCount() == 1;
                const qreal topoAnt = ant.layout()->position().y() + ant.layout()->lineAt(0).y();
                if (!(titulo || sobTitulo) ||
                    static_cast<int>(std::floor(topoAnt / corpo.height())) != paginaTopo)
                    break;
                alvo = ant;
            }
            const qreal topoAlvo = alvo.layout()->position().y() + alvo.layout()->lineAt(0).y();
            QTextBlockFormat f;
            f.setTopMargin(alvo.blockFormat().topMargin() + (paginaTopo + 1) * corpo.height() - topoAlvo + 1);
            QTextCursor(alvo).mergeBlockFormat(f);
            movido = true;
        }
        if (!movido) break;
    }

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
