#include "stringgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace vantora::ui {

QColor corFaceBotao() {
    return QColor(0xF0, 0xF0, 0xF0);
}
QColor corAmareloClaro() {
    return QColor(0xFF, 0xFF, 0xC4);
}
QColor corCinza() {
    return QColor(0x80, 0x80, 0x80);
}

namespace {
class Pintor : public QStyledItemDelegate {
   public:
    explicit Pintor(StringGrid* g) : QStyledItemDelegate(g), g_(g) {}
    void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& idx) const override {
        QStyledItemDelegate::initStyleOption(opt, idx);
        EstiloCelula e = g_->estiloDe(idx.column(), idx.row());
        if (e.fundo.isValid()) opt->backgroundBrush = e.fundo;
        if (e.texto.isValid()) {
            opt->palette.setColor(QPalette::Text, e.texto);
            opt->palette.setColor(QPalette::HighlightedText, e.texto);
        }
        if (e.negrito) opt->font.setBold(true);
        opt->displayAlignment = Qt::AlignCenter;
    }
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opt,
                          const QModelIndex& idx) const override {
        QWidget* w = QStyledItemDelegate::createEditor(pai, opt, idx);
        if (auto* le = qobject_cast<QLineEdit*>(w); le && g_->aoCriarEditor) g_->aoCriarEditor(le);
        return w;
    }

   private:
    StringGrid* g_;
};
}  // namespace

StringGrid::StringGrid(int colunas, int linhas, int colunasFixas, int linhasFixas, QWidget* parent)
    : QTableWidget(linhas, colunas, parent), fixasC_(colunasFixas), fixasR_(linhasFixas) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setDefaultSectionSize(72);
    setItemDelegate(new Pintor(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A block of cells can be selected (mouse drag, Shift+arrows) to copy it with Ctrl+C.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < colunas; ++c) {
            auto* it = new QTableWidgetItem();
            if (c < fixasC_ || r < fixasR_) it->setFlags(Qt::ItemIsEnabled);
            setItem(r, c, it);
        }
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (escrevendo_ || !aoEditar) return;
        aoEditar(it->column(), it->row());
    });
}

QString StringGrid::cell(int c, int r) const {
    const QTableWidgetItem* it = item(r, c);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int c, int r, const QString& texto) {
    QTableWidgetItem* it = item(r, c);
    if (!it) return;
    escrevendo_ = true;
    it->setText(texto);
    escrevendo_ = false;
}

void StringGrid::setEditavel(bool editavel) {
    setEditTriggers(editavel ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked)
                             : QAbstractItemView::NoEditTriggers);
}

EstiloCelula StringGrid::estiloDe(int c, int r) const {
    EstiloCelula e;
    if (c < fixasC_ || r < fixasR_) e.fundo = corFaceBotao();
    if (estilo) {
        EstiloCelula x = estilo(c, r);
        if (x.fundo.isValid()) e.fundo = x.fundo;
        if (x.texto.isValid()) e.texto = x.texto;
        e.negrito = e.negrito || x.negrito;
    }
    return e;
}

void StringGrid::ajustarTamanho() {
    resizeColumnsToContents();
    for (int c = 0; c < columnCount(); ++c)
        if (columnWidth(c) < 56) setColumnWidth(c, 56);
    int w = 2 * frameWidth(), h = 2 * frameWidth();
    larguras_.clear();
    for (int c = 0; c < columnCount(); ++c) w += columnWidth(c);
    for (int r = 0; r < rowCount(); ++r) h += rowHeight(r);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as its texts, growing up to half as wide again when the window has room
    // (maximized); the rows are fixed, so the height is too.
    setMinimumSize(w, h);
    setMaximumSize(w + w / 2, h);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    larguraNatural_ = w;
}

QSize StringGrid::sizeHint() const {
    return larguraNatural_ > 0 ? minimumSize() : QTableWidget::sizeHint();
}

void StringGrid::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    if (larguraNatural_ <= 0 || minimumWidth() == maximumWidth()) return;
    // The columns as the builder left them are the base; the extra width is shared among
    // them in proportion to their widths.
    if (larguras_.size() != columnCount()) {
        larguras_.clear();
        for (int c = 0; c < columnCount(); ++c) larguras_ << columnWidth(c);
    }
    int base = 0;
    for (int l : larguras_) base += l;
    const int sobra = qMax(0, width() - 2 * frameWidth() - base);
    int dado = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const int extra = c + 1 == columnCount() ? sobra - dado : sobra * larguras_[c] / qMax(1, base);
        dado += extra;
        setColumnWidth(c, larguras_[c] + extra);
    }
}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    if (index.isValid() && podeSelecionar && !podeSelecionar(index.column(), index.row()))
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, event);
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (index.isValid() && podeSelecionar && !podeSelecionar(index.column(), index.row())) return false;
    return QTableWidget::edit(index, trigger, event);
}

QString StringGrid::textoSelecionado() const {
    const QModelIndexList sel = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList{};
    if (sel.isEmpty()) {
        const QModelIndex atual = currentIndex();
        return atual.isValid() ? cell(atual.column(), atual.row()) : QString();
    }
    int r0 = sel[0].row(), r1 = r0, c0 = sel[0].column(), c1 = c0;
    for (const QModelIndex& i : sel) {
        r0 = std::min(r0, i.row()), r1 = std::max(r1, i.row());
        c0 = std::min(c0, i.column()), c1 = std::max(c1, i.column());
    }
    QStringList linhas;
    for (int r = r0; r <= r1; ++r) {
        QStringList cols;
        for (int c = c0; c <= c1; ++c)
            cols << (selectionModel()->isSelected(model()->index(r, c)) ? cell(c, r) : QString());
        linhas << cols.join(QLatin1Char('\t'));
    }
    return linhas.join(QLatin1Char('\n'));
}

void StringGrid::keyPressEvent(QKeyEvent* e) {
    // Ctrl+C copies every selected cell, ready to paste into a spreadsheet.
    if (e->matches(QKeySequence::Copy) && state() != QAbstractItemView::EditingState) {
        QGuiApplication::clipboard()->setText(textoSelecionado());
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

}  // namespace vantora::ui
