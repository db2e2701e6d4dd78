// The stirrup step on a model filled by hand, and the load, shear, web and interface
// formulas it is made of.
#include <gtest/gtest.h>

#include "cadeia/execucao.h"
#include "cadeia/transversal.h"
#include "exemplos.h"

using namespace vantora;

namespace {

// Precast section A = 0.12 m², web 0.15 m, d = 0.6 m, ten strands of 1 cm² at 10 cm below a
// centroid at 0.3 m (e = 0.2 m) at 1000 MPa; fck 40 MPa; span 10 m; qd = 60 kN/m (factors 1);
// L neo = 0.2 m: VSd = 30·9.6 = 288 kN, MSd = 30·1.96 = 58.8 kN.m. Stirrups φ 6.3 CA-50.
tModelo Viga() {
    tModelo m;
    ProjectState& st = m.st;
    st.AplicarValoresIniciais();
    st.Vao = 10;
    st.AreaSimples = 0.12L;
    st.WInfComposta = 0.02L;
    st.CgSimples.y = 0.3L;
    st.CargaPP = 60;
    st.Datas.MPP = st.Datas.MLaje = st.Datas.MCapa = st.Datas.MParede = st.Datas.MRevest = st.Datas.MAcid = 1;
    tConcreto capa, alma, topo;
    capa.b = 0.5L;
    alma.b = 0.15L;
    topo.b = 0.2L;
    st.Concretos = {capa, tConcreto{}, topo, alma};
    st.MdMeioVao = 270;
    st.ResultadoLN.relZ = 0.9L;
    tDados d;
    d.nBarras = 10;
    d.posicao = 1;
    d.tipo = 1;
    d.diametro = "12.7";
    d.areaBarra = 1;
    d.ya = d.yb = 10;
    m.camadas = {d};
    tTela& t = m.tela;
    t.textos["EDB_TensaoIniI"] = "1000";
    t.textos["EDB_fck"] = "40";
    t.textos["EDB_LNeoprene"] = "0.2";
    t.textos["EDB_Alfa"] = "90";
    t.textos["RBT_ModeloI"] = TextoMarca(true);
    t.textos["RBT_ModeloII"] = TextoMarca(false);
    t.textos["CBX_Composta"] = TextoMarca(false);
    t.textos["CBB_TAcoEstribo"] = "50";
    t.textos["CBB_DAcoEstribo"] = "6,3";
    t.EscreverCelula("SGR_Dimens", 3, 2, "0.6");
    m.st.DReal = 0.6L;  // the design's d the grid shows
    t.alterados.clear();
    return m;
}

std::vector<std::string> Valores(const tModelo& m) {
    std::vector<std::string> v;
    for (int r = 0; r < 4; ++r)
        for (int c : {1, 3}) {
            auto it = m.tela.textos.find(tTela::NomeCelula("SGR_Estribo", c, r));
            v.push_back(it == m.tela.textos.end() ? "<não escrito>" : it->second);
        }
    return v;
}

}  // namespace

// Every load with its own factor, so a factor on the wrong load shows.
TEST(CargaDeCalculo, EachLoadTimesItsFactor) {
    ProjectState st;
    st.CargaPP = 1;
    st.CargaLaje = 10;
    st.CargaCapa = 100;
    st.CargaParede = 1000;
    st.CargaRevest = 10000;
    st.CargaQmax = 100000;
    st.CargaQmin = 7;  // not in the design load
    st.Datas.MPP = 1;
    st.Datas.MLaje = 2;
    st.Datas.MCapa = 3;
    st.Datas.MParede = 4;
    st.Datas.MRevest = 5;
    st.Datas.MAcid = 6;
    EXPECT_EQ(static_cast<double>(CargaDeCalculo(st)), 654321.0);
}

