#include "cadeia/graficos.h"

namespace vantora {

void EscreverGraficoAp(tTela& t, const tGraficoAp& g, Real ap, const Real* apUtil) {
    for (std::size_t k = 0; k < 7; ++k) {
        const tIntervaloAp& s = g.faixas[k].intervalo;
        const Real altura = static_cast<Real>(k + 1);
        t.EscreverSerie(kNomesSeriesAp[k], {{s.inicio, altura}, {s.fim, altura}});
    }
    t.EscreverSerie("CHL_Ap", {{ap, 0}, {ap, 8}});
    if (apUtil)
        t.EscreverSerie("CHL_ApUtil", {{*apUtil, 0}, {*apUtil, 8}});
    else
        t.EscreverSerie("CHL_ApUtil", {});
}

void EscreverPontosLN(tTela& t, const std::optional<tEntradaLN>& ultima) {
    if (!ultima) {
        t.EscreverSerie(kSeriePontosLN, {});
        return;
    }
    t.EscreverSerieSobDemanda(kSeriePontosLN, [e = *ultima] {
        const std::vector<tPontoLN> pontos = PontosLN(e);
        tSerie::tPontos p;
        p.reserve(pontos.size());
        for (const tPontoLN& q : pontos) p.emplace_back(q.y, q.m);
        return p;
    });
}

}  // namespace vantora
