#include "cadeia/validacao.h"

#include <map>
#include <optional>

namespace vantora {

namespace {

struct tRotulo {
    const char* rotulo;
    const char* lugar;  // tab or dialog, where the caption alone is ambiguous; nullptr otherwise
};

const std::map<std::string, tRotulo>& Rotulos() {
    static const std::map<std::string, tRotulo> tabela = [] {
        std::map<std::string, tRotulo> r = {
            {"EDB_vao", {"Vão (m)", nullptr}},
            {"EDB_PP", {"Peso próprio (kN/m)", nullptr}},
            {"EDB_Laje", {"Laje (kN/m)", "Características básicas"}},
            {"EDB_Capa", {"Capa (kN/m)", "Características básicas"}},
            {"EDB_Parede", {"Paredes (kN/m)", nullptr}},
            {"EDB_Revestimento", {"Revestimento (kN/m)", nullptr}},
            {"EDB_qmax", {"q máx (kN/m)", nullptr}},
            {"EDB_qmin", {"q mín (kN/m)", nullptr}},
            {"EDB_fckj", {"fck,j (MPa)", nullptr}},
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
            {"EDB_PMUmidade", {"Umidade relativa (%), concreto pré-moldado", "Perdas de protensão"}},
            {"EDB_ILUmidade", {"Umidade relativa (%), concreto moldado in-loco", "Perdas de protensão"}},
            {"EDB_CPista", {"Comp. da pista (m)", "Perdas de protensão"}},
        };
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
    if (it->second.lugar) s += std::string(" em \"") + it->second.lugar + "\"";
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

}  // namespace vantora
