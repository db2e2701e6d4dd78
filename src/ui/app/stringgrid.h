#pragma once
// A grid of texts addressed (column, row) with fixed caption rows/columns, a colour rule
// that painting calls and tests can call, a selection veto and an after-edit event.
#include <QColor>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>

namespace vantora::ui {

struct EstiloCelula {
    QColor fundo;  // invalid: the default background
    QColor texto;  // invalid: the default text colour
    bool negrito = false;
    bool operator==(const EstiloCelula& o) const {
        return fundo == o.fundo && texto == o.texto && negrito == o.negrito;
    }
};

// Colours of the grid rules (BGR value C4FFFF is the light yellow RGB FFFFC4).
QColor corFaceBotao();
QColor corAmareloClaro();
QColor corCinza();

class StringGrid : public QTableWidget {
    Q_OBJECT
   public:
    StringGrid(int colunas, int linhas, int colunasFixas, int linhasFixas, QWidget* parent = nullptr);

    QString cell(int c, int r) const;
    void setCell(int c, int r, const QString& texto);
    int colunas() const { return columnCount(); }
    int linhas() const { return rowCount(); }
    int colunasFixas() const { return fixasC_; }
    int linhasFixas() const { return fixasR_; }
    void setEditavel(bool editavel);

    // The style of one cell: fixed cells default to the button face, then `estilo` decides.
    EstiloCelula estiloDe(int c, int r) const;
    std::function<EstiloCelula(int c, int r)> estilo;
    std::function<bool(int c, int r)> podeSelecionar;
    std::function<void(int c, int r)> aoEditar;
    // Called with each cell editor the grid opens (the key rules hook in here).
    std::function<void(QLineEdit* editor)> aoCriarEditor;

    // Fits the widget's size to its contents (no scroll bars for small grids); with room to
    // spare the columns widen together.
    void ajustarTamanho();
    QSize sizeHint() const override;

    // The selected cells as text: rows by line, columns by tab (the block from the first to
    // the last selected row and column; cells in it that are not selected stay empty).
    QString textoSelecionado() const;

   protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

   private:
    int fixasC_;
    int fixasR_;
    bool escrevendo_ = false;
    int larguraNatural_ = 0;
    QList<int> larguras_;
};

}  // namespace vantora::ui
