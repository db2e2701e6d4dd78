#include "projetar/dialogo_projetar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "app/app.h"
#include "app/controles.h"
#include "app/desfazer.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "app/regras.h"
#include "app/resumo.h"
#include "app/stringgrid.h"
#include "projetar/aplicar.h"
#include "projetar/busca.h"
#include "reinforcement/catalogo.h"

namespace vantora::ui {

namespace {

QLineEdit* novoEdit(QWidget* pai, const char* nome, const char* dica) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(80);
    e->setToolTip(QString::fromUtf8(dica));
    regraB(e);
    return e;
}

QPushButton* novoBotao(QWidget* pai, const char* nome, const char* texto) {
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QLabel* rotulo(QWidget* pai, const char* texto) {
    return new QLabel(QString::fromUtf8(texto), pai);
}

// The captions the messages name the fields by.
const char* const kCobrimento = "Cobrimento (cm)";
const char* const kCobrimentoLateral = "Cobrimento lateral (cm)";
const char* const kEspacamento = "Espaçamento (cm)";
const char* const kMaxSuperiores = "Máximo de cordoalhas superiores";
const char* const kFracao = "Cordoalhas isoladas, máximo (%)";
const char* const kFckjMinimo = "fck,j mínimo (MPa)";

const char* const kColunas[] = {
    "Ap (cm²)",  "Cordoalhas", "Fileiras", "Isolamento (S1..S4)", "fck,j (MPa)", "Verificação governante",
    "Utilização"};
const int kLarguras[] = {70, 80, 140, 200, 80, 300, 80};
constexpr int kNumColunas = 7;

}  // namespace

FRM_Projetar::FRM_Projetar(QWidget* parent) : Dialogo(QStringLiteral("FRM_Projetar"), parent) {
    setWindowTitle(QStringLiteral("Projetar armadura"));
    busca_ = new BuscaProjeto(this);
    auto* lay = new QVBoxLayout(this);

    auto* opcoes = new QHBoxLayout;
    auto* cordoalhas = new QGroupBox(QStringLiteral("Cordoalhas"), this);
    cordoalhas->setObjectName(QStringLiteral("GBX_Cordoalhas"));
    auto* g1 = new QGridLayout(cordoalhas);
    aco_ = new QComboBox(cordoalhas);
    aco_->setObjectName(QStringLiteral("CBB_Aco"));
    diametro_ = new QComboBox(cordoalhas);
    diametro_->setObjectName(QStringLiteral("CBB_Diametro"));
    cobrimento_ = novoEdit(cordoalhas, "EDB_Cobrimento",
                           "Cobrimento nominal da face inferior (e da superior) à superfície das cordoalhas, "
                           "ou à do estribo quando estribos as envolvem");
    cobrimentoLateral_ =
        novoEdit(cordoalhas, "EDB_CobrimentoLateral",
                 "Cobrimento nominal das faces laterais à superfície da cordoalha mais externa, "
                 "ou à do estribo quando estribos a envolvem");
    estribos_ = new QCheckBox(QStringLiteral("Estribos envolvem as cordoalhas"), cordoalhas);
    estribos_->setObjectName(QStringLiteral("CBX_EstribosEnvolvem"));
    cobrimentoPadrao_ = new QLabel(cordoalhas);
    cobrimentoPadrao_->setObjectName(QStringLiteral("LBL_CobrimentoPadrao"));
    cobrimentoPadrao_->setWordWrap(true);
    cobrimentoPadrao_->setToolTip(QStringLiteral(
        "NBR 6118:2014 Tabela 7.2 (viga de concreto protendido: 30, 35, 45 e 55 mm nas classes I "
        "a IV), menos Δc = 5 mm: controle rigoroso de execução (NBR 6118 item 7.4.7.4), que a "
        "NBR 9062 admite para elementos pré-moldados em fábrica"));
    espacamento_ =
        novoEdit(cordoalhas, "EDB_Espacamento", "Entre centros de cordoalhas, na fileira e entre fileiras");
    g1->addWidget(rotulo(cordoalhas, "Aço CP:"), 0, 0);
    g1->addWidget(aco_, 0, 1);
    g1->addWidget(rotulo(cordoalhas, "Diâmetro (mm):"), 1, 0);
    g1->addWidget(diametro_, 1, 1);
    g1->addWidget(rotulo(cordoalhas, "Cobrimento (cm):"), 2, 0);
    g1->addWidget(cobrimento_, 2, 1);
    g1->addWidget(rotulo(cordoalhas, "Cobrimento lateral (cm):"), 3, 0);
    g1->addWidget(cobrimentoLateral_, 3, 1);
    g1->addWidget(cobrimentoPadrao_, 4, 0, 1, 2);
    g1->addWidget(estribos_, 5, 0, 1, 2);
    g1->addWidget(rotulo(cordoalhas, "Espaçamento (cm):"), 6, 0);
    g1->addWidget(espacamento_, 6, 1);
    g1->setRowStretch(7, 1);
    opcoes->addWidget(cordoalhas);

    auto* espaco = new QGroupBox(QStringLiteral("Espaço de busca"), this);
    espaco->setObjectName(QStringLiteral("GBX_Busca"));
    auto* g2 = new QGridLayout(espaco);
    superiores_ = new QCheckBox(QStringLiteral("Cordoalhas superiores"), espaco);
    superiores_->setObjectName(QStringLiteral("CBX_CabosSuperiores"));
    superiores_->setToolTip(
        QStringLiteral("Tenta também de 2 até o máximo de cordoalhas numa fileira superior"));
    maxSuperiores_ = novoEdit(espaco, "EDB_MaxSuperiores", "Número máximo de cordoalhas superiores");
    fracao_ = novoEdit(espaco, "EDB_FracaoIsolada", "Parcela das cordoalhas inferiores que pode ser isolada");
    otimizarFckj_ = new QCheckBox(QStringLiteral("Otimizar fck,j"), espaco);
    otimizarFckj_->setObjectName(QStringLiteral("CBX_OtimizarFckj"));
    otimizarFckj_->setToolTip(QStringLiteral("Busca a menor resistência na liberação, de 1 em 1 MPa"));
    fckjMinimo_ = novoEdit(espaco, "EDB_FckjMinimo", "Primeira resistência na liberação tentada");
    g2->addWidget(superiores_, 0, 0, 1, 2);
    g2->addWidget(rotulo(espaco, "Máximo de cordoalhas superiores:"), 1, 0);
    g2->addWidget(maxSuperiores_, 1, 1);
    g2->addWidget(rotulo(espaco, "Cordoalhas isoladas, máximo (%):"), 2, 0);
    g2->addWidget(fracao_, 2, 1);
    g2->addWidget(otimizarFckj_, 3, 0, 1, 2);
    g2->addWidget(rotulo(espaco, "fck,j mínimo (MPa):"), 4, 0);
    g2->addWidget(fckjMinimo_, 4, 1);
    g2->setRowStretch(5, 1);
    opcoes->addWidget(espaco);
    opcoes->addStretch(1);
    lay->addLayout(opcoes);

    auto* execucao = new QHBoxLayout;
    projetar_ = novoBotao(this, "BTN_Projetar", "Projetar");
    projetar_->setDefault(true);
    cancelar_ = novoBotao(this, "BTN_Cancelar", "Cancelar");
    cancelar_->setToolTip(QStringLiteral("Interrompe a busca; o projeto não é alterado"));
    barra_ = new QProgressBar(this);
    barra_->setObjectName(QStringLiteral("PGB_Progresso"));
    barra_->setRange(0, 1000);
    barra_->setValue(0);
    execucao->addWidget(projetar_);
    execucao->addWidget(cancelar_);
    execucao->addWidget(barra_, 1);
    lay->addLayout(execucao);

    grade_ = new StringGrid(kNumColunas, kMaxResultados + 1, 0, 1, this);
    grade_->setObjectName(QStringLiteral("SGR_Projetos"));
    for (int c = 0; c < kNumColunas; ++c) {
        grade_->setCell(c, 0, QString::fromUtf8(kColunas[c]));
        grade_->setColumnWidth(c, kLarguras[c]);
    }
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->podeSelecionar = [this](int, int r) {
        return r >= 1 && r <= static_cast<int>(resultado_.projetos.size());
    };
    grade_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every design listed passes every check: its governing check's utilisation shows so.
    grade_->estilo = [this](int c, int r) {
        return c == kNumColunas - 1 && r >= 1 && r <= static_cast<int>(resultado_.projetos.size())
                   ? estiloVeredicto(QStringLiteral("OK"))
                   : EstiloCelula{};
    };
    grade_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int largura = 2 * grade_->frameWidth(), altura = 2 * grade_->frameWidth();
    for (int c = 0; c < kNumColunas; ++c) largura += grade_->columnWidth(c);
    for (int r = 0; r < grade_->linhas(); ++r) altura += grade_->rowHeight(r);
    grade_->setFixedSize(largura, altura);
    lay->addWidget(grade_);

    avaliados_ = new QLabel(this);
    avaliados_->setObjectName(QStringLiteral("LBL_Avaliados"));
    diagnostico_ = new QLabel(this);
    diagnostico_->setObjectName(QStringLiteral("LBL_Diagnostico"));
    diagnostico_->setWordWrap(true);
    diagnostico_->setMaximumWidth(largura);
    diagnostico_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lay->addSpacing(4);
    lay->addWidget(avaliados_);
    lay->addWidget(diagnostico_);

    auto* fim = new QHBoxLayout;
    aplicar_ = novoBotao(this, "BTN_Aplicar", "Aplicar");
    aplicar_->setToolTip(QStringLiteral("Escreve o arranjo selecionado no projeto e recalcula tudo"));
    fechar_ = novoBotao(this, "BTN_Fechar", "Fechar");
    fim->addStretch(1);
    fim->addWidget(aplicar_);
    fim->addWidget(fechar_);
    lay->addLayout(fim);

    conectar(projetar_, [this] { BTN_ProjetarClick(); });
    conectar(cancelar_, [this] { BTN_CancelarClick(); });
    aplicar_->setProperty(kPropriedadeNome, QStringLiteral("aplicação do projeto de armadura"));
    conectar(aplicar_, [this] { BTN_AplicarClick(); });
    conectar(fechar_, [this] { BTN_FecharClick(); });
    connect(aco_, &QComboBox::activated, this, [this] { mostrarDiametros(ss(diametro_->currentText())); });
    connect(superiores_, &QCheckBox::toggled, this, [this] { atualizarEstado(); });
    connect(otimizarFckj_, &QCheckBox::toggled, this, [this] { atualizarEstado(); });
    connect(grade_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { atualizarEstado(); });
    // A double click on a design applies it, as Aplicar does.
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r == linhaSelecionada()) aplicar_->click();
    });
    connect(busca_, &BuscaProjeto::progresso, barra_, &QProgressBar::setValue);
    connect(busca_, &BuscaProjeto::terminou, this, [this] { mostrarResultado(); });
    atualizarEstado();
}

