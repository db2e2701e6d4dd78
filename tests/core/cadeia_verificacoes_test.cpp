// The verification steps on a model filled by hand (texts as the user types them): what
// they write, where they stop, and what stays written when a text does not convert.
#include <gtest/gtest.h>

#include <cmath>

#include "cadeia/execucao.h"
#include "cadeia/verificacoes.h"
#include "checks/fissuracao.h"
#include "losses/estadio2.h"

using namespace vantora;

namespace {

tDados Camada(int n, int posicao, int tipo, Real ya, Real area, Real xa = 5, Real xb = 15,
              const char* diametro = "12.7") {
    tDados d;
    d.nBarras = n;
    d.posicao = posicao;
    d.tipo = tipo;
    d.aco = tipo == 1 ? "190" : "50";
    d.diametro = diametro;
    d.areaBarra = area;
    d.xa = xa;
    d.xb = xb;
    d.ya = d.yb = ya;
    return d;
}

// The rectangle 0.20 m × 0.50 m: A = 0.1 m², W = 0.008333 m³, centroid 0.25 m; ten strands
// of 1 cm² at 10 cm (ei = 0.15 m) at 1000 MPa with no loss; M = 50 kN.m at S1..S5.
tModelo Retangulo() {
    tModelo m;
    ProjectState& st = m.st;
    st.AplicarValoresIniciais();
    st.Vao = 10;
    st.AreaSimples = 0.1L;
    st.WSupSimples = st.WInfSimples = st.WSupComposta = st.WInfComposta = 0.2L * 0.5L * 0.5L / 6;
    st.CgSimples.y = 0.25L;
    st.CargaPP = 8;
    for (int k = 1; k <= 5; ++k) st.MomPP[k] = st.MomG1[k] = 50;
    m.camadas = {Camada(10, 1, 1, 10, 1)};
    m.tela.textos["EDB_TensaoIniI"] = "1000";
    m.tela.textos["EDB_LRegularizacaoI"] = "1";
    m.tela.textos["EDB_Eta1"] = "1.2";  // its start-up text
    return m;
}

const std::string& Texto(const tModelo& m, const std::string& nome) {
    static const std::string ausente = "<não escrito>";
    auto it = m.tela.textos.find(nome);
    return it == m.tela.textos.end() ? ausente : it->second;
}
const std::string& Celula(const tModelo& m, const char* grade, int c, int r) {
    return Texto(m, tTela::NomeCelula(grade, c, r));
}

// A failing strand (both widths above 0.2 mm) with σs = 40 MPa after an OK one.
tFissuracao DuasBarras() {
    tFissura ok;
    ok.tipoArmadura = 1;
    ok.diametro = 1.27L;
    ok.areaBarra = 0.987L;
    ok.wk1 = 0.1L;
    ok.wk2 = 0.1L;
    tFissura falha = ok;
    falha.sigmaS = 40;
    falha.wk1 = 0.5L;
    falha.wk2 = 0.5L;
    falha.a = falha.b = 3;
    falha.c = 5;
    falha.d = 9.525L;
    return {ok, falha};
}

}  // namespace

// Worked by hand: top 10000 − 18000 + 6000 = −2000 and bottom 22000 kN/m² at S1..S5 in
// every grid (no loss, no second stage). SLp,i (x = 1 m, full force) carries
// 8·1·9/2 = 36 kN.m: −8000 + 4320 and 28000 − 4320; SLp,s at x = 0 has neither.
TEST(PassoVerificar, RectangleWorkedByHand) {
    tModelo m = Retangulo();
    ASSERT_TRUE(RodarPasso(m, Passo::Tensoes, &PassoVerificar));
    for (const char* g : kGradesTensao) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(Celula(m, g, c, 0), "-2000") << g << c;
            EXPECT_EQ(Celula(m, g, c, 1), "22000") << g << c;
        }
    }
    EXPECT_EQ(Celula(m, "SGR_TenVazio", 5, 0), "-3680");
    EXPECT_EQ(Celula(m, "SGR_TenVazio", 5, 1), "23680");
    EXPECT_EQ(Celula(m, "SGR_TenVazio", 6, 0), "0");
    EXPECT_EQ(Celula(m, "SGR_TenVazio", 6, 1), "0");
    EXPECT_EQ(static_cast<double>(m.st.MomPP[PosicaoLpi]), 36.0);
    EXPECT_EQ(static_cast<double>(m.st.MomPP[PosicaoLps]), 0.0);
    EXPECT_EQ(static_cast<double>(m.st.AreaBarra), 1.0);
    EXPECT_EQ(Texto(m, "LBL_RDS1"), "(1.0m)");
    EXPECT_EQ(Texto(m, "LBL_RDS5"), "(5.0m)");
    EXPECT_EQ(Texto(m, "LBL_RDSLi"), "(1.0m)");
    EXPECT_EQ(Texto(m, "LBL_RDSLs"), "(0.0m)");
    EXPECT_TRUE(m.tela.mensagens.empty());

    // The step state knows what it read: the loss percentages and the layer list.
    const tEstadoPasso& e = m.estados[static_cast<std::size_t>(Passo::Tensoes)];
    EXPECT_EQ(e.situacao, SituacaoPasso::Completo);
    EXPECT_EQ(e.entradas.count("EDB_PTDifI3"), 1u);
    EXPECT_EQ(e.entradas.count("camadas"), 1u);
    EXPECT_TRUE(EntradasIguais(m, Passo::Tensoes));
    m.tela.textos["EDB_PTImedI2"] = "5";
    EXPECT_FALSE(EntradasIguais(m, Passo::Tensoes));
}

