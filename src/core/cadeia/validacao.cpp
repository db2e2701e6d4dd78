#include "cadeia/validacao.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "materials/campos.h"

namespace vantora {

namespace {

struct tRotulo {
    std::string rotulo;
    std::string lugar;  // tab or dialog, where the caption alone is ambiguous; empty otherwise
};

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
                                             {"Perda", "Final"}})
            r[std::string("EDB_Im") + sufixo] = {std::string("Im (m4) de ") + rotulo, "Perdas de protensão"};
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

}  // namespace

std::optional<Real> Valor(const tTela& t, const std::string& nome) {
    if (t.Texto(nome).empty()) return std::nullopt;
    try {
        return t.Num(nome);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

namespace {

// Limits as the user would type them: 20, 0.5, 100.
std::string TextoLimite(Real v) {
    return FormatarGeral(v);
}

}  // namespace

std::string RotuloCampo(const std::string& nome) {
    const auto it = Rotulos().find(nome);
    if (it == Rotulos().end()) return nome;
    std::string s = it->second.rotulo;
    if (!it->second.lugar.empty()) s += " em \"" + it->second.lugar + "\"";
    return s;
}

std::string MsgPositivo(const std::string& nome) {
    return RotuloCampo(nome) + " deve ser maior que zero.";
}

std::string MsgNaoNegativo(const std::string& nome) {
    return RotuloCampo(nome) + " não pode ser negativo.";
}

std::string MsgFaixa(const std::string& nome, Real min, Real max) {
    return RotuloCampo(nome) + " deve estar entre " + TextoLimite(min) + " e " + TextoLimite(max) + ".";
}

std::string MsgNaoMaior(const std::string& nome, const std::string& limite) {
    return RotuloCampo(nome) + " não pode ser maior que " + RotuloCampo(limite) + ".";
}

bool ExigirNaoMaior(tTela& t, const std::string& nome, const std::string& limite) {
    const std::optional<Real> v = Valor(t, nome);
    const std::optional<Real> l = Valor(t, limite);
    if (!v || !l || *v <= *l) return true;
    t.Mensagem(MsgNaoMaior(nome, limite));
    return false;
}

bool ExigirValorPositivo(tTela& t, const std::string& nome, Real valor) {
    if (valor > 0) return true;
    t.Mensagem(MsgPositivo(nome));
    return false;
}

bool ExigirPositivo(tTela& t, const std::string& nome) {
    const std::optional<Real> v = Valor(t, nome);
    return !v || ExigirValorPositivo(t, nome, *v);
}

bool ExigirNaoNegativo(tTela& t, const std::string& nome) {
    const std::optional<Real> v = Valor(t, nome);
    if (!v || *v >= 0) return true;
    t.Mensagem(MsgNaoNegativo(nome));
    return false;
}

bool ExigirFaixa(tTela& t, const std::string& nome, Real min, Real max) {
    const std::optional<Real> v = Valor(t, nome);
    if (!v || (*v >= min && *v <= max)) return true;
    t.Mensagem(MsgFaixa(nome, min, max));
    return false;
}

bool ValidarDatasCoef(tTela& t, const tDatasCoef& d, bool composta) {
    for (const tCampoData& c : CamposDatasCoef()) {
        const std::string nome = std::string("FRM_DatasCoef.") + c.nome;
        if (c.tipo == tTipoCampoData::Idade) {
            if (!ExigirValorPositivo(t, nome, static_cast<Real>(d.*c.inteiro))) return false;
        } else if (c.tipo == tTipoCampoData::Modulo || c.tipo == tTipoCampoData::Resistencia) {
            // A row not calculated holds 0; the cast-in-place rows count only with a topping.
            if (nome.back() == '1' && !composta) continue;
            if (d.*c.real < 0) {
                t.Mensagem(MsgNaoNegativo(nome));
                return false;
            }
        }
    }
    return true;
}

bool ValidarDatasPositivas(tTela& t, const tDatasCoef& d, std::initializer_list<const char*> campos) {
    for (const char* campo : campos) {
        const tCampoData& c = CampoData(campo);
        const Real v = c.real ? d.*c.real : static_cast<Real>(d.*c.inteiro);
        if (!ExigirValorPositivo(t, std::string("FRM_DatasCoef.") + campo, v)) return false;
    }
    return true;
}

bool ValidarParametrosPositivos(tTela& t, tParametros& p, std::initializer_list<const char*> campos) {
    for (const char* campo : campos) {
        const tCampoParametro& c = CampoParametro(campo);
        const Real v = c.real ? *c.real(p) : static_cast<Real>(*c.inteiro(p));
        if (!ExigirValorPositivo(t, std::string("FRM_EdDados.") + campo, v)) return false;
    }
    return true;
}

bool ValidarCamadas(tTela& t, const tCamadas& camadas, const std::vector<std::string>& legendas,
                    Real alturaCm) {
    for (std::size_t i = 0; i < camadas.size(); ++i) {
        const tDados& d = camadas[i];
        const std::string linha =
            i < legendas.size() && !legendas[i].empty() ? legendas[i] : std::to_string(i + 1);
        for (const auto& [rotulo, y] : {std::pair<const char*, Real>{"Ya (cm)", d.ya}, {"Yb (cm)", d.yb}}) {
            if (y >= 0 && y <= alturaCm) continue;
            t.Mensagem(std::string(rotulo) + " da armadura \"" + linha +
                       "\" em \"Dimensionamento\" deve estar entre 0 e " + TextoLimite(alturaCm) +
                       " (a altura da seção pré-moldada, cm).");
            return false;
        }
    }
    return true;
}

}  // namespace vantora