TEST(FormulasTransversal, ShearWebAndInterface) {
    EXPECT_EQ(static_cast<double>(CortanteFaceApoio(60, 10, 0.2L)), 288.0);
    EXPECT_EQ(static_cast<double>(CortanteFaceApoio(60, 10, 0)), 300.0);  // at the support

    // Parts without a width (not in the section) are not the web.
    tConcreto largo, estreito, nulo;
    largo.b = 0.5L;
    estreito.b = 0.12L;
    EXPECT_EQ(static_cast<double>(LarguraAlma({largo, nulo, estreito, largo})), static_cast<double>(0.12L));
    EXPECT_EQ(static_cast<double>(LarguraAlma({nulo, nulo, nulo, nulo})), 10000.0);

    EXPECT_NEAR(static_cast<double>(ForcaInterface(270, 0.9L, 0.6L)), 500.0, 1e-12);
    EXPECT_THROW(ForcaInterface(270, 0, 0.6L), ArithmeticError);  // no design yet
}

// Model I worked by hand: Vc = 2·Vc0 = 189.48 kN; Vsw = 98.52 kN needs 15.01 cm; s(ρmin) =
// 29.92 cm; the least stirrups suffice beyond 3.28 m. Model II with θ = 45°: the cap
// 2·Vc1 = 114.51 kN governs, Vsw = 173.49 kN at 8.53 cm.
TEST(PassoTransversal, ModelsIAndIIWorkedByHand) {
    tModelo m = Viga();
    ASSERT_TRUE(RodarPasso(m, Passo::Transversal, &PassoTransversal));
    EXPECT_TRUE(m.tela.mensagens.empty());
    EXPECT_EQ(Valores(m),
              (std::vector<std::string>{"OK!", "6,3 c/ 15.0", "Resistido pelo estribo!", "6,3 c/ 29.9", "189",
                                        "Entre 3.3 e 6.7 m", "99", "Não há estribo exposto!"}));
    EXPECT_EQ(static_cast<double>(m.st.AreaBarra), 1.0);
    const tRegistroTransversal& reg = m.resultados.transversal;
    EXPECT_TRUE(reg.completo);
    EXPECT_EQ(static_cast<double>(reg.vao_m), 10.0);
    EXPECT_FALSE(reg.estriboExposto);
    const tEstadoPasso& e = m.estados[static_cast<std::size_t>(Passo::Transversal)];
    EXPECT_EQ(e.situacao, SituacaoPasso::Completo);
    EXPECT_EQ(e.entradas.at("CBB_DAcoEstribo"), "6,3");

    m.tela.textos["RBT_ModeloI"] = TextoMarca(false);
    m.tela.textos["RBT_ModeloII"] = TextoMarca(true);
    m.tela.textos["EDB_Teta"] = "45";
    ASSERT_TRUE(PassoTransversal(m));
    const std::vector<std::string> v = Valores(m);
    EXPECT_EQ(v[4], "115");
    EXPECT_EQ(v[6], "173");
    EXPECT_EQ(v[1], "6,3 c/ 8.5");
}

// With a topping: interface force 270 / (0.9·0.6) = 500 kN; a huge moment has no spacing,
// which is said once and written in its cell, the other cells still written.
TEST(PassoTransversal, ExposedStirrupsOfTheComposite) {
    tModelo m = Viga();
    m.tela.textos["CBX_Composta"] = TextoMarca(true);
    ASSERT_TRUE(PassoTransversal(m));
    EXPECT_TRUE(m.tela.mensagens.empty());
    EXPECT_EQ(Valores(m)[7], "Esp. entre 3 e 30 cm");
    const tRegistroTransversal& reg = m.resultados.transversal;
    EXPECT_TRUE(reg.estriboExposto);
    EXPECT_TRUE(reg.expostoSolucao);
    EXPECT_EQ(static_cast<double>(reg.expostoSMin_cm), 3.0);
    EXPECT_EQ(static_cast<double>(reg.expostoSMax_cm), 30.0);

    tModelo s = Viga();
    s.tela.textos["CBX_Composta"] = TextoMarca(true);
    s.st.MdMeioVao = 20000;
    ASSERT_TRUE(PassoTransversal(s));
    EXPECT_EQ(s.tela.mensagens, std::vector<std::string>{kMsgSemSolucaoEstribo});
    EXPECT_EQ(Valores(s)[7], "Não há solução!");
    EXPECT_EQ(Valores(s)[0], "OK!");
    EXPECT_TRUE(s.resultados.transversal.estriboExposto);
    EXPECT_FALSE(s.resultados.transversal.expostoSolucao);
    EXPECT_TRUE(s.resultados.transversal.completo);
}

