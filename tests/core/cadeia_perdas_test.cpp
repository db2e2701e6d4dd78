// "Perdas" on a model filled as the user types. The reference beam is the one of
// losses_perdas_test.cpp: precast rectangle 30 × 60 cm, span 10 m, six strands of 1 cm² at
// 5 cm, σpi = 1400 MPa, Lp 0.7 m, bed 100 m with 6 mm seating, αp,i = 7, αp,f = 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cadeia/execucao.h"
#include "cadeia/perdas.h"
#include "flexure/forcas.h"
#include "losses/calculo.h"

using namespace vantora;

namespace {

tDados Cordoalha(int32_t n, int32_t posicao, Real ya) {
    tDados d;
    d.nBarras = n;
    d.posicao = posicao;
    d.tipo = 1;
    d.aco = "190";
    d.diametro = "12.7";
    d.areaBarra = 1;
    d.ya = d.yb = ya;
    return d;
}

// The state a pre-dimensioning, the load-ages dialog and a bending design with d = 0.55 m
// leave, and the fields of the losses tab.
tModelo Viga() {
    tModelo m;
    ProjectState& st = m.st;
    st.Parametros = ParametrosPadrao();
    st.Datas = DatasCoefPadrao();
    st.Vao = 10;
    st.AlturaSimples = 0.6L;
    st.AreaSimples = 0.18L;
    st.InerciaSimples = st.InerciaComposta = 0.0054L;
    st.CgSimples.y = st.YcgComposta = 0.3L;
    st.WInfSimples = st.WInfComposta = 0.018L;
    st.CargaPP = 4.5L;
    st.CargaLaje = 3;
    st.CargaCapa = 2;
    st.CargaParede = 1.5L;
    st.CargaRevest = 1;
    st.CargaQmax = 5;
    st.CargaQmin = 2;
    st.CargaG1 = 9.5L;
    st.CargaG2 = 2.5L;
    struct {
        tMomentos* m;
        Real q;
    } tabelas[] = {{&st.MomPP, 4.5L},     {&st.MomLaje, 3},   {&st.MomCapa, 2},
                   {&st.MomParede, 1.5L}, {&st.MomRevest, 1}, {&st.MomQmax, 5},
                   {&st.MomQmin, 2},      {&st.MomG1, 9.5L},  {&st.MomG2, 2.5L}};
    for (auto& t : tabelas)
        for (int32_t k = 1; k <= 5; ++k) (*t.m)[k] = MomentoCargaUniforme(t.q, 10, k);
    tConcreto topo;
    topo.b = 0.3L;
    topo.h = 0.1L;
    topo.ecs = 30000;
    tConcreto alma = topo;
    alma.h = 0.5L;
    st.Concretos = {tConcreto{}, tConcreto{}, topo, alma};
    tDatasCoef& d = st.Datas;
    d.DEciLaje = 30000;
    d.DEciCapa = 31000;
    d.DEciParede = 32000;
    d.DEciRevest = 33000;
    d.DEciAcid = 34000;
    d.DfcPP = 25;
    d.DfcLaje = 37;
    d.DfcCapa = d.DfcParede = d.DfcRevest = d.DfcAcid = d.DfcPerda = 40;
    st.DReal = 0.55L;
    st.DLinhaReal = 0;
    m.camadas = {Cordoalha(6, 1, 5)};

    tTela& t = m.tela;
    t.EscreverCelula("SGR_Dimens", 3, 2, "0.55");
    t.EscreverCelula("SGR_Dimens", 3, 3, "0.00");
    const char* campos[][2] = {
        {"EDB_LRegularizacaoI", "0.7"},
        {"EDB_LRegularizacaoS", "0.5"},
        {"EDB_fck", "40"},
        {"EDB_CPista", "100"},
        {"EDB_DeltaL", "6"},
        {"EDB_PMSlump", "7"},
        {"EDB_PMTMedia", "20"},
        {"EDB_PMUmidade", "70"},
        {"EDB_PMUAr", "150"},
        {"EDB_PMAc", "1800"},
        {"EDB_AlfaP1", "7"},
        {"EDB_AlfaP2", "6"},
        {"EDB_TensaoIniI", "1400"},
        {"EDB_psi2", "0.4"},
        {"FRM_EdDados.EDB_EDEp", "200000"},
        {"FRM_DatasCoef.CBX_PMCimento", "Rápido"},
        {"FRM_DatasCoef.CBX_ILCimento", "Normal"},
    };
    for (auto& c : campos) t.textos[c[0]] = c[1];
    t.alterados.clear();
    return m;
}

std::string Texto(const tModelo& m, const std::string& nome) {
    auto it = m.tela.textos.find(nome);
    return it == m.tela.textos.end() ? std::string() : it->second;
}
std::string Celula(const tModelo& m, const char* g, int c, int r) {
    return Texto(m, tTela::NomeCelula(g, c, r));
}

}  // namespace