// A percentage typed over by the user is the model's input: 10 % of loss at S3 after
// transfer takes 10 % off the prestress part of that column only.
TEST(PassoVerificar, TypedOverLossPercentageActsAtItsPosition) {
    tModelo m = Retangulo();
    m.tela.textos["EDB_PTImedI3"] = "10";
    ASSERT_TRUE(PassoVerificar(m));
    // Prestress at S3: 900 kN → top 9000 − 16200 + 6000, bottom 9000 + 16200 − 6000.
    EXPECT_EQ(Celula(m, "SGR_TenVazio", 2, 0), "-1200");
    EXPECT_EQ(Celula(m, "SGR_TenVazio", 2, 1), "19200");
    EXPECT_EQ(Celula(m, "SGR_TenQmax1", 2, 1), "22000");
}

// A text that does not convert names itself; what was written before it stays, nothing
// after it is written, and the step state records the failure.
TEST(PassoVerificar, ConversionErrorKeepsWhatCameBefore) {
    struct Caso {
        const char* nome;
        const char* texto;
        bool vazioEscrito;
    };
    const Caso casos[] = {
        {"EDB_S1", "2.5", false},        // the debonded counts are read first
        {"EDB_PTImedS4", "abc", false},  // transfer percentages, before any grid
        {"EDB_PTDifI3", "1,5", true},    // service percentages, after the transfer grid
    };
    for (const Caso& c : casos) {
        tModelo m = Retangulo();
        m.tela.textos[c.nome] = c.texto;
        try {
            RodarPasso(m, Passo::Tensoes, &PassoVerificar);
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), c.texto);
        }
        EXPECT_EQ(m.tela.textos.count(tTela::NomeCelula("SGR_TenVazio", 0, 0)), c.vazioEscrito ? 1u : 0u)
            << c.nome;
        EXPECT_EQ(m.tela.textos.count(tTela::NomeCelula("SGR_TenQmax1", 0, 0)), 0u) << c.nome;
        EXPECT_EQ(m.tela.textos.count("LBL_RDS1"), 0u) << c.nome;
        EXPECT_EQ(static_cast<double>(m.st.AreaBarra), 1.0) << c.nome;  // counted before any read
        const tEstadoPasso& e = m.estados[static_cast<std::size_t>(Passo::Tensoes)];
        EXPECT_EQ(e.situacao, SituacaoPasso::Falhou) << c.nome;
        EXPECT_NE(e.erro.find(c.texto), std::string::npos) << c.nome;
    }
}

// The red cells: beyond the tension limit (more negative) or the compression limit, each
// grid with the limits it was computed with; at a limit, or without a result, plain.
TEST(TensaoForaDosLimites, EachGridAgainstItsLimits) {
    tRegistroTensoes r;
    r.completo = true;
    r.limites = {{{-2000, 23680}, {-1500, 22000}, {-1500, 22000}, {-1000, 22000}, {-1000, 22000}}};
    struct Caso {
        int grade;
        Real tensao;
        bool fora;
    };
    const Caso casos[] = {
        {0, -2000, false}, {0, -2001, true},  {0, 23680, false},   {0, 23681, true},
        {1, -1500, false}, {1, -1501, true},  {3, -1500, true},    {3, -1000, false},
        {2, 22001, true},  {4, 22000, false}, {0, -2000.4L, true},  // beyond by less than it shows
    };
    for (const Caso& c : casos)
        for (int fibra = 0; fibra < 2; ++fibra) {
            tRegistroTensoes reg = r;
            auto& linha = fibra == 0 ? reg.grades[static_cast<std::size_t>(c.grade)].sup
                                     : reg.grades[static_cast<std::size_t>(c.grade)].inf;
            linha[3] = c.tensao;
            EXPECT_EQ(TensaoForaDosLimites(reg, c.grade, 3, fibra), c.fora) << c.grade << " " << c.tensao;
            EXPECT_FALSE(TensaoForaDosLimites(reg, c.grade, 2, fibra));  // 0 lies within every limit
            reg.completo = false;
            EXPECT_FALSE(TensaoForaDosLimites(reg, c.grade, 3, fibra)) << "no result, no colour";
        }
    EXPECT_EQ(IndiceGradeTensao("SGR_TenQmin2"), 4);
    EXPECT_EQ(IndiceGradeTensao("SGR_Flecha"), -1);
}

