#include "cadeia/validacao.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "materials/campos.h"
#include "modelo/campos.h"
#include "projectfile/formato.h"
#include "section/geometria.h"

namespace vantora {

std::optional<tLimite> LimiteCampo(const std::string& nome) {
    const auto it = LimitesDosCampos().find(nome);
    if (it == LimitesDosCampos().end()) return std::nullopt;
    return tLimite{it->second.maximo, it->second.comSinal};
}

std::string MsgLimite(const std::string& nome, Real valor) {
    const auto it = LimitesDosCampos().find(nome);
    if (it == LimitesDosCampos().end()) return {};
    const auto& limite = it->second;
    if (limite.naoNegativo && valor < 0) return MsgNaoNegativo(nome);
    if (std::fabs(valor) <= limite.maximo) return {};
    if (limite.minimo) return MsgFaixa(nome, *limite.minimo, limite.maximo);
    if (limite.comSinal) return MsgFaixa(nome, -limite.maximo, limite.maximo);
    if (valor < 0) return MsgNaoNegativo(nome);
    return RotuloCampo(nome) + " não pode ser maior que " + FormatarGeral(limite.maximo) + ".";
}

void VerificarLimite(const std::string& nome, const std::string& texto, Real valor) {
    if (std::string msg = MsgLimite(nome, valor); !msg.empty()) throw ErroDominio(msg, texto);
}

namespace {

// The value the step would compute with: an empty text reads 0 by the reading rule, which a
// field that must be positive refuses by name, rather than letting the step divide by it. A
// text that does not read is left to the step's own reading. The bound is checked by the
// caller, as a message.
std::optional<Real> ValorLido(const tTela& t, const std::string& nome) {
    try {
        return LerNumero(t.Texto(nome));
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// A range checked on a value read (empty reads 0) or on a value typed (empty is not checked).
bool Faixa(tTela& t, const std::string& nome, const std::optional<Real>& v, Real min, Real max) {
    if (!v || (*v >= min && *v <= max)) return true;
    t.Mensagem(MsgFaixa(nome, min, max));
    return false;
}

}  // namespace

std::optional<Real> Valor(const tTela& t, const std::string& nome) {
    if (t.Texto(nome).empty()) return std::nullopt;
    return ValorLido(t, nome);
}

std::optional<Real> Valor(const tTela& t, Campo c) {
    return Valor(t, tTela::Nome(c));
}

namespace {

// Limits as the user would type them: 20, 0.5, 100.
std::string TextoLimite(Real v) {
    return FormatarGeral(v);
}

// A width in m as cm, free of the binary noise of the conversion (27.500000000000004).
Real ArredondarComoExibidoCm(Real m) {
    return std::round(m * 100 * 1e6L) / 1e6L;
}

}  // namespace

std::string RotuloCampo(const std::string& nome) {
    const auto it = RotulosDosCampos().find(nome);
    if (it == RotulosDosCampos().end()) return nome;
    std::string s = it->second.rotulo;
    if (!it->second.lugar.empty()) s += " em \"" + it->second.lugar + "\"";
    return s;
}

std::string RotuloCampo(Campo c) {
    return RotuloCampo(tTela::Nome(c));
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

std::string MsgPositivo(Campo c) {
    return MsgPositivo(tTela::Nome(c));
}

std::string MsgNaoNegativo(Campo c) {
    return MsgNaoNegativo(tTela::Nome(c));
}

std::string MsgFaixa(Campo c, Real min, Real max) {
    return MsgFaixa(tTela::Nome(c), min, max);
}

namespace {

// Within the field's largest magnitude, or the message and false.
bool DentroDoLimite(tTela& t, const std::string& nome, Real v) {
    const std::string msg = MsgLimite(nome, v);
    if (msg.empty()) return true;
    t.Mensagem(msg);
    return false;
}

}  // namespace

bool ExigirNaoMaior(tTela& t, const std::string& nome, const std::string& limite) {
    const std::optional<Real> v = Valor(t, nome);
    const std::optional<Real> l = Valor(t, limite);
    if (v && !DentroDoLimite(t, nome, *v)) return false;
    if (l && !DentroDoLimite(t, limite, *l)) return false;
    if (!v || !l || *v <= *l) return true;
    t.Mensagem(MsgNaoMaior(nome, limite));
    return false;
}

bool ExigirValorPositivo(tTela& t, const std::string& nome, Real valor) {
    if (valor > 0) return DentroDoLimite(t, nome, valor);
    t.Mensagem(MsgPositivo(nome));
    return false;
}

bool ExigirPositivo(tTela& t, const std::string& nome) {
    const std::optional<Real> v = ValorLido(t, nome);
    return !v || ExigirValorPositivo(t, nome, *v);
}

bool ExigirNaoNegativo(tTela& t, const std::string& nome) {
    const std::optional<Real> v = Valor(t, nome);
    if (!v) return true;
    if (*v >= 0) return DentroDoLimite(t, nome, *v);
    t.Mensagem(MsgNaoNegativo(nome));
    return false;
}

bool ExigirFaixaLida(tTela& t, const std::string& nome, Real min, Real max) {
    return Faixa(t, nome, ValorLido(t, nome), min, max);
}

bool ExigirFaixa(tTela& t, const std::string& nome, Real min, Real max) {
    return Faixa(t, nome, Valor(t, nome), min, max);
}

bool ExigirPositivo(tTela& t, Campo c) {
    return ExigirPositivo(t, tTela::Nome(c));
}

bool ExigirNaoNegativo(tTela& t, Campo c) {
    return ExigirNaoNegativo(t, tTela::Nome(c));
}

bool ExigirFaixa(tTela& t, Campo c, Real min, Real max) {
    return ExigirFaixa(t, tTela::Nome(c), min, max);
}

bool ExigirFaixaLida(tTela& t, Campo c, Real min, Real max) {
    return ExigirFaixaLida(t, tTela::Nome(c), min, max);
}

bool ExigirNaoMaior(tTela& t, Campo c, Campo limite) {
    return ExigirNaoMaior(t, tTela::Nome(c), tTela::Nome(limite));
}

bool ExigirValorPositivo(tTela& t, Campo c, Real valor) {
    return ExigirValorPositivo(t, tTela::Nome(c), valor);
}

bool ValidarDatasCoef(tTela& t, const tDatasCoef& d, bool composta) {
    for (const tCampoData& c : CamposDatasCoef()) {
        const std::string& nome = tTela::Nome(c.campo);
        if (c.tipo == tTipoCampoData::Idade) {
            if (!ExigirValorPositivo(t, nome, static_cast<Real>(d.*c.inteiro))) return false;
        } else if (c.tipo == tTipoCampoData::Fator) {
            // A load factor of 0 leaves the load out; a negative one would turn it around.
            if (d.*c.real < 0) {
                t.Mensagem(MsgNaoNegativo(nome));
                return false;
            }
        } else if (c.tipo == tTipoCampoData::Modulo || c.tipo == tTipoCampoData::Resistencia) {
            // A row not calculated holds 0; the cast-in-place rows count only with a topping.
            if (nome.back() == '1' && !composta) continue;
            if (d.*c.real < 0) {
                t.Mensagem(MsgNaoNegativo(nome));
                return false;
            }
            if (!DentroDoLimite(t, nome, d.*c.real)) return false;
        }
    }
    return true;
}

bool ValidarOrdemDatas(tTela& t, const tDatasCoef& d, int32_t tInf, bool composta) {
    struct tData {
        Campo campo;
        const char* rotulo;  // as "a data de ..." names it
        int32_t dias;
    };
    const tData prot{Campo::FRM_DatasCoef_EDB_DProt, "Protensão", d.DProt},
        pp{Campo::FRM_DatasCoef_EDB_DPP, "Peso próprio", d.DPP},
        laje{Campo::FRM_DatasCoef_EDB_DLaje, "Laje", d.DLaje},
        capa{Campo::FRM_DatasCoef_EDB_DCapa, "Capa", d.DCapa},
        parede{Campo::FRM_DatasCoef_EDB_DParede, "Paredes", d.DParede},
        revest{Campo::FRM_DatasCoef_EDB_DRevest, "Revestimento", d.DRevest},
        acid{Campo::FRM_DatasCoef_EDB_DAcid, "Acidental", d.DAcid},
        perda{Campo::FRM_DatasCoef_EDB_DPerda, "Perda", d.DPerda};
    const auto antes = [](const tData& a) {
        return "data de " + std::string(a.rotulo) + " (" + std::to_string(a.dias) + " dias)";
    };
    // Each pair: the later date may not come before the earlier one.
    const std::pair<const tData*, const tData*> ordem[] = {
        {&pp, &prot},       {&laje, &pp},     {&capa, &laje}, {&parede, &capa},
        {&revest, &parede}, {&acid, &revest}, {&perda, &acid}};
    for (const auto& [depois, antesDe] : ordem) {
        if (depois->dias >= antesDe->dias) continue;
        t.Mensagem(RotuloCampo(depois->campo) + " não pode ser anterior à " + antes(*antesDe) + ".");
        return false;
    }
    if (composta)
        for (const tData* c : {&parede, &revest, &acid, &perda}) {
            if (c->dias > capa.dias) continue;
            t.Mensagem(RotuloCampo(c->campo) + " deve ser posterior à " + antes(capa) +
                       ": o concreto moldado in loco só é carregado depois de concretado.");
            return false;
        }
    if (tInf <= perda.dias) {
        t.Mensagem(RotuloCampo(Campo::FRM_EdDados_EDB_TInf) + " deve ser maior que a " + antes(perda) + ".");
        return false;
    }
    return true;
}

namespace {

// A row of a dialog's table is read by its own field; a field that is no edit of that
// dialog throws std::out_of_range (a std::logic_error) at the lookup of the row.
bool DataPositiva(tTela& t, const tDatasCoef& d, const tCampoData& c) {
    const Real v = c.real ? d.*c.real : static_cast<Real>(d.*c.inteiro);
    return ExigirValorPositivo(t, c.campo, v);
}

Real ValorParametro(tParametros& p, const tCampoParametro& c) {
    return c.real ? *c.real(p) : static_cast<Real>(*c.inteiro(p));
}

bool ParametroNaoNegativo(tTela& t, tParametros& p, const tCampoParametro& c) {
    const Real v = ValorParametro(p, c);
    const std::string& nome = tTela::Nome(c.campo);
    if (v < 0) {
        t.Mensagem(MsgNaoNegativo(nome));
        return false;
    }
    return DentroDoLimite(t, nome, v);
}

}  // namespace

bool ValidarDatasPositivas(tTela& t, const tDatasCoef& d, std::initializer_list<Campo> campos) {
    for (const Campo c : campos)
        if (!DataPositiva(t, d, CampoData(c))) return false;
    return true;
}

bool ValidarParametrosPositivos(tTela& t, tParametros& p, std::initializer_list<Campo> campos) {
    for (const Campo campo : campos) {
        const tCampoParametro& c = CampoParametro(campo);
        if (!ExigirValorPositivo(t, c.campo, ValorParametro(p, c))) return false;
    }
    return true;
}

bool ValidarParametrosNaoNegativos(tTela& t, tParametros& p, std::initializer_list<Campo> campos) {
    for (const Campo c : campos)
        if (!ParametroNaoNegativo(t, p, CampoParametro(c))) return false;
    return true;
}

bool ValidarCamadas(tTela& t, const tCamadas& camadas, const std::vector<std::string>& legendas,
                    const ProjectState& st, int32_t tipoSecao) {
    tDimensoes dim;
    dim.B1 = st.B1;
    dim.B2 = st.B2;
    dim.B3 = st.B3;
    dim.H1 = st.H1;
    dim.H2 = st.H2;
    dim.H3 = st.H3;
    dim.H4 = st.H4;
    dim.H5 = st.H5;
    const tPointsDesl contorno = ContornoSecao(tipoSecao, dim);
    const Real alturaCm = st.AlturaSimples * 100;
    for (std::size_t i = 0; i < camadas.size(); ++i) {
        const tDados& d = camadas[i];
        const std::string linha =
            i < legendas.size() && !legendas[i].empty() ? legendas[i] : std::to_string(i + 1);
        const std::string camada = " da armadura \"" + linha + "\" em \"Dimensionamento\"";
        if (d.nBarras < 1 || d.nBarras > kMaxBarrasPorCamada) {
            t.Mensagem("N barras / linha" + camada + " deve ser um número inteiro de 1 a " +
                       std::to_string(kMaxBarrasPorCamada) + ".");
            return false;
        }
        for (const auto& [rotulo, y] : {std::pair<const char*, Real>{"Ya (cm)", d.ya}, {"Yb (cm)", d.yb}}) {
            if (y >= 0 && y <= alturaCm) continue;
            t.Mensagem(std::string(rotulo) + camada + " deve estar entre 0 e " + TextoLimite(alturaCm) +
                       " (a altura da seção pré-moldada, cm).");
            return false;
        }
        // Each end of the layer inside the section at its own height (a bar in the void beside
        // a web or a ledge has no concrete around it).
        const struct {
            const char* rotulo;
            Real x, y;
        } pontas[] = {{"Xa (cm)", d.xa, d.ya}, {"Xb (cm)", d.xb, d.yb}};
        for (const auto& p : pontas) {
            if (contorno.empty()) break;
            const auto [xmin, xmax] = LarguraNaAltura(contorno, p.y / 100);
            const Real folga = 1e-9L;  // cm: the dimensions go through m and back
            if (p.x >= xmin * 100 - folga && p.x <= xmax * 100 + folga) continue;
            t.Mensagem(std::string(p.rotulo) + camada + " fora da seção: na altura " + TextoLimite(p.y) +
                       " cm deve estar entre " + TextoLimite(ArredondarComoExibidoCm(xmin)) + " e " +
                       TextoLimite(ArredondarComoExibidoCm(xmax)) + " (cm).");
            return false;
        }
    }
    return true;
}

}  // namespace vantora
