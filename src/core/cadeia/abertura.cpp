#include "cadeia/abertura.h"

#include <exception>
#include <stdexcept>

#include "cadeia/armadura.h"
#include "cadeia/execucao.h"
#include "cadeia/flexao.h"
#include "cadeia/manuseio.h"
#include "cadeia/materiais.h"
#include "cadeia/perdas.h"
#include "cadeia/predim.h"
#include "cadeia/secao.h"
#include "cadeia/transferencia.h"
#include "cadeia/transversal.h"
#include "cadeia/verificacoes.h"

namespace vantora {

namespace {

// A tick set as the windows set it: a change runs the box's reaction, when it has one
// (the composite tick forgets the composite data; a debonding tick left unticked empties its
// count and unticks the next ones). The other ticks are only read by the steps.
void Marcar(tModelo& m, const std::string& nome, bool marcado) {
    if (m.tela.textos[nome] == TextoMarca(marcado)) return;
    m.tela.Marcar(nome, marcado);
    if (nome == NomeCampo(Campo::CBX_Composta)) ReacaoComposta(m);
    constexpr Campo kIsolamentos[] = {Campo::CBX_S1, Campo::CBX_S2, Campo::CBX_S3, Campo::CBX_S4};
    for (int k = 1; k <= 4; ++k)
        if (nome == NomeCampo(kIsolamentos[k - 1])) ReacaoIsolamento(m, k, marcado);
}

void AplicarLinha(tModelo& m, const tLinhaFixa& f, const std::string& valor) {
    switch (f.tipo) {
        case TipoLinha::Marca:
            Marcar(m, f.controle, LerMarca(valor));
            break;
        case TipoLinha::Texto:
        case TipoLinha::TextoCombo:
        case TipoLinha::Celula:
            m.tela.Escrever(f.controle, valor);
            break;
        case TipoLinha::Escolha: {
            const bool primeiro = valor == f.textoEscolha;
            Marcar(m, primeiro ? f.controle : f.outroControle, true);
            Marcar(m, primeiro ? f.outroControle : f.controle, false);
            break;
        }
        default:
            break;
    }
}

// The open's click: after a step that failed or stopped with a message the later steps are
// skipped, the inputs still taken. `inicio` counts the runs before the open.
void ClicarAbrindo(tModelo& m, const std::string& botao, std::exception_ptr& falha, uint64_t inicio) {
    if ((falha || PassoInterrompidoDesde(m, inicio)) && EhCalculo(botao)) return;
    try {
        Clicar(m, botao);
    } catch (const std::logic_error&) {
        throw;  // a fault of the program itself, not of the project
    } catch (const std::exception&) {
        if (!falha) falha = std::current_exception();
    }
}

void AplicarFixas(tModelo& m, const tArquivoProjeto& p, int de, int ate, std::exception_ptr& falha,
                  uint64_t inicio) {
    for (int b = de; b <= ate; ++b) {
        const tLinhaFixa& f = LinhaFixa(b);
        if (f.tipo == TipoLinha::CodigoSecao) {
            m.tipoSecao = p.tipoSecao;
            if (const char* botao = BotaoSecao(p.tipoSecao)) ClicarAbrindo(m, botao, falha, inicio);
            continue;
        }
        AplicarLinha(m, f, p.valor(b));
        for (const char* botao : f.cliques) ClicarAbrindo(m, botao, falha, inicio);
        if (f.esvaziaCamadas) EsvaziarCamadas(m);
    }
}

tClique passo(Passo p) {
    return [p](tModelo& m) { ExecutarPasso(m, p); };
}

tClique forma(int32_t tipo) {
    return [tipo](tModelo& m) { ReacaoFormaSecao(m, tipo); };
}

}  // namespace

bool ListarFissurasDoArquivo(tModelo& m) {
    RegistrarFissurasDoArquivo(m);
    ReacaoFissErros(m);
    return true;
}

const std::map<std::string, tClique>& CliquesDaAbertura() {
    static const std::map<std::string, tClique> cliques = {
        {"BBT_Retangular", forma(1)},
        {"BBT_I", forma(2)},
        {"BBT_T", forma(3)},
        {"BBT_Aba", forma(4)},
        {"FRM_EdDados.BTN_EDOk", &ReacaoConfirmarEdDados},
        {"FRM_DatasCoef.BTN_DTOk", &ReacaoConfirmarDatasCoef},
        {"FRM_SComposta.BTN_Ok", &ReacaoConfirmarComposta},
        {"BTN_PreDim", passo(Passo::PreDimensionamento)},
        {"BTN_Dimensionar", passo(Passo::Dimensionamento)},
        {"BTN_CalcPerdas", passo(Passo::Perdas)},
        {"BTN_Verificar1", passo(Passo::Tensoes)},
        {"BTN_CalcFlecha", passo(Passo::Flecha)},
        {"BTN_Transversal", passo(Passo::Transversal)},
        {"BTN_Fissuracao", passo(Passo::Fissuracao)},
        {"BTN_Apoio", passo(Passo::Apoio)},
        // The open lists the crack list the file holds: the check's result as it was saved.
        {"BTN_FissErros", [](tModelo& m) { RodarPasso(m, Passo::Fissuracao, &ListarFissurasDoArquivo); }},
        {"BTN_Manuseio", passo(Passo::Manuseio)},
    };
    return cliques;
}

void Clicar(tModelo& m, const std::string& botao) {
    const auto& c = CliquesDaAbertura();
    auto it = c.find(botao);
    if (it == c.end()) throw std::logic_error("clique sem passo no núcleo: " + botao);
    it->second(m);
}

bool EhCalculo(const std::string& botao) {
    for (const char* b :
         {"BTN_PreDim", "BTN_Dimensionar", "BTN_CalcPerdas", "BTN_Verificar1", "BTN_CalcFlecha",
          "BTN_Transversal", "BTN_Fissuracao", "BTN_FissErros", "BTN_Apoio", "BTN_Manuseio"})
        if (botao == b) return true;
    return false;
}

void AbrirNoModelo(tModelo& m, const tArquivoProjeto& p) {
    std::exception_ptr falha;
    const uint64_t inicio = m.execucoes;
    // First, so that the steps the established lines run see them: a field the file does not
    // name takes its start-up text, as in a project written before the field existed.
    for (const tLinhaFixa& f : LinhasAdicionais()) {
        const auto it = p.adicionais.find(f.controle);
        AplicarLinha(m, f, it != p.adicionais.end() ? it->second : TextosIniciaisDosCampos().at(f.controle));
    }
    AplicarFixas(m, p, 1, kLinhaContagemCamadas, falha, inicio);
    int32_t ativas = 0, passivas = 0;
    for (const tCamadaArquivo& c : p.camadas) {
        IncluirCamada(m, c.dados, c.legenda);
        if (c.dados.tipo == 1) ++ativas;
        if (c.dados.tipo == 2) ++passivas;
    }
    // As after a renumbering: the next caption of each kind follows the last.
    m.st.ContLinhaAp = ativas + 1;
    m.st.ContLinhaAs = passivas + 1;
    ClicarAbrindo(m, kCliqueAposCamadas, falha, inicio);
    AplicarFixas(m, p, kLinhaContagemCamadas + 1, kLinhasFixas, falha, inicio);
    // The crack list is not recomputed, so corrections made by hand survive.
    m.st.Fissuras = p.fissuras;
    ClicarAbrindo(m, kCliqueAposFissuras, falha, inicio);
    // The handling phases come last: they build on the losses and the deflection table, and run
    // only when those are current (a project saved before them keeps its open unchanged).
    if (PreRequisitoEmFalta(m, Passo::Manuseio).empty()) ClicarAbrindo(m, "BTN_Manuseio", falha, inicio);
    if (falha) std::rethrow_exception(falha);
}

tArquivoProjeto ProjetoDoModelo(const tModelo& m) {
    tArquivoProjeto p;
    const auto texto = [&m](const char* nome) {
        auto it = m.tela.textos.find(nome);
        return it == m.tela.textos.end() ? std::string() : it->second;
    };
    for (const tLinhaFixa& f : LinhasFixas()) {
        std::string& v = p.valor(f.linha);
        switch (f.tipo) {
            case TipoLinha::Marca:
                v = TextoMarca(LerMarca(texto(f.controle)));
                break;
            case TipoLinha::Texto:
            case TipoLinha::TextoCombo:
            case TipoLinha::Celula:
                v = texto(f.controle);
                break;
            case TipoLinha::Escolha:
                v = LerMarca(texto(f.controle)) ? f.textoEscolha : f.outroTexto;
                break;
            default:
                break;  // titles and counts come from the table and the lists
        }
    }
    p.tipoSecao = m.tipoSecao;
    for (std::size_t i = 0; i < m.camadas.size(); ++i)
        p.camadas.push_back({i < m.legendas.size() ? m.legendas[i] : std::string(), m.camadas[i]});
    p.fissuras = m.st.Fissuras;
    // Only what differs from the start-up texts: a project that uses none of these fields is
    // written exactly as before they existed.
    for (const tLinhaFixa& f : LinhasAdicionais()) {
        std::string v =
            f.tipo == TipoLinha::Marca ? TextoMarca(LerMarca(texto(f.controle))) : texto(f.controle);
        if (v != TextosIniciaisDosCampos().at(f.controle)) p.adicionais[f.controle] = std::move(v);
    }
    return p;
}

void CalcularTudo(tModelo& m) {
    const std::map<std::string, std::string> digitados = m.Digitados();
    for (const Passo p : kCadeia) {
        ExecutarPasso(m, p);
        m.RestaurarDigitados(digitados);  // the next step computes with the user's values
    }
}

}  // namespace vantora
