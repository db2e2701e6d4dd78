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
#include <exception>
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
#include "projetar/aplicar.h"
#include "reinforcement/armadura.h"
#include "section/secao.h"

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

// The text a file line stores, taken from its control at this moment.
std::string textoDaLinha(const tLinhaFixa& f) {
    switch (f.tipo) {
        case TipoLinha::Marca:
            return TextoMarca(check(qu(f.controle))->isChecked());
        case TipoLinha::Texto:
            return edit(qu(f.controle))->text().toStdString();
        case TipoLinha::TextoCombo:
            return combo(qu(f.controle))->currentText().toStdString();
        case TipoLinha::Celula: {
            const Celula c = celula(f.controle);
            return c.grade->cell(c.c, c.r).toStdString();
        }
        case TipoLinha::Escolha:
            return radio(qu(f.controle))->isChecked() ? f.textoEscolha : f.outroTexto;
        default:
            return {};  // titles and counts come from the table and the lists
    }
}

// Every value the file stores, taken from its control at this moment.
tArquivoProjeto coletarProjeto() {
    tArquivoProjeto p;
    for (const tLinhaFixa& f : LinhasFixas()) p.valor(f.linha) = textoDaLinha(f);
    // Only what differs from the start-up texts, as the core writes it.
    for (const tLinhaFixa& f : LinhasAdicionais()) {
        std::string v = textoDaLinha(f);
        if (v != TextosIniciaisDosCampos().at(f.controle)) p.adicionais[f.controle] = std::move(v);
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

// The project is opened by the core into the windows' model, exactly as vantora-calc opens it,
// and the model is then shown once. A step that failed does not stop the loading: the user
// sees its messages in order and then the first error, with every input of the file on screen.
void aplicarProjeto(const tArquivoProjeto& p) {
    tModelo& m = app().modelo;
    carregarTela(m);
    const int32_t desenhos = m.st.DesenhosSecao;
    std::exception_ptr falha;
    try {
        AbrirNoModelo(m, p);
    } catch (...) {
        falha = std::current_exception();
    }
    mostrarCadeiaNaJanela(desenhos);
    mostrarFormaSecao();
    auto* abas = controle<QTabWidget>(QStringLiteral("PGC_Abas"));
    abas->setCurrentWidget(widget(QStringLiteral("TBS_GeCaFi")));
    // Shown as the handlers show every error: the same box and wording as a click's.
    if (falha) executar([&falha] { std::rethrow_exception(falha); });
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
    // The file is whole: it loads into a new project, so nothing of the previous one stays
    // (windows just built hold nothing yet: building them again would only cost time).
    if (!app().janelasIntactas) recriarJanelas();
    aplicarProjeto(r.projeto);
    app().janelasIntactas = false;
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
