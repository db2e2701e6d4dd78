#include "projeto/modelo.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "modelo/campos.h"

namespace vantora {

const char* NomePasso(Passo p) {
    switch (p) {
        case Passo::PreDimensionamento:
            return "Pré-dimensionamento";
        case Passo::Dimensionamento:
            return "Dimensionamento";
        case Passo::Perdas:
            return "Perdas";
        case Passo::Tensoes:
            return "Verificação de tensões";
        case Passo::Flecha:
            return "Flecha";
        case Passo::Transversal:
            return "Armadura transversal";
        case Passo::Fissuracao:
            return "Fissuração";
        case Passo::Apoio:
            return "Região dos apoios";
        case Passo::Manuseio:
            return "Manuseio";
        default:
            return "";
    }
}

namespace {
std::string TextoCamadas(const tModelo& m) {
    std::string s;
    for (std::size_t i = 0; i < m.camadas.size(); ++i) {
        const tDados& d = m.camadas[i];
        s += std::to_string(d.nBarras) + ' ' + std::to_string(d.posicao) + ' ' + std::to_string(d.tipo) +
             ' ' + d.aco + ' ' + d.diametro + ' ' + Formatar(d.areaBarra, 7) + ' ' + Formatar(d.xa, 7) + ' ' +
             Formatar(d.ya, 7) + ' ' + Formatar(d.xb, 7) + ' ' + Formatar(d.yb, 7) + ';';
    }
    return s;
}

// Same value and sign, field by field, of what TextoCamadas prints: equal layers print alike.
bool IguaisNoTexto(const Real a, const Real b) {
    return a == b && std::signbit(a) == std::signbit(b);
}
bool MesmasCamadasNoTexto(const tCamadas& a, const tCamadas& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const tDados &x = a[i], &y = b[i];
        if (x.nBarras != y.nBarras || x.posicao != y.posicao || x.tipo != y.tipo || x.aco != y.aco ||
            x.diametro != y.diametro || !IguaisNoTexto(x.areaBarra, y.areaBarra) ||
            !IguaisNoTexto(x.xa, y.xa) || !IguaisNoTexto(x.ya, y.ya) || !IguaisNoTexto(x.xb, y.xb) ||
            !IguaisNoTexto(x.yb, y.yb))
            return false;
    }
    return true;
}
}  // namespace

const std::string& tModelo::TextoDasCamadas() const {
    if (!textoDasCamadasFeito || !MesmasCamadasNoTexto(camadas, camadasDoTexto)) {
        textoDasCamadas = TextoCamadas(*this);
        camadasDoTexto = camadas;
        textoDasCamadasFeito = true;
    }
    return textoDasCamadas;
}

const std::vector<std::string>& CamposCalculados() {
    return NomesCalculados();
}

bool tModelo::Digitado(const std::string& nome) const {
    auto c = calculados.find(nome);
    if (c == calculados.end()) return false;
    auto t = tela.textos.find(nome);
    return t != tela.textos.end() && t->second != c->second;
}

void tModelo::RegistrarCalculados() {
    // The shorter list is walked: a step writes hundreds of cells, a reaction a few fields.
    static const std::vector<std::string> ordenados = [] {
        std::vector<std::string> v = CamposCalculados();
        std::sort(v.begin(), v.end());
        return v;
    }();
    const std::set<std::string>& escritos = tela.escritos;
    if (escritos.size() < ordenados.size()) {
        for (const std::string& n : escritos)
            if (std::binary_search(ordenados.begin(), ordenados.end(), n)) calculados[n] = tela.textos[n];
        return;
    }
    for (const std::string& n : ordenados)
        if (escritos.count(n)) calculados[n] = tela.textos[n];
}

std::map<std::string, std::string> tModelo::Digitados() const {
    std::map<std::string, std::string> d;
    for (const std::string& n : CamposCalculados())
        if (Digitado(n)) d[n] = tela.textos.at(n);
    return d;
}

void tModelo::RestaurarDigitados(const std::map<std::string, std::string>& digitados) {
    for (const auto& [nome, texto] : digitados)
        if (tela.textos[nome] != texto) {
            tela.Escrever(nome, texto);
            tela.escritos.erase(nome);  // the user's value, not a computed one
        }
}

const tCamadas& tModelo::Camadas() const {
    tela.NotarLeitura("camadas", TextoDasCamadas());
    return camadas;
}

void tModelo::EscreverLegendas() {
    // The names with the prefix follow one another in the map, from the prefix itself on.
    static const std::string prefixo = "LBX_Linha#";
    auto it = tela.textos.lower_bound(prefixo);
    while (it != tela.textos.end() && it->first.compare(0, prefixo.size(), prefixo) == 0)
        it = tela.textos.erase(it);
    for (std::size_t i = 0; i < legendas.size(); ++i)
        tela.textos["LBX_Linha#" + std::to_string(i)] = legendas[i];
}

uint64_t Impressao(const std::map<std::string, std::string>& entradas) {
    uint64_t h = 1469598103934665603ull;
    auto mistura = [&h](const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= 0xff;
        h *= 1099511628211ull;
    };
    for (const auto& [nome, texto] : entradas) {
        mistura(nome);
        mistura(texto);
    }
    return h;
}

