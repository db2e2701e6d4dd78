// The field sweep, reduced to run with the tests: every read field of the four examples set to
// the values that used to end in an unnamed error (0 and empty divide, 1e300 overflows, -5
// turns a length or a load around), the project opened and every calculation button pressed.
// No run may leave a non-finite text or chart point, or end in an error that names neither the
// field, the text nor the step. The whole sweep (more values, each run in its own process) is
// the vantora-varredura tool.
#include "varredura.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "exemplos.h"

namespace vantora::varredura {
namespace {

TEST(Varredura, EveryBadValueOfEveryFieldIsAnsweredByNameAndNothingIsNonFinite) {
    for (const char* exemplo : {"viga_retangular", "viga_i_composta", "viga_t_classe3", "viga_aba"}) {
        const tArquivoProjeto p = teste::ProjetoExemplo(exemplo);
        const std::vector<std::string> base = MensagensBase(p);
        const std::vector<tCampo> campos = CamposDoProjeto(p);
        // The fields of the file and the values of the layers are all there.
        ASSERT_TRUE(std::any_of(campos.begin(), campos.end(),
                                [](const tCampo& c) { return c.controle == "EDB_vao"; }));
        ASSERT_TRUE(std::any_of(campos.begin(), campos.end(), [](const tCampo& c) { return c.camada >= 0; }));
        for (const tCampo& c : campos)
            for (const char* valor : {"-5", "0", "1e300", ""})
                for (const std::string& f : Executar(p, c, valor, base).falhas)
                    ADD_FAILURE() << exemplo << ": " << c.controle << " = \"" << valor << "\": " << f;
    }
}

// What the sweep counts as a refusal that names nothing: a bare arithmetic error, an internal
// error, a message that names another field than the one set.
TEST(Varredura, AnUnnamedRefusalIsTold) {
    tCampo vao;
    vao.linha = 1;
    vao.controle = "EDB_vao";
    const struct {
        const char* mensagem;
        const char* valor;
        bool nomeada;
    } casos[] = {
        {"ERROR\tErro de cálculo: divisão por zero.", "0", false},
        {"ERROR\tErro interno: vector::at", "0", false},
        {"MSG\tIm (m4) de Laje em \"Perdas de protensão\" deve ser maior que zero.", "0", false},
        {"MSG\tPerímetro em contato com o ar (cm) em \"Perdas de protensão\" deve ser maior que zero.", "",
         false},
        {"ERROR\tErro de cálculo em Perdas: divisão por zero.", "0", true},
        {"MSG\tVão (m) deve ser maior que zero.", "0", true},
        {"ERROR\t\"abc\" não é um número válido.", "abc", true},
        {"MSG\tSeção insuficiente para o carregamento dado. Altere seus dados!", "1e300", true},
    };
    for (const auto& c : casos) EXPECT_EQ(RecusaNomeada(c.mensagem, vao, c.valor), c.nomeada) << c.mensagem;
}

}  // namespace
}  // namespace vantora::varredura