FRM_Projetar::~FRM_Projetar() {
    // Stops and waits for a running search before the fields it reports to go away.
    delete busca_;
}

void FRM_Projetar::ativar() {
    // The class and stirrups as the main window's controls hold them now.
    carregarTela(app().modelo);
    if (!iniciado_) {
        mostrarOpcoes(OpcoesDoProjeto(app().modelo));
        iniciado_ = true;
    } else {
        atualizarPadroes();
    }
    limparResultado();
    atualizarEstado();
}

void FRM_Projetar::atualizarPadroes() {
    const tOpcoesProjeto o = OpcoesDoProjeto(app().modelo);
    const std::string classe = app().modelo.tela.Texto(Campo::CBB_CAA);
    if (classe != classe_) {
        const QString antigo = qs(FormatarGeral(CobrimentoNominal(classe_)));
        for (auto [campo, valor] :
             {std::pair{cobrimento_, o.cobrimento}, {cobrimentoLateral_, o.cobrimentoLateral}})
            if (campo->text() == antigo || campo->text().isEmpty()) campo->setText(qs(FormatarGeral(valor)));
        classe_ = classe;
    }
    // Without the project's stirrup diameter there is nothing to enclose the strands with.
    const bool tinha = diametroEstribo_ > 0;
    diametroEstribo_ = o.diametroEstribo;
    estribos_->setEnabled(diametroEstribo_ > 0);
    if (!(diametroEstribo_ > 0))
        estribos_->setChecked(false);
    else if (!tinha)
        estribos_->setChecked(true);
    estribos_->setText(diametroEstribo_ > 0
                           ? QStringLiteral("Estribos (Ø %1 mm) envolvem as cordoalhas")
                                 .arg(qs(FormatarGeral(10 * diametroEstribo_)))
                           : QStringLiteral("Estribos envolvem as cordoalhas (sem estribo escolhido)"));
    const Real padrao = CobrimentoNominal(classe);
    cobrimentoPadrao_->setText(padrao > 0 ? QStringLiteral("Padrão da classe de agressividade %1: %2 cm")
                                                .arg(qs(classe), qs(FormatarGeral(padrao)))
                                          : QStringLiteral("Escolha a classe de agressividade do projeto."));
}