// Frequent combination at mid-span: permanent moments in full, ψ1 of the variable one.
TEST(MomentoFrequenteMeioVao, PermanentPlusPsi1TimesVariable) {
    ProjectState st;
    st.MomPP[5] = 100;
    st.MomLaje[5] = 20;
    st.MomCapa[5] = 3;
    st.MomParede[5] = 0.5L;
    st.MomRevest[5] = 0.25L;
    st.MomQmax[5] = 200;
    st.MomQmax[4] = 1000;  // another section: not taken
    EXPECT_EQ(static_cast<double>(MomentoFrequenteMeioVao(st, 0.4L)), 203.75);
}

// No neutral axis of the cracked section (no concrete parts yet): the message, false, and
// the previous list and memo stay as they were.
TEST(PassoFissuracao, WithoutNeutralAxisStopsAndKeepsTheList) {
    tModelo m = Retangulo();
    m.st.Fissuras = DuasBarras();
    m.tela.EscreverCelula("SGR_Dimens", 3, 2, "0.45");
    m.tela.EscreverCelula("SGR_Dimens", 3, 3, "0.05");
    m.st.DReal = 0.45L;  // the design's d and d' the grid shows
    m.st.DLinhaReal = 0.05L;
    EXPECT_FALSE(RodarPasso(m, Passo::Fissuracao, &PassoFissuracao));
    EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{MsgSemLinhaNeutra});
    EXPECT_EQ(m.st.Fissuras.size(), 2u);
    EXPECT_EQ(m.tela.memos.count("MMO_Fissura"), 0u);
    EXPECT_EQ(m.estados[static_cast<std::size_t>(Passo::Fissuracao)].situacao, SituacaoPasso::Parou);
}

// d and d' are converted from the design grid directly: before a design the empty cell is
// a conversion error, not a zero depth.
TEST(PassoFissuracao, EmptyDesignCellIsConversionError) {
    tModelo m = Retangulo();
    m.st.Fissuras = DuasBarras();
    m.tela.EscreverCelula("SGR_Dimens", 3, 3, "0.05");
    EXPECT_THROW(PassoFissuracao(m), ConversionError);
    EXPECT_EQ(m.st.Fissuras.size(), 2u);
}

// Bottom strands and bars enter the list, top strands do not; AreaBarra is the last active
// layer's; the memo holds the failing bars, nine lines each, or the all-clear line.
TEST(PassoFissuracao, BuildsTheListOfTheBottomBars) {
    tModelo m = Retangulo();
    ProjectState& st = m.st;
    m.camadas.push_back(Camada(2, 1, 2, 4, 0.8L, 4, 16, "10.0"));
    m.camadas.push_back(Camada(2, 2, 1, 45, 0.5L));
    tConcreto topo;
    topo.b = 0.2L;
    topo.h = 0.1L;
    topo.ecs = 30000;
    tConcreto alma = topo;
    alma.h = 0.4L;
    st.Concretos = {tConcreto{}, tConcreto{}, topo, alma};
    st.InerciaSimples = 0.2L * 0.125L / 12;
    st.YcgComposta = 0.25L;
    st.LarguraInfCm = 20;
    st.Fck = 40;
    st.Datas.DEcsPerda = 30000;
    for (int k = 1; k <= 5; ++k) st.MomQmax[k] = 200;
    m.tela.textos["EDB_psi1"] = "0.6";
    m.tela.EscreverCelula("SGR_Dimens", 3, 2, "0.42");
    m.tela.EscreverCelula("SGR_Dimens", 3, 3, "0.05");
    m.st.DReal = 0.42L;
    m.st.DLinhaReal = 0.05L;
    ASSERT_TRUE(PassoFissuracao(m));
    EXPECT_TRUE(m.tela.mensagens.empty());
    ASSERT_EQ(st.Fissuras.size(), 12u);
    EXPECT_EQ(st.Fissuras[0].tipoArmadura, 1);
    EXPECT_EQ(st.Fissuras[10].tipoArmadura, 2);
    EXPECT_EQ(static_cast<double>(st.AreaBarra), 0.5);
    int falhas = 0;
    for (const tFissura& f : st.Fissuras) falhas += FissuraFalha(f, st.Parametros.Wk);
    EXPECT_EQ(m.tela.memos.at("MMO_Fissura").size(),
              falhas == 0 ? 1u : 9u * static_cast<std::size_t>(falhas));

    ReacaoFissCompleta(m);
    const std::vector<std::string>& completa = m.tela.memos.at("MMO_Fissura");
    ASSERT_EQ(completa.size(), 9u * 12u);
    EXPECT_EQ(completa[9], "2-)");
}

