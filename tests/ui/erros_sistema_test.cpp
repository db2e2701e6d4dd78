// System errors of file operations in Portuguese: the table by errno and real failures,
// whose English Qt text must not reach the user.
#include "app/erros_sistema.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace vantora::ui;

class ErrosSistemaTest : public QObject {
    Q_OBJECT

   private slots:
    void errnoDasFalhasComunsEmPortugues() {
        const struct {
            int codigo;
            const char* trecho;
        } casos[] = {
            {ENOSPC, "espaço livre"},       {EROFS, "somente leitura"}, {ENOTDIR, "não é uma pasta"},
            {EFBIG, "grande demais"},       {EIO, "entrada e saída"},   {EACCES, "permissão negada"},
            {EISDIR, "é uma pasta"},        {ENOENT, "não existe"},     {EDQUOT, "cota"},
            {ENAMETOOLONG, "longo demais"},
        };
        for (const auto& c : casos) {
            const QString t = TextoErroSistema(c.codigo);
            QVERIFY2(t.contains(QString::fromUtf8(c.trecho)),
                     qPrintable(QString::number(c.codigo) + ": " + t));
            QVERIFY2(t != qt_error_string(c.codigo), qPrintable(t));  // not Qt's English text
        }
        QVERIFY(TextoErroSistema(0).isEmpty());
        QVERIFY(TextoErroSistema(-12345).isEmpty());
    }

    void cadaTipoDeFalhaTemTexto() {
        QVERIFY(TextoTipoErroArquivo(QFileDevice::NoError).isEmpty());
        for (QFileDevice::FileError e :
             {QFileDevice::ReadError, QFileDevice::WriteError, QFileDevice::FatalError,
              QFileDevice::ResourceError, QFileDevice::OpenError, QFileDevice::AbortError,
              QFileDevice::TimeOutError, QFileDevice::UnspecifiedError, QFileDevice::RemoveError,
              QFileDevice::RenameError, QFileDevice::PositionError, QFileDevice::ResizeError,
              QFileDevice::PermissionsError, QFileDevice::CopyError})
            QVERIFY2(!TextoTipoErroArquivo(e).isEmpty(), qPrintable(QString::number(e)));
    }

    // Real failures: the reason comes from the system error behind Qt's English text.
    void falhasReaisDeArquivos() {
        QTemporaryDir tmp;
        QFile comum(tmp.filePath(QStringLiteral("comum")));
        QVERIFY(comum.open(QIODevice::WriteOnly));
        comum.close();

        QFile cheio(QStringLiteral("/dev/full"));  // every write: no space left on the device
        QVERIFY(cheio.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(cheio.write("abc", 3), qint64(-1));
        QCOMPARE(MotivoErroArquivo(cheio), TextoErroSistema(ENOSPC));

        QFile pasta(tmp.path());
        QVERIFY(!pasta.open(QIODevice::WriteOnly));
        QCOMPARE(MotivoErroArquivo(pasta), TextoErroSistema(EISDIR));

        QSaveFile dentroDeArquivo(tmp.filePath(QStringLiteral("comum/projeto.vnt")));
        QVERIFY(!dentroDeArquivo.open(QIODevice::WriteOnly));
        QCOMPARE(MotivoErroArquivo(dentroDeArquivo), TextoErroSistema(ENOTDIR));

        QFile inexistente(tmp.filePath(QStringLiteral("nada/projeto.vnt")));
        QVERIFY(!inexistente.open(QIODevice::ReadOnly));
        QCOMPARE(MotivoErroArquivo(inexistente), TextoErroSistema(ENOENT));
    }

    // A failure Qt describes in its own English words, with no system error behind them,
    // gives the kind of failure.
    void semErroDoSistemaDaOTipoDeFalha() {
        QTemporaryDir tmp;
        const QString origem = tmp.filePath(QStringLiteral("a.vnt"));
        const QString destino = tmp.filePath(QStringLiteral("b.vnt"));
        for (const QString& c : {origem, destino}) {
            QFile f(c);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile a(origem);
        QVERIFY(!a.copy(destino));  // the destination exists
        QCOMPARE(a.error(), QFileDevice::CopyError);
        QCOMPARE(MotivoErroArquivo(a), TextoTipoErroArquivo(QFileDevice::CopyError));
        QVERIFY(MotivoErroArquivo(a) != a.errorString());
    }
};

QTEST_GUILESS_MAIN(ErrosSistemaTest)
#include "erros_sistema_test.moc"