void FRM_Projetar::mostrarOpcoes(const tOpcoesProjeto& o) {
    aco_->clear();
    for (const std::string& c : ClassesAco(1)) aco_->addItem(qs(c));
    aco_->setCurrentIndex(aco_->findText(qs(o.aco), Qt::MatchExactly));
    mostrarDiametros(o.diametro);
    cobrimento_->setText(qs(FormatarGeral(o.cobrimento)));
    cobrimentoLateral_->setText(qs(FormatarGeral(o.cobrimentoLateral)));
    classe_ = app().modelo.tela.Texto(Campo::CBB_CAA);
    diametroEstribo_ = 0;
    atualizarPadroes();
    estribos_->setChecked(o.diametroEstribo > 0);
    espacamento_->setText(qs(FormatarGeral(o.espacamento)));
    superiores_->setChecked(o.cabosSuperiores);
    maxSuperiores_->setText(QString::number(o.maxSuperiores));
    fracao_->setText(qs(FormatarGeral(100 * o.fracaoIsolada)));
    otimizarFckj_->setChecked(o.otimizarFckj);
    fckjMinimo_->setText(qs(FormatarGeral(o.fckjMinimo)));
    atualizarEstado();
}

// The diameters of the chosen class; the one asked for, else the same size, else the first.
void FRM_Projetar::mostrarDiametros(const std::string& preferido) {
    diametro_->clear();
    const std::vector<tItemDiametro>* itens = DiametrosAco(1, ss(aco_->currentText()));
    if (!itens) return;
    int igual = -1, mesmoTamanho = -1;
    for (std::size_t i = 0; i < itens->size(); ++i) {
        const std::string texto = (*itens)[i].texto;
        diametro_->addItem(qs(texto));
        if (texto == preferido) igual = static_cast<int>(i);
        if (mesmoTamanho < 0 && DiametroSemSufixo(texto) == DiametroSemSufixo(preferido))
            mesmoTamanho = static_cast<int>(i);
    }
    diametro_->setCurrentIndex(igual >= 0          ? igual
                               : mesmoTamanho >= 0 ? mesmoTamanho
                               : itens->empty()    ? -1
                                                   : 0);
}

