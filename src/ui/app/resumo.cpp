/*
 * Builds the Resumo tab (a step-state grid, a verdict grid and a conclusion label) and the
 * Calcular menu, and keeps them in step with the inputs. Every named input's change signal calls
 * agendarResumo, which coalesces any number of requests into one zero-delay timer that runs
 * atualizarResumo. atualizarResumo loads the controls into the shared model, lets EscreverResumo
 * write the summary texts and puts them back on the controls. It then greys out-of-date results,
 * marks fields typed over computed values and refreshes the diagrams. "Calcular tudo" clicks each
 * step's button in chain order, re-imposes the typed values after each step and stops at the first
 * step that does not complete.
 */
#include "app/resumo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <vector>

#include "app/aba_diagramas.h"
#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "app/stringgrid.h"
#include "cadeia/abertura.h"
#include "cadeia/resumo.h"
#include "projetar/dialogo_projetar.h"

namespace vantora::ui {

namespace {

// Several changes in one event set g_agendado repeatedly, but only the first queues a timer;
// atualizarResumo clears g_agendado, so if it runs directly before the timer fires, the queued
// call finds nothing to do.
bool g_agendado = false;  // an update is wanted
bool g_naFila = false;    // and one is queued (a direct update meanwhile leaves it nothing to do)

QColor corOk() {
    return QColor(0xC8, 0xF0, 0xC8);
}
QColor corFalha() {
    return QColor(0xD0, 0x20, 0x20);
}
QColor corAviso() {
    return QColor(0xFF, 0xE0, 0x99);
}
QColor corNaoCalculado() {
    return QColor(0xE0, 0xE0, 0xE0);
}

// Text that matches none of the known situations gets a default EstiloCelula, so the cell keeps
// the grid's normal look; a failure is strong red with white bold text so that it stands out.
EstiloCelula estiloSituacao(const QString& t) {
    EstiloCelula e;
    if (t == QLatin1String("OK") || t == QLatin1String("Atualizado")) {
        e.fundo = corOk();
    } else if (t == QStringLiteral("NÃO OK") || t == QLatin1String("Falhou")) {
        e.fundo = corFalha();
        e.texto = Qt::white;
        e.negrito = true;
    } else if (t == QLatin1String("Desatualizado")) {
        e.fundo = corAviso();
    } else if (t == QStringLiteral("Não calculado")) {
        e.fundo = corNaoCalculado();
    }
    return e;
}

// The header texts go in row 0, so `cabecalho` needs at least `colunas` entries; the grid is made
// read-only.
StringGrid* novaGrade(QWidget* pai, const char* nome, int colunas, int linhas, const QStringList& cabecalho) {
    auto* g = new StringGrid(colunas, linhas, 0, 1, pai);
    g->setObjectName(QString::fromLatin1(nome));
    for (int c = 0; c < colunas; ++c) g->setCell(c, 0, cabecalho[c]);
    g->setEditavel(false);
    return g;
}

// The text holds a non-ASCII dash, so it is read with fromUtf8 wherever it is used.
const char* const kAviso = "Resultados desatualizados — pressione F5 para recalcular";

// Where each step's results are shown: the tab and the controls greyed while out of date.
struct tResultadosPasso {
    Passo passo;
    const char* aba;
    std::vector<const char*> controles;
};

// Built once and kept. One tab can serve several steps (TBS_Resultados, TBS_Flecha), and each step
// greys only its own controls.
const std::vector<tResultadosPasso>& ResultadosPorPasso() {
    static const std::vector<tResultadosPasso> r = {
        {Passo::PreDimensionamento, "TBS_GeCaFi", {"MMO_RProtensao", "SGR_Geom1", "SGR_Geom2"}},
        {Passo::Dimensionamento, "TBS_Verificacao", {"SGR_Dimens"}},
        {Passo::Perdas, "TBS_PerdasP", {"SGR_PerInfIni", "SGR_PerInfDif", "SGR_PerSupIni", "SGR_PerSupDif"}},
        {Passo::Tensoes,
         "TBS_Resultados",
         {"SGR_TenVazio", "SGR_TenQmax1", "SGR_TenQmax2", "SGR_TenQmin1", "SGR_TenQmin2"}},
        {Passo::Fissuracao, "TBS_Resultados", {"MMO_Fissura"}},
        {Passo::Flecha, "TBS_Flecha", {"SGR_Flecha"}},
        {Passo::Transversal, "TBS_Flecha", {"SGR_Estribo"}},
        {Passo::Apoio,
         "TBS_Flecha",
         {"LBL_ForcaAncorada", "LBL_ForcaNecessaria", "LBL_Fendilhamento", "LBL_Isolamento"}},
        {Passo::Manuseio,
         "TBS_Manuseio",
         {"SGR_Icamento", "SGR_Armazenagem", "SGR_Transporte", "SGR_Contraflecha", "LBL_FSFissuracao",
          "LBL_FSRuptura"}},
    };
    return r;
}

// The banner of a tab page, created on first use above its scrolled content.
QLabel* aviso(const char* aba) {
    QWidget* pagina = widget(QString::fromLatin1(aba));
    const QString nome = QStringLiteral("AVS_") + QString::fromLatin1(aba);
    // Looking the banner up by "AVS_" plus the tab's name among the page's direct children makes
    // repeated calls reuse one label rather than stacking new ones.
    if (auto* l = pagina->findChild<QLabel*>(nome, Qt::FindDirectChildrenOnly)) return l;
    auto* l = new QLabel(QString::fromUtf8(kAviso), pagina);
    l->setObjectName(nome);
    l->setStyleSheet(QStringLiteral("background:#FFE099; color:#5A4000; padding:4px; font-weight:bold;"));
    l->setVisible(false);
    // The banner is put above the content only when the page's layout is a box layout; it starts
    // hidden.
    if (auto* lay = qobject_cast<QBoxLayout*>(pagina->layout())) lay->insertWidget(0, l);
    return l;
}

// A field holding the user's value over a computed one is shown apart, with the computed
// value in its tooltip.
void marcarDigitados(const tModelo& m) {
    for (const std::string& n : CamposCalculados()) {
        auto* e = app().principal->findChild<QLineEdit*>(qs(n));
        if (!e) continue;
        // The first pass saves the designer's tooltip in a property, so it can be restored once
        // the field stops holding a typed value.
        if (!e->property("dicaOriginal").isValid()) e->setProperty("dicaOriginal", e->toolTip());
        const bool digitado = m.Digitado(n);
        const QString estilo =
            digitado ? QStringLiteral("background:#DCEBFF; color:#0B3D91; font-style:italic;") : QString();
        // The style sheet is only reassigned when it differs, avoiding a re-style of every field
        // on each refresh.
        if (e->styleSheet() != estilo) e->setStyleSheet(estilo);
        e->setToolTip(digitado
                          ? QStringLiteral("Valor digitado. O cálculo dá %1.").arg(qs(m.calculados.at(n)))
                          : e->property("dicaOriginal").toString());
    }
}

// Out-of-date results are greyed and their tab says so.
void marcarDesatualizados(const tModelo& m) {
    std::map<std::string, bool> abas;
    for (const tResultadosPasso& r : ResultadosPorPasso()) {
        const bool velho = EstadoDoPasso(m, r.passo) == EstadoExibido::Desatualizado;
        // A tab's banner shows if any of its steps is out of date. For example, on TBS_Flecha,
        // with only Apoio out of date, the banner shows but only Apoio's four labels are greyed.
        abas[r.aba] = abas[r.aba] || velho;
        for (const char* c : r.controles) {
            // (A page not built yet is marked when it is built.)
            auto* w = qobject_cast<QWidget*>(objetoFeito(QString::fromLatin1(c)));
            if (!w) continue;
            const QString estilo = velho ? QStringLiteral("color: #9A9A9A;") : QString();
            if (w->styleSheet() != estilo) w->setStyleSheet(estilo);
        }
    }
    for (const auto& [aba, velho] : abas) aviso(aba.c_str())->setVisible(velho);
}

}  // namespace

EstiloCelula estiloVeredicto(const QString& situacao) {
    return estiloSituacao(situacao);
}

// Row 0 of each grid is its header, so a grid has one more row than it has entries; every step and
// every check starts as "Não calculado".
void construirAbaResumo(QWidget* aba) {
    auto* lay = new QVBoxLayout(aba);
    auto* titulo1 = new QLabel(QStringLiteral("Etapas do cálculo"), aba);
    QFont f = titulo1->font();
    f.setBold(true);
    titulo1->setFont(f);
    lay->addWidget(titulo1);
    StringGrid* etapas = novaGrade(aba, "SGR_Etapas", 2, kNumEtapasResumo + 1,
                                   {QStringLiteral("Etapa"), QStringLiteral("Situação")});
    for (int i = 0; i < kNumEtapasResumo; ++i) {
        etapas->setCell(0, i + 1, QString::fromUtf8(NomePasso(kEtapasResumo[i])));
        etapas->setCell(1, i + 1, QString::fromUtf8(TextoEstado(EstadoExibido::NaoCalculado)));
    }
    // The colour is chosen from the cell's text at paint time, so it follows whatever later
    // summary texts are written into column 1.
    etapas->estilo = [etapas](int c, int r) {
        return c == 1 && r > 0 ? estiloSituacao(etapas->cell(c, r)) : EstiloCelula{};
    };
    etapas->setColumnWidth(0, 200);
    etapas->setColumnWidth(1, 140);
    etapas->ajustarTamanho();
    lay->addWidget(etapas);

    auto* titulo2 = new QLabel(QStringLiteral("Verificações"), aba);
    titulo2->setFont(f);
    lay->addWidget(titulo2);
    StringGrid* resumo =
        novaGrade(aba, "SGR_Resumo", 5, kLinhasResumo + 1,
                  {QStringLiteral("Verificação"), QStringLiteral("Valor"), QStringLiteral("Limite"),
                   QStringLiteral("Utilização"), QStringLiteral("Situação")});
    // The names give the row order of the verdict grid, row i+1 for name i.
    const char* const nomes[kLinhasResumo] = {
        "Flexão (ELU)",     "Tensões em vazio",   "Tensões em serviço",  "Abertura de fissuras", "Flecha",
        "Biela comprimida", "Ancoragem no apoio", "Fendilhamento",       "Isolamento",           "Içamento",
        "Armazenagem",      "Transporte",         "Estabilidade lateral"};
    for (int i = 0; i < kLinhasResumo; ++i) {
        resumo->setCell(0, i + 1, QString::fromUtf8(nomes[i]));
        for (int c = 1; c < 4; ++c) resumo->setCell(c, i + 1, QStringLiteral("-"));
        resumo->setCell(4, i + 1, QString::fromUtf8(TextoEstado(EstadoExibido::NaoCalculado)));
    }
    resumo->estilo = [resumo](int c, int r) {
        return c == 4 && r > 0 ? estiloSituacao(resumo->cell(c, r)) : EstiloCelula{};
    };
    // Sized for the widest values the rows show ("-12 345 kN/m²"), not the start-up "-".
    const QString largos[3] = {QStringLiteral("-99 999 kN/m²"), QStringLiteral("-99 999 kN/m²"),
                               QStringLiteral("9 999 %")};
    // The grid is sized with the widest sample values temporarily in row 1, then those cells go
    // back to "-"; sizing on "-" alone would make the columns too narrow for real results.
    for (int c = 1; c < 4; ++c) resumo->setCell(c, 1, largos[c - 1]);
    resumo->ajustarTamanho();
    for (int c = 1; c < 4; ++c) resumo->setCell(c, 1, QStringLiteral("-"));
    lay->addWidget(resumo);

    // The conclusion starts as the one for a model with nothing computed.
    auto* conclusao = new QLabel(qs(Conclusao(Veredictos(tModelo{}))), aba);  // nothing computed yet
    conclusao->setObjectName(QStringLiteral("LBL_Conclusao"));
    conclusao->setWordWrap(true);
    conclusao->setFont(f);
    lay->addWidget(conclusao);
    lay->addStretch(1);
}

void atualizarResumo() {
    // Cleared first, so a timer already queued by agendarResumo finds nothing left to do.
    g_agendado = false;
    App& a = app();
    if (!a.principal) return;
    // What it shows on pages not built yet is shown when they are.
    if (a.principal->temPaginasPendentes()) a.principal->aoConstruir(&atualizarResumo);
    try {
        tModelo& m = a.modelo;
        // The controls are read into the model before EscreverResumo, so the summary reflects what
        // is on screen, including edits no step has seen yet.
        carregarTela(m);
        EscreverResumo(m);
        aplicarTela(m.tela);
        marcarDesatualizados(m);
        marcarDigitados(m);
        // The grids are repainted so that their estilo callbacks recolour the cells from the new
        // texts.
        for (const char* n : {"SGR_Etapas", "SGR_Resumo"})
            if (auto* g = qobject_cast<StringGrid*>(objetoFeito(QString::fromLatin1(n))))
                g->viewport()->update();
        atualizarDiagramas();
    } catch (const std::logic_error&) {
        // the window is being built or closed
    }
}

void agendarResumo() {
    g_agendado = true;
    if (g_naFila) return;
    g_naFila = true;
    // A zero-delay single shot runs after the current event has been handled, so a burst of
    // changes costs one update.
    QTimer::singleShot(0, [] {
        g_naFila = false;
        if (g_agendado) atualizarResumo();
    });
}

namespace {

// The window's button of each step, in the order of Passo: "Calcular tudo" presses them, so
// that each handler also brings its part of the view up to date.
constexpr const char* kBotoesDosPassos[kNumPassos] = {"BTN_PreDim",     "BTN_Dimensionar", "BTN_CalcPerdas",
                                                      "BTN_Verificar1", "BTN_CalcFlecha",  "BTN_Transversal",
                                                      "BTN_Fissuracao", "BTN_Apoio",       "BTN_Manuseio"};

const char* botaoDoPasso(Passo p) {
    // Indexing by the enum value means the button table must list the buttons in the same order as
    // the Passo enumerators.
    return kBotoesDosPassos[static_cast<std::size_t>(p)];
}

}  // namespace

void MNI_CalcularTudoClick() {
    carregarTela(app().modelo);
    // The typed values are taken once before any step runs, so later steps cannot overwrite the
    // user's values in this snapshot.
    const std::map<std::string, std::string> digitados = app().modelo.Digitados();
    for (const Passo passo : kCadeia) {
        // click() runs the step's handler synchronously, so its result state can be read right
        // after.
        button(QString::fromLatin1(botaoDoPasso(passo)))->click();
        // The typed values win over what the step recomputed, so the next step uses them.
        rodar([&digitados](tModelo& m) { m.RestaurarDigitados(digitados); });
        const SituacaoPasso s = app().modelo.estados[static_cast<std::size_t>(passo)].situacao;
        // A step that is not Completo ends the chain; its handler has already reported why.
        if (s != SituacaoPasso::Completo) break;  // its message or error box was shown
    }
    // The summary is refreshed once at the end, whether the chain finished or stopped early.
    atualizarResumo();
}

void construirMenuCalcular(QMainWindow* janela) {
    // Between the editing menus and the help menu, where a user looks for it.
    QMenuBar* barra = janela->menuBar();
    QAction* ajuda = nullptr;
    for (QAction* a : barra->actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("MNI_Sobre")) ajuda = a;
    auto* menu = new QMenu(QStringLiteral("&Calcular"), barra);
    barra->insertMenu(ajuda, menu);
    menu->setObjectName(QStringLiteral("MNI_Calcular"));
    QAction* tudo = menu->addAction(QStringLiteral("Calcular tudo"));
    tudo->setObjectName(QStringLiteral("MNI_CalcularTudo"));
    tudo->setShortcut(QKeySequence(Qt::Key_F5));
    conectar(tudo, &MNI_CalcularTudoClick);
    QAction* projetar = menu->addAction(QStringLiteral("Projetar armadura…"));
    projetar->setObjectName(QStringLiteral("MNI_ProjetarArmadura"));
    projetar->setToolTip(
        QStringLiteral("Busca o arranjo de cordoalhas de menor área que atende a todas as verificações"));
    conectar(projetar, &MNI_ProjetarArmaduraClick);

    // Every named input already in the main window is hooked here; pages built later are hooked by
    // a later seguirResumo call on each page.
    seguirResumo(janela);
}

void seguirResumo(QWidget* raiz) {
    // Every change of an input may make results out of date: the Resumo follows.
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        // Only named widgets are hooked, which leaves out the internal children of composite
        // controls.
        if (w->objectName().isEmpty()) continue;
        // Each connection uses its own widget as the context, so it is dropped when that widget is
        // destroyed.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            QObject::connect(e, &QLineEdit::textChanged, e, [] { agendarResumo(); });
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            QObject::connect(cb, &QComboBox::currentIndexChanged, cb, [] { agendarResumo(); });
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            QObject::connect(b, &QAbstractButton::toggled, b, [] { agendarResumo(); });
    }
}

}  // namespace vantora::ui
