#include "app/erros_sistema.h"

#include <cerrno>

namespace vantora::ui {

namespace {

struct tErroSistema {
    int codigo;
    const char* texto;
};

// The failures a file open or save meets in practice.
const tErroSistema kErros[] = {
    {ENOSPC, "não há espaço livre no disco"},
    {EDQUOT, "a cota de disco do usuário acabou"},
    {EROFS, "o disco ou a pasta é somente leitura"},
    {EACCES, "permissão negada: o usuário não pode ler ou gravar neste local"},
    {EPERM, "operação não permitida"},
    {ENOTDIR, "uma parte do caminho não é uma pasta"},
    {EISDIR, "o caminho é uma pasta, não um arquivo"},
    {ENOENT, "o arquivo ou a pasta não existe"},
    {EEXIST, "o arquivo já existe"},
    {EFBIG, "o arquivo é grande demais para este disco"},
    {EIO, "erro de entrada e saída: o disco, o pen drive ou a rede falhou"},
    {ENAMETOOLONG, "o nome do arquivo ou do caminho é longo demais"},
    {ELOOP, "o caminho tem atalhos (links) demais ou em círculo"},
    {EMFILE, "o programa tem arquivos abertos demais"},
    {ENFILE, "o sistema tem arquivos abertos demais"},
    {ETXTBSY, "o arquivo está em uso por outro programa"},
    {EBUSY, "o arquivo ou o disco está ocupado"},
    {ENXIO, "o dispositivo não existe ou não está conectado"},
    {ENODEV, "o dispositivo não existe ou não está conectado"},
    {EXDEV, "o arquivo não pode ser movido entre discos diferentes"},
    {ENOMEM, "não há memória suficiente"},
    {EAGAIN, "o recurso está temporariamente indisponível; tente de novo"},
    {EINTR, "a operação foi interrompida"},
    {ESTALE, "o arquivo de rede não está mais disponível"},
    {ETIMEDOUT, "o tempo de espera se esgotou"},
    {EINVAL, "o nome ou a operação não é válido para este disco"},
};

}  // namespace

QString TextoErroSistema(int codigo) {
    for (const tErroSistema& e : kErros)
        if (e.codigo == codigo) return QString::fromUtf8(e.texto);
    return QString();
}

QString TextoTipoErroArquivo(QFileDevice::FileError tipo) {
    switch (tipo) {
        case QFileDevice::NoError:
            return QString();
        case QFileDevice::ReadError:
            return QStringLiteral("erro ao ler o arquivo");
        case QFileDevice::WriteError:
            return QStringLiteral("erro ao gravar o arquivo");
        case QFileDevice::FatalError:
            return QStringLiteral("erro grave do sistema de arquivos");
        case QFileDevice::ResourceError:
            return QStringLiteral("faltam recursos do sistema (espaço em disco ou memória)");
        case QFileDevice::OpenError:
            return QStringLiteral("o arquivo não pôde ser aberto");
        case QFileDevice::AbortError:
            return QStringLiteral("a operação foi cancelada");
        case QFileDevice::TimeOutError:
            return QStringLiteral("o tempo de espera se esgotou");
        case QFileDevice::RemoveError:
            return QStringLiteral("o arquivo não pôde ser removido");
        case QFileDevice::RenameError:
            return QStringLiteral("o arquivo temporário não pôde substituir o arquivo de destino");
        case QFileDevice::PositionError:
            return QStringLiteral("erro ao posicionar no arquivo");
        case QFileDevice::ResizeError:
            return QStringLiteral("o tamanho do arquivo não pôde ser mudado");
        case QFileDevice::PermissionsError:
            return QStringLiteral("as permissões do arquivo não puderam ser mudadas");
        case QFileDevice::CopyError:
            return QStringLiteral("o arquivo não pôde ser copiado");
        case QFileDevice::UnspecifiedError:
            break;
    }
    return QStringLiteral("erro não especificado do sistema de arquivos");
}

QString MotivoErroArquivo(const QFileDevice& arquivo) {
    // Qt writes the text of errno (qt_error_string) as the error string: find the number
    // behind it and give its Portuguese text.
    const QString texto = arquivo.errorString();
    for (const tErroSistema& e : kErros)
        if (texto == qt_error_string(e.codigo)) return QString::fromUtf8(e.texto);
    const QString tipo = TextoTipoErroArquivo(arquivo.error());
    return tipo.isEmpty() ? TextoTipoErroArquivo(QFileDevice::UnspecifiedError) : tipo;
}

}  // namespace vantora::ui
