// The table of the 255 fixed lines of a project file, in file order.
#include "formato.h"

#include <cstring>
#include <stdexcept>

#include "itens_combos.h"
#include "materials/campos.h"

namespace vantora {

namespace {

// Whole-number edits: the ages of the load-ages dialog, the creep age of the design
// parameters and the debonded strand counts of the main window. Every other edit holds a real.
LeituraTexto LeituraDoCampo(const char* controle) {
    constexpr const char* kEdDados = "FRM_EdDados.";
    constexpr const char* kDatas = "FRM_DatasCoef.";
    if (std::strncmp(controle, kEdDados, std::strlen(kEdDados)) == 0)
        return CampoParametro(controle + std::strlen(kEdDados)).inteiro ? LeituraTexto::Inteiro
                                                                        : LeituraTexto::Numero;
    if (std::strncmp(controle, kDatas, std::strlen(kDatas)) == 0)
        return CampoData(controle + std::strlen(kDatas)).tipo == tTipoCampoData::Idade ? LeituraTexto::Inteiro
                                                                                       : LeituraTexto::Numero;
    for (const char* s : {"EDB_S1", "EDB_S2", "EDB_S3", "EDB_S4"})
        if (std::strcmp(controle, s) == 0) return LeituraTexto::Inteiro;
    return LeituraTexto::Numero;
}

class Tabela {
   public:
    void titulo(const char* texto) { add(TipoLinha::Titulo, texto); }
    void codigoSecao() { add(TipoLinha::CodigoSecao, "TipoSecao"); }
    void marca(const char* c) { add(TipoLinha::Marca, c); }
    void texto(const char* c) {
        add(TipoLinha::Texto, c);
        linhas.back().leitura = LeituraDoCampo(c);
    }
    void combo(const char* c) {
        add(TipoLinha::TextoCombo, c);
        linhas.back().itens = ItensCombo(c);
        if (!linhas.back().itens) throw std::logic_error(std::string("caixa sem lista de itens: ") + c);
    }
    void celula(const char* c) { add(TipoLinha::Celula, c); }
    void escolha(const char* c, const char* t, const char* outro, const char* outroT) {
        add(TipoLinha::Escolha, c);
        linhas.back().textoEscolha = t;
        linhas.back().outroControle = outro;
        linhas.back().outroTexto = outroT;
    }
    void contagem(TipoLinha tipo, const char* nome) { add(tipo, nome); }
    void clique(const char* botao) { linhas.back().cliques.push_back(botao); }

    std::vector<tLinhaFixa> linhas;