bool FRM_Projetar::lerOpcoes(tOpcoesProjeto& o) {
    const auto recusar = [](QWidget* campo, const QString& texto) {
        mensagem(texto);
        campo->setFocus();
        return false;
    };
    const auto numero = [&](QLineEdit* e, const char* rotulo, Real& v) {
        try {
            v = LerNumero(ss(e->text()));
            return true;
        } catch (const ConversionError& x) {
            return recusar(e, QString::fromUtf8(rotulo) + QStringLiteral(": ") + QString::fromUtf8(x.what()));
        }
    };
    o = tOpcoesProjeto{};
    if (aco_->currentIndex() < 0)
        return recusar(aco_, QStringLiteral("Escolha a classe do aço das cordoalhas (Aço CP)."));
    if (diametro_->currentIndex() < 0)
        return recusar(diametro_, QStringLiteral("Escolha o diâmetro das cordoalhas (Diâmetro (mm))."));
    o.aco = ss(aco_->currentText());
    o.diametro = ss(diametro_->currentText());
    const std::string d = DiametroSemSufixo(o.diametro);
    const Real phi = EhNumero(d) ? ConverterNumero(d) / 10 : 0;  // cm
    // The strand's own cover (with the stirrup's diameter where one encloses it) at least its
    // diameter, NBR 6118 item 7.4.7.5; strands that do not overlap.
    o.diametroEstribo = estribos_->isChecked() ? diametroEstribo_ : 0;
    for (auto [campo, rotulo, valor] : {std::tuple{cobrimento_, kCobrimento, &o.cobrimento},
                                        {cobrimentoLateral_, kCobrimentoLateral, &o.cobrimentoLateral}}) {
        if (!numero(campo, rotulo, *valor)) return false;
        if (!(*valor > 0))
            return recusar(campo, QString::fromUtf8(rotulo) + QStringLiteral(" deve ser maior que zero."));
        if (*valor + o.diametroEstribo < phi - 1e-9L)
            return recusar(
                campo, QStringLiteral("%1 deve ser ao menos %2 cm: o diâmetro da cordoalha%3 (NBR "
                                      "6118 item 7.4.7.5).")
                           .arg(QString::fromUtf8(rotulo), qs(FormatarGeral(phi - o.diametroEstribo)),
                                o.diametroEstribo > 0 ? QStringLiteral(" menos o do estribo") : QString()));
    }
    if (!numero(espacamento_, kEspacamento, o.espacamento)) return false;
    if (!(o.espacamento > 0) || o.espacamento < phi)
        return recusar(espacamento_, QStringLiteral("%1 deve ser ao menos o diâmetro da cordoalha (%2 cm).")
                                         .arg(QString::fromUtf8(kEspacamento), qs(FormatarGeral(phi))));
    o.cabosSuperiores = superiores_->isChecked();
    if (o.cabosSuperiores) {
        try {
            o.maxSuperiores = LerInteiro(ss(maxSuperiores_->text()));
        } catch (const ConversionError& x) {
            return recusar(maxSuperiores_, QString::fromUtf8(kMaxSuperiores) + QStringLiteral(": ") +
                                               QString::fromUtf8(x.what()));
        }
        if (o.maxSuperiores < 2)
            return recusar(maxSuperiores_,
                           QString::fromUtf8(kMaxSuperiores) + QStringLiteral(" deve ser ao menos 2."));
    }
    Real pct = 0;
    if (!numero(fracao_, kFracao, pct)) return false;
    if (pct < 0 || pct > 100)
        return recusar(fracao_, QString::fromUtf8(kFracao) + QStringLiteral(" deve estar entre 0 e 100."));
    o.fracaoIsolada = pct / 100;
    o.otimizarFckj = otimizarFckj_->isChecked();
    if (o.otimizarFckj) {
        if (!numero(fckjMinimo_, kFckjMinimo, o.fckjMinimo)) return false;
        if (!(o.fckjMinimo > 0))
            return recusar(fckjMinimo_,
                           QString::fromUtf8(kFckjMinimo) + QStringLiteral(" deve ser maior que zero."));
    }
    o.maxResultados = kMaxResultados;
    return true;
}

