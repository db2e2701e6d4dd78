#include "projeto/inicial.h"

#include <stdexcept>

#include "modelo/campos.h"

namespace vantora {

const std::map<std::string, std::string>& TextosIniciais() {
    static const std::map<std::string, std::string> textos = [] {
        // The generated table holds every control but the input fields, whose start-up texts
        // are rows of the field registry.
        std::map<std::string, std::string> t = {
#include "projeto/tela_inicial.inc"
        };
        for (const auto& [nome, texto] : TextosIniciaisDosCampos())
            if (!t.emplace(nome, texto).second)
                throw std::logic_error("texto inicial de " + nome + " em duas tabelas");
        return t;
    }();
    return textos;
}

tModelo ModeloInicial() {
    tModelo m;
    m.tela.textos = TextosIniciais();
    static const char* const series[] = {
#include "projeto/series_iniciais.inc"
    };
    for (const char* s : series) m.tela.series[s];
    m.st.AplicarValoresIniciais();
    return m;
}

}  // namespace vantora
