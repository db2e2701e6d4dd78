// vantora-varredura: the field sweep over project files. Every read field of each project
// set to each bad value, the project opened and every calculation button pressed; each run in
// a child process, so a crash or a hang is counted rather than ending the sweep.
//
//   vantora-varredura [--detalhes] [--recusas] PROJETO.vnt...
//
// Prints one line per faulty run with --detalhes, the first new message of every run with
// --recusas, then the counts. Exit code 1 when any
// count is not zero.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "varredura.h"

using namespace vantora;
using namespace vantora::varredura;

namespace {

constexpr int kLimiteSegundos = 20;  // one run takes milliseconds; this is a hang

enum class Fim { Ok, Queda, Travou };

// Runs one case in a child; its faults come back one per line through a pipe.
Fim EmFilho(const tArquivoProjeto& p, const tCampo& c, const std::string& valor,
            const std::vector<std::string>& base, std::vector<std::string>& falhas) {
    int tubo[2];
    if (pipe(tubo) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t filho = fork();
    if (filho < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (filho == 0) {
        close(tubo[0]);
        const tExecucao e = Executar(p, c, valor, base);
        std::string saida = "recusa: " + e.recusa + '\n';
        for (const std::string& f : e.falhas) saida += f + '\n';
        const char* d = saida.data();
        std::size_t resta = saida.size();
        while (resta > 0) {
            const ssize_t n = write(tubo[1], d, resta);
            if (n <= 0) break;
            d += n;
            resta -= static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(tubo[1]);
    std::string lido;
    char buf[4096];
    bool travou = false;
    for (;;) {
        pollfd pfd{tubo[0], POLLIN, 0};
        const int pr = poll(&pfd, 1, kLimiteSegundos * 1000);
        if (pr == 0) {
            travou = true;
            kill(filho, SIGKILL);
            break;
        }
        const ssize_t n = read(tubo[0], buf, sizeof buf);
        if (n <= 0) break;
        lido.append(buf, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    int status = 0;
    waitpid(filho, &status, 0);
    if (travou) return Fim::Travou;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fim::Queda;
    std::istringstream in(lido);
    for (std::string l; std::getline(in, l);) falhas.push_back(l);
    return Fim::Ok;
}

std::string Visivel(const std::string& v) {
    return v.empty() ? "\"\"" : v;
}

}  // namespace

int main(int argc, char** argv) {
    bool detalhes = false, recusas = false;
    std::vector<std::string> projetos;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--detalhes") == 0)
            detalhes = true;
        else if (std::strcmp(argv[i], "--recusas") == 0)
            recusas = true;
        else
            projetos.push_back(argv[i]);
    }
    if (projetos.empty()) {
        std::fprintf(stderr, "uso: vantora-varredura [--detalhes] [--recusas] PROJETO.vnt...\n");
        return 2;
    }
    std::map<std::string, long> contagem = {{"execuções", 0}, {"quedas", 0},        {"travamentos", 0},
                                            {kNaoFinito, 0},  {kPontoNaoFinito, 0}, {kSemNome, 0}};
    for (const std::string& caminho : projetos) {
        std::ifstream arq(caminho, std::ios::binary);
        std::ostringstream dados;
        dados << arq.rdbuf();
        const tLeituraProjeto r = LerArquivoProjeto(dados.str());
        if (!r.ok) {
            std::fprintf(stderr, "%s: %s\n", caminho.c_str(), r.erro.Mensagem().c_str());
            return 2;
        }
        const std::vector<std::string> base = MensagensBase(r.projeto);
        const std::string nome = caminho.substr(caminho.find_last_of('/') + 1);
        for (const tCampo& c : CamposDoProjeto(r.projeto))
            for (const std::string& v : ValoresRuins()) {
                ++contagem["execuções"];
                std::vector<std::string> falhas;
                const Fim fim = EmFilho(r.projeto, c, v, base, falhas);
                if (fim == Fim::Queda) falhas.push_back("quedas: o processo terminou de forma anormal");
                if (fim == Fim::Travou)
                    falhas.push_back("travamentos: sem resposta em " + std::to_string(kLimiteSegundos) +
                                     " s");
                for (const std::string& f : falhas) {
                    if (f.rfind("recusa: ", 0) == 0) {
                        if (recusas)
                            std::cout << nome << '\t' << c.controle << '\t' << Visivel(v) << '\t' << f
                                      << '\n';
                        continue;
                    }
                    ++contagem[f.substr(0, f.find(':'))];
                    if (detalhes)
                        std::cout << nome << '\t' << c.controle << '\t' << Visivel(v) << '\t' << f << '\n';
                }
            }
    }
    bool limpo = true;
    for (const auto& [tipo, n] : contagem) {
        std::cout << tipo << ": " << n << '\n';
        if (tipo != "execuções" && n != 0) limpo = false;
    }
    return limpo ? 0 : 1;
}
