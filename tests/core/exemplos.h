#pragma once
// Reading the example projects in the core tests: a file's bytes, an example's checked project
// file, an example opened into a new model as the menu "Abrir" opens it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cadeia/abertura.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"

namespace vantora::teste {

inline std::string LerArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string CaminhoExemplo(const std::string& nome) {
    return std::string(VANTORA_EXEMPLOS) + "/" + nome + ".vnt";
}

// examples/<nome>.vnt read; a file the reader refuses fails the test.
inline tArquivoProjeto ProjetoExemplo(const std::string& nome) {
    const tLeituraProjeto r = LerArquivoProjeto(LerArquivo(CaminhoExemplo(nome)));
    EXPECT_TRUE(r.ok) << nome << ": " << r.erro.Mensagem();
    return r.projeto;
}

inline tModelo AbrirExemplo(const std::string& nome) {
    tModelo m = ModeloInicial();
    AbrirNoModelo(m, ProjetoExemplo(nome));
    return m;
}

}  // namespace vantora::teste
