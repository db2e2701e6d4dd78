// The captions and the physical bounds of the fields the steps read, by qualified name.
#include "cadeia/campos_dominio.h"

#include <initializer_list>
#include <utility>

#include "cadeia/validacao.h"
#include "projeto/tela.h"

namespace vantora {

const std::map<std::string, tRotulo>& Rotulos() {
    static const std::map<std::string, tRotulo> tabela = [] {
        std::map<std::string, tRotulo> r = {
            {"EDB_vao", {"Vão (m)", ""}},
            {"EDB_PP", {"Peso próprio (kN/m)", ""}},
            {"EDB_Laje", {"Laje (kN/m)", "Características básicas"}},
            {"EDB_Capa", {"Capa (kN/m)", "Características básicas"}},
            {"EDB_Parede", {"Paredes (kN/m)", ""}},
            {"EDB_Revestimento", {"Revestimento (kN/m)", ""}},
            {"EDB_qmax", {"q máx (kN/m)", ""}},
            {"EDB_qmin", {"q mín (kN/m)", ""}},
            {"EDB_fckj", {"fck,j (MPa)", ""}},
            {"EDB_fck", {"fck (MPa)", "Características básicas"}},
            {"FRM_SComposta.EDB_hLaje", {"h Laje (cm)", "Seção composta"}},
            {"FRM_SComposta.EDB_lLaje", {"L Laje (cm)", "Seção composta"}},
            {"FRM_SComposta.EDB_hCapa", {"h Capa (cm)", "Seção composta"}},
            {"FRM_SComposta.EDB_fckCapa", {"fck Capa (MPa)", "Seção composta"}},
            {"FRM_SComposta.EDB_Bf", {"bf (m)", "Seção composta"}},
            {"FRM_EdDados.EDB_EDGamaC", {"γc, pré-moldado", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDGamaCIL", {"γc, in loco", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDGamaS", {"γs", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDGamaF", {"γf", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDEp", {"Ep (MPa)", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDEs", {"Es (MPa)", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDFpyd", {"fpyd (MPa)", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDFptd", {"fptd (MPa)", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDEpsyd", {"εyd (%)", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDEpsu", {"εu (%)", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDLimFle", {"Lim da flecha", "Edição de dados"}},
            {"FRM_EdDados.EDB_TInf", {"Tinf (dias)", "Edição de dados"}},
            {"FRM_EdDados.EDB_Fc1", {"fc(t∞)/fc(t28), linha 1", "Edição de dados"}},
            {"FRM_EdDados.EDB_Fc2", {"fc(t∞)/fc(t28), linha 2", "Edição de dados"}},
            {"FRM_EdDados.EDB_Fc3", {"fc(t∞)/fc(t28), linha 3", "Edição de dados"}},
            {"EDB_PMUmidade", {"Umidade relativa (%), concreto pré-moldado", "Perdas de protensão"}},
            {"EDB_ILUmidade", {"Umidade relativa (%), concreto moldado in-loco", "Perdas de protensão"}},
            {"EDB_Teta", {"Teta", "Flecha e transversal"}},
            {"EDB_Alfa", {"Alfa", "Flecha e transversal"}},
            {"EDB_CPista", {"Comp. da pista (m)", "Perdas de protensão"}},
            {"EDB_PMUAr",
             {"Perímetro em contato com o ar (cm), concreto pré-moldado", "Perdas de protensão"}},
            {"EDB_PMAc", {"Área de concreto (cm²), concreto pré-moldado", "Perdas de protensão"}},
            {"EDB_ILUAr",
             {"Perímetro em contato com o ar (cm), concreto moldado in-loco", "Perdas de protensão"}},
            {"EDB_ILAc", {"Área de concreto (cm²), concreto moldado in-loco", "Perdas de protensão"}},
            {"EDB_TensaoIniI", {"σpi (MPa), cordoalhas inferiores", "Dimensionamento"}},
            {"EDB_TensaoIniS", {"σpi (MPa), cordoalhas superiores", "Dimensionamento"}},
            {"FRM_EdDados.EDB_EDAlfaC", {"αc, pré-moldado", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDAlfaCIL", {"αc, in loco", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDLambida", {"λ, pré-moldado", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDLambidaIL", {"λ, in loco", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDAlfaE", {"αE", "Edição de dados"}},
            {"FRM_EdDados.EDB_EDxd", {"x/d", "Edição de dados"}},
        };
        const auto lugar = [&r](const std::string& nome, std::string rotulo, const char* onde) {
            if (!r.count(nome)) r[nome] = {std::move(rotulo), onde};
        };
        lugar("EDB_rEcEp", "Ec,capa / Ec,pré", "Características básicas");
        for (int i = 1; i <= 3; ++i)
            lugar("EDB_psi" + std::to_string(i), "ψ" + std::to_string(i), "Características básicas");
        const char* const ed = "Edição de dados";
        for (const auto& [n, rot] : {std::pair<const char*, const char*>{"EDB_EDTVazio", "Tração em vazio"},
                                     {"EDB_EDCVazio", "Compressão em vazio"},
                                     {"EDB_EDTFiss", "Tração ELS-F"},
                                     {"EDB_EDTDesc", "Tração ELS-D"},
                                     {"EDB_EDCServ", "Compressão em serviço"},
                                     {"EDB_EDSecaoForma", "α1"},
                                     {"EDB_EDSecaoForma2", "α2"},
                                     {"EDB_RoMin", "ρ mínimo (%)"},
                                     {"EDB_RoMax", "ρ máximo (%)"},
                                     {"EDB_BetaSMin", "βs mínimo"},
                                     {"EDB_BetaSMax", "βs máximo"},
                                     {"EDB_BetaCMin", "βc mínimo"},
                                     {"EDB_BetaCMax", "βc máximo"},
                                     {"EDB_EtaS", "ηs"},
                                     {"EDB_Fid", "φd (deformação lenta irreversível)"},
                                     {"EDB_Wk", "wk (mm)"}})
            lugar(std::string("FRM_EdDados.") + n, rot, ed);
        for (int i = 1; i <= 4; ++i) {
            const std::string k = std::to_string(i);
            lugar("FRM_EdDados.EDB_R" + k, "R, linha " + k + " (relaxação)", ed);
            lugar("FRM_EdDados.EDB_PsiMil" + k, "ψ1000, linha " + k + " (relaxação)", ed);
            if (i <= 3) {
                lugar("FRM_EdDados.EDB_Alfa" + k, "α, linha " + k + " (fluência)", ed);
                lugar("FRM_EdDados.EDB_S" + k, "s, linha " + k + " (cimento)", ed);
            }
        }
        const char* const pe = "Perdas de protensão";
        for (const auto& [n, rot] : {std::pair<const char*, const char*>{
                                         "EDB_PerdaIniI", "Perda inicial (%), cordoalhas inferiores"},
                                     {"EDB_PerdaIniS", "Perda inicial (%), cordoalhas superiores"},
                                     {"EDB_PerdaFinI", "Perda final (%), cordoalhas inferiores"},
                                     {"EDB_PerdaFinS", "Perda final (%), cordoalhas superiores"}})
            lugar(n, rot, "Dimensionamento");
        for (int i = 1; i <= 4; ++i)
            lugar("EDB_S" + std::to_string(i), "Núm de cabos S" + std::to_string(i) + " (isolados)",
                  "Dimensionamento");
        lugar("EDB_Eta1", "η1 (aderência)", "Dimensionamento");
        lugar("EDB_Eta2", "η2 (posição)", "Dimensionamento");
        lugar("EDB_LRegularizacaoI", "ℓp (m), cordoalhas inferiores", "Dimensionamento");
        lugar("EDB_LRegularizacaoS", "ℓp (m), cordoalhas superiores", "Dimensionamento");
        lugar("EDB_DeltaL", "Acom. ancor. (mm)", pe);
        lugar("EDB_AlfaP1", "αp,i", pe);
        lugar("EDB_AlfaP2", "αp,f", pe);
        lugar("EDB_PMSlump", "Abatimento (cm), concreto pré-moldado", pe);
        lugar("EDB_ILSlump", "Abatimento (cm), concreto moldado in-loco", pe);
        lugar("EDB_PMTMedia", "Temperatura média (°C), concreto pré-moldado", pe);
        lugar("EDB_ILTMedia", "Temperatura média (°C), concreto moldado in-loco", pe);
        for (const char* f : {"I", "S"}) {
            const std::string arm =
                std::string(", cordoalhas ") + (f[0] == 'I' ? "inferiores" : "superiores");
            for (int k = 1; k <= 7; ++k) {
                lugar(std::string("EDB_PTImed") + f + std::to_string(k),
                      "Perda imediata (%), linha " + std::to_string(k) + arm, pe);
                lugar(std::string("EDB_PTDif") + f + std::to_string(k),
                      "Perda diferida (%), linha " + std::to_string(k) + arm, pe);
            }
        }
        lugar("EDB_LNeoprene", "L neo (cm)", "Flecha e transversal");
        // The load-ages dialog: one row per load, a date and the concrete at that date.
        static const struct {
            const char* sufixo;
            const char* rotulo;
        } kLinhasDatas[] = {{"Prot", "Protensão"}, {"PP", "Peso próprio"}, {"Laje", "Laje"},
                            {"Capa", "Capa"},      {"Parede", "Paredes"},  {"Revest", "Revestimento"},
                            {"Acid", "Acidental"}, {"Perda", "Perda"}};
        const auto guardar = [&r](const std::string& nome, std::string rotulo) {
            r[nome] = {std::move(rotulo), "Datas e coeficientes"};
        };
        for (const auto& l : kLinhasDatas) {
            const std::string s = l.sufixo;
            guardar("FRM_DatasCoef.EDB_D" + s, std::string("Data (dias) de ") + l.rotulo);
            guardar("FRM_DatasCoef.EDB_M" + s, std::string("Coeficiente de ponderação de ") + l.rotulo);
            for (const auto& [prefixo, coluna] :
                 {std::pair<const char*, const char*>{"EDB_Dfc", "Fck,j (MPa)"},
                  {"EDB_DEci", "Eci,j (MPa)"},
                  {"EDB_DEcs", "Ecs,j (MPa)"}}) {
                guardar("FRM_DatasCoef." + std::string(prefixo) + s,
                        std::string(coluna) + " de " + l.rotulo + ", concreto pré-moldado");
                guardar("FRM_DatasCoef." + std::string(prefixo) + s + "1",
                        std::string(coluna) + " de " + l.rotulo + ", concreto moldado in-loco");
            }
        }
        // Stiffness at each age, written by the losses and read by the deflection.
        for (const auto& [sufixo, rotulo] : {std::pair<const char*, const char*>{"PP", "P. Próprio"},
                                             {"Laje", "Laje"},
                                             {"Capa", "Capa"},
                                             {"Parede", "Alvenaria"},
                                             {"Revest", "Revesti/to"},
                                             {"Acid", "Acidental"},
                                             {"Perda", "Final"}}) {
            r[std::string("EDB_Im") + sufixo] = {std::string("Im (m4) de ") + rotulo, "Perdas de protensão"};
            r[std::string("EDB_Mr") + sufixo] = {std::string("Mr (kN.m) de ") + rotulo,
                                                 "Perdas de protensão"};
        }
        for (const auto& [sufixo, rotulo] : {std::pair<const char*, const char*>{"prot", "Protensão"},
                                             {"pp", "P. Próprio"},
                                             {"laje", "Laje"},
                                             {"capa", "Capa"},
                                             {"parede", "Alvenaria"},
                                             {"revest", "Revesti/to"},
                                             {"acid", "Acidental"}}) {
            r[std::string("EDB_DP") + sufixo + "I"] = {std::string("Perda inf. (%) de ") + rotulo,
                                                       "Perdas de protensão"};
            r[std::string("EDB_DP") + sufixo + "S"] = {std::string("Perda sup. (%) de ") + rotulo,
                                                       "Perdas de protensão"};
        }
        for (const auto& [sufixo, rotulo] : {std::pair<const char*, const char*>{"Prot", "Protensão"},
                                             {"PP", "P. Próprio"},
                                             {"Laje", "Laje"},
                                             {"Capa", "Capa"},
                                             {"Parede", "Alvenaria"},
                                             {"Revest", "Revesti/to"},
                                             {"Acid", "Acidental"},
                                             {"Perda", "Final"}})
            r[std::string("EDB_Flu") + sufixo] = {std::string("φ de ") + rotulo, "Perdas de protensão"};
        // The dimension grid: column 1 holds the widths B, column 2 the heights H, rows 1 to 5.
        static const char* const kB[] = {"B1 (cm)", "B2 (cm)", "B3 (cm)", "B4 (cm)", "B5 (cm)"};
        static const char* const kH[] = {"H1 (cm)", "H2 (cm)", "H3 (cm)", "H4 (cm)", "H5 (cm)"};
        for (int i = 0; i < 5; ++i) {
            r[tTela::NomeCelula("SGR_Dimensao", 1, i + 1)] = {kB[i], "Características básicas"};
            r[tTela::NomeCelula("SGR_Dimensao", 2, i + 1)] = {kH[i], "Características básicas"};
        }
        return r;
    }();
    return tabela;
}

const std::map<std::string, tLimiteNomeado>& Limites() {
    static const std::map<std::string, tLimiteNomeado> tabela = [] {
        std::map<std::string, tLimiteNomeado> l;
        const auto def = [&l](const std::string& nome, Real maximo, bool comSinal = false) {
            l[nome] = {maximo, comSinal, std::nullopt, false};
        };
        const auto faixa = [&l](const std::string& nome, Real minimo, Real maximo) {
            l[nome] = {maximo, false, minimo, false};
        };
        // Applied after the bounds: these fields are not negative either.
        const auto semSinal = [&l](std::initializer_list<std::string> nomes) {
            for (const std::string& n : nomes) l.at(n).naoNegativo = true;
        };
        for (int c = 1; c <= 2; ++c)
            for (int r = 1; r <= 5; ++r) def(tTela::NomeCelula("SGR_Dimensao", c, r), 1000);  // cm: 10 m
        def("EDB_vao", 100);                                                                  // m
        for (const char* n :
             {"EDB_PP", "EDB_Laje", "EDB_Capa", "EDB_Parede", "EDB_Revestimento", "EDB_qmax", "EDB_qmin"})
            def(n, 1000);                    // kN/m
        faixa("EDB_fck", kFckMin, kFckMax);  // MPa, the classes NBR 6118 covers
        faixa("FRM_SComposta.EDB_fckCapa", kFckMin, kFckMax);
        def("EDB_fckj", kFckMax);
        def("EDB_rEcEp", 10);
        for (const char* n : {"EDB_psi1", "EDB_psi2", "EDB_psi3"}) def(n, 1);  // combination factors
        for (const char* n :
             {"FRM_SComposta.EDB_hLaje", "FRM_SComposta.EDB_lLaje", "FRM_SComposta.EDB_hCapa"})
            def(n, 1000);                  // cm
        def("FRM_SComposta.EDB_Bf", 100);  // m
        // "Edição de dados": coefficients and factors are of the order of 1.
        for (const char* n : {"EDB_EDTVazio",    "EDB_EDCVazio", "EDB_EDTFiss",      "EDB_EDTDesc",
                              "EDB_EDCServ",     "EDB_EDAlfaC",  "EDB_EDAlfaCIL",    "EDB_EDLambida",
                              "EDB_EDLambidaIL", "EDB_EDGamaC",  "EDB_EDGamaCIL",    "EDB_EDGamaS",
                              "EDB_EDGamaF",     "EDB_EDAlfaE",  "EDB_EDSecaoForma", "EDB_EDSecaoForma2",
                              "EDB_R1",          "EDB_R2",       "EDB_R3",           "EDB_R4",
                              "EDB_Alfa1",       "EDB_Alfa2",    "EDB_Alfa3",        "EDB_S1",
                              "EDB_S2",          "EDB_S3",       "EDB_Fc1",          "EDB_Fc2",
                              "EDB_Fc3",         "EDB_Fid",      "EDB_RoMin",        "EDB_RoMax",
                              "EDB_BetaSMin",    "EDB_BetaSMax", "EDB_BetaCMin",     "EDB_BetaCMax",
                              "EDB_EtaS",        "EDB_Wk"})
            def(std::string("FRM_EdDados.") + n, 10);
        def("FRM_EdDados.EDB_EDxd", 1);
        for (const char* n :
             {"EDB_EDEpsyd", "EDB_EDEpsu", "EDB_PsiMil1", "EDB_PsiMil2", "EDB_PsiMil3", "EDB_PsiMil4"})
            def(std::string("FRM_EdDados.") + n, 100);  // % and per mille
        def("FRM_EdDados.EDB_EDFpyd", 10000);           // MPa
        def("FRM_EdDados.EDB_EDFptd", 10000);
        def("FRM_EdDados.EDB_EDEp", 1e6);  // MPa
        def("FRM_EdDados.EDB_EDEs", 1e6);
        def("FRM_EdDados.EDB_TInf", 100000);  // days
        def("FRM_EdDados.EDB_EDLimFle", 100000);
        // "Datas e coeficientes": per load row a factor, a date, a strength and two moduli.
        for (const char* s : {"Prot", "PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"}) {
            const std::string d = "FRM_DatasCoef.EDB_";
            def(d + "M" + s, 10);
            def(d + "D" + s, 100000);  // days
            for (const char* sufixo : {"", "1"}) {
                def(d + "Dfc" + s + sufixo, 200);   // MPa
                def(d + "DEci" + s + sufixo, 1e5);  // MPa
                def(d + "DEcs" + s + sufixo, 1e5);
            }
        }
        // Prestressing, transfer and losses.
        def("EDB_TensaoIniI", 3000);  // MPa
        def("EDB_TensaoIniS", 3000);
        for (const char* n : {"EDB_PerdaIniI", "EDB_PerdaIniS", "EDB_PerdaFinI", "EDB_PerdaFinS"})
            def(n, 100);
        for (const char* n : {"EDB_S1", "EDB_S2", "EDB_S3", "EDB_S4"}) def(n, 1000);  // strands
        def("EDB_Eta1", 10);
        def("EDB_Eta2", 10);
        def("EDB_LRegularizacaoI", 100);  // m
        def("EDB_LRegularizacaoS", 100);
        def("EDB_CPista", 1000);  // m
        def("EDB_DeltaL", 1000);  // mm
        def("EDB_AlfaP1", 100);
        def("EDB_AlfaP2", 100);
        for (const char* c : {"PM", "IL"}) {
            const std::string p = std::string("EDB_") + c;
            def(p + "Slump", 100);         // cm
            def(p + "TMedia", 100, true);  // °C
            faixa(p + "Umidade", 0, 100);  // %
            def(p + "UAr", 100000);        // cm
            def(p + "Ac", 1e6);            // cm²
        }
        for (const char* f : {"I", "S"})
            for (int k = 1; k <= 7; ++k) {
                def(std::string("EDB_PTImed") + f + std::to_string(k), 100, true);  // %
                def(std::string("EDB_PTDif") + f + std::to_string(k), 100, true);
            }
        for (const char* a : {"prot", "pp", "laje", "capa", "parede", "revest", "acid"})
            for (const char* f : {"I", "S"}) def(std::string("EDB_DP") + a + f, 100, true);  // %
        for (const char* a : {"Prot", "PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"})
            def(std::string("EDB_Flu") + a, 100);
        for (const char* a : {"PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"}) {
            def(std::string("EDB_Im") + a, 100);        // m4
            def(std::string("EDB_Mr") + a, 1e6, true);  // kN.m
        }
        faixa("EDB_Teta", 30, 45);  // degrees
        faixa("EDB_Alfa", 45, 90);
        def("EDB_LNeoprene", 1000);  // cm
        semSinal({"EDB_DeltaL", "EDB_Eta1", "EDB_Eta2", "EDB_PMSlump", "EDB_ILSlump", "EDB_S1", "EDB_S2",
                  "EDB_S3", "EDB_S4", "EDB_LNeoprene", "EDB_PerdaIniI", "EDB_PerdaIniS", "EDB_PerdaFinI",
                  "EDB_PerdaFinS", "EDB_AlfaP1", "EDB_AlfaP2"});
        for (const char* a : {"Prot", "PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"})
            semSinal({std::string("EDB_Flu") + a});
        for (const char* n : {"EDB_EDTVazio", "EDB_EDCVazio", "EDB_EDTFiss",  "EDB_EDTDesc", "EDB_EDCServ",
                              "EDB_R1",       "EDB_R2",       "EDB_R3",       "EDB_R4",      "EDB_PsiMil1",
                              "EDB_PsiMil2",  "EDB_PsiMil3",  "EDB_PsiMil4",  "EDB_Alfa1",   "EDB_Alfa2",
                              "EDB_Alfa3",    "EDB_Fid",      "EDB_RoMin",    "EDB_RoMax",   "EDB_BetaSMin",
                              "EDB_BetaSMax", "EDB_BetaCMin", "EDB_BetaCMax", "EDB_EtaS",    "EDB_Wk"})
            semSinal({std::string("FRM_EdDados.") + n});
        return l;
    }();
    return tabela;
}

}  // namespace vantora
