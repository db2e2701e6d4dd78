#include "checks/tensoes.h"

#include <algorithm>
#include <cmath>

namespace vantora {

Real TensaoFibraSup(Real Nb, Real Nt, Real ei, Real es, Real A, Real W, Real Wc, Real M1, Real M2, Real Mq,
                    Real psi) {
    // Bottom strands below the centroid lift (tension on top), top strands compress the top.
    return Finito(Div(Nb, A) - Div(Nb * ei, W) + Div(Nt, A) + Div(Nt * es, W) + Div(M1, W) + Div(M2, Wc) +
                  Div(psi * Mq, Wc));
}

Real TensaoFibraInf(Real Nb, Real Nt, Real ei, Real es, Real A, Real W, Real Wc, Real M1, Real M2, Real Mq,
                    Real psi) {
    return Finito(Div(Nb, A) + Div(Nb * ei, W) + Div(Nt, A) - Div(Nt * es, W) - Div(M1, W) - Div(M2, Wc) -
                  Div(psi * Mq, Wc));
}

tGradeTensoes GradeTensoesServico(const tEntradaTensoes& e, const tMomentos& Mq, Real psi) {
    tGradeTensoes g;
    for (int k = 1; k <= 7; ++k) {
        g.sup[k - 1] = TensaoFibraSup(e.servico.Nb[k], e.servico.Nt[k], e.ei, e.es, e.AreaSimples,
                                      e.WSupSimples, e.WSupComposta, e.MomG1[k], e.MomG2[k], Mq[k], psi);
    }
    for (int k = 1; k <= 7; ++k) {
        g.inf[k - 1] = TensaoFibraInf(e.servico.Nb[k], e.servico.Nt[k], e.ei, e.es, e.AreaSimples,
                                      e.WInfSimples, e.WInfComposta, e.MomG1[k], e.MomG2[k], Mq[k], psi);
    }
    return g;
}

tGradeTensoes GradeTensoesVazio(const tEntradaTensoes& e) {
    tGradeTensoes g;
    for (int k = 1; k <= 7; ++k) {
        g.sup[k - 1] = TensaoFibraSup(e.vazio.Nb[k], e.vazio.Nt[k], e.ei, e.es, e.AreaSimples, e.WSupSimples,
                                      e.WSupSimples, e.MomPP[k], 0, 0, 0);
    }
    for (int k = 1; k <= 7; ++k) {
        g.inf[k - 1] = TensaoFibraInf(e.vazio.Nb[k], e.vazio.Nt[k], e.ei, e.es, e.AreaSimples, e.WInfSimples,
                                      e.WInfSimples, e.MomPP[k], 0, 0, 0);
    }
    return g;
}

tResultadoTensoes VerificarTensoes(const tEntradaTensoes& e) {
    tResultadoTensoes r;
    r.vazio = GradeTensoesVazio(e);
    r.qmax1 = GradeTensoesServico(e, e.MomQmax, e.PsiComb1);
    r.qmin1 = GradeTensoesServico(e, e.MomQmin, e.PsiComb1);
    r.qmax2 = GradeTensoesServico(e, e.MomQmax, e.PsiComb2);
    r.qmin2 = GradeTensoesServico(e, e.MomQmin, e.PsiComb2);
    return r;
}

bool ExcedeLimite(Real tensao, Real limiteTracao, Real limiteCompressao) {
    return tensao < limiteTracao || tensao > limiteCompressao;
}

tUtilizacaoTensao UtilizacaoTensao(Real sigma, const tLimitesGrade& l) {
    const Real escala = std::max(std::fabs(l.tracao), std::fabs(l.fctm));
    tUtilizacaoTensao r;
    const Real ut = escala > 0 ? 1 + (l.tracao - sigma) / escala : (sigma < l.tracao ? INFINITY : 0);
    const Real uc = l.compressao > 0 ? sigma / l.compressao : (sigma > l.compressao ? INFINITY : 0);
    if (ut >= uc) {
        r = {ut, true, l.tracao, sigma - l.tracao};
    } else {
        r = {uc, false, l.compressao, l.compressao - sigma};
    }
    return r;
}

}  // namespace vantora
