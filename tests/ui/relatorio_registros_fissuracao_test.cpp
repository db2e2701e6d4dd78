// The report's bending design (3.3) and crack widths (3.7) print the step's record: after the
// inputs change and nothing is recalculated, each section says it is out of date and prints the
// values its step used, not the new inputs nor texts written over the results; without a record
// the section says there is no result.
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "cadeia/abertura.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"
#include "relatorio/conteudo.h"

using namespace vantora::ui;

namespace {

vantora::tModelo AbrirExemplo(const QString& nome) {
    QFile f(QStringLiteral(VANTORA_EXEMPLOS "/") + nome + QStringLiteral(".vnt"));
    if (!f.open(QIODevice::ReadOnly)) return vantora::ModeloInicial();
    const QByteArray bytes = f.readAll();
    const vantora::tLeituraProjeto r = vantora::LerArquivoProjeto(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    vantora::tModelo m = vantora::ModeloInicial();
    if (r.ok) vantora::AbrirNoModelo(m, r.projeto);
    return m;
}

// The html of a section, from its heading to the next one's.
QString secao(const QString& html, const QString& titulo, const QString& proximo) {
    const qsizetype a = html.indexOf(titulo);
    const qsizetype b = html.indexOf(proximo, a + 1);
    return a < 0 || b < 0 ? QString() : html.mid(a, b - a);
}

// The section without its state and verdict paragraphs (the parts that say the step is out of date).
QString semEstado(QString s) {
    static const QRegularExpression estado(QStringLiteral("<p>(Situação da etapa: |Verificação <b>).*?</p>"));
    return s.remove(estado);
}

struct Secao {
    const char* titulo;
    const char* proximo;
};
const Secao kFlexao{"3.3 Dimensionamento à flexão", "3.4 Comprimento"};
const Secao kFissuras{"3.7 Abertura de fissuras", "3.8 Flechas"};

}  // namespace

class RelatorioRegistrosFissuracaoTest : public QObject {
    Q_OBJECT
   private slots:
    void secoesImprimemOQueAEtapaUsou();
    void semRegistroDizQueNaoHaResultado();
};

void RelatorioRegistrosFissuracaoTest::secoesImprimemOQueAEtapaUsou() {
    vantora::tModelo m = AbrirExemplo(QStringLiteral("viga_i_composta"));
    QVERIFY(m.resultados.flexao.completo);
    QVERIFY(m.resultados.fissuracao.completo);
    const QString antes = htmlRelatorio(m, InfoRelatorio{});
    const QString flexaoAntes =
        secao(antes, QString::fromUtf8(kFlexao.titulo), QString::fromUtf8(kFlexao.proximo));
    const QString fissurasAntes =
        secao(antes, QString::fromUtf8(kFissuras.titulo), QString::fromUtf8(kFissuras.proximo));
    QVERIFY(flexaoAntes.contains(QStringLiteral("α<sub>c</sub> = 0.85, λ = 0.8, γ<sub>c</sub> = 1.4")));
    QVERIFY(fissurasAntes.contains(QStringLiteral("w<sub>k</sub> = 0.2 mm")));
    QVERIFY(fissurasAntes.contains(QStringLiteral("η<sub>1</sub> = 1.2 (cordoalhas)")));
    QVERIFY(!flexaoAntes.contains(QStringLiteral("Desatualizado")));

    // New inputs of both steps and a result text written over, nothing recalculated.
    const std::pair<const char*, const char*> novos[] = {{"FRM_EdDados.EDB_EDAlfaC", "0.7"},
                                                         {"FRM_EdDados.EDB_EDLambida", "0.75"},
                                                         {"FRM_EdDados.EDB_EDGamaS", "1.3"},
                                                         {"FRM_EdDados.EDB_EDxd", "0.3"},
                                                         {"FRM_EdDados.EDB_Wk", "0.05"},
                                                         {"EDB_Eta1", "2.5"},
                                                         {"EDB_fck", "50"}};
    for (const auto& [nome, texto] : novos) m.tela.Escrever(nome, texto);
    m.tela.EscreverCelula("SGR_Dimens", 3, 1, "999.99");
    const QString depois = htmlRelatorio(m, InfoRelatorio{});
    for (const Secao& s : {kFlexao, kFissuras}) {
        const QString a = secao(antes, QString::fromUtf8(s.titulo), QString::fromUtf8(s.proximo));
        const QString d = secao(depois, QString::fromUtf8(s.titulo), QString::fromUtf8(s.proximo));
        QVERIFY2(!d.isEmpty(), s.titulo);
        QVERIFY2(d.contains(QStringLiteral(">Desatualizado<")), s.titulo);
        QCOMPARE(semEstado(d), semEstado(a));
    }
    QVERIFY(!depois.contains(QStringLiteral("999.99")));
}

void RelatorioRegistrosFissuracaoTest::semRegistroDizQueNaoHaResultado() {
    const vantora::tModelo m = vantora::ModeloInicial();
    const QString html = htmlRelatorio(m, InfoRelatorio{});
    const QString flexao = secao(html, QString::fromUtf8(kFlexao.titulo), QString::fromUtf8(kFlexao.proximo));
    const QString fissuras =
        secao(html, QString::fromUtf8(kFissuras.titulo), QString::fromUtf8(kFissuras.proximo));
    QVERIFY(flexao.contains(QStringLiteral("Sem resultado calculado do dimensionamento à flexão.")));
    QVERIFY(!flexao.contains(QStringLiteral("Ap,sol")));
    QVERIFY(fissuras.contains(QStringLiteral("Sem resultado calculado da abertura de fissuras.")));
    QVERIFY(!fissuras.contains(QStringLiteral("wk1 (mm)")));
}

QTEST_MAIN(RelatorioRegistrosFissuracaoTest)
#include "relatorio_registros_fissuracao_test.moc"
