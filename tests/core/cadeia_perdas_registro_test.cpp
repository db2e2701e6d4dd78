// The losses step's record on the examples: what the screen shows is the record formatted, the
// record keeps the inputs it was computed from until the step runs again, a stopped run leaves
// none, and the loss diagram draws the record while the strand forces read the fields (the
// percentages a user may type over, which the stress check uses).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cadeia/abertura.h"
#include "cadeia/diagramas.h"
#include "cadeia/passos.h"
#include "cadeia/perdas.h"
#include "exemplos.h"
#include "flexure/forcas.h"
#include "losses/calculo.h"

using namespace vantora;
using teste::AbrirExemplo;

namespace {

const char* const kExemplos[] = {"viga_aba", "viga_i_composta", "viga_retangular", "viga_t_classe3"};

const char* const kGradeIni[2] = {"SGR_PerInfIni", "SGR_PerSupIni"};
const char* const kGradeDif[2] = {"SGR_PerInfDif", "SGR_PerSupDif"};
const Campo kTensaoInicial[2] = {Campo::EDB_TensaoIniI, Campo::EDB_TensaoIniS};
const Campo kFluencia[8] = {Campo::EDB_FluProt, Campo::EDB_FluPP,     Campo::EDB_FluLaje,
                            Campo::EDB_FluCapa, Campo::EDB_FluParede, Campo::EDB_FluRevest,
                            Campo::EDB_FluAcid, Campo::EDB_FluPerda};
const Campo kInercia[7] = {Campo::EDB_ImPP,     Campo::EDB_ImLaje, Campo::EDB_ImCapa, Campo::EDB_ImParede,
                           Campo::EDB_ImRevest, Campo::EDB_ImAcid, Campo::EDB_ImPerda};
const Campo kMr[7] = {Campo::EDB_MrPP,     Campo::EDB_MrLaje, Campo::EDB_MrCapa, Campo::EDB_MrParede,
                      Campo::EDB_MrRevest, Campo::EDB_MrAcid, Campo::EDB_MrPerda};

const tCurvaVao& CurvaPerdas(const std::vector<tDiagramaVao>& ds, std::size_t i) {
    for (const tDiagramaVao& d : ds)
        if (d.titulo.rfind("Perdas", 0) == 0) return d.curvas.at(i);
    throw std::logic_error("sem o diagrama das perdas");
}

}  // namespace

