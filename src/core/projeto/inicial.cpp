#include "projeto/inicial.h"

namespace vantora {

const std::map<std::string, std::string>& TextosIniciais() {
    static const std::map<std::string, std::string> textos = {
#include "projeto/tela_inicial.inc"
    };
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
