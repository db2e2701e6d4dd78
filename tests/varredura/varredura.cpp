#include "varredura.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "cadeia/abertura.h"
#include "cadeia/validacao.h"
#include "numbers.h"
#include "projeto/inicial.h"

namespace vantora::varredura {

namespace {

const char* const kValoresCamada[] = {"nBarras", "xa", "ya", "xb", "yb"};

std::string RotuloCamada(const std::string& valor) {
    if (valor == "nBarras") return "N barras / linha";
    std::string r = valor;
    r[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r[0])));
    return r + " (cm)";
}

// A layer value as the file would hold it; a text that is no number leaves the layer as it
// was (the layer editor takes only numbers).
void AplicarCamada(tArquivoProjeto& p, const tCampo& c, const std::string& valor) {
    tDados& d = p.camadas.at(static_cast<std::size_t>(c.camada)).dados;
    if (c.valorCamada == "nBarras") {
        try {
            d.nBarras = ConverterInteiro(valor);
        } catch (const ConversionError&) {
            d.nBarras = valor.empty() ? 0 : 2147483647;  // what a huge integer would become at most
        }
        return;
    }
    Real v = 0;
    try {
        v = valor.empty() ? 0 : ConverterNumero(valor);
    } catch (const ConversionError&) {
        return;
    }
    Real* alvo = c.valorCamada == "xa"   ? &d.xa
                 : c.valorCamada == "ya" ? &d.ya
                 : c.valorCamada == "xb" ? &d.xb
                                         : &d.yb;
    *alvo = v;
}

void Rodar(tModelo& m, std::vector<std::string>& mensagens) {
    const auto guardarMensagens = [&] {
        for (const std::string& t : m.tela.mensagens) mensagens.push_back("MSG\t" + t);
        m.tela.mensagens.clear();
    };
    const auto tentar = [&](const auto& acao) {
        try {
            acao();
        } catch (const ConversionError& e) {
            guardarMensagens();
            mensagens.push_back(std::string("ERROR\t") + e.what());
        } catch (const ArithmeticError& e) {
            guardarMensagens();
            mensagens.push_back(std::string("ERROR\t") + e.what());
        } catch (const std::exception& e) {
            guardarMensagens();
            mensagens.push_back(std::string("ERROR\tErro interno: ") + e.what());
        }
        guardarMensagens();
    };
    for (const Passo p : kCadeia) {
        // As the windows do: a step whose earlier step is missing says so instead of running.
        if (const std::string falta = PreRequisitoEmFalta(m, p); !falta.empty()) {
            mensagens.push_back("MSG\t" + falta);
            continue;
        }
        tentar([&] { ExecutarPasso(m, p); });
    }
}

tExecucao Abrir(const tArquivoProjeto& p) {
    tExecucao r;
    tModelo m = ModeloInicial();
    try {
        AbrirNoModelo(m, p);
    } catch (const std::exception& e) {
        for (const std::string& t : m.tela.mensagens) r.mensagens.push_back("MSG\t" + t);
        m.tela.mensagens.clear();
        const bool interno =
            !dynamic_cast<const ConversionError*>(&e) && !dynamic_cast<const ArithmeticError*>(&e);
        r.mensagens.push_back(std::string("ERROR\t") + (interno ? "Erro interno: " : "") + e.what());
    }
    for (const std::string& t : m.tela.mensagens) r.mensagens.push_back("MSG\t" + t);
    m.tela.mensagens.clear();
    Rodar(m, r.mensagens);

    // Nothing non-finite reaches a text, a memo line or a chart.
    const auto naoFinito = [](const std::string& texto) {
        std::string palavra;
        const auto ruim = [&palavra] {
            std::string p = palavra;
            std::transform(p.begin(), p.end(), p.begin(), [](unsigned char ch) { return std::tolower(ch); });
            if (!p.empty() && (p[0] == '-' || p[0] == '+')) p.erase(0, 1);
            return p == "nan" || p == "inf" || p == "infinity";
        };
        for (char ch : texto + " ") {
            if (ch == ' ' || ch == '\t' || ch == ';' || ch == '(' || ch == ')' || ch == '=' || ch == ':') {
                if (ruim()) return true;
                palavra.clear();
            } else {
                palavra += ch;
            }
        }
        return false;
    };
    for (const auto& [nome, texto] : m.tela.textos)
        if (naoFinito(texto)) r.falhas.push_back(std::string(kNaoFinito) + ": " + nome + " = " + texto);
    for (const auto& [nome, linhas] : m.tela.memos)
        for (const std::string& l : linhas)
            if (naoFinito(l)) r.falhas.push_back(std::string(kNaoFinito) + ": " + nome + " = " + l);
    for (const auto& [nome, s] : m.tela.series)
        for (const auto& [x, y] : s.Pontos())
            if (!std::isfinite(x) || !std::isfinite(y)) {
                r.falhas.push_back(std::string(kPontoNaoFinito) + ": " + nome);
                break;
            }
    return r;
}

