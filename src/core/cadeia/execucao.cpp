#include "cadeia/execucao.h"

#include <exception>

namespace vantora {

bool RodarPasso(tModelo& m, Passo p, const std::function<bool(tModelo&)>& passo) {
    tEstadoPasso& e = m.estados[static_cast<std::size_t>(p)];
    m.tela.ComecarLeitura();
    const auto registrar = [&](SituacaoPasso s, std::string erro) {
        e.situacao = s;
        e.entradas = m.tela.Lidos();
        e.impressao = Impressao(e.entradas);
        e.ordem = ++m.execucoes;
        e.erro = std::move(erro);
    };
    try {
        const bool completo = passo(m);
        registrar(completo ? SituacaoPasso::Completo : SituacaoPasso::Parou, {});
        return completo;
    } catch (const std::exception& ex) {
        registrar(SituacaoPasso::Falhou, ex.what());
        throw;
    }
}

}  // namespace vantora
