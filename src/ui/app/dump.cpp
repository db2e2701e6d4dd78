/*
 * Runs the program without a user: reads the command-line options, creates the windows, opens a
 * project, applies the --set, --type and --click actions in the order given, then prints the
 * recorded messages and one NAME<TAB>text line per control. It can also print cell colours and
 * save screenshots. The actions reach controls by the names the dump prints: the main window's
 * controls bare, others prefixed by their window's name and a dot. The file names that --set gives
 * for saving and opening are kept in two function-local statics that other code reads. Windows
 * must exist before a project opens, and the project must open before any action runs.
 */
#include "dump.h"

#include <QAbstractButton>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>

#include "app.h"
#include "controles.h"
#include "desfazer.h"
#include "dialogo.h"
#include "documento.h"
#include "flexure/flexao.h"
#include "handlers.h"
#include "janela_principal.h"
#include "projectfile/arquivo.h"
#include "projectfile/menu_arquivo.h"
#include "resumo.h"
#include "stringgrid.h"

namespace vantora::ui {

// The name given by --set SaveFileName; a function-local static, so it starts empty and lasts for
// the whole process.
QString& nomeArquivoSalvar() {
    static QString s;
    return s;
}
// The name given by --set OpenFileName, kept the same way as the save name.
QString& nomeArquivoAbrir() {
    static QString s;
    return s;
}

// The same two texts that aplicarSet accepts for checkable buttons, so a printed line can be fed
// back through --set.
static QString marca(bool ch) {
    return ch ? QStringLiteral("Ch") : QStringLiteral("N ch");
}

// 17 significant digits are enough to give back the exact double: 0.1 prints as
// 0.10000000000000001.
static QString numero17(qreal v) {
    return QString::number(v, 'g', 17);
}

// Lines follow findChildren's order, and unnamed or Qt-internal ("qt_") children give none. A grid
// gives one line per cell named NAME[column,row], so cell (2,0) of "SGR_Carga" is
// "SGR_Carga[2,0]".
static void linhasDe(QWidget* janela, const QString& prefixo, QStringList& out) {
    const auto filhos = janela->findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        const QString nome = w->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_"))) continue;
        const QString n = prefixo + nome;
        if (auto* g = qobject_cast<StringGrid*>(w)) {
            for (int r = 0; r < g->linhas(); ++r)
                for (int c = 0; c < g->colunas(); ++c)
                    out << QStringLiteral("%1[%2,%3]\t%4").arg(n).arg(c).arg(r).arg(g->cell(c, r));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // This is the edit inside an editable combo box; the combo box's own line already
            // carries its current text.
            if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
            out << n + QLatin1Char('\t') + e->text();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            out << n + QLatin1Char('\t') + cb->currentText();
        } else if (auto* cx = qobject_cast<QCheckBox*>(w)) {
            out << n + QLatin1Char('\t') + marca(cx->isChecked());
        } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
            out << n + QLatin1Char('\t') + marca(rb->isChecked());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // Only labels named LBL_ are listed; any other label is left out.
            if (nome.startsWith(QLatin1String("LBL_"))) out << n + QLatin1Char('\t') + l->text();
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            const QString texto = m->toPlainText();
            // An empty text edit gives no line. Otherwise each line gets its own index from 0:
            // "a\nb" gives NAME#0 a and NAME#1 b, and a trailing newline gives a last, empty line.
            if (!texto.isEmpty()) {
                const QStringList ls = texto.split(QLatin1Char('\n'));
                for (int i = 0; i < ls.size(); ++i)
                    out << QStringLiteral("%1#%2\t%3").arg(n).arg(i).arg(ls[i]);
            }
        } else if (auto* lb = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < lb->count(); ++i)
                out << QStringLiteral("%1#%2\t%3").arg(n).arg(i).arg(lb->item(i)->text());
        } else if (auto* cv = qobject_cast<QChartView*>(w)) {
            // Each named XY series gives one line under its own name (not the chart's), with its
            // points as "x,y" joined by ';'. Unnamed series and series that are not XY are
            // skipped.
            for (QAbstractSeries* s : cv->chart()->series()) {
                auto* ls = qobject_cast<QXYSeries*>(s);
                if (!ls || s->objectName().isEmpty()) continue;
                QStringList pts;
                for (const QPointF& p : ls->points())
                    pts << numero17(p.x()) + QLatin1Char(',') + numero17(p.y());
                out << prefixo + s->objectName() + QLatin1Char('\t') + pts.join(QLatin1Char(';'));
            }
        }
    }
}

