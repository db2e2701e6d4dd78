#include "cadeia/veredictos.h"

#include <cmath>

#include "checks/tensoes.h"

namespace vantora {

namespace {

const char* const kPosicoes[7] = {"S1", "S2", "S3", "S4", "S5", "SLp,i", "SLp,s"};

// A displayed number, or nothing when the cell holds no number (never run, "-").
bool Numero(const tModelo& m, const std::string& nome, Real& v) {
    auto it = m.tela.textos.find(nome);
    if (it == m.tela.textos.end() || !EhNumero(it->second)) return false;
    v = ConverterNumero(it->second);
    return std::isfinite(v);
}

std::string Pct(Real u) {
    return Formatar(100 * u, 0) + " %";
}

void Preencher(tVeredicto& r, Real valor, Real limite, Real util, bool ok, const std::string& unidade,
               int casas) {
    r.avaliado = true;
    r.ok = ok;
    r.valor = valor;
    r.limite = limite;
    r.utilizacao = util;
    r.textoValor = Formatar(valor, casas) + unidade;
    r.textoLimite = Formatar(limite, casas) + unidade;
    r.textoUtilizacao = std::isfinite(util) ? Pct(util) : "-";
}

// Worst cell of stress grids against their limits, as the grid colours judge them.
struct tGradeLimites {
    const char* grade;
    Real tracao, compressao;
    const char* rotulo;
};

void Tensoes(const tModelo& m, tVeredicto& r, const std::vector<tGradeLimites>& grades) {
    bool algum = false, ok = true;
    Real pior = -1, valor = 0, limite = 0;
    std::string onde;
    for (const tGradeLimites& g : grades)
        for (int c = 0; c < 7; ++c)
            for (int f = 0; f < 2; ++f) {
                Real s;
                if (!Numero(m, tTela::NomeCelula(g.grade, c, f), s)) continue;
                algum = true;
                const bool excede = ExcedeLimite(s, g.tracao, g.compressao);
                ok = ok && !excede;
                const Real lim = s < 0 ? g.tracao : g.compressao;
                // Utilisation of a tension with no tension allowed is unbounded.
                Real u = lim != 0 ? s / lim : (s == 0 ? 0 : INFINITY);
                if (excede && !(u > 1)) u = INFINITY;
                if (u > pior) {
                    pior = u;
                    valor = s;
                    limite = lim;
                    onde = std::string(g.rotulo) + kPosicoes[c] +
                           (f == 0 ? ", fibra superior" : ", fibra inferior");
                }
            }
    if (!algum) return;
    Preencher(r, valor, limite, pior, ok, " kN/m²", 0);
    r.detalhe = onde;
}

}  // namespace

namespace {
bool Par(const std::string& a, const std::string& b, Real& x, Real& y) {
    if (!EhNumero(a) || !EhNumero(b)) return false;
    x = ConverterNumero(a);
    y = ConverterNumero(b);
    return std::isfinite(x) && std::isfinite(y);
}
}  // namespace

bool FlexaoInsuficiente(const std::string& fResiste, const std::string& fSolicita) {
    Real fres, fsol;
    return Par(fResiste, fSolicita, fres, fsol) && fres < fsol;
}

bool FlechaExcedida(const std::string& total, const std::string& limite) {
    Real t, lim;
    return Par(total, limite, t, lim) && std::fabs(t) > lim;
}

std::string tVeredicto::Situacao() const {
    if (estado != EstadoExibido::Atualizado) return TextoEstado(estado);
    if (!avaliado) return "-";
    return ok ? "OK" : "NÃO OK";
}

std::vector<tVeredicto> Veredictos(const tModelo& m) {
    return Veredictos(m, Passo::Quantidade);
}

std::vector<tVeredicto> Veredictos(const tModelo& m, Passo so) {
    std::vector<tVeredicto> v;
    const ProjectState& st = m.st;
    const auto quer = [so](Passo p) { return so == Passo::Quantidade || so == p; };
    const auto linha = [&](const char* nome, Passo p) -> tVeredicto& {
        tVeredicto r;
        r.verificacao = nome;
        r.passo = p;
        r.estado = EstadoDoPasso(m, p);
        r.textoValor = r.textoLimite = r.textoUtilizacao = "-";
        v.push_back(r);
        return v.back();
    };

    if (quer(Passo::Dimensionamento)) {  // Ultimate bending: the resisting force of the placed steel against
                                         // the acting one.
        tVeredicto& r = linha("Flexão (ELU)", Passo::Dimensionamento);
        Real fres = 0, fsol = 0;
        if (Numero(m, "SGR_Dimens[3,5]", fres) && Numero(m, "SGR_Dimens[3,6]", fsol)) {
            Preencher(
                r, fsol, fres, fres != 0 ? fsol / fres : INFINITY,
                !FlexaoInsuficiente(m.tela.textos.at("SGR_Dimens[3,5]"), m.tela.textos.at("SGR_Dimens[3,6]")),
                " kN", 0);
            r.detalhe = "F solici/te contra F resis/te";
        }
    }
    if (quer(Passo::Tensoes)) {
        Tensoes(m, linha("Tensões em vazio", Passo::Tensoes),
                {{"SGR_TenVazio", st.LimiteTracaoVazio, st.LimiteCompVazio, ""}});
        Tensoes(m, linha("Tensões em serviço", Passo::Tensoes),
                {{"SGR_TenQmax1", st.LimiteTracaoComb1, st.LimiteCompServico, "Comb. 1, acid. máxima, "},
                 {"SGR_TenQmin1", st.LimiteTracaoComb1, st.LimiteCompServico, "Comb. 1, acid. mínima, "},
                 {"SGR_TenQmax2", st.LimiteTracaoComb2, st.LimiteCompServico, "Comb. 2, acid. máxima, "},
                 {"SGR_TenQmin2", st.LimiteTracaoComb2, st.LimiteCompServico, "Comb. 2, acid. mínima, "}});
    }
    if (quer(Passo::Fissuracao)) {  // Crack widths: a bar passes when one of its two widths is within the
                                    // limit.
        tVeredicto& r = linha("Abertura de fissuras", Passo::Fissuracao);
        Real wk;
        if (!st.Fissuras.empty() && Numero(m, "FRM_EdDados.EDB_Wk", wk)) {
            Real pior = -1;
            std::size_t barra = 0;
            for (std::size_t i = 0; i < st.Fissuras.size(); ++i) {
                // A negative width (a list saved before bars without tension got zero) is no crack.
                const Real w = std::max<Real>(0, std::min(st.Fissuras[i].wk1, st.Fissuras[i].wk2));
                if (w > pior) {
                    pior = w;
                    barra = i + 1;
                }
            }
            Preencher(r, pior, wk, wk > 0 ? pior / wk : INFINITY, !(pior > wk), " mm", 3);
            r.detalhe = "barra " + std::to_string(barra);
        }
    }
    if (quer(Passo::Flecha)) {  // Deflection: the total at infinity against span / limit, either way.
        tVeredicto& r = linha("Flecha", Passo::Flecha);
        Real total = 0, lim = 0;
        if (Numero(m, "SGR_Flecha[3,8]", total) && Numero(m, "SGR_Flecha[3,9]", lim)) {
            const Real a = std::fabs(total);
            Preencher(
                r, total, lim, lim > 0 ? a / lim : INFINITY,
                !FlechaExcedida(m.tela.textos.at("SGR_Flecha[3,8]"), m.tela.textos.at("SGR_Flecha[3,9]")),
                " mm", 1);
            r.detalhe = total < 0 ? "contraflecha no infinito" : "flecha total no infinito";
        }
    }
    if (quer(Passo::Transversal)) {  // Compressed strut of the shear design.
        tVeredicto& r = linha("Biela comprimida", Passo::Transversal);
        auto it = m.tela.textos.find("SGR_Estribo[1,0]");
        if (it != m.tela.textos.end() && (it->second == "OK!" || it->second == "Não OK!")) {
            r.avaliado = true;
            r.ok = it->second == "OK!";
            const tEstribo& e = st.Estribo;
            if (e.vrd2 > 0 && e.esmagamentoBiela == it->second)
                Preencher(r, e.vsd, e.vrd2, e.vsd / e.vrd2, r.ok, " kN", 0);
            r.detalhe = "VSd contra VRd2 na face do apoio";
        }
    }
    return v;
}

std::string Conclusao(const std::vector<tVeredicto>& v) {
    std::string falham, pendentes;
    for (const tVeredicto& r : v) {
        const std::string s = r.Situacao();
        if (s == "NÃO OK")
            falham += (falham.empty() ? "" : ", ") + r.verificacao +
                      (r.detalhe.empty() ? "" : " (" + r.detalhe + ")");
        else if (s != "OK")
            pendentes += (pendentes.empty() ? "" : ", ") + r.verificacao;
    }
    if (!falham.empty())
        return "Não atendem: " + falham +
               (pendentes.empty() ? "." : "; sem resultado atual: " + pendentes + ".");
    if (!pendentes.empty()) return "Sem resultado atual: " + pendentes + ".";
    return "Todas as verificações atendidas";
}

}  // namespace vantora