TEST(RegistroPerdas, TheScreenIsTheRecordFormattedOnEveryExample) {
    bool comSuperiores = false;
    for (const char* nome : kExemplos) {
        SCOPED_TRACE(nome);
        const tModelo m = AbrirExemplo(nome);
        const tRegistroPerdas& p = m.resultados.perdas;
        ASSERT_TRUE(p.completo);
        const tTela& t = m.tela;
        // The inputs it was computed from, as the fields hold them.
        EXPECT_EQ(p.vao_m, t.Num(Campo::EDB_vao));
        EXPECT_EQ(p.Lpi_m, t.Num(Campo::EDB_LRegularizacaoI));
        EXPECT_EQ(p.Lps_m, t.Num(Campo::EDB_LRegularizacaoS));
        EXPECT_EQ(p.comprimentoPista_m, t.Num(Campo::EDB_CPista));
        EXPECT_EQ(p.acomodacao_mm, t.Num(Campo::EDB_DeltaL));
        EXPECT_EQ(p.Ep_MPa, t.Num(Campo::FRM_EdDados_EDB_EDEp));
        EXPECT_EQ(Fmt2(p.alfaPi), t.Texto(Campo::EDB_AlfaP1));
        EXPECT_EQ(Fmt2(p.alfaPf), t.Texto(Campo::EDB_AlfaP2));
        for (int32_t k = 1; k <= 7; ++k)
            EXPECT_EQ(p.abscissa_m[static_cast<std::size_t>(k - 1)],
                      AbscissaPosicao(k, p.vao_m, p.Lpi_m, p.Lps_m));
        // Δσanc = Δℓ·Ep/ℓpista (Δℓ mm, ℓpista m).
        EXPECT_NEAR(static_cast<double>(p.ancoragem_MPa),
                    static_cast<double>(p.acomodacao_mm * p.Ep_MPa / (p.comprimentoPista_m * 1000)), 1e-9);

        for (std::size_t face = 0; face < 2; ++face) {
            SCOPED_TRACE(face == 0 ? "inferiores" : "superiores");
            const tPerdasFace& f = p.faces[face];
            comSuperiores = comSuperiores || (face == 1 && !f.semCordoalhas);
            const auto texto = [&f](const std::string& s) { return f.semCordoalhas ? std::string() : s; };
            for (const bool imediatas : {true, false})
                for (std::size_t r = 0; r < (imediatas ? 4u : 5u); ++r) {
                    const std::array<Real, 7> v = LinhaPerdas(p, face, imediatas, r);
                    const char* grade = imediatas ? kGradeIni[face] : kGradeDif[face];
                    const int linha = static_cast<int>(r) + (imediatas ? 1 : 0);
                    // The row captions the record's rows are named by are the screen's.
                    EXPECT_EQ(t.Celula(grade, 0, linha),
                              imediatas ? kLinhasPerdasImediatas[r] : kLinhasPerdasDiferidas[r]);
                    for (std::size_t k = 0; k < 7; ++k)
                        EXPECT_EQ(t.Celula(grade, static_cast<int>(k) + 1, linha),
                                  f.semCordoalhas ? std::string("-") : FormatarInteiro(v[k]))
                            << grade << " " << linha << " " << k;
                }
            for (std::size_t k = 0; k < 7; ++k) {
                EXPECT_EQ(t.Texto(kPerdaImediata[face][k]), texto(Fmt1(f.imediatasPct[k]))) << k;
                EXPECT_EQ(t.Texto(kPerdaDiferida[face][k]), texto(Fmt1(f.totalPct[k]))) << k;
                EXPECT_EQ(t.Texto(kPerdaIdade[face][k]), texto(Fmt1(f.porIdadePct[k]))) << k;
            }
            if (f.semCordoalhas) continue;
            EXPECT_EQ(f.sigmaInicial_MPa, t.Num(kTensaoInicial[face]));
            for (std::size_t k = 0; k < 7; ++k) {
                // The percentages are of σpi; the immediate losses are the first three rows.
                EXPECT_NEAR(static_cast<double>(f.totalPct[k]),
                            static_cast<double>(100 * f.total_MPa[k] / f.sigmaInicial_MPa), 1e-9);
                EXPECT_NEAR(
                    static_cast<double>(f.totalImediatas_MPa[k]),
                    static_cast<double>(p.ancoragem_MPa + f.relaxacaoInicial_MPa + f.encurtamento_MPa[k]),
                    1e-9);
                EXPECT_LT(f.totalImediatas_MPa[k], f.total_MPa[k]);
            }
            // At mid-span the loss after the variable load's age lies between the immediate and
            // the final ones.
            EXPECT_EQ(Fmt1(f.porIdadePct[1]), Fmt1(f.imediatasPct[4]));
            EXPECT_LE(f.porIdadePct[6], f.totalPct[4] + 1e-9L);
        }
        for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(t.Texto(kFluencia[i]), Fmt3(p.phi[i])) << i;
        for (std::size_t a = 0; a < 7; ++a) {
            EXPECT_EQ(t.Texto(kInercia[a]), Fmt7(p.inercia_m4[a])) << a;
            EXPECT_EQ(t.Texto(kMr[a]), Fmt1(p.momentoFissuracao_kNm[a])) << a;
            EXPECT_EQ(t.Texto("LBL_Fissura" + std::to_string(a + 1)), p.fissurada[a] ? "S" : "N") << a;
            EXPECT_EQ(p.fissurada[a], p.momentoAtuante_kNm[a] > p.momentoFissuracao_kNm[a]) << a;
        }
    }
    EXPECT_TRUE(comSuperiores);  // the top face's rows are exercised by some example
}