// On the examples the record, formatted as the screen formats it, is the grid: both ends of the
// stretch with the minimum steel, and the exposed stirrups (their spacings, or why there are
// none). The span is the example's, the exposed stirrups exist exactly with a topping.
TEST(RegistroTransversal, EveryExampleFormatsToTheStirrupGrid) {
    for (const char* nome : {"viga_aba", "viga_i_composta", "viga_retangular", "viga_t_classe3"}) {
        SCOPED_TRACE(nome);
        const tModelo m = teste::AbrirExemplo(nome);
        const tRegistroTransversal& r = m.resultados.transversal;
        ASSERT_TRUE(r.completo);
        EXPECT_EQ(static_cast<double>(r.vao_m), static_cast<double>(m.st.Vao));
        EXPECT_EQ(r.estriboExposto, m.tela.Marcado(Campo::CBX_Composta));
        const Real x = r.estribo.xArmaduraMin;
        EXPECT_EQ(m.tela.Celula("SGR_Estribo", 3, 2), "Entre " + Fmt1(x) + " e " + Fmt1(r.vao_m - x) + " m");
        const std::string& exposto = m.tela.Celula("SGR_Estribo", 3, 3);
        if (!r.estriboExposto) {
            EXPECT_EQ(exposto, "Não há estribo exposto!");
        } else if (!r.expostoSolucao) {
            EXPECT_EQ(exposto, "Não há solução!");
        } else {
            EXPECT_EQ(exposto,
                      "Esp. entre " + Fmt0(r.expostoSMin_cm) + " e " + Fmt0(r.expostoSMax_cm) + " cm");
            EXPECT_LE(r.expostoSMin_cm, r.expostoSMax_cm);
        }
    }
}

// Stops with its message and the grid untouched.
TEST(PassoTransversal, StopsBeforeTouchingTheGrid) {
    struct Caso {
        const char* nome;
        const char* texto;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"EDB_LNeoprene", "", kMsgLNeoZero},
        {"EDB_LNeoprene", "0", kMsgLNeoZero},
        {"CBB_TAcoEstribo", "", kMsgEscolhaEstribo},
        {"CBB_DAcoEstribo", "", kMsgEscolhaEstribo},
        {"CBB_DAcoEstribo", "7,0", kMsgEscolhaEstribo},  // not an item of the combo
    };
    for (const Caso& c : casos) {
        tModelo m = Viga();
        m.tela.textos[c.nome] = c.texto;
        EXPECT_FALSE(RodarPasso(m, Passo::Transversal, &PassoTransversal)) << c.nome << c.texto;
        EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{c.mensagem}) << c.nome << c.texto;
        EXPECT_TRUE(m.tela.alterados.empty()) << c.nome << c.texto;
        EXPECT_EQ(m.estados[static_cast<std::size_t>(Passo::Transversal)].situacao, SituacaoPasso::Parou);
    }
}

// A text that does not convert names itself; nothing of the grid is written. L neo is read
// before the combos, so its error comes first even with no steel chosen.
TEST(PassoTransversal, ConversionErrorWritesNothing) {
    struct Caso {
        const char* nome;
        const char* texto;
        bool semAco;
    };
    const Caso casos[] = {
        {"EDB_fck", "abc", false}, {"EDB_PTDifI1", "2%", false}, {"EDB_LNeoprene", "0,2", true}};
    for (const Caso& c : casos) {
        tModelo m = Viga();
        m.tela.textos[c.nome] = c.texto;
        if (c.semAco) m.tela.textos["CBB_TAcoEstribo"] = "";
        try {
            PassoTransversal(m);
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), c.texto);
        }
        EXPECT_TRUE(m.tela.alterados.empty()) << c.nome;
        EXPECT_TRUE(m.tela.mensagens.empty()) << c.nome;
    }
}