void FRM_Projetar::BTN_ProjetarClick() {
    if (busca_->rodando()) return;
    tOpcoesProjeto o;
    if (!lerOpcoes(o)) return;
    // The search works on a copy of the project as the controls hold it now.
    tModelo& m = app().modelo;
    carregarTela(m);
    limparResultado();
    opcoesBusca_ = o;
    diagnostico_->setText(QStringLiteral("Buscando…"));
    busca_->iniciar(m, o);
    atualizarEstado();
    if (app().headless) busca_->esperar();
}

void FRM_Projetar::BTN_CancelarClick() {
    if (!busca_->rodando()) return;
    busca_->cancelar();
    diagnostico_->setText(QStringLiteral("Interrompendo…"));
}

void FRM_Projetar::BTN_AplicarClick() {
    const int r = linhaSelecionada();
    if (busca_->rodando() || r < 1) return;
    const tProjetoArmadura p = resultado_.projetos[static_cast<std::size_t>(r - 1)];
    aplicarProjetoNaJanela(opcoesBusca_, p);
    diagnostico_->setText(QStringLiteral("Arranjo %1 aplicado ao projeto.").arg(r));
    diagnostico_->setStyleSheet(QString());
}

void FRM_Projetar::pararBusca() {
    if (!busca_->rodando()) return;
    busca_->cancelar();
    busca_->esperar();
}

void FRM_Projetar::BTN_FecharClick() {
    pararBusca();
    fechar();
}