// Changed inputs without a new run: the record (what the report derives and the loss diagram
// draws) keeps the inputs and the span of its run; the run after them takes the new ones.
TEST(RegistroPerdas, KeepsTheInputsOfItsRunUntilTheStepRunsAgain) {
    tModelo m = AbrirExemplo("viga_i_composta");
    const tRegistroPerdas antes = m.resultados.perdas;
    ASSERT_TRUE(antes.completo);
    m.tela.Escrever(Campo::EDB_DeltaL, "12");
    m.tela.Escrever(Campo::EDB_CPista, "60");
    m.tela.Escrever(Campo::EDB_vao, "24");
    EXPECT_EQ(EstadoDoPasso(m, Passo::Perdas), EstadoExibido::Desatualizado);
    const tRegistroPerdas& p = m.resultados.perdas;
    EXPECT_TRUE(p.completo);
    EXPECT_EQ(p.acomodacao_mm, antes.acomodacao_mm);
    EXPECT_EQ(p.comprimentoPista_m, antes.comprimentoPista_m);
    EXPECT_EQ(p.vao_m, 20);
    EXPECT_EQ(p.abscissa_m, antes.abscissa_m);
    EXPECT_EQ(p.faces[0].total_MPa, antes.faces[0].total_MPa);
    // The diagram keeps the 20 m it was computed for.
    const std::vector<tDiagramaVao> ds = DiagramasAoLongoDoVao(m);
    ASSERT_FALSE(ds.empty());
    EXPECT_EQ(ds.back().vao, 20);
    EXPECT_EQ(CurvaPerdas(ds, 0).pontos.back().first, 20 - antes.abscissa_m[5]);

    CalcularTudo(m);
    ASSERT_TRUE(p.completo);
    EXPECT_EQ(p.acomodacao_mm, 12);
    EXPECT_EQ(p.comprimentoPista_m, 60);
    EXPECT_EQ(p.vao_m, 24);
    EXPECT_EQ(p.abscissa_m[4], 12);
    // Twice the slip over half the bed: four times the anchorage loss.
    EXPECT_NEAR(static_cast<double>(p.ancoragem_MPa), static_cast<double>(4 * antes.ancoragem_MPa), 1e-9);
}

// A run that stops (the transfer length beyond half the span) leaves no record behind: the
// report then says the step has no result instead of printing the last run's numbers.
TEST(RegistroPerdas, AStoppedRunLeavesNoRecord) {
    tModelo m = AbrirExemplo("viga_retangular");
    ASSERT_TRUE(m.resultados.perdas.completo);
    m.tela.Escrever(Campo::EDB_LRegularizacaoI, FormatarGeral(m.tela.Num(Campo::EDB_vao)));
    EXPECT_FALSE(ExecutarPasso(m, Passo::Perdas));
    ASSERT_FALSE(m.tela.mensagens.empty());
    EXPECT_EQ(m.tela.mensagens.back(), MsgLpAlemMeioVao);
    EXPECT_FALSE(m.resultados.perdas.completo);
    for (const tDiagramaVao& d : DiagramasAoLongoDoVao(m))
        EXPECT_NE(d.titulo.rfind("Perdas", 0), 0u) << d.titulo;
}

// A percentage typed over (the "Manual" tick): the stress check and the strand forces use the
// field, the loss diagram still draws what the losses step computed. A field that is not a
// number gives no strand forces rather than a force from a guess.
TEST(RegistroPerdas, TheLossDiagramDrawsTheRecordAndTheForcesReadTheFields) {
    tModelo m = AbrirExemplo("viga_retangular");
    const tRegistroPerdas& p = m.resultados.perdas;
    ASSERT_TRUE(p.completo);
    const std::vector<tCurvaVao> forcas = ForcaProtensaoAoLongoDoVao(m);
    ASSERT_EQ(forcas.size(), 2u);  // no top strands
    const auto meioVao = [&p](const tCurvaVao& c) {
        for (const auto& [x, y] : c.pontos)
            if (std::fabs(static_cast<double>(x - p.vao_m / 2)) < 1e-9) return y;
        throw std::logic_error("sem o meio do vão");
    };
    const Real pct = ConverterNumero(m.tela.Texto(kPerdaDiferida[0][4]));
    m.tela.Escrever(kPerdaDiferida[0][4], Fmt1(pct + 10));

    const tCurvaVao& dif = CurvaPerdas(DiagramasAoLongoDoVao(m), 1);
    EXPECT_EQ(meioVao(dif), p.faces[0].totalPct[4]);
    const std::vector<tCurvaVao> depois = ForcaProtensaoAoLongoDoVao(m);
    ASSERT_EQ(depois.size(), 2u);
    // After all losses at mid-span: the force scales with 1 − loss.
    const Real F0 = meioVao(forcas[1]), F1 = meioVao(depois[1]);
    EXPECT_NEAR(static_cast<double>(F1 / F0), static_cast<double>((100 - (pct + 10)) / (100 - pct)), 1e-12);
    EXPECT_EQ(meioVao(depois[0]), meioVao(forcas[0]));  // the immediate losses unchanged

    for (const char* texto : {"1,5", "-", ""}) {
        tModelo n = m;
        n.tela.Escrever(kPerdaDiferida[0][2], texto);
        EXPECT_TRUE(ForcaProtensaoAoLongoDoVao(n).empty()) << texto;
    }
}
