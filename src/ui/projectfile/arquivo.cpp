// Saving and opening project files. Saving collects every value into a tArquivoProjeto and
// writes it through a temporary file in the target's folder; opening checks the whole file
// before anything is applied, then replays it in file order with every click it performs.
#include "projectfile/arquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTabWidget>
#include <string_view>

#include "app/app.h"
#include "app/controles.h"
#include "app/dump.h"
#include "app/erros_sistema.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "app/stringgrid.h"
#include "cadeia/abertura.h"
#include "projectfile/menu_arquivo.h"
#include "projectfile/projeto.h"
#include "reinforcement/armadura.h"

namespace vantora::ui {

namespace {

// "SGR_Dimensao[1,2]" -> grid, column 1, row 2.
struct Celula {
    StringGrid* grade;
    int c, r;
};

Celula celula(const char* nome) {
    static const QRegularExpression re(QStringLiteral("^(.+)\\[(\\d+),(\\d+)\\]$"));
    const auto m = re.match(QString::fromUtf8(nome));
    if (!m.hasMatch()) throw std::logic_error(std::string("célula mal escrita: ") + nome);
    return {grid(m.captured(1)), m.captured(2).toInt(), m.captured(3).toInt()};
}

QString qu(const char* s) {
    return QString::fromUtf8(s);
}

// Every value the file stores, taken from its control at this moment.
tArquivoProjeto coletarProjeto() {
    tArquivoProjeto p;
    for (const tLinhaFixa& f : LinhasFixas()) {
        std::string& v = p.valor(f.linha);
        switch (f.tipo) {
            case TipoLinha::Marca:
                v = TextoMarca(check(qu(f.controle))->isChecked());
                break;
            case TipoLinha::Texto:
                v = edit(qu(f.controle))->text().toStdString();
                break;
            case TipoLinha::TextoCombo:
                v = combo(qu(f.controle))->currentText().toStdString();
                break;
            case TipoLinha::Celula: {
                const Celula c = celula(f.controle);
                v = c.grade->cell(c.c, c.r).toStdString();
                break;
            }
            case TipoLinha::Escolha:
                v = radio(qu(f.controle))->isChecked() ? f.textoEscolha : f.outroTexto;
                break;
            default:
                break;  // titles and counts come from the table and the lists
        }
    }
    p.tipoSecao = app().modelo.tipoSecao;
    const tCamadas& cs = camadas();
    QListWidget* lbx = lista(QStringLiteral("LBX_Linha"));
    for (std::size_t i = 0; i < cs.size(); ++i) {
        QListWidgetItem* item = lbx->item(static_cast<int>(i));
        p.camadas.push_back({item ? item->text().toStdString() : std::string(), cs[i]});
    }
    p.fissuras = app().st.Fissuras;
    return p;
}

// While a project is being opened, keeps the first error box back until the whole file is
// loaded: a failed step does not stop the loading, the later steps are skipped, and the user
// then sees the error with every input of the file on screen (as the core's open does).
class Vigia : public Mensagens {
   public:
    Vigia() : anterior_(app().mensagens) { app().mensagens = this; }
    ~Vigia() override { app().mensagens = anterior_; }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;
    void mensagem(const QString& t) override { anterior_->mensagem(t); }
    void erro(const QString& t) override {
        if (!houveErro) primeiro_ = t;
        houveErro = true;
    }
    void mostrar() {
        if (houveErro) anterior_->erro(primeiro_);
    }
    bool houveErro = false;
    const uint64_t inicio = app().modelo.execucoes;  // runs before the open

    // A step of this open failed or stopped with a message: the later steps are not run.
    bool interrompido() const { return houveErro || PassoInterrompidoDesde(app().modelo, inicio); }

