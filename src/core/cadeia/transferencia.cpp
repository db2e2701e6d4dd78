#include "cadeia/transferencia.h"

#include "flexure/transferencia.h"
#include "reinforcement/camadas.h"

namespace vantora {

namespace {

int32_t IndiceLiberacao(const std::string& texto) {
    for (std::size_t i = 1; i < kItensLiberacao.size(); ++i)
        if (kItensLiberacao[i] == texto) return static_cast<int32_t>(i);
    return 0;
}

}  // namespace

bool PassoTransferencia(tModelo& m) {
    tTela& t = m.tela;
    const ProjectState& st = m.st;
    const tCamadas& lista = m.Camadas();
    const tDados* ultima = nullptr;
    for (const tDados& d : lista)
        if (d.tipo == 1) ultima = &d;

    const int32_t tipo = IndiceLiberacao(t.Texto(Campo::CBX_TLiberacao1));
    if (tipo <= 0) {
        t.Mensagem(kMsgSemLiberacao);
        return false;
    }
    if (!ultima) {
        t.Mensagem(kMsgSemCordoalha);
        return false;
    }
    const Real phi = ConverterNumero(ultima->diametro) / 1000;  // mm -> m
    const Real apSup = AreaAtivaCamadas(lista).second;

    // Bottom strands: these four fields are converted as they stand (an empty one fails).
    const auto direto = [&t](Campo c) { return ConverterNumero(t.Texto(c)); };
    const Real eta1 = direto(Campo::EDB_Eta1);
    const Real eta2 = direto(Campo::EDB_Eta2);
    const Real perdaI = direto(Campo::EDB_PerdaIniI);
    const Real sigmaI = direto(Campo::EDB_TensaoIniI) * (1 - perdaI / 100);
    const Real gamaC = st.Parametros.EDGamaC;
    const Real lpi =
        ComprimentoRegularizacao(tipo, st.Fckj, phi, gamaC, sigmaI, eta1, eta2, st.AlturaSimples);
    t.Escrever(Campo::EDB_LRegularizacaoI, Fmt2(lpi));

    if (apSup > 0) {
        const Real perdaS = t.Num(Campo::EDB_PerdaIniS);
        const Real sigmaS = t.Num(Campo::EDB_TensaoIniS) * (1 - perdaS / 100);
        const Real lps =
            ComprimentoRegularizacao(tipo, st.Fckj, phi, gamaC, sigmaS, eta1, eta2, st.AlturaSimples);
        t.Escrever(Campo::EDB_LRegularizacaoS, Fmt2(lps));
    }
    return true;
}

void ReacaoIsolamento(tModelo& m, int k, bool marcado) {
    if (marcado || k < 1 || k > 4) return;
    tTela& t = m.tela;
    // The chain goes on while the next box is ticked: an unticked one has cleared its own.
    for (int j = k;; ++j) {
        t.Escrever(kCamposIsoladas[static_cast<std::size_t>(j - 1)], std::string());
        if (j == 4) break;
        const Campo proxima = kCaixasIsoladas[static_cast<std::size_t>(j)];
        if (!t.Marcado(proxima)) break;
        t.Marcar(proxima, false);
    }
}

}  // namespace vantora
