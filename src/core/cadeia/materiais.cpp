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

const std::string kEdDados = "FRM_EdDados.";
const std::string kDatas = "FRM_DatasCoef.";

std::string NomeDatas(const std::string& campo) {
    return kDatas + campo;
}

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
bool ValidarIdades(tTela& t, std::initializer_list<const char*> idades,
                   std::initializer_list<const char*> fcs) {
    for (const char* n : idades)
        if (!ExigirPositivo(t, NomeDatas(n))) return false;
    for (const char* n : fcs)
        if (!ExigirNaoNegativo(t, NomeDatas(n))) return false;
    return true;
}

}  // namespace

void ReacaoAtivarEdDados(tModelo& m) {
    const tParametros& p = m.st.Parametros;
    for (const tCampoParametro& c : CamposParametros())
        m.tela.Escrever(kEdDados + c.nome, TextoParametro(p, c));
}

void ReacaoConfirmarEdDados(tModelo& m) {
    tParametros& p = m.st.Parametros;
    for (const tCampoParametro& c : CamposParametros()) {
        // As with a text that does not convert, the fields before a refused one stay committed.
        tParametros q = p;
        const std::string& texto = m.tela.Texto(kEdDados + c.nome);
        GravarParametro(q, c, texto);
        VerificarLimite(kEdDados + c.nome, texto, c.real ? *c.real(q) : static_cast<Real>(*c.inteiro(q)));
        p = q;
    }
}

void ReacaoPadraoEdDados(tModelo& m) {
    for (const tCampoParametro& c : CamposParametros()) m.tela.Escrever(kEdDados + c.nome, c.padrao);
    m.tela.Marcar(kEdDados + "CBX_AjusteFlecha", true);
}

void ReacaoCopiarResistencias(tModelo& m) {
    tTela& t = m.tela;
    t.Escrever(NomeDatas("EDB_DfcPP"), t.Texto("EDB_fckj"));
    t.Escrever(NomeDatas("EDB_DfcPerda"), t.Texto("EDB_fck"));
    t.Escrever(NomeDatas("EDB_DfcPerda1"), t.Texto("FRM_SComposta.EDB_fckCapa"));
}

void ReacaoAtivarDatasCoef(tModelo& m) {
    const tDatasCoef& d = m.st.Datas;
    for (const tCampoData& c : CamposDatasCoef())
        if (!c.copiado) m.tela.Escrever(NomeDatas(c.nome), TextoData(d, c));
}

void ReacaoCalcularConcretoIdades(tModelo& m) {
    tTela& t = m.tela;
    if (!ValidarIdades(t, {"EDB_DLaje", "EDB_DCapa", "EDB_DParede", "EDB_DRevest", "EDB_DAcid"},
                       {"EDB_DfcPerda", "EDB_DfcPP", "EDB_DfcPerda1"}))
        return;
    const auto idade = [&t](const char* n) { return t.Int(NomeDatas(n)); };
    const auto num = [&t](const char* n) { return t.Num(NomeDatas(n)); };
    using E = tEntradaConcretoIdades;
    E e;
    for (const auto& [campo, nome] :
         {std::pair{&E::DLaje, "EDB_DLaje"}, std::pair{&E::DCapa, "EDB_DCapa"},
          std::pair{&E::DParede, "EDB_DParede"}, std::pair{&E::DRevest, "EDB_DRevest"},
          std::pair{&E::DAcid, "EDB_DAcid"}})
        e.*campo = idade(nome);
    e.cimentoPreMoldado = t.Texto(NomeDatas("CBX_PMCimento"));
    e.cimentoInLoco = t.Texto(NomeDatas("CBX_ILCimento"));
    e.s = m.st.Parametros.S;
    for (const auto& [campo, nome] :
         {std::pair{&E::fckPreMoldado, "EDB_DfcPerda"}, std::pair{&E::fc1PreMoldado, "EDB_DfcPP"},
          std::pair{&E::fckInLoco, "EDB_DfcPerda1"}})
        e.*campo = num(nome);
    const tConcretoIdades r = CalcularConcretoIdades(e);

    t.Escrever(NomeDatas("EDB_DfcLaje"), Fmt1(r.fcLaje));
    t.Escrever(NomeDatas("EDB_DfcCapa"), Fmt1(r.fcCapa));
    t.Escrever(NomeDatas("EDB_DfcParede"), Fmt1(r.fcParede));
    t.Escrever(NomeDatas("EDB_DfcRevest"), Fmt1(r.fcRevest));
    t.Escrever(NomeDatas("EDB_DfcAcid"), Fmt1(r.fcAcid));
    std::vector<std::string> faltam;
    const struct {
        const std::optional<Real>& fc;
        const char* nome;
        const char* rotulo;
    } capa[] = {{r.fcParede1, "EDB_DfcParede1", "Paredes"},
                {r.fcRevest1, "EDB_DfcRevest1", "Revestimento"},
                {r.fcAcid1, "EDB_DfcAcid1", "Acidental"}};
    for (const auto& c : capa) {
        if (c.fc)
            t.Escrever(NomeDatas(c.nome), Fmt1(*c.fc));
        else
            faltam.push_back(c.rotulo);
    }
    AvisarDatasCapa(t, faltam, e.DCapa);
}