   private:
    Mensagens* anterior_;
    QString primeiro_;
};

// Runs one part of the open inside the handler wrapper.
template <class F>
void passo(Vigia&, F&& f) {
    executar(std::forward<F>(f));
}

void clicar(Vigia& vigia, const char* botao) {
    if (vigia.interrompido() && EhCalculo(botao)) return;
    passo(vigia, [botao] { button(qu(botao))->click(); });
}

// A tick set as a user's click would set it, so the box's own handlers run.
void marcar(QCheckBox* cb, bool marcado) {
    if (cb->isChecked() == marcado) return;
    if (cb->isEnabled())
        cb->click();
    else
        cb->setChecked(marcado);
}

void escolher(QRadioButton* rb) {
    if (rb->isChecked()) return;
    if (rb->isEnabled())
        rb->click();
    else
        rb->setChecked(true);
}

void aplicarLinha(const tLinhaFixa& f, const std::string& valor) {
    const QString texto = QString::fromStdString(valor);
    switch (f.tipo) {
        case TipoLinha::Marca:
            marcar(check(qu(f.controle)), LerMarca(valor));
            break;
        case TipoLinha::Texto:
            edit(qu(f.controle))->setText(texto);
            break;
        case TipoLinha::TextoCombo: {
            QComboBox* cb = combo(qu(f.controle));
            cb->setCurrentIndex(cb->findText(texto, Qt::MatchExactly));  // -1: no selection
            break;
        }
        case TipoLinha::Celula: {
            const Celula c = celula(f.controle);
            c.grade->setCell(c.c, c.r, texto);
            break;
        }
        case TipoLinha::Escolha:
            escolher(radio(qu(valor == f.textoEscolha ? f.controle : f.outroControle)));
            break;
        default:
            break;
    }
}

void aplicarFixas(Vigia& vigia, const tArquivoProjeto& p, int de, int ate) {
    for (int b = de; b <= ate; ++b) {
        const tLinhaFixa& f = LinhaFixa(b);
        if (f.tipo == TipoLinha::CodigoSecao) {
            if (const char* botao = BotaoSecao(p.tipoSecao)) clicar(vigia, botao);
            continue;
        }
        passo(vigia, [&] { aplicarLinha(f, p.valor(b)); });
        for (const char* botao : f.cliques) clicar(vigia, botao);
        if (f.esvaziaCamadas) passo(vigia, [] { liberarCamadas(); });
    }
}

void aplicarProjeto(const tArquivoProjeto& p) {
    Vigia vigia;
    aplicarFixas(vigia, p, 1, kLinhaContagemCamadas);
    passo(vigia, [&] {
        int32_t ativas = 0, passivas = 0;
        for (const tCamadaArquivo& c : p.camadas) {
            adicionarCamada(c.dados, QString::fromStdString(c.legenda));
            if (c.dados.tipo == 1) ++ativas;
            if (c.dados.tipo == 2) ++passivas;
        }
        // As after a renumbering: the next caption of each kind follows the last.
        app().st.ContLinhaAp = ativas + 1;
        app().st.ContLinhaAs = passivas + 1;
    });
    clicar(vigia, kCliqueAposCamadas);
    aplicarFixas(vigia, p, kLinhaContagemCamadas + 1, kLinhasFixas);
    // The crack list is not recomputed, so corrections made by hand survive.
    app().st.Fissuras = p.fissuras;
    if (!vigia.interrompido())
        passo(vigia, [] { rodar(Passo::Fissuracao, &ListarFissurasDoArquivo); });  // kCliqueAposFissuras
    auto* abas = controle<QTabWidget>(QStringLiteral("PGC_Abas"));
    abas->setCurrentWidget(widget(QStringLiteral("TBS_GeCaFi")));
    vigia.mostrar();
}

QString nomeCurto(const QString& caminho) {
    return QFileInfo(caminho).fileName();
}

}  // namespace

bool salvarProjeto(const QString& caminho) {
    std::string texto;
    try {
        texto = EscreverArquivoProjeto(coletarProjeto());
    } catch (const ErroEscritaProjeto& e) {
        app().mensagens->erro(QStringLiteral("Não foi possível salvar o projeto: ") +
                              QString::fromUtf8(e.what()));
        return false;
    }
    // QSaveFile writes a temporary file in the same folder and renames it over the target
    // only on commit: a failed save leaves the old file as it was.
    QSaveFile arquivo(caminho);
    const auto falhou = [&](const QString& motivo) {
        arquivo.cancelWriting();
        app().mensagens->erro(QStringLiteral("Não foi possível salvar o projeto em \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(caminho), motivo));
        return false;
    };
    // Unbuffered, with every write counted: Qt 6.4 commits a buffered QSaveFile whose final
    // flush was short (disk full, file-size limit), which would leave a truncated project.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return falhou(MotivoErroArquivo(arquivo));
    const char* p = texto.data();
    qint64 resta = static_cast<qint64>(texto.size());
    while (resta > 0) {
        const qint64 n = arquivo.write(p, resta);
        if (n <= 0) return falhou(MotivoErroArquivo(arquivo));
        p += n;
        resta -= n;
    }
    if (!arquivo.commit()) {
        app().mensagens->erro(QStringLiteral("Não foi possível salvar o projeto em \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(caminho), MotivoErroArquivo(arquivo)));
        return false;
    }
    return true;
}

bool abrirProjeto(const QString& caminho) {
    const auto recusar = [&](QString motivo) {
        if (!motivo.endsWith(QLatin1Char('.'))) motivo += QLatin1Char('.');
        app().mensagens->erro(QStringLiteral("Não foi possível abrir o projeto \"%1\": %2 Nada foi alterado.")
                                  .arg(nomeCurto(caminho), motivo));
        return false;
    };
    QFileInfo info(caminho);
    if (info.isDir()) return recusar(QStringLiteral("é uma pasta, não um arquivo."));
    // A device or a pipe could block or never end: only regular files are read.
    if (info.exists() && !info.isFile()) return recusar(QStringLiteral("não é um arquivo comum."));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return recusar(MotivoErroArquivo(arquivo));
    // Refuse a huge file before reading it; read at most one byte past the limit, so a
    // device or a file that grows cannot make us read without end.
    if (arquivo.size() > static_cast<qint64>(kTamanhoMaximoArquivo))
        return recusar(QStringLiteral("o arquivo é grande demais para um projeto (%1 bytes; o máximo é %2).")
                           .arg(arquivo.size())
                           .arg(kTamanhoMaximoArquivo));
    const QByteArray dados = arquivo.read(static_cast<qint64>(kTamanhoMaximoArquivo) + 1);
    if (arquivo.error() != QFileDevice::NoError) return recusar(MotivoErroArquivo(arquivo));
    arquivo.close();
    const tLeituraProjeto r =
        LerArquivoProjeto(std::string_view(dados.constData(), static_cast<std::size_t>(dados.size())));
    if (!r.ok)
        return recusar(QStringLiteral("o arquivo não é um projeto válido. ") +
                       QString::fromStdString(r.erro.Mensagem()));
    // The file is whole: it loads into a new project, so nothing of the previous one stays.
    recriarJanelas();
    aplicarProjeto(r.projeto);
    return true;
}

// The menu items: the first save asks a name, later ones write the current file; opening
// asks first when the project is modified (projectfile/menu_arquivo.cpp).
void MMI_SalvarClick() {
    salvarDocumento();
}

void MMI_AbrirClick() {
    if (!podeDescartarAlteracoes()) return;
    const QString caminho = escolherArquivo(false);
    if (caminho.isEmpty()) return;  // cancelled
    abrirDocumento(caminho);
}

}  // namespace vantora::ui
