#include "cadeia/armadura.h"

#include "reinforcement/camadas.h"
#include "reinforcement/catalogo.h"

namespace vantora {

namespace {

// The controls of the layer editor. They are no fields of the registry: the project keeps the
// layer list, not these editors, and no message names them by a caption.
const std::string kEdNumero = "EDB_NBarra";
const std::string kEdPosicao = "CBB_PBarra";
const std::string kEdTipo = "CBB_TBarra";
const std::string kEdAco = "CBB_TAco";
const std::string kEdDiametro = "CBB_DBarra";
const std::string kEdXa = "EDB_Xa";
const std::string kEdYa = "EDB_Ya";
const std::string kEdXb = "EDB_Xb";
const std::string kEdYb = "EDB_Yb";

template <std::size_t N>
int32_t Indice(const std::array<const char*, N>& itens, const std::string& texto) {
    for (std::size_t i = 0; i < N; ++i)
        if (texto == itens[i]) return static_cast<int32_t>(i);
    return -1;
}

template <std::size_t N>
std::string Item(const std::array<const char*, N>& itens, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? itens[static_cast<std::size_t>(i)] : "";
}

struct tEscolhas {
    int32_t posicao, tipo, aco, diametro;
};

tEscolhas Escolhas(const tTela& t) {
    tEscolhas e;
    e.posicao = IndicePosicaoBarra(t.Texto(kEdPosicao));
    e.tipo = IndiceTipoBarra(t.Texto(kEdTipo));
    e.aco = IndiceClasseAco(e.tipo, t.Texto(kEdAco));
    e.diametro = IndiceDiametroAco(e.tipo, t.Texto(kEdAco), t.Texto(kEdDiametro));
    return e;
}

// The required-input test of adding and editing.
bool CamposPreenchidos(const tTela& t) {
    for (const std::string* n : {&kEdNumero, &kEdXa, &kEdYa, &kEdXb, &kEdYb})
        if (t.Texto(*n).empty()) return false;
    const tEscolhas e = Escolhas(t);
    return e.posicao >= 0 && e.tipo >= 0 && e.aco >= 0 && e.diametro >= 0;
}

std::string DiametroEscolhido(const tTela& t) {
    return DiametroSemSufixo(t.Texto(kEdDiametro));
}

// A layer from the inputs; every conversion happens before anything changes.
tDados CamadaDasEntradas(const tModelo& m) {
    const tTela& t = m.tela;
    const tEscolhas e = Escolhas(t);
    tDados d;
    d.nBarras = t.Int(kEdNumero);
    d.posicao = e.posicao;
    d.tipo = e.tipo;
    d.indiceAco = e.aco;
    d.indiceDiametro = e.diametro;
    d.aco = t.Texto(kEdAco);
    d.diametro = DiametroEscolhido(t);
    d.areaBarra = m.st.AreaBarra;
    d.xa = t.Num(kEdXa);
    d.ya = t.Num(kEdYa);
    d.xb = t.Num(kEdXb);
    d.yb = t.Num(kEdYb);
    return d;
}

void Renumerar(tModelo& m) {
    const tNumeracao n = RenumerarCamadas(m.camadas);
    for (std::size_t i = 0; i < m.legendas.size() && i < n.textos.size(); ++i)
        if (!n.textos[i].empty()) m.legendas[i] = n.textos[i];
    m.st.ContLinhaAp = n.contLinhaAp;
    m.st.ContLinhaAs = n.contLinhaAs;
    m.EscreverLegendas();
}

bool LinhaValida(const tModelo& m, int linha) {
    return linha >= 0 && linha < static_cast<int>(m.camadas.size());
}

}  // namespace

int32_t IndicePosicaoBarra(const std::string& texto) {
    return Indice(kItensPosicaoBarra, texto);
}

int32_t IndiceTipoBarra(const std::string& texto) {
    return Indice(kItensTipoBarra, texto);
}

int32_t IndiceClasseAco(int32_t tipo, const std::string& classe) {
    const std::vector<std::string>& classes = ClassesAco(tipo);
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (classes[i] == classe) return static_cast<int32_t>(i);
    return -1;
}

int32_t IndiceDiametroAco(int32_t tipo, const std::string& classe, const std::string& diametro) {
    const std::vector<tItemDiametro>* lista = DiametrosAco(tipo, classe);
    if (!lista) return -1;
    for (std::size_t i = 0; i < lista->size(); ++i)
        if (diametro == (*lista)[i].texto) return static_cast<int32_t>(i);
    return -1;
}

void EsvaziarCamadas(tModelo& m) {
    m.camadas.clear();
    m.legendas.clear();
    m.EscreverLegendas();
}

void IncluirCamada(tModelo& m, const tDados& camada, std::string legenda) {
    m.camadas.push_back(camada);
    m.legendas.push_back(std::move(legenda));
    m.EscreverLegendas();
}

void ReacaoTipoBarra(tModelo& m) {
    m.tela.Escrever(kEdDiametro, "");
    m.tela.Escrever(kEdAco, "");
}

void ReacaoClasseAco(tModelo& m) {
    const tTela& t = m.tela;
    if (!DiametrosAco(IndiceTipoBarra(t.Texto(kEdTipo)), t.Texto(kEdAco))) return;
    m.tela.Escrever(kEdDiametro, "");
}

void ReacaoDiametroBarra(tModelo& m) {
    const tTela& t = m.tela;
    const int32_t tipo = IndiceTipoBarra(t.Texto(kEdTipo));
    const std::vector<tItemDiametro>* lista = DiametrosAco(tipo, t.Texto(kEdAco));
    const int32_t i = IndiceDiametroAco(tipo, t.Texto(kEdAco), t.Texto(kEdDiametro));
    if (!lista || i < 0) return;
    m.st.AreaBarra = (*lista)[static_cast<std::size_t>(i)].area;
}

bool ReacaoAdicionarCamada(tModelo& m) {
    tTela& t = m.tela;
    if (!CamposPreenchidos(t)) {
        t.Mensagem(kMsgCamposFaltando);
        return false;
    }
    ReacaoDiametroBarra(m);
    const int32_t tipo = IndiceTipoBarra(t.Texto(kEdTipo));
    if (tipo == 1 && ConflitoArmaduraAtiva(m.camadas, DiametroEscolhido(t))) {
        t.Mensagem(kMsgOutraAtiva);
        return false;
    }
    const tDados d = CamadaDasEntradas(m);
    // What the project file could not hold is refused here, or the work could not be saved.
    if (const std::string msg = MensagemCamadaInvalida(d, m.camadas.size() + 1); !msg.empty()) {
        t.Mensagem(msg);
        return false;
    }
    ProjectState& st = m.st;
    if (tipo == 1)
        IncluirCamada(m, d, TextoLinhaCamada(1, st.ContLinhaAp++));
    else if (tipo == 2)
        IncluirCamada(m, d, TextoLinhaCamada(2, st.ContLinhaAs++));
    return true;
}

bool ReacaoEditarCamada(tModelo& m, int linha) {
    tTela& t = m.tela;
    if (!CamposPreenchidos(t)) {
        t.Mensagem(kMsgCamposFaltando);
        return false;
    }
    ReacaoDiametroBarra(m);
    // The edited layer itself may change its diameter; every other prestressing layer must
    // already use the chosen one.
    if (IndiceTipoBarra(t.Texto(kEdTipo)) == 1 &&
        ConflitoEdicaoArmaduraAtiva(m.camadas, DiametroEscolhido(t), linha)) {
        t.Mensagem(kMsgOutraAtiva);
        return false;
    }
    if (LinhaValida(m, linha)) {
        const tDados d = CamadaDasEntradas(m);
        if (const std::string msg = MensagemCamadaInvalida(d, m.camadas.size()); !msg.empty()) {
            t.Mensagem(msg);
            return false;
        }
        m.camadas[static_cast<std::size_t>(linha)] = d;
        Renumerar(m);
    }
    return true;
}

bool ReacaoExcluirCamada(tModelo& m, int linha) {
    if (!LinhaValida(m, linha)) return false;
    m.camadas.erase(m.camadas.begin() + linha);
    if (linha < static_cast<int>(m.legendas.size())) m.legendas.erase(m.legendas.begin() + linha);
    Renumerar(m);
    return true;
}

void ReacaoSelecionarCamada(tModelo& m, int linha) {
    if (!LinhaValida(m, linha)) return;
    const tDados d = m.camadas[static_cast<std::size_t>(linha)];
    tTela& t = m.tela;
    t.Escrever(kEdNumero, std::to_string(d.nBarras));
    t.Escrever(kEdPosicao, Item(kItensPosicaoBarra, d.posicao));
    t.Escrever(kEdTipo, Item(kItensTipoBarra, d.tipo));
    ReacaoTipoBarra(m);
    const std::vector<std::string>& classes = ClassesAco(d.tipo);
    t.Escrever(kEdAco, d.indiceAco >= 0 && static_cast<std::size_t>(d.indiceAco) < classes.size()
                           ? classes[static_cast<std::size_t>(d.indiceAco)]
                           : std::string());
    ReacaoClasseAco(m);
    const std::vector<tItemDiametro>* lista = DiametrosAco(d.tipo, t.Texto(kEdAco));
    if (lista && d.indiceDiametro >= 0 && static_cast<std::size_t>(d.indiceDiametro) < lista->size())
        t.Escrever(kEdDiametro, (*lista)[static_cast<std::size_t>(d.indiceDiametro)].texto);
    t.Escrever(kEdXa, FormatarGeral(d.xa));
    t.Escrever(kEdYa, FormatarGeral(d.ya));
    t.Escrever(kEdXb, FormatarGeral(d.xb));
    t.Escrever(kEdYb, FormatarGeral(d.yb));
}

}  // namespace vantora