// Pages not yet built are built first, so their controls are read rather than the model's texts.
// The first line is the main window's title with the modified mark resolved.
QStringList linhasControles() {
    QStringList out;
    if (app().principal) app().principal->construirPaginasPendentes();  // every control is listed
    if (app().graficoMLN) app().graficoMLN->materializar();             // its trials wait to be shown
    if (app().principal) out << QStringLiteral("FRM_PTracao\t") + tituloExibido();
    for (QWidget* j : app().janelasExibidas()) {
        if (!j) continue;
        // The same prefixing that the change hook uses, so dump names and --set names match
        // ("FRM_EdDados.EDB_Wk").
        const QString prefixo =
            j == static_cast<QWidget*>(app().principal) ? QString() : j->objectName() + QLatin1Char('.');
        linhasDe(j, prefixo, out);
    }
    return out;
}

// objeto throws std::logic_error for an unknown name; here that becomes nullptr with the message
// in erro, so a caller only needs to test for null.
static QObject* achar(const QString& nome, QString* erro) {
    try {
        return objeto(nome);
    } catch (const std::logic_error&) {
        if (erro) *erro = QStringLiteral("nome desconhecido: ") + nome;
        return nullptr;
    }
}

bool aplicarSet(const QString& nomeTexto, QString* erro) {
    // A result of -1 (no '=') or 0 (empty name) is rejected. "=5" fails, while "EDB_Wk=" writes an
    // empty text.
    int igual = nomeTexto.indexOf(QLatin1Char('='));
    if (igual <= 0) {
        if (erro) *erro = QStringLiteral("--set espera NOME=TEXTO: ") + nomeTexto;
        return false;
    }
    const QString nome = nomeTexto.left(igual);
    const QString texto = nomeTexto.mid(igual + 1);
    // Three names are settings, not controls; they never reach the name lookup.
    if (nome == QLatin1String("SaveFileName")) {
        nomeArquivoSalvar() = texto;
        return true;
    }
    if (nome == QLatin1String("OpenFileName")) {
        nomeArquivoAbrir() = texto;
        return true;
    }
    if (nome == QLatin1String("SaveChangesAnswer")) {
        auto* gravadas = dynamic_cast<MensagensGravadas*>(app().mensagens);
        const QStringList respostas{QStringLiteral("Salvar"), QStringLiteral("Descartar"),
                                    QStringLiteral("Cancelar")};
        // The answer's position is cast to Resposta (Salvar 0, Descartar 1, Cancelar 2). If the
        // recorded messages are not a MensagensGravadas, the answer is refused.
        const int i = respostas.indexOf(texto);
        if (!gravadas || i < 0) {
            if (erro)
                *erro = QStringLiteral("SaveChangesAnswer espera Salvar, Descartar ou Cancelar: ") + texto;
            return false;
        }
        gravadas->resposta = static_cast<Resposta>(i);
        return true;
    }
    // The greedy name group takes everything up to the last bracket. The numbers are column then
    // row, as in the dump lines.
    static const QRegularExpression celula(QStringLiteral("^(.+)\\[(\\d+),(\\d+)\\]$"));
    auto m = celula.match(nome);
    if (m.hasMatch()) {
        QObject* o = achar(m.captured(1), erro);
        auto* g = qobject_cast<StringGrid*>(o);
        int c = m.captured(2).toInt(), r = m.captured(3).toInt();
        // When the name lookup failed, achar has already written the message, so only a found
        // object that is not a grid, or a cell out of range, writes here.
        if (!g || c >= g->colunas() || r >= g->linhas()) {
            if (erro && o) *erro = QStringLiteral("célula inexistente: ") + nome;
            return false;
        }
        // The cell is written directly rather than through executar, then closed as one change for
        // the history.
        g->setCell(c, r, texto);
        concluirAlteracao(nomeDaAlteracao(g, c, r));
        return true;
    }
    QObject* o = achar(nome, erro);
    if (!o) return false;
    if (auto* e = qobject_cast<QLineEdit*>(o)) {
        executar([e, texto] { e->setText(texto); });
    } else if (auto* cb = qobject_cast<QComboBox*>(o)) {
        int i = cb->findText(texto, Qt::MatchExactly);
        if (i < 0) {
            if (erro) *erro = QStringLiteral("item inexistente em %1: %2").arg(nome, texto);
            return false;
        }
        // setCurrentIndex does not emit activated, which Qt keeps for user choices. It is emitted
        // here so the handlers on a user's choice run, and the change hook ends its edit on that
        // signal.
        executar([cb, i] {
            cb->setCurrentIndex(i);
            emit cb->activated(i);
        });
    } else if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->isCheckable()) {
        if (texto != QLatin1String("Ch") && texto != QLatin1String("N ch")) {
            if (erro) *erro = QStringLiteral("use Ch ou N ch: ") + nomeTexto;
            return false;
        }
        executar([b, texto] { b->setChecked(texto == QLatin1String("Ch")); });
    } else {
        if (erro) *erro = QStringLiteral("não é possível escrever em ") + nome;
        return false;
    }
    // A script's --set is a user's finished edit: one change for Desfazer.
    concluirAlteracao(nomeDaAlteracao(qobject_cast<QWidget*>(o)));
    return true;
}

