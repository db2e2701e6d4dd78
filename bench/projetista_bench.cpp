// The strand designer's full search on each example: the default space (top strands on, no
// fck,j search), the same with the least release strength searched, and a space where no
// layout passes (viga_aba without top strands), which runs through every layout.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cadeia/abertura.h"
#include "cadeia/projetista.h"
#include "projeto/inicial.h"

using namespace vantora;

namespace {

enum Espaco { Padrao, ComFckj, SemSuperiores };

void Projetar(benchmark::State& estado, const std::string& caminho, Espaco espaco) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    const tLeituraProjeto r = LerArquivoProjeto(s.str());
    if (!r.ok) {
        estado.SkipWithError(r.erro.Mensagem().c_str());
        return;
    }
    tModelo m = ModeloInicial();
    AbrirNoModelo(m, r.projeto);
    tOpcoesProjeto o = OpcoesDoProjeto(m);
    o.otimizarFckj = espaco == ComFckj;
    o.cabosSuperiores = espaco != SemSuperiores;
    int64_t avaliados = 0;
    for (auto _ : estado) {
        const tResultadoProjeto res = ProjetarArmadura(m, o);
        avaliados = res.avaliados;
        benchmark::DoNotOptimize(res.projetos.size());
    }
    estado.counters["candidatos"] = static_cast<double>(avaliados);
}

#define EXEMPLO(nome)                                                                                 \
    BENCHMARK_CAPTURE(Projetar, nome, std::string(VANTORA_EXEMPLOS "/" #nome ".vnt"), Padrao)         \
        ->Unit(benchmark::kMillisecond);                                                              \
    BENCHMARK_CAPTURE(Projetar, nome##_fckj, std::string(VANTORA_EXEMPLOS "/" #nome ".vnt"), ComFckj) \
        ->Unit(benchmark::kMillisecond)                                                               \
        ->Iterations(1);

EXEMPLO(viga_retangular)
EXEMPLO(viga_i_composta)
EXEMPLO(viga_t_classe3)
EXEMPLO(viga_aba)
BENCHMARK_CAPTURE(Projetar, viga_aba_sem_superiores, std::string(VANTORA_EXEMPLOS "/viga_aba.vnt"),
                  SemSuperiores)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