// The two views of a list set from outside (as a project file does).
TEST(ReacaoFissuras, CompleteAndErrorViews) {
    tModelo m;
    m.st.AplicarValoresIniciais();
    ReacaoFissCompleta(m);
    EXPECT_TRUE(m.tela.memos.at("MMO_Fissura").empty());
    ReacaoFissErros(m);
    EXPECT_EQ(m.tela.memos.at("MMO_Fissura"),
              std::vector<std::string>{"Não há erros com a abertura de fissuras!"});
    m.st.Fissuras = DuasBarras();
    ReacaoFissErros(m);
    const std::vector<std::string>& erros = m.tela.memos.at("MMO_Fissura");
    ASSERT_EQ(erros.size(), 9u);
    EXPECT_EQ(erros[0], "2-)");  // indexed in the full list
}

TEST(ReacaoCorrigirFissura, RefusedRequestsShowTheirMessage) {
    const std::pair<const char*, const char*> casos[] = {
        {"", "Indique a posição da armadura a ser corrigida!"},
        {"0", "Indique a posição da armadura a ser corrigida!"},
        {"-1", "Indique a posição da armadura a ser corrigida!"},
        {"3", "Essa posição não existe!"},
        {"1", "Essa armadura não precisa ser corrigida!"},
    };
    for (const auto& [indice, mensagem] : casos) {
        tModelo m;
        m.st.AplicarValoresIniciais();
        m.st.Fissuras = DuasBarras();
        m.tela.textos["EDB_indice"] = indice;
        m.tela.textos["EDB_a"] = "x";  // never read on a refused request
        ReacaoCorrigirFissura(m);
        EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{mensagem}) << indice;
        EXPECT_EQ(m.tela.memos.count("MMO_Fissura"), 0u) << indice;
    }
}

// 5 cm on every side: ρr = 0.987 / 100, wk2 = 12.7 / 15 · 40 / 200000 · (4 / ρr + 45)
// = 0.0762 mm; wk1 stays 0.5 mm; the bar leaves the error list.
TEST(ReacaoCorrigirFissura, RecomputesWk2OfTheBar) {
    tModelo m;
    m.st.AplicarValoresIniciais();
    m.st.Fissuras = DuasBarras();
    m.tela.textos["EDB_indice"] = "2";
    m.tela.textos["EDB_Eta1"] = "1.2";
    for (const char* n : {"EDB_a", "EDB_b", "EDB_c", "EDB_d"}) m.tela.textos[n] = "5";
    ReacaoCorrigirFissura(m);
    EXPECT_TRUE(m.tela.mensagens.empty());
    const tFissura& b = m.st.Fissuras[1];
    EXPECT_NEAR(static_cast<double>(b.wk2), 0.0762454643701452, 1e-12);
    EXPECT_EQ(static_cast<double>(b.wk1), 0.5);
    EXPECT_EQ(static_cast<double>(b.a), 5.0);
    EXPECT_EQ(m.tela.memos.at("MMO_Fissura"),
              std::vector<std::string>{"Não há erros com a abertura de fissuras!"});
}