TEST(PassoPerdas, ReferenceBeamShowsItsLossesAndKeepsTheTransferMoments) {
    tModelo m = Viga();
    ASSERT_TRUE(RodarPasso(m, Passo::Perdas, &PassoPerdas));
    EXPECT_TRUE(m.tela.mensagens.empty());
    const struct {
        const char* grade;
        int c, r;
        const char* texto;
    } celulas[] = {
        {"SGR_PerInfIni", 5, 1, "12"},  {"SGR_PerInfIni", 5, 2, "23"},  {"SGR_PerInfIni", 5, 3, "80"},
        {"SGR_PerInfIni", 5, 4, "115"}, {"SGR_PerInfIni", 1, 3, "92"},  {"SGR_PerInfIni", 7, 3, "67"},
        {"SGR_PerInfDif", 1, 0, "80"},  {"SGR_PerInfDif", 5, 1, "148"}, {"SGR_PerInfDif", 5, 2, "75"},
        {"SGR_PerInfDif", 5, 3, "419"}, {"SGR_PerInfDif", 5, 4, "190"}, {"SGR_PerInfDif", 1, 3, "497"},
        {"SGR_PerSupIni", 3, 1, "-"},   {"SGR_PerSupDif", 7, 0, "-"},  // no top strands
    };
    for (const auto& c : celulas) EXPECT_EQ(Celula(m, c.grade, c.c, c.r), c.texto) << c.grade << c.c << c.r;
    const char* campos[][2] = {
        {"EDB_PTImedI5", "8.2"},   {"EDB_PTDifI5", "29.9"},  {"EDB_PTDifI1", "35.5"},
        {"EDB_DPprotI", "2.5"},    {"EDB_DPppI", "8.2"},     {"EDB_DPlajeI", "18.0"},
        {"EDB_DPacidI", "20.0"},   {"EDB_PTImedS5", ""},     {"EDB_DPprotS", ""},
        {"EDB_FluProt", "3.282"},  {"EDB_FluLaje", "2.177"}, {"EDB_FluPerda", "1.500"},
        {"EDB_ImPP", "0.0054000"}, {"LBL_Fissura1", "N"},
    };
    for (auto& c : campos) EXPECT_EQ(Texto(m, c[0]), c[1]) << c[0];
    EXPECT_EQ(m.st.AreaBarra, 1);
    EXPECT_NEAR(m.st.MomPP[PosicaoLpi], 4.5L * 0.7L * 9.3L / 2, 1e-12L);
    EXPECT_NEAR(m.st.MomG2[PosicaoLps], 2.5L * 0.5L * 9.5L / 2, 1e-12L);
    // The step's inputs include the depth as the design grid shows it.
    const tEstadoPasso& e = m.estados[static_cast<std::size_t>(Passo::Perdas)];
    EXPECT_EQ(e.situacao, SituacaoPasso::Completo);
    EXPECT_EQ(e.entradas.at("SGR_Dimens[3,2]"), "0.55");
    EXPECT_EQ(e.entradas.count("EDB_TensaoIniS"), 1u);
}

// The stiffness uses d as the design grid shows it (two decimals), not the full value.
TEST(PassoPerdas, DepthIsTakenAsDisplayed) {
    const auto inercias = [](Real d) {
        tModelo m = Viga();
        m.st.DReal = d;
        m.st.CargaQmax = 40;  // cracks the section at the variable load
        m.st.MomQmax[5] = MomentoCargaUniforme(40, 10, 5);
        EXPECT_TRUE(PassoPerdas(m));
        std::string s;
        for (const char* n : {"EDB_ImAcid", "EDB_ImPerda", "LBL_Fissura6"}) s += Texto(m, n) + ' ';
        return s;
    };
    const std::string exibido = inercias(0.55L);
    EXPECT_NE(exibido.find('S'), std::string::npos) << exibido;
    EXPECT_EQ(inercias(0.5549L), exibido);
    EXPECT_EQ(inercias(0.5451L), exibido);
    EXPECT_NE(inercias(0.5449L), exibido);
}