// One key typed as a user would: press, then release (the key-up rules run on the release).
static void teclar(QWidget* alvo, QChar c) {
    // The key code is the upper-case character's code point, which equals Qt's key code for
    // letters and digits ('a' gives Qt::Key_A).
    const int tecla = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(alvo, &press);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(alvo, &solta);
}

// Unlike --set, this types character by character, so the key rules on the edit (such as the
// numeric fields' comma handling) act as they would for a user.
bool aplicarType(const QString& nomeTexto, QString* erro) {
    const int igual = nomeTexto.indexOf(QLatin1Char('='));
    if (igual <= 0) {
        if (erro) *erro = QStringLiteral("--type espera NOME=TEXTO: ") + nomeTexto;
        return false;
    }
    const QString nome = nomeTexto.left(igual);
    const QString texto = nomeTexto.mid(igual + 1);
    static const QRegularExpression celula(QStringLiteral("^(.+)\\[(\\d+),(\\d+)\\]$"));
    const auto m = celula.match(nome);
    if (m.hasMatch()) {
        // A cell: selected, its editor opened (its text selected, so typing replaces it),
        // the keys typed, then Enter ends the edit.
        QObject* o = achar(m.captured(1), erro);
        auto* g = qobject_cast<StringGrid*>(o);
        const int c = m.captured(2).toInt(), r = m.captured(3).toInt();
        // A grid with no edit triggers cannot be edited by a user, so typing into it is refused.
        if (!g || c >= g->colunas() || r >= g->linhas() ||
            g->editTriggers() == QAbstractItemView::NoEditTriggers) {
            if (erro && o) *erro = QStringLiteral("célula que não se edita: ") + nome;
            return false;
        }
        // setCurrentCell takes the row first, unlike the [column,row] names.
        g->setCurrentCell(r, c);
        const QModelIndex idx = g->model()->index(r, c);
        static_cast<QAbstractItemView*>(g)->edit(idx);  // the public overload
        // The editor is looked up as the index widget; if the delegate opened something other than
        // a line edit, the cell is refused.
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(idx));
        if (!editor) {
            if (erro) *erro = QStringLiteral("célula que não se edita: ") + nome;
            return false;
        }
        executar([&] {
            for (QChar ch : texto) teclar(editor, ch);
            // What Enter does, without waiting for the event loop that Enter queues it on.
            QAbstractItemDelegate* d = g->itemDelegate();
            emit d->commitData(editor);
            emit d->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        });
        // The change is closed after executar returns, so the handlers reacting to the commit have
        // already run.
        concluirAlteracao(nomeDaAlteracao(g, c, r));
        return true;
    }
    QObject* o = achar(nome, erro);
    if (!o) return false;
    auto* e = qobject_cast<QLineEdit*>(o);
    if (!e) {
        if (erro) *erro = QStringLiteral("--type só escreve em campos de texto e células: ") + nome;
        return false;
    }
    executar([&] {
        for (QChar ch : texto) teclar(e, ch);
    });
    concluirAlteracao(nomeDaAlteracao(e));  // as leaving the edit would
    return true;
}