   private:
    void add(TipoLinha tipo, const char* c) {
        tLinhaFixa l;
        l.linha = static_cast<int>(linhas.size()) + 1;
        l.tipo = tipo;
        l.controle = c;
        linhas.push_back(l);
    }
};

std::vector<tLinhaFixa> MontarTabela() {
    Tabela t;
    // Lines 1..30: main window, section and loads.
    t.titulo("*****Características básicas*****");
    t.codigoSecao();
    t.marca("CBX_Composta");
    t.marca("CBX_PP");
    static const char* celulas[] = {"SGR_Dimensao[1,1]", "SGR_Dimensao[2,1]", "SGR_Dimensao[1,2]",
                                    "SGR_Dimensao[2,2]", "SGR_Dimensao[1,3]", "SGR_Dimensao[2,3]",
                                    "SGR_Dimensao[1,4]", "SGR_Dimensao[2,4]", "SGR_Dimensao[1,5]",
                                    "SGR_Dimensao[2,5]"};
    for (const char* c : celulas) t.celula(c);
    for (const char* c : {"EDB_PP", "EDB_Laje", "EDB_Capa", "EDB_Parede", "EDB_Revestimento", "EDB_qmax",
                          "EDB_qmin", "EDB_vao", "EDB_fckj", "EDB_fck"})
        t.texto(c);
    t.marca("CBX_EcEp");
    t.texto("EDB_rEcEp");
    t.combo("CBB_CAA");
    for (const char* c : {"EDB_psi1", "EDB_psi2", "EDB_psi3"}) t.texto(c);

    // Lines 31..83: design parameters.
    t.titulo("*****Editar - Dados*****");
    for (const char* c :
         {"FRM_EdDados.EDB_EDTVazio",  "FRM_EdDados.EDB_EDCVazio",     "FRM_EdDados.EDB_EDTFiss",
          "FRM_EdDados.EDB_EDTDesc",   "FRM_EdDados.EDB_EDCServ",      "FRM_EdDados.EDB_EDAlfaC",
          "FRM_EdDados.EDB_EDAlfaCIL", "FRM_EdDados.EDB_EDLambida",    "FRM_EdDados.EDB_EDLambidaIL",
          "FRM_EdDados.EDB_EDGamaC",   "FRM_EdDados.EDB_EDGamaCIL",    "FRM_EdDados.EDB_EDGamaS",
          "FRM_EdDados.EDB_EDxd",      "FRM_EdDados.EDB_EDFpyd",       "FRM_EdDados.EDB_EDEpsyd",
          "FRM_EdDados.EDB_EDFptd",    "FRM_EdDados.EDB_EDEpsu",       "FRM_EdDados.EDB_EDEp",
          "FRM_EdDados.EDB_EDEs",      "FRM_EdDados.EDB_RoMin",        "FRM_EdDados.EDB_RoMax",
          "FRM_EdDados.EDB_BetaSMin",  "FRM_EdDados.EDB_BetaSMax",     "FRM_EdDados.EDB_BetaCMin",
          "FRM_EdDados.EDB_BetaCMax",  "FRM_EdDados.EDB_EtaS",         "FRM_EdDados.EDB_R1",
          "FRM_EdDados.EDB_PsiMil1",   "FRM_EdDados.EDB_R2",           "FRM_EdDados.EDB_PsiMil2",
          "FRM_EdDados.EDB_R3",        "FRM_EdDados.EDB_PsiMil3",      "FRM_EdDados.EDB_R4",
          "FRM_EdDados.EDB_PsiMil4",   "FRM_EdDados.EDB_Alfa1",        "FRM_EdDados.EDB_Alfa2",
          "FRM_EdDados.EDB_Alfa3",     "FRM_EdDados.EDB_S1",           "FRM_EdDados.EDB_S2",
          "FRM_EdDados.EDB_S3",        "FRM_EdDados.EDB_Fc1",          "FRM_EdDados.EDB_Fc2",
          "FRM_EdDados.EDB_Fc3",       "FRM_EdDados.EDB_TInf",         "FRM_EdDados.EDB_Fid",
          "FRM_EdDados.EDB_EDAlfaE",   "FRM_EdDados.EDB_EDSecaoForma", "FRM_EdDados.EDB_EDSecaoForma2",
          "FRM_EdDados.EDB_EDGamaF"})
        t.texto(c);
    t.marca("FRM_EdDados.CBX_AjusteFlecha");
    t.texto("FRM_EdDados.EDB_Wk");
    t.texto("FRM_EdDados.EDB_EDLimFle");
    t.clique("FRM_EdDados.BTN_EDOk");

    // Lines 84..133: load ages and coefficients.
    t.titulo("*****Datas e coeficientes*****");
    for (const char* c : {"FRM_DatasCoef.EDB_MPP", "FRM_DatasCoef.EDB_MLaje", "FRM_DatasCoef.EDB_MCapa",
                          "FRM_DatasCoef.EDB_MParede", "FRM_DatasCoef.EDB_MRevest", "FRM_DatasCoef.EDB_MAcid",
                          "FRM_DatasCoef.EDB_DProt", "FRM_DatasCoef.EDB_DPP", "FRM_DatasCoef.EDB_DLaje",
                          "FRM_DatasCoef.EDB_DCapa", "FRM_DatasCoef.EDB_DParede", "FRM_DatasCoef.EDB_DRevest",
                          "FRM_DatasCoef.EDB_DAcid", "FRM_DatasCoef.EDB_DPerda"})
        t.texto(c);
    t.combo("FRM_DatasCoef.CBX_PMCimento");
    for (const char* c :
         {"FRM_DatasCoef.EDB_DfcPP",      "FRM_DatasCoef.EDB_DfcLaje",    "FRM_DatasCoef.EDB_DfcCapa",
          "FRM_DatasCoef.EDB_DfcParede",  "FRM_DatasCoef.EDB_DfcRevest",  "FRM_DatasCoef.EDB_DfcAcid",
          "FRM_DatasCoef.EDB_DfcPerda",   "FRM_DatasCoef.EDB_DEciPP",     "FRM_DatasCoef.EDB_DEciLaje",
          "FRM_DatasCoef.EDB_DEciCapa",   "FRM_DatasCoef.EDB_DEciParede", "FRM_DatasCoef.EDB_DEciRevest",
          "FRM_DatasCoef.EDB_DEciAcid",   "FRM_DatasCoef.EDB_DEciPerda",  "FRM_DatasCoef.EDB_DEcsPP",
          "FRM_DatasCoef.EDB_DEcsLaje",   "FRM_DatasCoef.EDB_DEcsCapa",   "FRM_DatasCoef.EDB_DEcsParede",
          "FRM_DatasCoef.EDB_DEcsRevest", "FRM_DatasCoef.EDB_DEcsAcid",   "FRM_DatasCoef.EDB_DEcsPerda"})
        t.texto(c);
    t.combo("FRM_DatasCoef.CBX_ILCimento");
    for (const char* c :
         {"FRM_DatasCoef.EDB_DfcParede1", "FRM_DatasCoef.EDB_DfcRevest1", "FRM_DatasCoef.EDB_DfcAcid1",
          "FRM_DatasCoef.EDB_DfcPerda1", "FRM_DatasCoef.EDB_DEciParede1", "FRM_DatasCoef.EDB_DEciRevest1",
          "FRM_DatasCoef.EDB_DEciAcid1", "FRM_DatasCoef.EDB_DEciPerda1", "FRM_DatasCoef.EDB_DEcsParede1",
          "FRM_DatasCoef.EDB_DEcsRevest1", "FRM_DatasCoef.EDB_DEcsAcid1", "FRM_DatasCoef.EDB_DEcsPerda1"})
        t.texto(c);
    t.clique("FRM_DatasCoef.BTN_DTOk");

    // Lines 134..142: composite section, then the layer count.
    t.titulo("*****Dados da seção composta*****");
    t.escolha("FRM_SComposta.RBT_VLateral", "Lateral", "FRM_SComposta.RBT_VCentral", "Central");
    for (const char* c : {"FRM_SComposta.EDB_hLaje", "FRM_SComposta.EDB_lLaje", "FRM_SComposta.EDB_hCapa",
                          "FRM_SComposta.EDB_fckCapa", "FRM_SComposta.EDB_Bf"})
        t.texto(c);
    t.clique("FRM_SComposta.BTN_Ok");
    t.linhas.back().esvaziaCamadas = true;
    t.titulo("*****Dimensionamento*****");
    t.contagem(TipoLinha::ContagemCamadas, "LBX_Linha");

    // Lines 143..161 (+13N): strands and transfer.
    for (const char* c : {"EDB_TensaoIniI", "EDB_TensaoIniS", "EDB_PerdaIniI", "EDB_PerdaIniS",
                          "EDB_PerdaFinI", "EDB_PerdaFinS"})
        t.texto(c);
    for (const char* c : {"CBX_S1", "CBX_S2", "CBX_S3", "CBX_S4"}) t.marca(c);
    for (const char* c : {"EDB_S1", "EDB_S2", "EDB_S3", "EDB_S4", "EDB_Eta1", "EDB_Eta2",
                          "EDB_LRegularizacaoI", "EDB_LRegularizacaoS"})
        t.texto(c);
    t.combo("CBX_TLiberacao1");
    t.clique("BTN_Dimensionar");

    // Lines 162..210 (+13N): losses.
    t.titulo("*****Perdas de protensão*****");
    for (const char* c : {"EDB_CPista", "EDB_DeltaL", "EDB_AlfaP1", "EDB_AlfaP2"}) t.texto(c);
    t.marca("CBX_AlfaP1");
    t.marca("CBX_AlfaP2");
    for (const char* c : {"EDB_PMSlump", "EDB_PMTMedia", "EDB_PMUmidade", "EDB_PMUAr", "EDB_PMAc"})
        t.texto(c);
    t.marca("CBX_PMUar");
    t.marca("CBX_PMAc");
    for (const char* c : {"EDB_ILSlump", "EDB_ILTMedia", "EDB_ILUmidade", "EDB_ILUAr", "EDB_ILAc"})
        t.texto(c);
    t.marca("CBX_ILUar1");
    t.marca("CBX_ILAc1");
    t.clique("BTN_CalcPerdas");
    for (const char* c :
         {"EDB_PTImedS1", "EDB_PTImedS2", "EDB_PTImedS3", "EDB_PTImedS4", "EDB_PTImedS5", "EDB_PTImedS6",
          "EDB_PTImedS7", "EDB_PTDifS1",  "EDB_PTDifS2",  "EDB_PTDifS3",  "EDB_PTDifS4",  "EDB_PTDifS5",
          "EDB_PTDifS6",  "EDB_PTDifS7",  "EDB_PTImedI1", "EDB_PTImedI2", "EDB_PTImedI3", "EDB_PTImedI4",
          "EDB_PTImedI5", "EDB_PTImedI6", "EDB_PTImedI7", "EDB_PTDifI1",  "EDB_PTDifI2",  "EDB_PTDifI3",
          "EDB_PTDifI4",  "EDB_PTDifI5",  "EDB_PTDifI6",  "EDB_PTDifI7"})
        t.texto(c);
    t.clique("BTN_Verificar1");

    // Lines 211..255 (+13N): deflection and shear, then the crack-list count.
    t.titulo("*****Flecha e transversal*****");
    for (const char* c :
         {"EDB_DPprotI", "EDB_DPprotS", "EDB_DPppI",     "EDB_DPppS",     "EDB_DPlajeI",   "EDB_DPlajeS",
          "EDB_DPcapaI", "EDB_DPcapaS", "EDB_DPparedeI", "EDB_DPparedeS", "EDB_DPrevestI", "EDB_DPrevestS",
          "EDB_DPacidI", "EDB_DPacidS", "EDB_ImPP",      "EDB_MrPP",      "EDB_ImLaje",    "EDB_MrLaje",
          "EDB_ImCapa",  "EDB_MrCapa",  "EDB_ImParede",  "EDB_MrParede",  "EDB_ImRevest",  "EDB_MrRevest",
          "EDB_ImAcid",  "EDB_MrAcid",  "EDB_ImPerda",   "EDB_MrPerda",   "EDB_FluProt",   "EDB_FluPP",
          "EDB_FluLaje", "EDB_FluCapa", "EDB_FluParede", "EDB_FluRevest", "EDB_FluAcid",   "EDB_FluPerda"})
        t.texto(c);
    t.combo("CBB_TAcoEstribo");
    t.combo("CBB_DAcoEstribo");
    for (const char* c : {"EDB_Teta", "EDB_Alfa", "EDB_LNeoprene"}) t.texto(c);
    t.escolha("RBT_ModeloI", "Modelo I", "RBT_ModeloII", "Modelo II");
    t.clique("BTN_CalcFlecha");
    t.clique("BTN_Transversal");
    t.titulo("*****Fissuração*****");
    t.contagem(TipoLinha::ContagemFissuras, "Fissuras");

    if (t.linhas.size() != static_cast<std::size_t>(kLinhasFixas))
        throw std::logic_error("tabela de linhas fixas com tamanho errado");
    return t.linhas;
}

}  // namespace

const std::vector<tLinhaFixa>& LinhasFixas() {
    static const std::vector<tLinhaFixa> tabela = MontarTabela();
    return tabela;
}

const tLinhaFixa& LinhaFixa(int linha) {
    if (linha < 1 || linha > kLinhasFixas) throw std::out_of_range("linha fixa fora de 1..255");
    return LinhasFixas()[static_cast<std::size_t>(linha - 1)];
}

int64_t LinhaNoArquivo(int linha, int64_t n) {
    return linha <= kLinhaContagemCamadas ? linha : linha + kLinhasPorBloco * n;
}

const char* BotaoSecao(int32_t codigo) {
    switch (codigo) {
        case 1:
            return "BBT_Retangular";
        case 2:
            return "BBT_I";
        case 3:
            return "BBT_T";
        case 4:
            return "BBT_Aba";
        default:
            return nullptr;
    }
}

}  // namespace vantora
