#include "projeto/tela.h"

#include "cadeia/validacao.h"

namespace vantora {

const std::string& tTela::Texto(const std::string& nome) const {
    static const std::string vazio;
    auto it = textos.find(nome);
    const std::string& t = it == textos.end() ? vazio : it->second;
    lidos_.try_emplace(nome, t);  // no node made for a name read before
    return t;
}

namespace {

// A text that does not convert is answered with the field it was read from, when the field
// has a caption: the user learns what to fix, not only what was found.
template <class F>
auto Converter(const std::string& nome, const std::string& texto, F ler) {
    try {
        return ler(texto);
    } catch (const ErroDominio&) {
        throw;
    } catch (const ConversionError& e) {
        const std::string rotulo = RotuloCampo(nome);
        if (rotulo == nome) throw;
        throw e.NoCampo(rotulo);
    }
}

}  // namespace

Real tTela::Num(const std::string& nome) const {
    const std::string& texto = Texto(nome);
    const Real v = Converter(nome, texto, [](const std::string& x) { return LerNumero(x); });
    VerificarLimite(nome, texto, v);
    return v;
}

int32_t tTela::Int(const std::string& nome) const {
    const std::string& texto = Texto(nome);
    const int32_t v = Converter(nome, texto, [](const std::string& x) { return LerInteiro(x); });
    VerificarLimite(nome, texto, v);
    return v;
}

bool tTela::Marcado(const std::string& nome) const {
    return LerMarca(Texto(nome));
}

void tTela::Escrever(const std::string& nome, std::string texto) {
    // A text written over a result cell replaces its number too (a "-", a caption, empty).
    if (!numeros.empty() && !nome.empty() && nome.back() == ']') numeros.erase(nome);
    EscreverTexto(nome, std::move(texto));
}

void tTela::EscreverTexto(const std::string& nome, std::string texto) {
    std::string& t = textos[nome];
    t = std::move(texto);
    alterados.insert(nome);
    escritos.insert(nome);
    // A field the step read and then wrote (a derived input it fills itself) is current with
    // what it wrote: the step's inputs are what it leaves behind, not what it replaced.
    if (lidos_.empty()) return;
    if (auto it = lidos_.find(nome); it != lidos_.end()) it->second = t;
}

const std::string& tTela::Nome(Campo c) {
    static const std::vector<std::string> nomes = [] {
        std::vector<std::string> v;
        v.reserve(Campos().size());
        for (const tCampo& campo : Campos()) v.emplace_back(campo.nome);
        return v;
    }();
    return nomes.at(static_cast<std::size_t>(c));
}

void tTela::EscreverNumero(const std::string& grade, int c, int r, Real valor, tFormatoNumero formato) {
    std::string nome = NomeCelula(grade, c, r);
    EscreverTexto(nome, formato(valor));
    numeros.insert_or_assign(std::move(nome), tNumeroCelula{valor, formato});
}

namespace {
char* EscreverInteiro(char* p, int v) {
    unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    if (v < 0) *p++ = '-';
    char digitos[10];
    int n = 0;
    do {
        digitos[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    while (n > 0) *p++ = digitos[--n];
    return p;
}
}  // namespace

std::string tTela::NomeCelula(const std::string& grade, int c, int r) {
    // Made in one buffer: the result grids name hundreds of cells per open.
    char buf[32];  // "[" + 11 + "," + 11 + "]"
    char* p = buf;
    *p++ = '[';
    p = EscreverInteiro(p, c);
    *p++ = ',';
    p = EscreverInteiro(p, r);
    *p++ = ']';
    std::string nome;
    nome.reserve(grade.size() + static_cast<std::size_t>(p - buf));
    nome.append(grade).append(buf, p);
    return nome;
}

void tTela::EscreverMemo(const std::string& nome, std::vector<std::string> linhas) {
    memos[nome] = std::move(linhas);
    alterados.insert(nome);
}

void tTela::EscreverSerie(const std::string& nome, std::vector<std::pair<Real, Real>> pontos) {
    series[nome].Definir(std::move(pontos));
    alterados.insert(nome);
}

void tTela::EscreverSerieSobDemanda(const std::string& nome, std::function<tSerie::tPontos()> gerador) {
    series[nome].DefinirSobDemanda(std::move(gerador));
    alterados.insert(nome);
}

void tTela::TituloSerie(const std::string& nome, std::string titulo) {
    tSerie& s = series[nome];
    s.titulo = std::move(titulo);
    s.comTitulo = true;
    alterados.insert(nome);
}

}  // namespace vantora
