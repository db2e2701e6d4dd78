// Results as CSV: one block per grid with its caption and the state of the step that fills it,
// then every other field; ";" between values, "." as decimal point, UTF-8 with BOM.
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "cadeia/grades_resultado.h"
#include "cadeia/perdas.h"
#include "cadeia/veredictos.h"
#include "relatorio/conteudo.h"
#include "relatorio/relatorio.h"

namespace vantora::ui {

namespace {

// Before the result grids: the summary and the inputs' grids.
struct tGradeCsv {
    const char* nome;
    const char* titulo;
};
const tGradeCsv kGradesIniciais[] = {
    {"SGR_Etapas", "Etapas do cálculo"},
    {"SGR_Resumo", "Verificações"},
    {"SGR_Dimensao", "Dimensões da seção (cm)"},
};

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A displayed number loses its thousands spaces ("1 738.1" -> "1738.1") so that a spreadsheet
// reads it as a number; any other text stays as shown.
QString valorCsv(const QString& t) {
    static const QRegularExpression agrupado(QStringLiteral("^-?\\d{1,3}( \\d{3})+(\\.\\d+)?$"));
    QString v = agrupado.match(t).hasMatch() ? QString(t).remove(QLatin1Char(' ')) : t;
    if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n')) ||
        v.startsWith(QLatin1Char(' ')) || v.endsWith(QLatin1Char(' ')))
        v = QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return v;
}

QString linha(const QStringList& cs) {
    QStringList out;
    for (const QString& c : cs) out << valorCsv(c);
    return out.join(QLatin1Char(';')) + QLatin1Char('\n');
}

// Columns and rows of a grid from its cell names.
QPair<int, int> tamanho(const tTela& t, const std::string& nome) {
    int C = 0, R = 0;
    const std::string pre = nome + "[";
    for (auto it = t.textos.lower_bound(pre); it != t.textos.end() && it->first.rfind(pre, 0) == 0; ++it) {
        int c = 0, r = 0;
        if (std::sscanf(it->first.c_str() + pre.size(), "%d,%d]", &c, &r) == 2) {
            C = std::max(C, c + 1);
            R = std::max(R, r + 1);
        }
    }
    return {C, R};
}

// The loss grids as tables: the positions with the abscissas of the losses' last run, a first
// column naming the loss, whole MPa as the screen rounds them (the screen's texts when the step
// has no result). False for any other grid.
bool blocoPerdas(QString& s, const tModelo& m, const tGradeResultado& g) {
    std::size_t face = 2, tipo = 0;  // tipo 0: the immediate losses, 1: the deferred
    for (std::size_t f = 0; f < 2; ++f)
        for (std::size_t k = 0; k < 2; ++k)
            if (std::string(kGradesPerdas[f][k]) == g.nome) {
                face = f;
                tipo = k;
            }
    if (face == 2) return false;
    const bool imediatas = tipo == 0;
    const tRegistroPerdas& p = m.resultados.perdas;
    s += QLatin1Char('\n');
    QStringList titulo{QStringLiteral("%1 (%2)").arg(QString::fromUtf8(g.titulo), QLatin1String(g.nome))};
    if (g.passo) titulo << QStringLiteral("Situação da etapa: ") + q(TextoEstado(EstadoDoPasso(m, *g.passo)));
    s += linha(titulo);
    QStringList cab{QStringLiteral("Perda (MPa)")};
    for (std::size_t c = 0; c < 7; ++c)
        cab << (p.completo ? QStringLiteral("%1 (x = %2 m)")
                                 .arg(QString::fromUtf8(kPosicoesTensao[c]), q(Formatar(p.abscissa_m[c], 2)))
                           : QString::fromUtf8(kPosicoesTensao[c]));
    s += linha(cab);
    const bool vazio = p.faces[face].semCordoalhas;
    const std::size_t linhas = imediatas ? 4 : 5;
    for (std::size_t r = 0; r < linhas; ++r) {
        QStringList l{QString::fromUtf8(imediatas ? kLinhasPerdasImediatas[r] : kLinhasPerdasDiferidas[r])};
        const std::array<Real, 7> v = LinhaPerdas(p, face, imediatas, r);
        const int linhaGrade = static_cast<int>(r) + (imediatas ? 1 : 0);
        for (std::size_t c = 0; c < 7; ++c)
            l << (!p.completo ? textoTela(m, tTela::NomeCelula(g.nome, static_cast<int>(c) + 1, linhaGrade))
                  : vazio     ? QStringLiteral("-")
                              : q(FormatarInteiro(v[c])));
        s += linha(l);
    }
    return true;
}

}  // namespace

