// A value out of its physical domain stops the step that reads it with one message naming
// the field as the user sees it, before anything is computed: no result shows a number made
// from it and the step is left "stopped", never a bare arithmetic error.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "cadeia/abertura.h"
#include "cadeia/execucao.h"
#include "cadeia/flexao.h"
#include "cadeia/materiais.h"
#include "cadeia/perdas.h"
#include "cadeia/predim.h"
#include "cadeia/secao.h"
#include "cadeia/transversal.h"
#include "cadeia/validacao.h"
#include "cadeia/verificacoes.h"
#include "exemplos.h"
#include "projeto/inicial.h"

namespace vantora {
namespace {

tModelo Abrir(const std::string& exemplo) {
    return teste::AbrirExemplo(exemplo);
}

struct tCaso {
    const char* exemplo;
    std::vector<std::pair<const char*, const char*>> textos;  // typed before the dialog's Ok
    void (*confirmar)(tModelo&);                              // the dialog's Ok, if any
    Passo passo;
    bool (*rodar)(tModelo&);
    const char* mensagem;
};

const tCaso kCasos[] = {
    // Magnitudes beyond any beam: each field has an upper bound, so 1e300 is named rather than
    // overflowing later into an arithmetic error.
    {"viga_retangular",
     {{"EDB_vao", "1e300"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "Vão (m) não pode ser maior que 100."},
    {"viga_i_composta",
     {{"EDB_Laje", "99999999999"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "Laje (kN/m) em \"Características básicas\" não pode ser maior que 1000."},
    {"viga_i_composta",
     {{"SGR_Dimensao[2,2]", "1e300"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoGeometria,
     "H2 (cm) em \"Características básicas\" não pode ser maior que 1000."},
    // A field no step checked before: the bound holds wherever the step reads it.
    {"viga_t_classe3",
     {{"EDB_DeltaL", "1e300"}},
     nullptr,
     Passo::Perdas,
     &PassoPerdas,
     "Acom. ancor. (mm) em \"Perdas de protensão\" não pode ser maior que 1000."},
    {"viga_retangular",
     {{"EDB_PTDifI1", "-1e300"}},
     nullptr,
     Passo::Flecha,
     &PassoFlecha,
     "Perda diferida (%), linha 1, cordoalhas inferiores em \"Perdas de protensão\" deve estar entre -100 e "
     "100."},
    // The modulus at a load age divides the creep of the prestress at that age, also when the
    // load itself is zero (viga_retangular has no topping load).
    {"viga_retangular",
     {{"FRM_DatasCoef.EDB_DEciCapa", "0"}},
     &ReacaoConfirmarDatasCoef,
     Passo::Perdas,
     &PassoPerdas,
     "Eci,j (MPa) de Capa, concreto pré-moldado em \"Datas e coeficientes\" deve ser maior que zero."},
    // Signs no step checked before: a negative value is refused wherever it is read.
    {"viga_retangular",
     {{"EDB_DeltaL", "-5"}},
     nullptr,
     Passo::Perdas,
     &PassoPerdas,
     "Acom. ancor. (mm) em \"Perdas de protensão\" não pode ser negativo."},
    {"viga_retangular",
     {{"EDB_S1", "-2"}},
     nullptr,
     Passo::Perdas,
     &PassoPerdas,
     "Núm de cabos S1 (isolados) em \"Dimensionamento\" não pode ser negativo."},
    {"viga_t_classe3",
     {{"EDB_PerdaFinI", "-20"}},
     nullptr,
     Passo::Dimensionamento,
     &PassoDimensionar,
     "Perda final (%), cordoalhas inferiores em \"Dimensionamento\" não pode ser negativo."},
    {"viga_retangular",
     {{"EDB_LRegularizacaoI", "-5"}},
     nullptr,
     Passo::Perdas,
     &PassoPerdas,
     "ℓp (m), cordoalhas inferiores em \"Dimensionamento\" não pode ser negativo."},
    {"viga_retangular",
     {{"EDB_TensaoIniI", "0"}},
     nullptr,
     Passo::Dimensionamento,
     &PassoDimensionar,
     "σpi (MPa), cordoalhas inferiores em \"Dimensionamento\" deve ser maior que zero."},
    {"viga_retangular",
     {{"FRM_EdDados.EDB_S1", "0"}, {"FRM_EdDados.EDB_S2", "0"}, {"FRM_EdDados.EDB_S3", "0"}},
     &ReacaoConfirmarEdDados,
     Passo::Perdas,
     &PassoPerdas,
     "s, linha 1 (cimento) em \"Edição de dados\" deve ser maior que zero."},
    {"viga_retangular",
     {{"FRM_DatasCoef.EDB_MAcid", "-1.4"}},
     &ReacaoConfirmarDatasCoef,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "Coeficiente de ponderação de Acidental em \"Datas e coeficientes\" não pode ser negativo."},
    // A topping width left in a beam without topping still feeds the cast-in-place perimeter;
    // with a topping it must have a width.
    {"viga_retangular",
     {{"FRM_SComposta.EDB_Bf", "-5"}},
     &ReacaoConfirmarComposta,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "bf (m) em \"Seção composta\" não pode ser negativo."},
    {"viga_i_composta",
     {{"FRM_SComposta.EDB_Bf", "0"}},
     &ReacaoConfirmarComposta,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "bf (m) em \"Seção composta\" deve ser maior que zero."},
    {"viga_i_composta",
     {{"FRM_SComposta.EDB_fckCapa", ""}},
     &ReacaoConfirmarComposta,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck Capa (MPa) em \"Seção composta\" deve estar entre 20 e 90."},
    // An empty angle the truss model uses reads 0 (viga_t_classe3 uses model II; model I
    // leaves Teta empty in the other examples).
    {"viga_t_classe3",
     {{"EDB_Teta", ""}},
     nullptr,
     Passo::Transversal,
     &PassoTransversal,
     "Teta em \"Flecha e transversal\" deve estar entre 30 e 45."},
    {"viga_retangular",
     {{"EDB_Alfa", ""}},
     nullptr,
     Passo::Transversal,
     &PassoTransversal,
     "Alfa em \"Flecha e transversal\" deve estar entre 45 e 90."},
    // With a topping the modular ratio would divide by an empty fck: the required-field rule.
    {"viga_i_composta",
     {{"EDB_fck", ""}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "Ainda há campo/s obrigatório/s a serem preenchidos"},
    // The reproducers.
    {"viga_i_composta",
     {{"SGR_Dimensao[1,1]", "-40"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "B1 (cm) em \"Características básicas\" deve ser maior que zero."},
    {"viga_i_composta",
     {{"EDB_vao", "0"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "Vão (m) deve ser maior que zero."},
    {"viga_retangular",
     {{"FRM_EdDados.EDB_EDGamaC", "0"}},
     &ReacaoConfirmarEdDados,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "γc, pré-moldado em \"Edição de dados\" deve ser maior que zero."},
    // 1e400 reads as a finite number in the precision of the calculations: refused by its class.
    {"viga_i_composta",
     {{"EDB_fck", "1e400"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck (MPa) em \"Características básicas\" deve estar entre 20 e 90."},
    // A negative strength is named, not a power of a negative base.
    {"viga_retangular",
     {{"EDB_fck", "-5"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck (MPa) em \"Características básicas\" deve estar entre 20 e 90."},
    // The other domains the pre-dimensioning reads.
    {"viga_retangular",
     {{"SGR_Dimensao[2,1]", "0"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "H1 (cm) em \"Características básicas\" deve ser maior que zero."},
    {"viga_t_classe3",
     {{"SGR_Dimensao[2,3]", "-1"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "H3 (cm) em \"Características básicas\" não pode ser negativo."},
    {"viga_aba",
     {{"SGR_Dimensao[2,1]", "500"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "H1 (cm) em \"Características básicas\" não pode ser maior que H3 (cm) em \"Características básicas\"."},
    {"viga_retangular",
     {{"EDB_fck", "15"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck (MPa) em \"Características básicas\" deve estar entre 20 e 90."},
    {"viga_retangular",
     {{"EDB_fck", "95"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck (MPa) em \"Características básicas\" deve estar entre 20 e 90."},
    {"viga_retangular",
     {{"EDB_fckj", "0"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck,j (MPa) deve ser maior que zero."},
    {"viga_retangular",
     {{"EDB_fckj", "60"}, {"EDB_fck", "40"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck,j (MPa) não pode ser maior que fck (MPa) em \"Características básicas\"."},
    {"viga_retangular",
     {{"EDB_qmax", "-5"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "q máx (kN/m) não pode ser negativo."},
    {"viga_i_composta",
     {{"EDB_Laje", "-5"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "Laje (kN/m) em \"Características básicas\" não pode ser negativo."},
    {"viga_t_classe3",
     {{"FRM_EdDados.EDB_EDAlfaC", "0"}},
     &ReacaoConfirmarEdDados,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "αc, pré-moldado em \"Edição de dados\" deve ser maior que zero."},
    {"viga_retangular",
     {{"FRM_EdDados.EDB_EDGamaS", "-1.15"}},
     &ReacaoConfirmarEdDados,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "γs em \"Edição de dados\" deve ser maior que zero."},
    // Committed dialog values: the design parameters and the load ages.
    {"viga_retangular",
     {{"FRM_EdDados.EDB_EDFpyd", "0"}},
     &ReacaoConfirmarEdDados,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fpyd (MPa) em \"Edição de dados\" deve ser maior que zero."},
    {"viga_i_composta",
     {{"FRM_DatasCoef.EDB_DPP", "0"}},
     &ReacaoConfirmarDatasCoef,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "Data (dias) de Peso próprio em \"Datas e coeficientes\" deve ser maior que zero."},
    {"viga_retangular",
     {{"FRM_DatasCoef.EDB_DProt", "-5"}},
     &ReacaoConfirmarDatasCoef,
     Passo::Perdas,
     &PassoPerdas,
     "Data (dias) de Protensão em \"Datas e coeficientes\" deve ser maior que zero."},
    {"viga_retangular",
     {{"FRM_EdDados.EDB_TInf", "0"}},
     &ReacaoConfirmarEdDados,
     Passo::Perdas,
     &PassoPerdas,
     "Tinf (dias) em \"Edição de dados\" deve ser maior que zero."},
    {"viga_t_classe3",
     {{"FRM_EdDados.EDB_EDLimFle", "0"}},
     &ReacaoConfirmarEdDados,
     Passo::Flecha,
     &PassoFlecha,
     "Lim da flecha em \"Edição de dados\" deve ser maior que zero."},
    // Composite data: the slabs wider than the top flange would leave a negative fill.
    {"viga_i_composta",
     {{"FRM_SComposta.EDB_lLaje", "500"}},
     &ReacaoConfirmarComposta,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     nullptr},
    {"viga_i_composta",
     {{"FRM_SComposta.EDB_hCapa", "-5"}},
     &ReacaoConfirmarComposta,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "h Capa (cm) em \"Seção composta\" não pode ser negativo."},
    {"viga_i_composta",
     {{"FRM_SComposta.EDB_fckCapa", "10"}},
     &ReacaoConfirmarComposta,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck Capa (MPa) em \"Seção composta\" deve estar entre 20 e 90."},
    // A topping strength left in a project without topping still enters the modular ratio.
    {"viga_retangular",
     {{"FRM_SComposta.EDB_fckCapa", "-5"}},
     &ReacaoConfirmarComposta,
     Passo::PreDimensionamento,
     &PassoPreDimensionar,
     "fck Capa (MPa) em \"Seção composta\" deve estar entre 20 e 90."},
    // Shear: the angles of the truss model.
    {"viga_t_classe3",
     {{"EDB_Teta", "0"}},
     nullptr,
     Passo::Transversal,
     &PassoTransversal,
     "Teta em \"Flecha e transversal\" deve estar entre 30 e 45."},
    {"viga_t_classe3",
     {{"EDB_Alfa", "120"}},
     nullptr,
     Passo::Transversal,
     &PassoTransversal,
     "Alfa em \"Flecha e transversal\" deve estar entre 45 e 90."},
    // The geometry alone checks the section too.
    {"viga_i_composta",
     {{"SGR_Dimensao[1,2]", "-40"}},
     nullptr,
     Passo::PreDimensionamento,
     &PassoGeometria,
     "B2 (cm) em \"Características básicas\" deve ser maior que zero."},
    // Losses: relative humidity is a percentage.
    {"viga_retangular",
     {{"EDB_PMUmidade", "150"}},
     nullptr,
     Passo::Perdas,
     &PassoPerdas,
     "Umidade relativa (%), concreto pré-moldado em \"Perdas de protensão\" deve estar entre 0 e 100."},
    {"viga_i_composta",
     {{"EDB_ILUmidade", "-1"}},
     nullptr,
     Passo::Perdas,
     &PassoPerdas,
     "Umidade relativa (%), concreto moldado in-loco em \"Perdas de protensão\" deve estar entre 0 e 100."},
};

TEST(CadeiaValidacao, AValueOutOfItsDomainIsNamedAndChangesNoResult) {
    for (const tCaso& c : kCasos) {
        SCOPED_TRACE(std::string(c.exemplo) + " " + c.textos.front().first + "=" + c.textos.front().second);
        tModelo m = Abrir(c.exemplo);
        ASSERT_TRUE(m.tela.mensagens.empty());
        for (const auto& [nome, texto] : c.textos) m.tela.textos[nome] = texto;
        if (c.confirmar) c.confirmar(m);
        const auto antes = m.tela.textos;
        const auto memos = m.tela.memos;

        EXPECT_FALSE(RodarPasso(m, c.passo, c.rodar));
        const std::string esperada =
            c.mensagem ? c.mensagem
                       : "L Laje (cm) em \"Seção composta\" não pode ser maior que a largura B1 (cm) em "
                         "\"Características básicas\"" +
                             std::string(m.st.TipoViga == 2 ? " (viga central: duas vezes L Laje)." : ".");
        EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{esperada});
        EXPECT_EQ(m.estados[static_cast<std::size_t>(c.passo)].situacao, SituacaoPasso::Parou);
        // No result shows a number it did not show before (a step may empty its own table).
        for (const auto& [nome, texto] : m.tela.textos) {
            const auto it = antes.find(nome);
            if (texto.empty()) continue;
            EXPECT_TRUE(it != antes.end() && it->second == texto) << nome << " = " << texto;
        }
        EXPECT_EQ(m.tela.memos, memos);
    }
}

// A dialog's Ok refuses a value beyond its field's bound as it refuses a text that does not
// convert: by name, committing neither it nor the fields after it.
TEST(CadeiaValidacao, ADialogValueBeyondItsBoundIsRefusedByNameAtOk) {
    const struct {
        const char* campo;
        const char* texto;
        void (*confirmar)(tModelo&);
        const char* mensagem;
    } casos[] = {
        {"FRM_EdDados.EDB_EDEp", "1e300", &ReacaoConfirmarEdDados,
         "Ep (MPa) em \"Edição de dados\" não pode ser maior que 1000000."},
        {"FRM_EdDados.EDB_EDxd", "2", &ReacaoConfirmarEdDados,
         "x/d em \"Edição de dados\" não pode ser maior que 1."},
        {"FRM_DatasCoef.EDB_DAcid", "99999999", &ReacaoConfirmarDatasCoef,
         "Data (dias) de Acidental em \"Datas e coeficientes\" não pode ser maior que 100000."},
        {"FRM_EdDados.EDB_Wk", "-0.2", &ReacaoConfirmarEdDados,
         "wk (mm) em \"Edição de dados\" não pode ser negativo."},
        {"FRM_DatasCoef.EDB_MPP", "-1e300", &ReacaoConfirmarDatasCoef,
         "Coeficiente de ponderação de Peso próprio em \"Datas e coeficientes\" não pode ser negativo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        tModelo m = Abrir("viga_retangular");
        const tParametros parametros = m.st.Parametros;
        const tDatasCoef datas = m.st.Datas;
        m.tela.textos[c.campo] = c.texto;
        try {
            c.confirmar(m);
            ADD_FAILURE() << "accepted";
        } catch (const ErroDominio& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(m.st.Parametros.EDEp, parametros.EDEp);
        EXPECT_EQ(m.st.Parametros.EDxd, parametros.EDxd);
        EXPECT_EQ(m.st.Parametros.Wk, parametros.Wk);
        EXPECT_EQ(m.st.Datas.DAcid, datas.DAcid);
        EXPECT_EQ(m.st.Datas.MPP, datas.MPP);
    }
}

// The checks come after what the steps always said first: an empty required field keeps its
// message even when another field is out of its domain, and a span that is no number fails in
// the reader with its own message, as before.
TEST(CadeiaValidacao, EarlierRulesKeepTheirMessages) {
    tModelo m = Abrir("viga_retangular");
    m.tela.textos["EDB_vao"] = "";
    m.tela.textos["EDB_fck"] = "5";  // out of range too, but the empty span speaks first
    EXPECT_FALSE(RodarPasso(m, Passo::PreDimensionamento, &PassoPreDimensionar));
    EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{kMsgCamposObrigatorios});

    m.tela.mensagens.clear();
    m.tela.textos["EDB_vao"] = "abc";
    EXPECT_THROW(RodarPasso(m, Passo::PreDimensionamento, &PassoPreDimensionar), ConversionError);
    EXPECT_TRUE(m.tela.mensagens.empty());
}

// A layer whose bars lie above the precast section (or below its bottom) stops the steps that
// place the strands, naming the layer by its caption in the list.
TEST(CadeiaValidacao, BarsOutsideTheSectionHeightAreNamed) {
    const struct {
        Real y;
        bool ya;
    } casos[] = {{1000, true}, {-1, false}};
    for (const auto& c : casos) {
        for (const auto& [passo, rodar] :
             {std::pair<Passo, bool (*)(tModelo&)>{Passo::Dimensionamento, &PassoDimensionar},
              {Passo::Perdas, &PassoPerdas}}) {
            tModelo m = Abrir("viga_retangular");
            ASSERT_FALSE(m.camadas.empty());
            (c.ya ? m.camadas[0].ya : m.camadas[0].yb) = c.y;
            const auto antes = m.tela.textos;
            m.tela.alterados.clear();
            EXPECT_FALSE(RodarPasso(m, passo, rodar));
            const std::string altura = FormatarGeral(m.st.AlturaSimples * 100);
            EXPECT_EQ(
                m.tela.mensagens,
                std::vector<std::string>{std::string(c.ya ? "Ya" : "Yb") + " (cm) da armadura \"" +
                                         m.legendas[0] + "\" em \"Dimensionamento\" deve estar entre 0 e " +
                                         altura + " (a altura da seção pré-moldada, cm)."});
            EXPECT_TRUE(m.tela.alterados.empty());
            EXPECT_EQ(m.tela.textos, antes);
        }
    }
}

// Each end of a layer lies inside the section at its own height: a bar beside the web of the
// I beam (web 22.5 to 37.5 cm from y = 25 to 83 cm) or past the side of the rectangle is named
// by the steps that place the strands; the web's own edges are inside.
TEST(CadeiaValidacao, BarsOutsideTheSectionWidthAreNamed) {
    const struct {
        const char* exemplo;
        Real xa, ya, xb, yb;
        const char* mensagem;  // nullptr: accepted
    } casos[] = {
        {"viga_i_composta", 22.5L, 50, 40, 50,
         "Xb (cm) da armadura \"Ap 1\" em \"Dimensionamento\" fora da seção: na altura 50 cm deve estar "
         "entre 22.5 e 37.5 (cm)."},
        {"viga_i_composta", 10, 50, 30, 50,
         "Xa (cm) da armadura \"Ap 1\" em \"Dimensionamento\" fora da seção: na altura 50 cm deve estar "
         "entre 22.5 e 37.5 (cm)."},
        {"viga_i_composta", 5, 10, 55, 10, nullptr},  // bottom flange: 0 to 60
        {"viga_i_composta", 22.5L, 50, 37.5L, 50, nullptr},
        {"viga_retangular", 5, 5, 31, 5,
         "Xb (cm) da armadura \"Ap 1\" em \"Dimensionamento\" fora da seção: na altura 5 cm deve estar "
         "entre 0 e 30 (cm)."},
    };
    for (const auto& c : casos) {
        for (const auto& [passo, rodar] :
             {std::pair<Passo, bool (*)(tModelo&)>{Passo::Dimensionamento, &PassoDimensionar},
              {Passo::Perdas, &PassoPerdas}}) {
            SCOPED_TRACE(std::string(c.exemplo) + " " + NomePasso(passo) + " " + FormatarGeral(c.xa));
            tModelo m = Abrir(c.exemplo);
            ASSERT_FALSE(m.camadas.empty());
            ASSERT_EQ(m.legendas[0], "Ap 1");
            tDados& d = m.camadas[0];
            d.xa = c.xa;
            d.ya = c.ya;
            d.xb = c.xb;
            d.yb = c.yb;
            m.tela.mensagens.clear();
            const bool completo = RodarPasso(m, passo, rodar);
            if (c.mensagem) {
                EXPECT_FALSE(completo);
                EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{c.mensagem});
            } else {
                for (const std::string& msg : m.tela.mensagens)
                    EXPECT_EQ(msg.find("fora da seção"), std::string::npos) << msg;
            }
        }
    }
}

// The load ages in the order the losses take them (creep from each age to the next, the
// cast-in-place concrete loaded after its casting, Tinf after every age), refused by name.
TEST(CadeiaValidacao, LoadAgesOutOfOrderAreNamed) {
    const struct {
        const char* exemplo;
        std::vector<std::pair<const char*, const char*>> textos;
        const char* mensagem;  // nullptr: accepted
    } casos[] = {
        {"viga_retangular",
         {{"FRM_DatasCoef.EDB_DPP", "0"}, {"FRM_DatasCoef.EDB_DProt", "3"}},
         "Data (dias) de Peso próprio em \"Datas e coeficientes\" deve ser maior que zero."},
        {"viga_retangular",
         {{"FRM_DatasCoef.EDB_DProt", "3"}},
         "Data (dias) de Peso próprio em \"Datas e coeficientes\" não pode ser anterior à data de Protensão "
         "(3 "
         "dias)."},
        {"viga_retangular",
         {{"FRM_DatasCoef.EDB_DLaje", "40"}},
         "Data (dias) de Capa em \"Datas e coeficientes\" não pode ser anterior à data de Laje (40 dias)."},
        {"viga_t_classe3",
         {{"FRM_DatasCoef.EDB_DPerda", "70"}},
         "Data (dias) de Perda em \"Datas e coeficientes\" não pode ser anterior à data de Acidental (75 "
         "dias)."},
        // Equal dates are in order; without a topping a row may share the topping's date.
        {"viga_retangular",
         {{"FRM_DatasCoef.EDB_DParede", "30"}, {"FRM_DatasCoef.EDB_DLaje", "30"}},
         nullptr},
        {"viga_i_composta",
         {{"FRM_DatasCoef.EDB_DParede", "30"}},
         "Data (dias) de Paredes em \"Datas e coeficientes\" deve ser posterior à data de Capa (30 dias): o "
         "concreto moldado in loco só é carregado depois de concretado."},
        {"viga_i_composta",
         {{"FRM_EdDados.EDB_TInf", "75"}},
         "Tinf (dias) em \"Edição de dados\" deve ser maior que a data de Perda (75 dias)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.exemplo) + " " + c.textos.front().first);
        tModelo m = Abrir(c.exemplo);
        for (const auto& [nome, texto] : c.textos) m.tela.textos[nome] = texto;
        ReacaoConfirmarDatasCoef(m);
        ReacaoConfirmarEdDados(m);
        const auto antes = m.tela.textos;
        m.tela.mensagens.clear();
        const bool completo = RodarPasso(m, Passo::Perdas, &PassoPerdas);
        if (!c.mensagem) {
            EXPECT_TRUE(completo);
            EXPECT_TRUE(m.tela.mensagens.empty());
            continue;
        }
        EXPECT_FALSE(completo);
        EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{c.mensagem});
        EXPECT_EQ(m.tela.textos, antes);
    }
}

// A layer count the file could not hold stops the steps that place the strands by name (the
// reader and the layer editor refuse it too; this holds for a model built any other way).
TEST(CadeiaValidacao, ALayerCountOutOfRangeIsNamed) {
    for (int32_t n : {0, -5, 1001}) {
        SCOPED_TRACE(n);
        tModelo m = Abrir("viga_retangular");
        ASSERT_FALSE(m.camadas.empty());
        m.camadas[0].nBarras = n;
        EXPECT_FALSE(RodarPasso(m, Passo::Perdas, &PassoPerdas));
        EXPECT_EQ(m.tela.mensagens,
                  std::vector<std::string>{"N barras / linha da armadura \"Ap 1\" em "
                                           "\"Dimensionamento\" deve ser um número inteiro de "
                                           "1 a 1000."});
    }
}

// Values at the edges of their domains are taken: the checks refuse no valid project.
TEST(CadeiaValidacao, EdgesOfTheDomainsAreTaken) {
    const struct {
        const char* nome;
        const char* texto;
    } bordas[] = {{"EDB_fck", "90"},
                  {"EDB_fckj", "40"},
                  {"EDB_qmin", "0"},
                  {"EDB_PMUmidade", "100"},
                  {"EDB_PMUmidade", "0"}};
    for (const auto& b : bordas) {
        SCOPED_TRACE(std::string(b.nome) + "=" + b.texto);
        tModelo m = Abrir("viga_retangular");
        m.tela.textos["EDB_fck"] = "40";
        m.tela.textos[b.nome] = b.texto;
        EXPECT_TRUE(ExigirFaixa(m.tela, "EDB_fck", 20, 90));
        EXPECT_TRUE(ExigirPositivo(m.tela, "EDB_fckj"));
        EXPECT_TRUE(ExigirNaoMaior(m.tela, "EDB_fckj", "EDB_fck"));
        EXPECT_TRUE(ExigirNaoNegativo(m.tela, "EDB_qmin"));
        EXPECT_TRUE(ExigirFaixa(m.tela, "EDB_PMUmidade", 0, 100));
        EXPECT_TRUE(m.tela.mensagens.empty());
    }
}

}  // namespace
}  // namespace vantora
