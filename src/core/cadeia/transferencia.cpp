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

    const int32_t tipo = IndiceLiberacao(t.Texto("CBX_TLiberacao1"));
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
    const auto direto = [&t](const char* nome) { return ConverterNumero(t.Texto(nome)); };
    const Real eta1 = direto("EDB_Eta1");
    const Real eta2 = direto("EDB_Eta2");
    const Real perdaI = direto("EDB_PerdaIniI");
    const Real sigmaI = direto("EDB_TensaoIniI") * (1 - perdaI / 100);
    const Real gamaC = st.Parametros.EDGamaC;
    const Real lpi =
        ComprimentoRegularizacao(tipo, st.Fckj, phi, gamaC, sigmaI, eta1, eta2, st.AlturaSimples);
    t.Escrever("EDB_LRegularizacaoI", Fmt2(lpi));

    if (apSup > 0) {
        const Real perdaS = t.Num("EDB_PerdaIniS");
        const Real sigmaS = t.Num("EDB_TensaoIniS") * (1 - perdaS / 100);
        const Real lps =
            ComprimentoRegularizacao(tipo, st.Fckj, phi, gamaC, sigmaS, eta1, eta2, st.AlturaSimples);
        t.Escrever("EDB_LRegularizacaoS", Fmt2(lps));
    }
    return true;
}

void ReacaoIsolamento(tModelo& m, int k, bool marcado) {
    if (marcado || k < 1 || k > 4) return;
    tTela& t = m.tela;
    // The chain goes on while the next box is ticked: an unticked one has cleared its own.
    for (int j = k;; ++j) {
        t.Escrever("EDB_S" + std::to_string(j), std::string());
        const std::string proxima = "CBX_S" + std::to_string(j + 1);
        if (j == 4 || !t.Marcado(proxima)) break;
        t.Marcar(proxima, false);
    }
}

}  // namespace vantora
