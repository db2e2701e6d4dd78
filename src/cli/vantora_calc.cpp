// vantora-calc: opens a project, runs the whole chain in the core (no windows, no Qt) and
// prints every result in the `vantora --dump` line format, or as one JSON document.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cadeia/abertura.h"
#include "cadeia/resumo.h"
#include "numbers.h"
#include "projeto/inicial.h"
#include "projeto/listagem.h"
#include "saida_json.h"

using namespace vantora;

namespace {

int uso() {
    std::fprintf(stderr, "uso: vantora-calc PROJETO [--json]\n");
    return 2;
}

std::string nomeCurto(const std::string& caminho) {
    const auto barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::string projeto;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0)
            json = true;
        else if (argv[i][0] == '-' || !projeto.empty())
            return uso();
        else
            projeto = argv[i];
    }
    if (projeto.empty()) return uso();

    // Only a regular, readable file of reasonable size is read.
    struct stat info {};
    std::ifstream arquivo;
    if (stat(projeto.c_str(), &info) == 0 && S_ISREG(info.st_mode)) arquivo.open(projeto, std::ios::binary);
    if (!arquivo) {
        std::fprintf(stderr, "vantora-calc: não foi possível ler %s\n", projeto.c_str());
        return 2;
    }

    tModelo m = ModeloInicial();
    std::vector<std::string> mensagens;  // "MSG\t..." / "ERROR\t..." in the order shown
    const auto recusar = [&](std::string motivo) {
        if (motivo.empty() || motivo.back() != '.') motivo += '.';
        mensagens.push_back("ERROR\tNão foi possível abrir o projeto \"" + nomeCurto(projeto) +
                            "\": " + motivo + " Nada foi alterado.");
    };
    if (static_cast<std::size_t>(info.st_size) > kTamanhoMaximoArquivo) {
        recusar("o arquivo é grande demais para um projeto (" + std::to_string(info.st_size) +
                " bytes; o máximo é " + std::to_string(kTamanhoMaximoArquivo) + ").");
    } else {
        std::ostringstream dados;
        dados << arquivo.rdbuf();
        const tLeituraProjeto r = LerArquivoProjeto(dados.str());
        if (!r.ok) {
            recusar("o arquivo não é um projeto válido. " + r.erro.Mensagem());
        } else {
            std::string erro;
            try {
                AbrirNoModelo(m, r.projeto);
            } catch (const ConversionError& e) {
                erro = e.what();
            } catch (const ArithmeticError& e) {
                erro = e.what();
            } catch (const std::bad_alloc&) {
                erro = "Memória insuficiente para o cálculo.";
            } catch (const std::exception& e) {
                erro = std::string("Erro interno: ") + e.what();
            }
            for (const std::string& t : m.tela.mensagens) mensagens.push_back("MSG\t" + t);
            m.tela.mensagens.clear();
            if (!erro.empty()) mensagens.push_back("ERROR\t" + erro);
        }
    }

    EscreverResumo(m);  // the Resumo tab, as the windows show it after an open
    if (json) {
        std::cout << DocumentoJson(m, mensagens);
    } else {
        for (const std::string& l : mensagens) std::cout << l << '\n';
        for (const std::string& l : LinhasModelo(m)) std::cout << l << '\n';
    }
    return 0;
}