bool aplicarClick(const QString& nome, QString* erro) {
    // A single index picks a row: NAME[3] is row 3.
    static const QRegularExpression linha(QStringLiteral("^(.+)\\[(\\d+)\\]$"));
    auto m = linha.match(nome);
    if (m.hasMatch()) {
        QObject* o = achar(m.captured(1), erro);
        const int i = m.captured(2).toInt();
        if (auto* g = qobject_cast<StringGrid*>(o)) {
            // A row of a grid whose rows are picked (the designer's results).
            const bool pode = i < g->linhas() && (!g->podeSelecionar || g->podeSelecionar(0, i));
            if (!pode) {
                if (erro) *erro = QStringLiteral("linha inexistente: ") + nome;
                return false;
            }
            g->selectRow(i);
            return true;
        }
        auto* lb = qobject_cast<QListWidget*>(o);
        if (!lb || i >= lb->count()) {
            if (erro && o) *erro = QStringLiteral("linha inexistente: ") + nome;
            return false;
        }
        lb->setCurrentRow(i);
        // setCurrentRow does not emit itemClicked, so it is emitted here for the list's click
        // handlers.
        emit lb->itemClicked(lb->item(i));
        return true;
    }
    QObject* o = achar(nome, erro);
    if (!o) return false;
    // Menu actions are tried before buttons; either one runs its handler through trigger or click.
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->trigger();
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->click();
    } else {
        if (erro) *erro = QStringLiteral("não é um botão: ") + nome;
        return false;
    }
    return true;
}

// The window as a first start places it on this screen, one picture per tab and per dialog,
// and "tela.png": the whole screen with the window on it, to see that it fits.
static void capturar(const QString& dir) {
    QDir().mkpath(dir);
    auto* principal = app().principal;
    auto* abas = principal->findChild<QTabWidget*>(QStringLiteral("PGC_Abas"));
    principal->posicionarInicial();
    principal->show();
    QCoreApplication::processEvents();
    // Each tab is shown in turn, and processEvents lets it lay out and paint before the grab. Each
    // picture is named after the tab's page, and the tab shown before is restored afterwards.
    int atual = abas->currentIndex();
    for (int i = 0; i < abas->count(); ++i) {
        abas->setCurrentIndex(i);
        QCoreApplication::processEvents();
        principal->grab().save(dir + QLatin1Char('/') + abas->widget(i)->objectName() +
                               QStringLiteral(".png"));
    }
    abas->setCurrentIndex(atual);
    QCoreApplication::processEvents();
    if (QScreen* s = principal->screen()) {
        // In the screen's own pixels (a scaled screen is bigger than its logical size).
        const qreal dpr = s->devicePixelRatio();
        // The pixmap is sized in device pixels: a 1920×1080 logical screen at ratio 1.5 gives
        // 2880×1620.
        QPixmap tela(s->geometry().size() * dpr);
        tela.setDevicePixelRatio(dpr);
        tela.fill(QColor(0x30, 0x30, 0x30));
        QPainter p(&tela);
        // All rectangles are shifted so that the screen's top-left is the origin. The available
        // area (the screen without its reserved bars) is drawn lighter, the window's frame dark,
        // and the window's own picture goes on top.
        p.fillRect(s->availableGeometry().translated(-s->geometry().topLeft()), QColor(0x5a, 0x7a, 0x9a));
        const QRect moldura = principal->frameGeometry().translated(-s->geometry().topLeft());
        p.fillRect(moldura, QColor(0x20, 0x20, 0x20));
        p.drawPixmap(principal->geometry().translated(-s->geometry().topLeft()), principal->grab());
        p.end();
        tela.save(dir + QStringLiteral("/tela.png"));
    }
    if (app().graficoMLN) app().graficoMLN->materializar();
    for (QWidget* j : app().janelasExibidas()) {
        if (!j || j == static_cast<QWidget*>(principal)) continue;
        // adjustSize brings each dialog to its size hint before it is grabbed.
        j->adjustSize();
        j->grab().save(dir + QLatin1Char('/') + j->objectName() + QStringLiteral(".png"));
    }
}