void FRM_Projetar::reject() {
    pararBusca();
    Dialogo::reject();
}

int FRM_Projetar::linhaSelecionada() const {
    const QModelIndexList l = grade_->selectionModel()->selectedRows();
    if (l.size() != 1) return -1;
    const int r = l.front().row();
    return r >= 1 && r <= static_cast<int>(resultado_.projetos.size()) ? r : -1;
}

void FRM_Projetar::limparResultado() {
    resultado_ = tResultadoProjeto{};
    grade_->clearSelection();
    for (int r = 1; r < grade_->linhas(); ++r)
        for (int c = 0; c < kNumColunas; ++c) grade_->setCell(c, r, QString());
    barra_->setValue(0);
    avaliados_->clear();
    diagnostico_->clear();
    diagnostico_->setStyleSheet(QString());
}

void FRM_Projetar::mostrarResultado() {
    resultado_ = busca_->resultado();
    tResultadoProjeto& r = resultado_;
    QString texto;
    if (!r.erro.empty()) {
        texto = qs(r.erro);
        r.projetos.clear();
    } else if (r.cancelado) {
        // A search stopped early has not seen every candidate: what it found is no ranking.
        texto = QStringLiteral("Busca interrompida: o projeto não foi alterado.");
        r.projetos.clear();
    } else if (r.projetos.empty()) {
        texto = r.diagnostico.empty() ? QStringLiteral("Nenhum arranjo atende.") : qs(r.diagnostico);
    }
    if (!r.cancelado && r.erro.empty()) barra_->setValue(barra_->maximum());
    avaliados_->setText(r.erro.empty() ? QStringLiteral("%1 arranjos calculados").arg(r.avaliados)
                                       : QString());
    diagnostico_->setText(texto);
    // Nothing to apply: the reason stands out, as the tabs' out-of-date banner does; a search
    // where no layout passes is a failed check, in the verdicts' red.
    const bool nenhumAtende = !r.cancelado && r.erro.empty() && r.projetos.empty();
    const EstiloCelula falha = estiloVeredicto(QStringLiteral("NÃO OK"));
    diagnostico_->setStyleSheet(
        texto.isEmpty() ? QString()
        : nenhumAtende  ? QStringLiteral("background:%1; color:%2; font-weight:bold; padding:4px;")
                             .arg(falha.fundo.name(), falha.texto.name())
                       : QStringLiteral("background:#FFE099; color:#5A4000; padding:4px;"));
    for (std::size_t i = 0; i < r.projetos.size() && static_cast<int>(i) < kMaxResultados; ++i) {
        const tProjetoArmadura& p = r.projetos[i];
        const int l = static_cast<int>(i) + 1;
        const QString colunas[kNumColunas] = {qs(Fmt2(p.ap)),
                                              QString::number(p.Total()),
                                              qs(DescreverFileiras(p)),
                                              qs(DescreverIsolamento(p)),
                                              qs(FormatarGeral(p.fckj)),
                                              qs(p.governante),
                                              qs(Formatar(100 * p.utilizacao, 0)) + QStringLiteral(" %")};
        for (int c = 0; c < kNumColunas; ++c) grade_->setCell(c, l, colunas[c]);
    }
    if (!r.projetos.empty()) grade_->selectRow(1);
    atualizarEstado();
}

void FRM_Projetar::atualizarEstado() {
    const bool rodando = busca_->rodando();
    for (QGroupBox* g : findChildren<QGroupBox*>()) g->setEnabled(!rodando);
    maxSuperiores_->setEnabled(superiores_->isChecked());
    fckjMinimo_->setEnabled(otimizarFckj_->isChecked());
    projetar_->setEnabled(!rodando);
    cancelar_->setEnabled(rodando);
    aplicar_->setEnabled(!rodando && linhaSelecionada() >= 1);
}

FRM_Projetar* dialogoProjetar() {
    return qobject_cast<FRM_Projetar*>(app().projetar.data());
}

void MNI_ProjetarArmaduraClick() {
    App& a = app();
    // A window of its own, as the other dialogs: no child of the main window, whose
    // controls are the project's.
    if (!a.projetar) a.projetar = new FRM_Projetar;
    dialogoProjetar()->abrirModal();
}

}  // namespace vantora::ui