QByteArray textoCsv(const tModelo& m, const InfoRelatorio& info) {
    QString s;
    s += linha(
        {QStringLiteral("Vantora %1 — resultados").arg(info.versao),
         info.arquivo.isEmpty() ? QStringLiteral("(projeto não salvo)") : QFileInfo(info.arquivo).fileName(),
         info.data.toString(Qt::ISODate)});
    const std::vector<tVeredicto> vs = Veredictos(m);
    s += linha({QStringLiteral("Conclusão"), q(Conclusao(vs))});
    // The verdicts as a table: numbers as shown, without units or grouping.
    s += QLatin1Char('\n');
    s += linha({QStringLiteral("Verificação"), QStringLiteral("Valor"), QStringLiteral("Limite"),
                QStringLiteral("Unidade"), QStringLiteral("Utilização (%)"), QStringLiteral("Situação"),
                QStringLiteral("Onde")});
    for (const tVeredicto& v : vs) {
        const bool numeros = v.estado == EstadoExibido::Atualizado && v.avaliado;
        const auto num = [&](Real x, int casas) {
            return numeros && std::isfinite(static_cast<double>(x)) ? q(Formatar(x, casas)) : QString();
        };
        s += linha({q(v.verificacao), num(v.valor, v.casas), num(v.limite, v.casas),
                    numeros ? q(v.unidade) : QString(), num(100 * v.utilizacao, 0), q(v.Situacao()),
                    numeros ? q(v.detalhe) : QString()});
    }
    const auto bloco = [&](const char* nome, const char* titulo, std::optional<Passo> passo, bool tensoes) {
        const auto [C, R] = tamanho(m.tela, nome);
        if (C == 0) return;
        s += QLatin1Char('\n');
        QStringList cab{QStringLiteral("%1 (%2)").arg(QString::fromUtf8(titulo), QLatin1String(nome))};
        if (passo) cab << QStringLiteral("Situação da etapa: ") + q(TextoEstado(EstadoDoPasso(m, *passo)));
        s += linha(cab);
        // The stress grids have no headings of their own on screen (the captions around them say
        // where and which fibre): here a header row with the positions and their abscissas and a
        // first column naming the fibre.
        const bool comCabecalho = tensoes && R == 2;
        if (comCabecalho) {
            const tRegistroTensoes& rt = m.resultados.tensoes;
            QStringList h{QStringLiteral("Fibra")};
            for (int c = 0; c < C && c < 7; ++c)
                h << (rt.completo ? QStringLiteral("%1 (x = %2 m)")
                                        .arg(QString::fromUtf8(kPosicoesTensao[c]),
                                             q(Formatar(rt.abscissa_m[static_cast<std::size_t>(c)], 1)))
                                  : QString::fromUtf8(kPosicoesTensao[c]));
            s += linha(h);
        }
        for (int r = 0; r < R; ++r) {
            QStringList l;
            if (comCabecalho) l << (r == 0 ? QStringLiteral("Superior") : QStringLiteral("Inferior"));
            for (int c = 0; c < C; ++c) l << textoTela(m, tTela::NomeCelula(nome, c, r));
            s += linha(l);
        }
    };
    for (const tGradeCsv& g : kGradesIniciais) bloco(g.nome, g.titulo, std::nullopt, false);
    for (const tGradeResultado& g : kGradesResultado)
        if (!blocoPerdas(s, m, g)) bloco(g.nome, g.titulo, g.passo, g.tensoes);
    // Every other result and input field, and the memo lines, by their names.
    s += QLatin1Char('\n');
    s += linha({QStringLiteral("Campos (campo)"), QStringLiteral("Texto exibido")});
    for (const auto& [nome, texto] : m.tela.textos) {
        if (nome.find('[') != std::string::npos || nome.rfind("FRM_Creditos.", 0) == 0) continue;
        s += linha({q(nome), q(texto)});
    }
    for (const auto& [nome, linhas] : m.tela.memos)
        for (std::size_t i = 0; i < linhas.size(); ++i)
            s += linha({q(nome) + QLatin1Char('#') + QString::number(i), q(linhas[i])});
    QByteArray out("\xEF\xBB\xBF");
    out += s.toUtf8();
    return out;
}

bool gravarCsv(const tModelo& m, const InfoRelatorio& info, const QString& destino, QString* erro) {
    return gravarArquivo(destino, textoCsv(m, info), erro);
}

}  // namespace vantora::ui
