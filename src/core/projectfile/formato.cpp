// The table of the 255 fixed lines of a project file, in file order, driven by the field
// registry: a field line holds the field the registry puts on it.
#include "formato.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "itens_combos.h"
#include "modelo/campos.h"

namespace vantora {

namespace {

// What the file holds on its lines besides the fields: section titles, the section code, the
// two counts, the buttons the open clicks after a line, and the captions of the radio pairs.
// Every other line holds the registry field whose file line it is.
struct tTitulo {
    int linha;
    const char* texto;
};
constexpr tTitulo kTitulos[] = {
    {1, "*****Características básicas*****"}, {31, "*****Editar - Dados*****"},
    {84, "*****Datas e coeficientes*****"},   {134, "*****Dados da seção composta*****"},
    {141, "*****Dimensionamento*****"},       {162, "*****Perdas de protensão*****"},
    {211, "*****Flecha e transversal*****"},  {254, "*****Fissuração*****"}};

struct tCliques {
    int linha;
    std::vector<const char*> botoes;
};
const std::vector<tCliques>& Cliques() {
    static const std::vector<tCliques> c = {{83, {"FRM_EdDados.BTN_EDOk"}},
                                            {133, {"FRM_DatasCoef.BTN_DTOk"}},
                                            {140, {"FRM_SComposta.BTN_Ok"}},
                                            {161, {"BTN_Dimensionar"}},
                                            {182, {"BTN_CalcPerdas"}},
                                            {210, {"BTN_Verificar1"}},
                                            {253, {"BTN_CalcFlecha", "BTN_Transversal", "BTN_Apoio"}}};
    return c;
}
// After its click, the composite-section line empties the layer list.
constexpr int kLinhaEsvaziaCamadas = 140;

struct tPar {
    Campo controle;
    const char* texto;
    Campo outro;
    const char* outroTexto;
};
constexpr tPar kPares[] = {
    {Campo::FRM_SComposta_RBT_VLateral, "Lateral", Campo::FRM_SComposta_RBT_VCentral, "Central"},
    {Campo::RBT_ModeloI, "Modelo I", Campo::RBT_ModeloII, "Modelo II"}};

tLinhaFixa LinhaDoCampo(const tCampo& c) {
    tLinhaFixa l;
    l.controle = c.nome;
    switch (c.leitura) {
        case LeituraCampo::Marca:
            l.tipo = TipoLinha::Marca;
            break;
        case LeituraCampo::Combo:
            l.tipo = TipoLinha::TextoCombo;
            l.itens = ItensCombo(c.id);
            if (!l.itens) throw std::logic_error(std::string("caixa sem lista de itens: ") + c.nome);
            break;
        case LeituraCampo::Escolha: {
            l.tipo = TipoLinha::Escolha;
            const tPar* par = nullptr;
            for (const tPar& p : kPares)
                if (p.controle == c.id) par = &p;
            if (!par) throw std::logic_error(std::string("escolha sem par: ") + c.nome);
            l.textoEscolha = par->texto;
            l.outroControle = NomeCampo(par->outro);
            l.outroTexto = par->outroTexto;
            break;
        }
        case LeituraCampo::Texto:
            l.tipo = TipoLinha::Texto;
            l.leitura = LeituraTexto::Livre;
            break;
        case LeituraCampo::Numero:
        case LeituraCampo::Inteiro:
            l.tipo = std::strchr(c.nome, '[') ? TipoLinha::Celula : TipoLinha::Texto;
            l.leitura = c.leitura == LeituraCampo::Inteiro ? LeituraTexto::Inteiro : LeituraTexto::Numero;
            break;
    }
    return l;
}

std::vector<tLinhaFixa> MontarTabela() {
    std::vector<tLinhaFixa> linhas(kLinhasFixas);
    std::vector<bool> preenchida(kLinhasFixas, false);
    const auto ocupar = [&](int linha, tLinhaFixa l) {
        if (linha < 1 || linha > kLinhasFixas || preenchida[linha - 1])
            throw std::logic_error("linha fixa repetida ou fora da tabela: " + std::to_string(linha));
        l.linha = linha;
        linhas[linha - 1] = std::move(l);
        preenchida[linha - 1] = true;
    };
    for (const tTitulo& t : kTitulos) {
        tLinhaFixa l;
        l.tipo = TipoLinha::Titulo;
        l.controle = t.texto;
        ocupar(t.linha, l);
    }
    const auto especial = [&](int linha, TipoLinha tipo, const char* nome) {
        tLinhaFixa l;
        l.tipo = tipo;
        l.controle = nome;
        ocupar(linha, l);
    };
    especial(2, TipoLinha::CodigoSecao, "TipoSecao");
    especial(kLinhaContagemCamadas, TipoLinha::ContagemCamadas, "LBX_Linha");
    especial(kLinhaContagemFissuras, TipoLinha::ContagemFissuras, "Fissuras");
    for (const tCampo& c : Campos())
        if (c.linhaArquivo > 0) ocupar(c.linhaArquivo, LinhaDoCampo(c));
    for (std::size_t i = 0; i < preenchida.size(); ++i)
        if (!preenchida[i]) throw std::logic_error("linha fixa sem conteúdo: " + std::to_string(i + 1));
    for (const tCliques& c : Cliques()) linhas[c.linha - 1].cliques = c.botoes;
    linhas[kLinhaEsvaziaCamadas - 1].esvaziaCamadas = true;
    return linhas;
}

}  // namespace

const std::vector<tLinhaFixa>& LinhasFixas() {
    static const std::vector<tLinhaFixa> tabela = MontarTabela();
    return tabela;
}

const std::vector<tLinhaFixa>& LinhasAdicionais() {
    static const std::vector<tLinhaFixa> tabela = [] {
        std::vector<tLinhaFixa> v;
        for (const tCampo* c : CamposAdicionais()) v.push_back(LinhaDoCampo(*c));
        return v;
    }();
    return tabela;
}

const tLinhaFixa* LinhaAdicional(std::string_view nome) {
    for (const tLinhaFixa& l : LinhasAdicionais())
        if (nome == l.controle) return &l;
    return nullptr;
}

const tLinhaFixa& LinhaFixa(int linha) {
    if (linha < 1 || linha > kLinhasFixas) throw std::out_of_range("linha fixa fora de 1..255");
    return LinhasFixas()[static_cast<std::size_t>(linha - 1)];
}

int64_t LinhaNoArquivo(int linha, int64_t n) {
    return linha <= kLinhaContagemCamadas ? linha : linha + kLinhasPorBloco * n;
}

const char* BotaoSecao(int32_t codigo) {
    switch (codigo) {
        case 1:
            return "BBT_Retangular";
        case 2:
            return "BBT_I";
        case 3:
            return "BBT_T";
        case 4:
            return "BBT_Aba";
        default:
            return nullptr;
    }
}

}  // namespace vantora