bool EntradasIguais(const tModelo& m, Passo p) {
    const tEstadoPasso& e = m.estados[static_cast<std::size_t>(p)];
    static const std::string vazio;
    for (const auto& [nome, texto] : e.entradas) {
        if (nome == "camadas") continue;  // compared below
        if (nome == "tipoSecao") {
            if (texto != std::to_string(m.tipoSecao)) return false;
            continue;
        }
        auto it = m.tela.textos.find(nome);
        const std::string& atual = it == m.tela.textos.end() ? vazio : it->second;
        if (atual != texto) return false;
    }
    auto it = e.entradas.find("camadas");
    if (it == e.entradas.end()) return true;
    return it->second == m.TextoDasCamadas();
}

namespace {
// The steps whose results a step reads, directly or through the fields they write.
std::vector<Passo> Dependencias(Passo p) {
    switch (p) {
        case Passo::PreDimensionamento:
            return {};
        case Passo::Dimensionamento:
            return {Passo::PreDimensionamento};
        case Passo::Apoio:  // VSd, Vc and the stirrups of the shear design
            return {Passo::PreDimensionamento, Passo::Dimensionamento, Passo::Perdas, Passo::Transversal};
        case Passo::Manuseio:  // the camber history reads the deflection table
            return {Passo::PreDimensionamento, Passo::Dimensionamento, Passo::Perdas, Passo::Flecha};
        default:
            return {Passo::PreDimensionamento, Passo::Dimensionamento, Passo::Perdas};
    }
}
}  // namespace

namespace {
// A step's state from its own record and the states of the steps it builds on (all of them
// earlier steps): each step is judged once, in order.
EstadoExibido EstadoProprio(const tModelo& m, int p, const std::array<EstadoExibido, kNumPassos>& antes) {
    const tEstadoPasso& e = m.estados[static_cast<std::size_t>(p)];
    switch (e.situacao) {
        case SituacaoPasso::NaoCalculado:
            return EstadoExibido::NaoCalculado;
        case SituacaoPasso::Falhou:
        case SituacaoPasso::Parou:
            return EstadoExibido::Falhou;
        default:
            break;
    }
    for (Passo d : Dependencias(static_cast<Passo>(p))) {
        const auto i = static_cast<std::size_t>(d);
        if (m.estados[i].ordem > e.ordem || antes[i] != EstadoExibido::Atualizado)
            return EstadoExibido::Desatualizado;
    }
    if (!EntradasIguais(m, static_cast<Passo>(p))) return EstadoExibido::Desatualizado;
    return EstadoExibido::Atualizado;
}

std::array<EstadoExibido, kNumPassos> EstadosAte(const tModelo& m, int ultimo) {
    std::array<EstadoExibido, kNumPassos> estados{};
    for (int q = 0; q <= ultimo; ++q) estados[static_cast<std::size_t>(q)] = EstadoProprio(m, q, estados);
    return estados;
}
}  // namespace

EstadoExibido EstadoDoPasso(const tModelo& m, Passo p) {
    return EstadosAte(m, static_cast<int>(p))[static_cast<std::size_t>(p)];
}

std::array<EstadoExibido, kNumPassos> EstadosDosPassos(const tModelo& m) {
    return EstadosAte(m, kNumPassos - 1);
}

std::string PreRequisitoEmFalta(const tModelo& m, Passo p) {
    static const char* const botoes[kNumPassos] = {
        "Pré-dimensionar", "Dimensionar",       "Perdas",  "Verificar", "Flecha", "Transversal",
        "Fissuração",      "Região dos apoios", "Manuseio"};
    // The steps it builds on are judged once, and only those up to the last of them.
    const std::vector<Passo> dependencias = Dependencias(p);
    int ultima = -1;
    for (Passo d : dependencias)
        if (d != p) ultima = std::max(ultima, static_cast<int>(d));
    std::optional<std::array<EstadoExibido, kNumPassos>> estados;
    for (Passo d : dependencias) {
        if (d == p) continue;
        const SituacaoPasso s = m.estados[static_cast<std::size_t>(d)].situacao;
        const std::string nome = NomePasso(d);
        const std::string botao = botoes[static_cast<int>(d)];
        if (s == SituacaoPasso::NaoCalculado)
            return "Calcule antes o passo \"" + nome + "\" (botão \"" + botao + "\").";
        if (s != SituacaoPasso::Completo)
            return "O passo \"" + nome + "\" não foi concluído: corrija-o e pressione \"" + botao +
                   "\" antes.";
        if (!estados) estados = EstadosAte(m, ultima);
        if ((*estados)[static_cast<std::size_t>(d)] == EstadoExibido::Desatualizado)
            return "O passo \"" + nome + "\" está desatualizado: pressione \"" + botao +
                   "\" (ou F5, Calcular tudo) antes.";
    }
    return {};
}

bool PassoInterrompidoDesde(const tModelo& m, uint64_t execucoes) {
    for (const tEstadoPasso& e : m.estados)
        if (e.ordem > execucoes &&
            (e.situacao == SituacaoPasso::Parou || e.situacao == SituacaoPasso::Falhou))
            return true;
    return false;
}

const char* TextoEstado(EstadoExibido e) {
    switch (e) {
        case EstadoExibido::Atualizado:
            return "Atualizado";
        case EstadoExibido::Desatualizado:
            return "Desatualizado";
        case EstadoExibido::NaoCalculado:
            return "Não calculado";
        default:
            return "Falhou";
    }
}

}  // namespace vantora