// "NAME[c,r].cor<TAB>#rrggbb" for every grid cell whose background is not the default (the
// colours say what the numbers mean: red beyond a limit, green OK, amber out of date).
static QStringList linhasCores() {
    QStringList out;
    for (QWidget* j : app().janelasExibidas()) {
        if (!j) continue;
        const QString prefixo =
            j == static_cast<QWidget*>(app().principal) ? QString() : j->objectName() + QLatin1Char('.');
        for (StringGrid* g : j->findChildren<StringGrid*>()) {
            if (g->objectName().isEmpty()) continue;
            for (int r = 0; r < g->linhas(); ++r)
                for (int c = 0; c < g->colunas(); ++c) {
                    const EstiloCelula e = g->estiloDe(c, r);
                    // An invalid colour means the default background, and such cells give no line;
                    // name() gives the colour as #rrggbb.
                    if (e.fundo.isValid())
                        out << QStringLiteral("%1%2[%3,%4].cor\t%5")
                                   .arg(prefixo, g->objectName())
                                   .arg(c)
                                   .arg(r)
                                   .arg(e.fundo.name());
                }
        }
    }
    return out;
}

// Returns 0 on success and 2 on any bad option, unreadable project or failed action. Options may
// come in any order; the first argument that is not an option is the project, and a second one is
// an error.
int executarDump(const QStringList& args, QTextStream& saida, QTextStream& erros) {
    QString projeto, screenshot;
    QList<QPair<QString, QString>> acoes;
    bool cores = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--cores")) {
            cores = true;
        } else if (a == QLatin1String("--set") || a == QLatin1String("--click") ||
                   a == QLatin1String("--type") || a == QLatin1String("--screenshot")) {
            if (i + 1 >= args.size()) {
                erros << "vantora: " << a << " precisa de um argumento\n";
                return 2;
            }
            // A later --screenshot replaces an earlier one, while the actions are kept in
            // command-line order.
            if (a == QLatin1String("--screenshot"))
                screenshot = args[++i];
            else
                acoes << qMakePair(a, args[++i]);
        } else if (a.startsWith(QLatin1String("--"))) {
            erros << "vantora: opção desconhecida " << a << "\n";
            return 2;
        } else if (projeto.isEmpty()) {
            projeto = a;
        } else {
            erros << "vantora: argumento inesperado " << a << "\n";
            return 2;
        }
    }
    // The windows and their first activation come before the project, so that opening it works on
    // built windows.
    criarJanelas(true);
    app().principal->primeiraAtivacao();
    if (!projeto.isEmpty()) {
        QFileInfo fi(projeto);
        if (!fi.isFile() || !fi.isReadable()) {
            erros << "vantora: não foi possível ler " << projeto << "\n";
            return 2;
        }
        // A refused project: its message and the untouched windows are still printed, for the
        // reader, but the run fails (a script must not take an empty project for the file) and
        // no action is applied to what is not the project.
        if (!abrirDocumento(projeto)) {
            auto* gravadas = static_cast<MensagensGravadas*>(app().mensagens);
            for (const QString& l : gravadas->linhas) saida << l << '\n';
            for (const QString& l : linhasControles()) saida << l << '\n';
            saida.flush();
            return 2;
        }
    }
    // The first failing action ends the run with 2, and nothing is printed to the standard output.
    for (const auto& [tipo, valor] : acoes) {
        QString erro;
        bool ok = tipo == QLatin1String("--set")    ? aplicarSet(valor, &erro)
                  : tipo == QLatin1String("--type") ? aplicarType(valor, &erro)
                                                    : aplicarClick(valor, &erro);
        if (!ok) {
            erros << "vantora: " << erro << "\n";
            return 2;
        }
    }
    // The summary is refreshed after the actions, so the screenshots and the lines show their
    // results.
    atualizarResumo();
    if (!screenshot.isEmpty()) capturar(screenshot);
    auto* gravadas = static_cast<MensagensGravadas*>(app().mensagens);
    for (const QString& l : gravadas->linhas) saida << l << '\n';
    for (const QString& l : linhasControles()) saida << l << '\n';
    // Colour lines come after every control line, and only with --cores.
    if (cores)
        for (const QString& l : linhasCores()) saida << l << '\n';
    saida.flush();
    return 0;
}

}  // namespace vantora::ui
