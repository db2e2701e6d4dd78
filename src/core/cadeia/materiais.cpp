#include "cadeia/materiais.h"

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "cadeia/validacao.h"
#include "materials/campos.h"
#include "materials/idades.h"

namespace vantora {

namespace {

// The one message for topping rows dated on or before the topping's casting.
void AvisarDatasCapa(tTela& t, const std::vector<std::string>& linhas, int32_t idadeCapa) {
    if (linhas.empty()) return;
    const bool uma = linhas.size() == 1;
    std::string lista = linhas.front();
    for (std::size_t i = 1; i < linhas.size(); ++i)
        lista += (i + 1 == linhas.size() ? " e " : ", ") + linhas[i];
    t.Mensagem("Datas inconsistentes: a capa é concretada aos " + std::to_string(idadeCapa) + " dias, mas " +
               (uma ? "a data de " : "as datas de ") + lista + (uma ? " não é" : " não são") + " posterior" +
               (uma ? "" : "es") + " a essa data. Corrija as datas; o concreto moldado in loco " +
               (uma ? "dessa linha" : "dessas linhas") + " não foi calculado.");
}

// Dates (days) greater than zero and the strengths the dialog computes from not negative
// (a row not calculated holds 0). False after the named-field message.
bool ValidarIdades(tTela& t, std::initializer_list<Campo> idades, std::initializer_list<Campo> fcs) {
    for (const Campo n : idades)
        if (!ExigirPositivo(t, n)) return false;
    for (const Campo n : fcs)
        if (!ExigirNaoNegativo(t, n)) return false;
    return true;
}

// The moduli the dialog computes for one load age: Eci and Ecs.
struct tCamposModulo {
    Campo eci, ecs;
};

}  // namespace

namespace {

// A dialog shows its committed values again in its own format ("1.0" from a file becomes "1"):
// the value is the same, so the steps that read the old text are still current — their record
// of what they read follows the new text instead of calling them out of date.
void ReescreverMesmoValor(tModelo& m, Campo campo, const std::string& texto) {
    const std::string& nome = tTela::Nome(campo);
    const std::string antigo = m.tela.Texto(nome);
    m.tela.Escrever(nome, texto);
    if (antigo == texto) return;
    for (tEstadoPasso& e : m.estados) {
        auto it = e.entradas.find(nome);
        if (it == e.entradas.end() || it->second != antigo) continue;
        it->second = texto;
        e.impressao = Impressao(e.entradas);
    }
}

}  // namespace

void ReacaoAtivarEdDados(tModelo& m) {
    const tParametros& p = m.st.Parametros;
    for (const tCampoParametro& c : CamposParametros()) {
        const std::string texto = TextoParametro(p, c);
        bool mesmo = false;
        try {
            tParametros q = p;
            GravarParametro(q, c, m.tela.Texto(c.campo));
            mesmo = TextoParametro(q, c) == texto;
        } catch (const ConversionError&) {
        }
        if (mesmo)
            ReescreverMesmoValor(m, c.campo, texto);
        else
            m.tela.Escrever(c.campo, texto);
    }
}

void ReacaoConfirmarEdDados(tModelo& m) {
    tParametros& p = m.st.Parametros;
    for (const tCampoParametro& c : CamposParametros()) {
        // As with a text that does not convert, the fields before a refused one stay committed.
        tParametros q = p;
        const std::string& texto = m.tela.Texto(c.campo);
        GravarParametro(q, c, texto);
        VerificarLimite(tTela::Nome(c.campo), texto, c.real ? *c.real(q) : static_cast<Real>(*c.inteiro(q)));
        p = q;
    }
}

void ReacaoPadraoEdDados(tModelo& m) {
    for (const tCampoParametro& c : CamposParametros()) m.tela.Escrever(c.campo, c.padrao);
    m.tela.Marcar(Campo::FRM_EdDados_CBX_AjusteFlecha, true);
}

void ReacaoCopiarResistencias(tModelo& m) {
    tTela& t = m.tela;
    t.Escrever(Campo::FRM_DatasCoef_EDB_DfcPP, t.Texto(Campo::EDB_fckj));
    t.Escrever(Campo::FRM_DatasCoef_EDB_DfcPerda, t.Texto(Campo::EDB_fck));
    t.Escrever(Campo::FRM_DatasCoef_EDB_DfcPerda1, t.Texto(Campo::FRM_SComposta_EDB_fckCapa));
}

void ReacaoAtivarDatasCoef(tModelo& m) {
    const tDatasCoef& d = m.st.Datas;
    for (const tCampoData& c : CamposDatasCoef()) {
        if (c.copiado) continue;
        const std::string texto = TextoData(d, c);
        bool mesmo = false;
        try {
            tDatasCoef q = d;
            GravarData(q, c, m.tela.Texto(c.campo));
            mesmo = TextoData(q, c) == texto;
        } catch (const ConversionError&) {
        }
        if (mesmo)
            ReescreverMesmoValor(m, c.campo, texto);
        else
            m.tela.Escrever(c.campo, texto);
    }
}

void ReacaoCalcularConcretoIdades(tModelo& m) {
    tTela& t = m.tela;
    if (!ValidarIdades(
            t,
            {Campo::FRM_DatasCoef_EDB_DLaje, Campo::FRM_DatasCoef_EDB_DCapa, Campo::FRM_DatasCoef_EDB_DParede,
             Campo::FRM_DatasCoef_EDB_DRevest, Campo::FRM_DatasCoef_EDB_DAcid},
            {Campo::FRM_DatasCoef_EDB_DfcPerda, Campo::FRM_DatasCoef_EDB_DfcPP,
             Campo::FRM_DatasCoef_EDB_DfcPerda1}))
        return;
    using E = tEntradaConcretoIdades;
    E e;
    for (const auto& [membro, campo] : {std::pair{&E::DLaje, Campo::FRM_DatasCoef_EDB_DLaje},
                                        std::pair{&E::DCapa, Campo::FRM_DatasCoef_EDB_DCapa},
                                        std::pair{&E::DParede, Campo::FRM_DatasCoef_EDB_DParede},
                                        std::pair{&E::DRevest, Campo::FRM_DatasCoef_EDB_DRevest},
                                        std::pair{&E::DAcid, Campo::FRM_DatasCoef_EDB_DAcid}})
        e.*membro = t.Int(campo);
    e.cimentoPreMoldado = t.Texto(Campo::FRM_DatasCoef_CBX_PMCimento);
    e.cimentoInLoco = t.Texto(Campo::FRM_DatasCoef_CBX_ILCimento);
    e.s = m.st.Parametros.S;
    for (const auto& [membro, campo] : {std::pair{&E::fckPreMoldado, Campo::FRM_DatasCoef_EDB_DfcPerda},
                                        std::pair{&E::fc1PreMoldado, Campo::FRM_DatasCoef_EDB_DfcPP},
                                        std::pair{&E::fckInLoco, Campo::FRM_DatasCoef_EDB_DfcPerda1}})
        e.*membro = t.Num(campo);
    const tConcretoIdades r = CalcularConcretoIdades(e);

    t.Escrever(Campo::FRM_DatasCoef_EDB_DfcLaje, Fmt1(r.fcLaje));
    t.Escrever(Campo::FRM_DatasCoef_EDB_DfcCapa, Fmt1(r.fcCapa));
    t.Escrever(Campo::FRM_DatasCoef_EDB_DfcParede, Fmt1(r.fcParede));
    t.Escrever(Campo::FRM_DatasCoef_EDB_DfcRevest, Fmt1(r.fcRevest));
    t.Escrever(Campo::FRM_DatasCoef_EDB_DfcAcid, Fmt1(r.fcAcid));
    std::vector<std::string> faltam;
    const struct {
        const std::optional<Real>& fc;
        Campo campo;
        const char* rotulo;
    } capa[] = {{r.fcParede1, Campo::FRM_DatasCoef_EDB_DfcParede1, "Paredes"},
                {r.fcRevest1, Campo::FRM_DatasCoef_EDB_DfcRevest1, "Revestimento"},
                {r.fcAcid1, Campo::FRM_DatasCoef_EDB_DfcAcid1, "Acidental"}};
    for (const auto& c : capa) {
        if (c.fc)
            t.Escrever(c.campo, Fmt1(*c.fc));
        else
            faltam.push_back(c.rotulo);
    }
    AvisarDatasCapa(t, faltam, e.DCapa);
}

void ReacaoCalcularModulosIdades(tModelo& m) {
    tTela& t = m.tela;
    if (!ValidarIdades(
            t,
            {Campo::FRM_DatasCoef_EDB_DPP, Campo::FRM_DatasCoef_EDB_DLaje, Campo::FRM_DatasCoef_EDB_DCapa,
             Campo::FRM_DatasCoef_EDB_DParede, Campo::FRM_DatasCoef_EDB_DRevest,
             Campo::FRM_DatasCoef_EDB_DAcid, Campo::FRM_DatasCoef_EDB_DPerda},
            {Campo::FRM_DatasCoef_EDB_DfcPerda, Campo::FRM_DatasCoef_EDB_DfcPP,
             Campo::FRM_DatasCoef_EDB_DfcLaje, Campo::FRM_DatasCoef_EDB_DfcCapa,
             Campo::FRM_DatasCoef_EDB_DfcParede, Campo::FRM_DatasCoef_EDB_DfcRevest,
             Campo::FRM_DatasCoef_EDB_DfcAcid, Campo::FRM_DatasCoef_EDB_DfcPerda1,
             Campo::FRM_DatasCoef_EDB_DfcParede1, Campo::FRM_DatasCoef_EDB_DfcRevest1,
             Campo::FRM_DatasCoef_EDB_DfcAcid1}))
        return;
    using E = tEntradaModulosIdades;
    E e;
    // Read in the dialog's order, so the first field out of its domain is the one named.
    for (const auto& [membro, campo] : {std::pair{&E::DPP, Campo::FRM_DatasCoef_EDB_DPP},
                                        std::pair{&E::DLaje, Campo::FRM_DatasCoef_EDB_DLaje},
                                        std::pair{&E::DCapa, Campo::FRM_DatasCoef_EDB_DCapa},
                                        std::pair{&E::DParede, Campo::FRM_DatasCoef_EDB_DParede},
                                        std::pair{&E::DRevest, Campo::FRM_DatasCoef_EDB_DRevest},
                                        std::pair{&E::DAcid, Campo::FRM_DatasCoef_EDB_DAcid},
                                        std::pair{&E::DPerda, Campo::FRM_DatasCoef_EDB_DPerda}})
        e.*membro = t.Int(campo);
    e.alfaE = m.st.Parametros.EDAlfaE;
    for (const auto& [membro, campo] : {std::pair{&E::fckPreMoldado, Campo::FRM_DatasCoef_EDB_DfcPerda},
                                        std::pair{&E::fcPP, Campo::FRM_DatasCoef_EDB_DfcPP},
                                        std::pair{&E::fcLaje, Campo::FRM_DatasCoef_EDB_DfcLaje},
                                        std::pair{&E::fcCapa, Campo::FRM_DatasCoef_EDB_DfcCapa},
                                        std::pair{&E::fcParede, Campo::FRM_DatasCoef_EDB_DfcParede},
                                        std::pair{&E::fcRevest, Campo::FRM_DatasCoef_EDB_DfcRevest},
                                        std::pair{&E::fcAcid, Campo::FRM_DatasCoef_EDB_DfcAcid},
                                        std::pair{&E::fckInLoco, Campo::FRM_DatasCoef_EDB_DfcPerda1},
                                        std::pair{&E::fcParede1, Campo::FRM_DatasCoef_EDB_DfcParede1},
                                        std::pair{&E::fcRevest1, Campo::FRM_DatasCoef_EDB_DfcRevest1},
                                        std::pair{&E::fcAcid1, Campo::FRM_DatasCoef_EDB_DfcAcid1}})
        e.*membro = t.Num(campo);
    const tModulosIdades r = CalcularModulosIdades(e);

    const auto escreve = [&t](const tCamposModulo& campos, const tModulos& mod) {
        t.Escrever(campos.eci, FormatarInteiro(mod.eci));
        t.Escrever(campos.ecs, FormatarInteiro(mod.ecs));
    };
    const struct {
        tCamposModulo campos;
        const tModulos& mod;
    } preMoldado[] = {{{Campo::FRM_DatasCoef_EDB_DEciPP, Campo::FRM_DatasCoef_EDB_DEcsPP}, r.PP},
                      {{Campo::FRM_DatasCoef_EDB_DEciLaje, Campo::FRM_DatasCoef_EDB_DEcsLaje}, r.Laje},
                      {{Campo::FRM_DatasCoef_EDB_DEciCapa, Campo::FRM_DatasCoef_EDB_DEcsCapa}, r.Capa},
                      {{Campo::FRM_DatasCoef_EDB_DEciParede, Campo::FRM_DatasCoef_EDB_DEcsParede}, r.Parede},
                      {{Campo::FRM_DatasCoef_EDB_DEciRevest, Campo::FRM_DatasCoef_EDB_DEcsRevest}, r.Revest},
                      {{Campo::FRM_DatasCoef_EDB_DEciAcid, Campo::FRM_DatasCoef_EDB_DEcsAcid}, r.Acid},
                      {{Campo::FRM_DatasCoef_EDB_DEciPerda, Campo::FRM_DatasCoef_EDB_DEcsPerda}, r.Perda}};
    for (const auto& p : preMoldado) escreve(p.campos, p.mod);
    std::vector<std::string> faltam;
    const struct {
        const std::optional<tModulos>& mod;
        tCamposModulo campos;
        const char* rotulo;
    } capa[] = {
        {r.Parede1, {Campo::FRM_DatasCoef_EDB_DEciParede1, Campo::FRM_DatasCoef_EDB_DEcsParede1}, "Paredes"},
        {r.Revest1,
         {Campo::FRM_DatasCoef_EDB_DEciRevest1, Campo::FRM_DatasCoef_EDB_DEcsRevest1},
         "Revestimento"},
        {r.Acid1, {Campo::FRM_DatasCoef_EDB_DEciAcid1, Campo::FRM_DatasCoef_EDB_DEcsAcid1}, "Acidental"},
        {r.Perda1, {Campo::FRM_DatasCoef_EDB_DEciPerda1, Campo::FRM_DatasCoef_EDB_DEcsPerda1}, "Perda"}};
    for (const auto& c : capa) {
        if (c.mod)
            escreve(c.campos, *c.mod);
        else
            faltam.push_back(c.rotulo);
    }
    AvisarDatasCapa(t, faltam, e.DCapa);
}

void ReacaoConfirmarDatasCoef(tModelo& m) {
    tDatasCoef d = m.st.Datas;
    for (const tCampoData& c : CamposDatasCoef()) {
        const std::string& texto = m.tela.Texto(c.campo);
        GravarData(d, c, texto);
        VerificarLimite(tTela::Nome(c.campo), texto, c.real ? d.*c.real : static_cast<Real>(d.*c.inteiro));
    }
    m.st.Datas = d;
}

void AtualizarTabelaDeIdades(tModelo& m) {
    ReacaoCopiarResistencias(m);
    ReacaoAtivarDatasCoef(m);
    ReacaoCalcularConcretoIdades(m);
    ReacaoCalcularModulosIdades(m);
    ReacaoConfirmarDatasCoef(m);
}

void ReacaoPadraoDatasCoef(tModelo& m) {
    for (const tCampoData& c : CamposDatasCoef())
        if (!c.copiado) m.tela.Escrever(c.campo, DadosCampo(c.campo).inicial);
}

}  // namespace vantora