// A failed recomputation (zero rectangle) or a text that does not convert leaves the bar
// whole and the memo untouched.
TEST(ReacaoCorrigirFissura, FailureLeavesTheBarWhole) {
    struct Caso {
        const char* a;
        const char* d;
    };
    for (const Caso& c : {Caso{"0", "5"}, Caso{"5", "cinco"}}) {
        tModelo m;
        m.st.AplicarValoresIniciais();
        m.st.Fissuras = DuasBarras();
        m.tela.textos["EDB_indice"] = "2";
        m.tela.textos["EDB_Eta1"] = "1.2";
        m.tela.textos["EDB_a"] = c.a;
        m.tela.textos["EDB_b"] = c.a;
        m.tela.textos["EDB_c"] = "5";
        m.tela.textos["EDB_d"] = c.d;
        EXPECT_ANY_THROW(ReacaoCorrigirFissura(m)) << c.a << c.d;
        const tFissura& b = m.st.Fissuras[1];
        EXPECT_EQ(static_cast<double>(b.a), 3.0);
        EXPECT_EQ(static_cast<double>(b.d), 9.525);
        EXPECT_EQ(static_cast<double>(b.wk2), 0.5);
        EXPECT_EQ(m.tela.memos.count("MMO_Fissura"), 0u);
    }
}

namespace {

// Self-weight 10 kN/m on 10 m with E = 30 GPa and I = 0.01 m⁴ at every age.
tModelo VigaFlecha() {
    tModelo m;
    ProjectState& st = m.st;
    st.AplicarValoresIniciais();
    st.Vao = 10;
    st.CargaPP = 10;
    tDatasCoef& d = st.Datas;
    d.DEcsPP = d.DEcsLaje = d.DEcsCapa = d.DEcsParede = d.DEcsRevest = d.DEcsAcid = d.DEcsPerda = 30000;
    for (const char* i : {"PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"})
        m.tela.textos[std::string("EDB_Im") + i] = "0.01";
    m.tela.textos["FRM_EdDados.CBX_AjusteFlecha"] = TextoMarca(true);
    return m;
}

}  // namespace

// 5qL⁴/384EI = 4.34 mm. With Ecs(PP) halved the deflection doubles (8.68 mm); φ = 1 and the
// adjustment Ecs(PP)/Ecs(final) = 0.5 give a creep part of 8.68 mm, 17.36 mm without it.
TEST(PassoFlecha, UniformLoadAndTheCreepAdjustment) {
    struct Caso {
        const char* nome;
        Real ecsPP;
        const char* fluPP;
        bool ajuste;
        const char *imediata, *fluencia;
    };
    const Caso casos[] = {
        {"sem fluência", 30000, "", true, "4.3", "4.3"},
        {"Ecs(PP) pela metade", 15000, "1", true, "8.7", "8.7"},
        {"sem ajuste", 15000, "1", false, "8.7", "17.4"},
    };
    for (const Caso& c : casos) {
        tModelo m = VigaFlecha();
        m.st.Datas.DEcsPP = c.ecsPP;
        m.tela.textos["EDB_FluPP"] = c.fluPP;
        m.tela.textos["FRM_EdDados.CBX_AjusteFlecha"] = TextoMarca(c.ajuste);
        ASSERT_TRUE(RodarPasso(m, Passo::Flecha, &PassoFlecha)) << c.nome;
        EXPECT_EQ(Celula(m, "SGR_Flecha", 1, 2), c.imediata) << c.nome;
        EXPECT_EQ(Celula(m, "SGR_Flecha", 2, 2), c.fluencia) << c.nome;
        EXPECT_EQ(Celula(m, "SGR_Flecha", 1, 1), "0.0") << c.nome;   // no strands, no camber
        EXPECT_EQ(Celula(m, "SGR_Flecha", 3, 9), "40.0") << c.nome;  // 10 m / 250
    }
}

// A fault empties the numbers of the earlier run and writes nothing new; the captions of
// the table are not the step's.
TEST(PassoFlecha, FailureLeavesTheTableEmpty) {
    struct Caso {
        const char* nome;
        const char* texto;
    };
    // A zero stiffness used to end in a division by zero; it now stops the step by name.
    for (const Caso& c : {Caso{"EDB_ImLaje", "0"}, Caso{"EDB_psi2", "abc"}}) {
        tModelo m = VigaFlecha();
        ASSERT_TRUE(PassoFlecha(m));
        m.tela.textos[c.nome] = c.texto;
        if (std::string(c.nome) == "EDB_ImLaje")
            EXPECT_FALSE(PassoFlecha(m));
        else
            EXPECT_ANY_THROW(PassoFlecha(m)) << c.nome;
        for (int r = 1; r <= 8; ++r)
            for (int col = 1; col <= 3; ++col) EXPECT_EQ(Celula(m, "SGR_Flecha", col, r), "") << c.nome;
        EXPECT_EQ(Celula(m, "SGR_Flecha", 3, 9), "") << c.nome;
        EXPECT_EQ(m.tela.textos.count(tTela::NomeCelula("SGR_Flecha", 0, 3)), 0u) << c.nome;
    }
}
