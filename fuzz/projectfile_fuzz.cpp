// Fuzz target: any byte string given to the project-file reader must end in a parsed
// project or one error, never a crash, a hang or a giant allocation. A parsed project must
// be writable, and writing is a fixed point: write(read(write(p))) == write(p). It is then
// opened into a model and the whole chain runs, without windows: the chain may refuse it
// only with a conversion or arithmetic error, and shows no non-finite number.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cadeia/abertura.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"

using namespace vantora;

namespace {
[[noreturn]] void Falhou(const char* o_que) {
    std::fprintf(stderr, "projectfile_fuzz: %s\n", o_que);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    const tLeituraProjeto r = LerArquivoProjeto(texto);
    if (!r.ok) {
        if (r.erro.Mensagem().empty()) Falhou("recusa sem mensagem");
        if (r.erro.linha < 0) Falhou("linha negativa na recusa");
        return 0;
    }
    std::string escrito;
    try {
        escrito = EscreverArquivoProjeto(r.projeto);
    } catch (const ErroEscritaProjeto&) {
        Falhou("um projeto aceito pela leitura não pôde ser escrito");
    }
    const tLeituraProjeto de_novo = LerArquivoProjeto(escrito);
    if (!de_novo.ok) Falhou("a leitura recusou o que a escrita produziu");
    if (de_novo.projeto.camadas.size() != r.projeto.camadas.size() ||
        de_novo.projeto.fissuras.size() != r.projeto.fissuras.size() ||
        de_novo.projeto.tipoSecao != r.projeto.tipoSecao)
        Falhou("o projeto mudou ao ser escrito e lido");
    // Titles are written literally whatever the file held; every other value is kept.
    for (const tLinhaFixa& f : LinhasFixas())
        if (f.tipo != TipoLinha::Titulo && de_novo.projeto.valor(f.linha) != r.projeto.valor(f.linha))
            Falhou("o projeto mudou ao ser escrito e lido");
    if (EscreverArquivoProjeto(de_novo.projeto) != escrito) Falhou("a escrita não é estável");

    tModelo m = ModeloInicial();
    try {
        AbrirNoModelo(m, r.projeto);
    } catch (const ConversionError&) {
    } catch (const ArithmeticError&) {
    }
    for (const auto& [nome, t] : m.tela.textos)
        for (const char* ruim : {"nan", "-nan", "inf", "-inf"})
            if (t == ruim) Falhou("texto não finito");
    for (const auto& [nome, s] : m.tela.series)
        for (const auto& [x, y] : s.Pontos())
            if (!std::isfinite(x) || !std::isfinite(y)) Falhou("ponto de gráfico não finito");
    return 0;
}
