#include "cadeia/secao.h"

#include "cadeia/validacao.h"
#include "section/geometria.h"

namespace vantora {

namespace {

const char* const kGradeDimensao = "SGR_Dimensao";
const char* const kNaoUsada = "-";
const char* const kCamposCompostos[] = {"FRM_SComposta.EDB_hCapa", "FRM_SComposta.EDB_hLaje",
                                        "FRM_SComposta.EDB_lLaje", "FRM_SComposta.EDB_fckCapa",
                                        "FRM_SComposta.EDB_Bf"};

void EscreverGrade(tTela& t, const char* grade, const tNumerosGeom& numeros) {
    const int celulas[6][2] = {{1, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}};
    for (std::size_t i = 0; i < 6; ++i)
        t.EscreverNumero(grade, celulas[i][0], celulas[i][1], numeros[i].valor, numeros[i].formato);
}

}  // namespace

void ReacaoFormaSecao(tModelo& m, int32_t tipo) {
    tTela& t = m.tela;
    // Markers of the previous shape go first.
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r)
            if (t.Celula(kGradeDimensao, c, r) == kNaoUsada) t.EscreverCelula(kGradeDimensao, c, r, "");
    const tCelulasNaoUsadas nao = CelulasNaoUsadas(tipo);
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r)
            if (nao[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)])
                t.EscreverCelula(kGradeDimensao, c, r, kNaoUsada);
    m.tipoSecao = tipo;
}

void ReacaoDimensaoEditada(tModelo& m, int c, int r) {
    tTela& t = m.tela;
    if (!AceitaRegraB(t.Celula(kGradeDimensao, c, r))) {
        t.EscreverCelula(kGradeDimensao, c, r, "");
        t.Mensagem("Algarismo inválido!");
    }
}

void ReacaoComposta(tModelo& m) {
    if (m.tela.Marcado("CBX_Composta")) return;
    for (const char* n : kCamposCompostos) m.tela.Escrever(n, "");
    ProjectState& st = m.st;
    st.HCapa = st.HLaje = st.LLaje = st.FckCapa = st.Bf = 0;
}

void ReacaoConfirmarComposta(tModelo& m) {
    const tTela& t = m.tela;
    ProjectState& st = m.st;
    if (t.Marcado("FRM_SComposta.RBT_VLateral")) {
        st.LLaje = t.Num("FRM_SComposta.EDB_lLaje") / 100;
        st.TipoViga = 1;
    } else if (t.Marcado("FRM_SComposta.RBT_VCentral")) {
        st.LLaje = t.Num("FRM_SComposta.EDB_lLaje") * 2 / 100;  // slabs bear on both sides
        st.TipoViga = 2;
    }
    st.HCapa = t.Num("FRM_SComposta.EDB_hCapa") / 100;
    st.HLaje = t.Num("FRM_SComposta.EDB_hLaje") / 100;
    st.FckCapa = t.Num("FRM_SComposta.EDB_fckCapa");
    st.Bf = t.Num("FRM_SComposta.EDB_Bf");
}

bool ValidarDimensoes(tModelo& m) {
    tTela& t = m.tela;
    // Widths and the height of the web or body must be positive; flanges, haunches and ledges
    // may be left out with 0 but never negative. Columns 1 (B) and 2 (H), rows 1 to 5.
    const auto positiva = [tipo = m.tipoSecao](int c, int r) {
        if (c == 1) return true;
        switch (tipo) {
            case 1:
                return r == 1;
            case 2:
            case 3:
                return r == 2;
            case 4:
                return r == 3;
            default:
                return false;
        }
    };
    const tCelulasNaoUsadas nao = CelulasNaoUsadas(m.tipoSecao);
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r) {
            if (nao[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)]) continue;
            const std::string nome = tTela::NomeCelula(kGradeDimensao, c, r);
            if (!(positiva(c, r) ? ExigirPositivo(t, nome) : ExigirNaoNegativo(t, nome))) return false;
        }
    // The ledges of the ledge shape stand within the body's height.
    if (m.tipoSecao == 4)
        for (int r = 1; r <= 2; ++r)
            if (!ExigirNaoMaior(t, tTela::NomeCelula(kGradeDimensao, 2, r),
                                tTela::NomeCelula(kGradeDimensao, 2, 3)))
                return false;
    return true;
}

bool PassoSecao(tModelo& m) {
    tTela& t = m.tela;
    ProjectState& st = m.st;
    if (m.tipoSecao < 1 || m.tipoSecao > 4) {
        t.Mensagem(kMsgEscolhaForma);
        return false;
    }
    if (!ValidarDimensoes(m)) return false;
    // Modular ratio n = Ecapa/Epre: typed by the user when CBX_EcEp is ticked; the step
    // uses the text as shown either way.
    if (!t.Marcado("CBX_EcEp"))
        t.Escrever("EDB_rEcEp", TextoRazaoModular(st.Parametros.EDAlfaE, st.FckCapa, t.Num("EDB_fck")));
    const Real n = ConverterNumero(t.Texto("EDB_rEcEp"));

    // Cells in cm, the geometry in m; cells the shape does not use count 0.
    const tCelulasNaoUsadas nao = CelulasNaoUsadas(m.tipoSecao);
    Real v[2][5] = {};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 5; ++r)
            if (!nao[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)])
                v[c][r] = t.NumCelula(kGradeDimensao, c + 1, r + 1) / 100;
    tEntradaGeometria e;
    e.tipoSecao = m.tipoSecao;
    e.dim.B1 = v[0][0];
    e.dim.B2 = v[0][1];
    e.dim.B3 = v[0][2];
    e.dim.H1 = v[1][0];
    e.dim.H2 = v[1][1];
    e.dim.H3 = v[1][2];
    e.dim.H4 = v[1][3];
    e.dim.H5 = v[1][4];
    e.hLaje = st.HLaje;
    e.lLaje = st.LLaje;
    e.hCapa = st.HCapa;
    e.bf = st.Bf;
    e.n = n;
    st.B1 = e.dim.B1;
    st.B2 = e.dim.B2;
    st.B3 = e.dim.B3;
    st.H1 = e.dim.H1;
    st.H2 = e.dim.H2;
    st.H3 = e.dim.H3;
    st.H4 = e.dim.H4;
    st.H5 = e.dim.H5;

    const tGeometria geo = CalcularGeometria(e);
    GravarGeometria(geo, st);
    EscreverGrade(t, "SGR_Geom1", NumerosGeomSimples(geo));
    EscreverGrade(t, "SGR_Geom2", NumerosGeomComposta(geo));
    return true;
}

void EntradasDerivadasSecao(tModelo& m) {
    tTela& t = m.tela;
    const ProjectState& st = m.st;
    const tEntradasDerivadas d = EntradasDerivadas(st.AreaSimples, st.PerimetroAr, st.AreaInLoco, st.Bf);
    const struct {
        const char* caixa;
        const char* campo;
        const std::string& texto;
    } campos[] = {
        {"CBX_PP", "EDB_PP", d.pp},        {"CBX_PMUar", "EDB_PMUAr", d.pmuAr},
        {"CBX_PMAc", "EDB_PMAc", d.pmAc},  {"CBX_ILUar1", "EDB_ILUAr", d.ilUAr},
        {"CBX_ILAc1", "EDB_ILAc", d.ilAc},
    };
    for (const auto& c : campos)
        if (!t.Marcado(c.caixa)) t.Escrever(c.campo, c.texto);
}

bool PassoGeometria(tModelo& m) {
    if (!PassoSecao(m)) return false;
    EntradasDerivadasSecao(m);
    return true;
}

}  // namespace vantora