// αp,i and αp,f are read as typed, so 6.52 is used as 6.52 (Ep = 200 000 over Eci = 30 672 MPa):
// the elastic shortening (79.96 MPa at αp,i = 7) and the creep loss (148.15 MPa at αp,f = 6)
// at mid-span are proportional to them.
TEST(PassoPerdas, RatiosOfModuliAreUsedAsTyped) {
    const struct {
        const char *alfaI, *alfaF, *grade;
        int linha;
        const char* texto;
    } casos[] = {
        {"7", "6", "SGR_PerInfIni", 3, "80"},
        {"6.52", "6", "SGR_PerInfIni", 3, "74"},  // 79.96·6.52/7 = 74.48
        {"7", "6", "SGR_PerInfDif", 1, "148"},
        {"7", "6.52", "SGR_PerInfDif", 1, "161"},  // 148.15·6.52/6 = 160.99
    };
    for (const auto& c : casos) {
        tModelo m = Viga();
        m.tela.textos["EDB_AlfaP1"] = c.alfaI;
        m.tela.textos["EDB_AlfaP2"] = c.alfaF;
        ASSERT_TRUE(PassoPerdas(m));
        EXPECT_EQ(Celula(m, c.grade, 5, c.linha), c.texto) << c.alfaI << ' ' << c.alfaF;
    }
}

TEST(PassoPerdas, TransferLengthBeyondHalfTheSpanStopsBeforeWriting) {
    tModelo m = Viga();
    m.tela.textos["EDB_LRegularizacaoI"] = "5.5";
    EXPECT_FALSE(RodarPasso(m, Passo::Perdas, &PassoPerdas));
    EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{MsgLpAlemMeioVao});
    EXPECT_TRUE(m.tela.alterados.empty());
    EXPECT_EQ(m.estados[static_cast<std::size_t>(Passo::Perdas)].situacao, SituacaoPasso::Parou);
    EXPECT_EQ(m.st.MomPP[PosicaoLpi], 0);
}

TEST(PassoPerdas, ConversionErrorsNameTheTextAndKeepWhatWasShown) {
    {  // an input of the losses: nothing is written
        tModelo m = Viga();
        m.tela.textos["EDB_PMUmidade"] = "abc";
        try {
            RodarPasso(m, Passo::Perdas, &PassoPerdas);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), "abc");
        }
        EXPECT_TRUE(m.tela.alterados.empty());
        EXPECT_EQ(m.estados[static_cast<std::size_t>(Passo::Perdas)].situacao, SituacaoPasso::Falhou);
    }
    {  // no bending design yet: the losses are shown, the stiffness fails on the empty depth
        tModelo m = Viga();
        m.tela.EscreverCelula("SGR_Dimens", 3, 2, "");
        m.tela.alterados.clear();
        try {
            PassoPerdas(m);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), "");
        }
        EXPECT_EQ(Celula(m, "SGR_PerInfIni", 5, 4), "115");
        EXPECT_EQ(Texto(m, "EDB_FluPerda"), "1.500");
        EXPECT_EQ(m.tela.alterados.count("EDB_ImPP"), 0u);
    }
}

TEST(PassoPerdas, TopStrandsFillTheTopGridAndOldTextsGoWithoutThem) {
    tModelo m = Viga();
    m.camadas.push_back(Cordoalha(2, 2, 55));
    m.tela.textos["EDB_TensaoIniS"] = "1300";
    ASSERT_TRUE(PassoPerdas(m));
    EXPECT_NE(Celula(m, "SGR_PerSupIni", 5, 4), "-");
    EXPECT_NE(Texto(m, "EDB_DPacidS"), "");

    m.camadas.pop_back();
    ASSERT_TRUE(PassoPerdas(m));
    EXPECT_EQ(Celula(m, "SGR_PerSupIni", 5, 4), "-");
    for (const char* n : {"EDB_DPprotS", "EDB_PTImedS3", "EDB_PTDifS7", "EDB_DPacidS"})
        EXPECT_EQ(Texto(m, n), "") << n;
}
