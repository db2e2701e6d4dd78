#pragma once
// An example project opened by the core into a new model, as vantora-calc opens it (no windows).
#include <QFile>
#include <string_view>

#include "cadeia/abertura.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"

namespace vantora::ui::teste {

inline vantora::tModelo Abrir(const char* nome) {
    QFile f(QStringLiteral(VANTORA_EXEMPLOS "/") + QLatin1String(nome) + QStringLiteral(".vnt"));
    if (!f.open(QIODevice::ReadOnly)) qFatal("exemplo ausente: %s", nome);
    const QByteArray bytes = f.readAll();
    const vantora::tLeituraProjeto r = vantora::LerArquivoProjeto(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!r.ok) qFatal("exemplo recusado: %s", nome);
    vantora::tModelo m = vantora::ModeloInicial();
    vantora::AbrirNoModelo(m, r.projeto);
    return m;
}

}  // namespace vantora::ui::teste