void ReacaoCalcularModulosIdades(tModelo& m) {
    tTela& t = m.tela;
    if (!ValidarIdades(
            t, {"EDB_DPP", "EDB_DLaje", "EDB_DCapa", "EDB_DParede", "EDB_DRevest", "EDB_DAcid", "EDB_DPerda"},
            {"EDB_DfcPerda", "EDB_DfcPP", "EDB_DfcLaje", "EDB_DfcCapa", "EDB_DfcParede", "EDB_DfcRevest",
             "EDB_DfcAcid", "EDB_DfcPerda1", "EDB_DfcParede1", "EDB_DfcRevest1", "EDB_DfcAcid1"}))
        return;
    const auto idade = [&t](const char* n) { return t.Int(NomeDatas(n)); };
    const auto num = [&t](const char* n) { return t.Num(NomeDatas(n)); };
    using E = tEntradaModulosIdades;
    E e;
    // Read in the dialog's order, so the first field out of its domain is the one named.
    for (const auto& [campo, nome] :
         {std::pair{&E::DPP, "EDB_DPP"}, std::pair{&E::DLaje, "EDB_DLaje"}, std::pair{&E::DCapa, "EDB_DCapa"},
          std::pair{&E::DParede, "EDB_DParede"}, std::pair{&E::DRevest, "EDB_DRevest"},
          std::pair{&E::DAcid, "EDB_DAcid"}, std::pair{&E::DPerda, "EDB_DPerda"}})
        e.*campo = idade(nome);
    e.alfaE = m.st.Parametros.EDAlfaE;
    for (const auto& [campo, nome] :
         {std::pair{&E::fckPreMoldado, "EDB_DfcPerda"}, std::pair{&E::fcPP, "EDB_DfcPP"},
          std::pair{&E::fcLaje, "EDB_DfcLaje"}, std::pair{&E::fcCapa, "EDB_DfcCapa"},
          std::pair{&E::fcParede, "EDB_DfcParede"}, std::pair{&E::fcRevest, "EDB_DfcRevest"},
          std::pair{&E::fcAcid, "EDB_DfcAcid"}, std::pair{&E::fckInLoco, "EDB_DfcPerda1"},
          std::pair{&E::fcParede1, "EDB_DfcParede1"}, std::pair{&E::fcRevest1, "EDB_DfcRevest1"},
          std::pair{&E::fcAcid1, "EDB_DfcAcid1"}})
        e.*campo = num(nome);
    const tModulosIdades r = CalcularModulosIdades(e);

    const auto escreve = [&t](const std::string& sufixo, const tModulos& mod) {
        t.Escrever(NomeDatas("EDB_DEci" + sufixo), FormatarInteiro(mod.eci));
        t.Escrever(NomeDatas("EDB_DEcs" + sufixo), FormatarInteiro(mod.ecs));
    };
    escreve("PP", r.PP);
    escreve("Laje", r.Laje);
    escreve("Capa", r.Capa);
    escreve("Parede", r.Parede);
    escreve("Revest", r.Revest);
    escreve("Acid", r.Acid);
    escreve("Perda", r.Perda);
    std::vector<std::string> faltam;
    const struct {
        const std::optional<tModulos>& mod;
        const char* sufixo;
        const char* rotulo;
    } capa[] = {{r.Parede1, "Parede1", "Paredes"},
                {r.Revest1, "Revest1", "Revestimento"},
                {r.Acid1, "Acid1", "Acidental"},
                {r.Perda1, "Perda1", "Perda"}};
    for (const auto& c : capa) {
        if (c.mod)
            escreve(c.sufixo, *c.mod);
        else
            faltam.push_back(c.rotulo);
    }
    AvisarDatasCapa(t, faltam, e.DCapa);
}

void ReacaoConfirmarDatasCoef(tModelo& m) {
    tDatasCoef d = m.st.Datas;
    for (const tCampoData& c : CamposDatasCoef()) {
        const std::string& texto = m.tela.Texto(NomeDatas(c.nome));
        GravarData(d, c, texto);
        VerificarLimite(NomeDatas(c.nome), texto, c.real ? d.*c.real : static_cast<Real>(d.*c.inteiro));
    }
    m.st.Datas = d;
}

void ReacaoPadraoDatasCoef(tModelo& m) {
    for (const tCampoData& c : CamposDatasCoef())
        if (!c.copiado) m.tela.Escrever(NomeDatas(c.nome), c.padrao);
}

}  // namespace vantora