bool Contem(const std::string& texto, const std::string& parte) {
    return !parte.empty() && texto.find(parte) != std::string::npos;
}

// The program's own answers that its design rules give word for word (the section cannot carry
// the load, the neutral axis is not found, a required field is empty, ...): each says what is
// wrong in the design's terms, not which field, and stays as it is.
const char* const kMensagensDoPrograma[] = {
    "Seção insuficiente para o carregamento dado. Altere seus dados!",
    "LN acima do limite x/d!",
    "O programa não encontrou uma LN que seja solução para o problema!",
    "Não há solução para o problema! Altere as características necessárias!",
    "Altura útil excessiva para o cálculo da linha neutra",
    "O comprimento de regularização (Lp) não pode ser maior que a metade do vão!",
    "Ainda há campo/s obrigatório/s a serem preenchidos",
    "O comprimento da pista deve ser maior que zero!",
    "Insira um valor diferente de zero no campo \"L neo\"!",
    "Verifique os campos no botão \"Datas e coeficientes\"",
};

}  // namespace

bool RecusaNomeada(const std::string& msg, const tCampo& c, const std::string& valor) {
    const std::string texto = msg.substr(msg.find('\t') + 1);
    if (texto.rfind("Erro de cálculo:", 0) == 0 || texto.rfind("Erro interno", 0) == 0) return false;
    if (texto.rfind("Erro de cálculo em ", 0) == 0) return true;
    for (const char* m : kMensagensDoPrograma)
        if (texto.rfind(m, 0) == 0) return true;
    if (c.camada >= 0) return Contem(texto, RotuloCamada(c.valorCamada));
    if (Contem(texto, RotuloCampo(c.controle))) return true;
    if (c.controle.rfind("SGR_Dimensao", 0) == 0 && Contem(texto, " da armadura \"")) return true;
    // A text that does not read is quoted (cut after 40 characters); an empty one reads 0.
    return !valor.empty() && Contem(texto, "\"" + valor.substr(0, 40));
}

std::vector<tCampo> CamposDoProjeto(const tArquivoProjeto& p) {
    std::vector<tCampo> campos;
    for (const tLinhaFixa& f : LinhasFixas())
        if (f.tipo == TipoLinha::Texto || f.tipo == TipoLinha::Celula) {
            tCampo c;
            c.linha = f.linha;
            c.controle = f.controle;
            campos.push_back(c);
        }
    std::vector<int> camadas;
    if (!p.camadas.empty()) camadas.push_back(0);
    if (p.camadas.size() > 1) camadas.push_back(static_cast<int>(p.camadas.size()) - 1);
    for (int i : camadas)
        for (const char* v : kValoresCamada) {
            tCampo c;
            c.camada = i;
            c.valorCamada = v;
            c.controle = "Camada " + p.camadas[static_cast<std::size_t>(i)].legenda + ": " + RotuloCamada(v);
            campos.push_back(c);
        }
    return campos;
}

const std::vector<std::string>& ValoresRuins() {
    static const std::vector<std::string> v = {"-5", "0", "1e300", "abc", "99999999999", ""};
    return v;
}

std::vector<std::string> MensagensBase(const tArquivoProjeto& p) {
    return Abrir(p).mensagens;
}

tExecucao Executar(const tArquivoProjeto& p, const tCampo& campo, const std::string& valor,
                   const std::vector<std::string>& base) {
    tArquivoProjeto q = p;
    if (campo.camada >= 0)
        AplicarCamada(q, campo, valor);
    else
        q.valor(campo.linha) = valor;
    tExecucao r = Abrir(q);
    // The first message the unchanged project does not give is the refusal of the bad value.
    for (const std::string& msg : r.mensagens) {
        if (std::find(base.begin(), base.end(), msg) != base.end()) continue;
        r.recusa = msg;
        if (!RecusaNomeada(msg, campo, valor)) r.falhas.push_back(std::string(kSemNome) + ": " + msg);
        break;
    }
    // No step may end in an arithmetic error without its name, whatever came first.
    for (const std::string& msg : r.mensagens)
        if (Contem(msg, "\tErro de cálculo:") || Contem(msg, "\tErro interno"))
            if (std::find(r.falhas.begin(), r.falhas.end(), std::string(kSemNome) + ": " + msg) ==
                r.falhas.end())
                r.falhas.push_back(std::string(kSemNome) + ": " + msg);
    return r;
}

}  // namespace vantora::varredura
