#include "cadeia/abertura.h"

#include <stdexcept>

#include "cadeia/execucao.h"
#include "cadeia/flexao.h"

namespace vantora {

namespace {

// A tick set as a click would set it: the box's reaction runs when it has one.
void Marcar(tModelo& m, const std::string& nome, bool marcado) {
    if (m.tela.textos[nome] == TextoMarca(marcado)) return;
    m.tela.Marcar(nome, marcado);
}

void AplicarLinha(tModelo& m, const tLinhaFixa& f, const std::string& valor) {
    switch (f.tipo) {
        case TipoLinha::Marca: Marcar(m, f.controle, LerMarca(valor)); break;
        case TipoLinha::Texto:
        case TipoLinha::TextoCombo:
        case TipoLinha::Celula: m.tela.Escrever(f.controle, valor); break;
        case TipoLinha::Escolha: {
            const bool primeiro = valor == f.textoEscolha;
            Marcar(m, primeiro ? f.controle : f.outroControle, true);
            Marcar(m, primeiro ? f.outroControle : f.controle, false);
            break;
        }
        default: break;
    }
}

void AplicarFixas(tModelo& m, const tArquivoProjeto& p, int de, int ate) {
    for (int b = de; b <= ate; ++b) {
        const tLinhaFixa& f = LinhaFixa(b);
        if (f.tipo == TipoLinha::CodigoSecao) {
            m.tipoSecao = p.tipoSecao;
            if (const char* botao = BotaoSecao(p.tipoSecao)) Clicar(m, botao);
            continue;
        }
        AplicarLinha(m, f, p.valor(b));
        for (const char* botao : f.cliques) Clicar(m, botao);
        if (f.esvaziaCamadas) {
            m.camadas.clear();
            m.legendas.clear();
        }
    }
}

tClique passo(Passo p, bool (*f)(tModelo&)) {
    return [p, f](tModelo& m) { RodarPasso(m, p, f); };
}

}  // namespace

const std::map<std::string, tClique>& CliquesDaAbertura() {
    static const std::map<std::string, tClique> cliques = {
        {"BTN_Dimensionar", passo(Passo::Dimensionamento, &PassoDimensionar)},
    };
    return cliques;
}

void Clicar(tModelo& m, const std::string& botao) {
    const auto& c = CliquesDaAbertura();
    auto it = c.find(botao);
    if (it == c.end()) throw std::logic_error("clique sem passo no núcleo: " + botao);
    it->second(m);
}

void AbrirNoModelo(tModelo& m, const tArquivoProjeto& p) {
    AplicarFixas(m, p, 1, kLinhaContagemCamadas);
    int32_t ativas = 0, passivas = 0;
    for (const tCamadaArquivo& c : p.camadas) {
        m.camadas.push_back(c.dados);
        m.legendas.push_back(c.legenda);
        if (c.dados.tipo == 1) ++ativas;
        if (c.dados.tipo == 2) ++passivas;
    }
    // As after a renumbering: the next caption of each kind follows the last.
    m.st.ContLinhaAp = ativas + 1;
    m.st.ContLinhaAs = passivas + 1;
    Clicar(m, kCliqueAposCamadas);
    AplicarFixas(m, p, kLinhaContagemCamadas + 1, kLinhasFixas);
    // The crack list is not recomputed, so corrections made by hand survive.
    m.st.Fissuras = p.fissuras;
    Clicar(m, kCliqueAposFissuras);
}

void CalcularTudo(tModelo& m) {
    for (const char* b : {"BTN_PreDim", "BTN_Dimensionar", "BTN_CalcPerdas", "BTN_Verificar1", "BTN_CalcFlecha",
                          "BTN_Transversal", "BTN_FissErros"})
        Clicar(m, b);
}

}  // namespace vantora
