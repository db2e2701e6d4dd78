#include "projeto/listagem.h"

#include <cstdio>

namespace vantora {

std::string Numero17(Real v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
    return buf;
}

std::vector<std::string> LinhasModelo(const tModelo& m) {
    std::vector<std::string> out;
    for (const auto& [nome, texto] : m.tela.textos)
        if (nome.find('#') == std::string::npos) out.push_back(nome + '\t' + texto);
    for (const auto& [nome, linhas] : m.tela.memos) {
        // A memo is printed only when it holds text, split at its line breaks.
        std::string texto;
        for (std::size_t i = 0; i < linhas.size(); ++i) texto += (i ? "\n" : "") + linhas[i];
        if (texto.empty()) continue;
        std::size_t i = 0, de = 0;
        for (;;) {
            const std::size_t ate = texto.find('\n', de);
            out.push_back(nome + '#' + std::to_string(i++) + '\t' + texto.substr(de, ate - de));
            if (ate == std::string::npos) break;
            de = ate + 1;
        }
    }
    for (std::size_t i = 0; i < m.legendas.size(); ++i)
        out.push_back("LBX_Linha#" + std::to_string(i) + '\t' + m.legendas[i]);
    for (const auto& [nome, s] : m.tela.series) {
        std::string pts;
        for (const auto& [x, y] : s.Pontos()) {
            if (!pts.empty()) pts += ';';
            pts += Numero17(x) + ',' + Numero17(y);
        }
        out.push_back(nome + '\t' + pts);
    }
    return out;
}

}  // namespace vantora
