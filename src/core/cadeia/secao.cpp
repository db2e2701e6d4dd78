#include "cadeia/secao.h"

#include <stdexcept>

#include "cadeia/validacao.h"
#include "section/geometria.h"

namespace vantora {

namespace {

const char* const kNaoUsada = "-";
constexpr Campo kCamposCompostos[] = {Campo::FRM_SComposta_EDB_hCapa, Campo::FRM_SComposta_EDB_hLaje,
                                      Campo::FRM_SComposta_EDB_lLaje, Campo::FRM_SComposta_EDB_fckCapa,
                                      Campo::FRM_SComposta_EDB_Bf};
constexpr Campo kCamposDimensao[2][5] = {
    {Campo::SGR_Dimensao_1_1, Campo::SGR_Dimensao_1_2, Campo::SGR_Dimensao_1_3, Campo::SGR_Dimensao_1_4,
     Campo::SGR_Dimensao_1_5},
    {Campo::SGR_Dimensao_2_1, Campo::SGR_Dimensao_2_2, Campo::SGR_Dimensao_2_3, Campo::SGR_Dimensao_2_4,
     Campo::SGR_Dimensao_2_5}};

void EscreverGrade(tTela& t, const char* grade, const tNumerosGeom& numeros) {
    const int celulas[6][2] = {{1, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}};
    for (std::size_t i = 0; i < 6; ++i)
        t.EscreverNumero(grade, celulas[i][0], celulas[i][1], numeros[i].valor, numeros[i].formato);
}

}  // namespace

Campo CampoDimensao(int c, int r) {
    if (c < 1 || c > 2 || r < 1 || r > 5)
        throw std::out_of_range("SGR_Dimensao não tem a célula " + tTela::NomeCelula("", c, r));
    return kCamposDimensao[c - 1][r - 1];
}

void ReacaoFormaSecao(tModelo& m, int32_t tipo) {
    tTela& t = m.tela;
    // Markers of the previous shape go first.
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r)
            if (t.Texto(CampoDimensao(c, r)) == kNaoUsada) t.Escrever(CampoDimensao(c, r), "");
    const tCelulasNaoUsadas nao = CelulasNaoUsadas(tipo);
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r)
            if (nao[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)])
                t.Escrever(CampoDimensao(c, r), kNaoUsada);
    m.tipoSecao = tipo;
}

void ReacaoDimensaoEditada(tModelo& m, int c, int r) {
    tTela& t = m.tela;
    const Campo campo = CampoDimensao(c, r);  // the grid edits only its data cells
    if (!AceitaRegraB(t.Texto(campo))) {
        t.Escrever(campo, "");
        t.Mensagem("Algarismo inválido!");
    }
}

void ReacaoComposta(tModelo& m) {
    if (m.tela.Marcado(Campo::CBX_Composta)) return;
    for (const Campo n : kCamposCompostos) m.tela.Escrever(n, "");
    ProjectState& st = m.st;
    st.HCapa = st.HLaje = st.LLaje = st.FckCapa = st.Bf = 0;
}

void ReacaoConfirmarComposta(tModelo& m) {
    const tTela& t = m.tela;
    ProjectState& st = m.st;
    if (t.Marcado(Campo::FRM_SComposta_RBT_VLateral)) {
        st.LLaje = t.Num(Campo::FRM_SComposta_EDB_lLaje) / 100;
        st.TipoViga = 1;
    } else if (t.Marcado(Campo::FRM_SComposta_RBT_VCentral)) {
        st.LLaje = t.Num(Campo::FRM_SComposta_EDB_lLaje) * 2 / 100;  // slabs bear on both sides
        st.TipoViga = 2;
    }
    st.HCapa = t.Num(Campo::FRM_SComposta_EDB_hCapa) / 100;
    st.HLaje = t.Num(Campo::FRM_SComposta_EDB_hLaje) / 100;
    st.FckCapa = t.Num(Campo::FRM_SComposta_EDB_fckCapa);
    st.Bf = t.Num(Campo::FRM_SComposta_EDB_Bf);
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
            const Campo campo = CampoDimensao(c, r);
            if (!(positiva(c, r) ? ExigirPositivo(t, campo) : ExigirNaoNegativo(t, campo))) return false;
        }
    // The ledges of the ledge shape stand within the body's height.
    if (m.tipoSecao == 4)
        for (int r = 1; r <= 2; ++r)
            if (!ExigirNaoMaior(t, CampoDimensao(2, r), Campo::SGR_Dimensao_2_3)) return false;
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
    // Modular ratio n = Ecapa/Epre: typed by the user when CBX_EcEp is ticked (read as typed),
    // else computed and shown; the step takes it as shown, two decimals, either way.
    Real n = 0;
    if (t.Marcado(Campo::CBX_EcEp)) {
        n = ConverterNumero(t.Texto(Campo::EDB_rEcEp));
    } else {
        const Real alfaE = st.Parametros.EDAlfaE, fck = t.Num(Campo::EDB_fck);
        t.Escrever(Campo::EDB_rEcEp, TextoRazaoModular(alfaE, st.FckCapa, fck));
        t.Texto(Campo::EDB_rEcEp);  // among the step's inputs, as the typed ratio is
        n = st.FckCapa == 0 ? 1 : ArredondarComoExibido(RazaoModular(alfaE, st.FckCapa, fck), 2);
    }

    // Cells in cm, the geometry in m; cells the shape does not use count 0.
    const tCelulasNaoUsadas nao = CelulasNaoUsadas(m.tipoSecao);
    Real v[2][5] = {};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 5; ++r)
            if (!nao[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)])
                v[c][r] = t.Num(kCamposDimensao[c][r]) / 100;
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
        Campo caixa;
        Campo campo;
        const std::string& texto;
    } campos[] = {
        {Campo::CBX_PP, Campo::EDB_PP, d.pp},        {Campo::CBX_PMUar, Campo::EDB_PMUAr, d.pmuAr},
        {Campo::CBX_PMAc, Campo::EDB_PMAc, d.pmAc},  {Campo::CBX_ILUar1, Campo::EDB_ILUAr, d.ilUAr},
        {Campo::CBX_ILAc1, Campo::EDB_ILAc, d.ilAc},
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
