#include "campos.h"

#include <stdexcept>
#include <string>

namespace vantora {

namespace {

#define PAR(membro) [](tParametros& p) -> Real* { return &p.membro; }

// Commit order of the Ok button of the design-parameters dialog.
const std::vector<tCampoParametro> kParametros = {
    {Campo::FRM_EdDados_EDB_EDTVazio, "1.2", true, PAR(EDTVazio), nullptr},
    {Campo::FRM_EdDados_EDB_EDCVazio, "0.7", true, PAR(EDCVazio), nullptr},
    {Campo::FRM_EdDados_EDB_EDTFiss, "1", true, PAR(EDTFiss), nullptr},
    {Campo::FRM_EdDados_EDB_EDTDesc, "0", true, PAR(EDTDesc), nullptr},
    {Campo::FRM_EdDados_EDB_EDCServ, "0.7", true, PAR(EDCServ), nullptr},
    {Campo::FRM_EdDados_EDB_EDAlfaE, "1", true, PAR(EDAlfaE), nullptr},
    {Campo::FRM_EdDados_EDB_EDAlfaC, "0.85", true, PAR(EDAlfaC), nullptr},
    {Campo::FRM_EdDados_EDB_EDAlfaCIL, "0.85", true, PAR(EDAlfaCIL), nullptr},
    {Campo::FRM_EdDados_EDB_EDSecaoForma, "1.5", true, PAR(EDSecaoForma), nullptr},
    {Campo::FRM_EdDados_EDB_EDSecaoForma2, "1.2", true, PAR(EDSecaoForma2), nullptr},
    {Campo::FRM_EdDados_EDB_EDLambida, "0.8", true, PAR(EDLambida), nullptr},
    {Campo::FRM_EdDados_EDB_EDLambidaIL, "0.8", true, PAR(EDLambidaIL), nullptr},
    {Campo::FRM_EdDados_EDB_EDGamaC, "1.4", true, PAR(EDGamaC), nullptr},
    {Campo::FRM_EdDados_EDB_EDGamaCIL, "1.4", true, PAR(EDGamaCIL), nullptr},
    {Campo::FRM_EdDados_EDB_EDGamaS, "1.15", true, PAR(EDGamaS), nullptr},
    {Campo::FRM_EdDados_EDB_EDGamaF, "0.9", true, PAR(EDGamaF), nullptr},
    {Campo::FRM_EdDados_EDB_EDxd, "0.45", true, PAR(EDxd), nullptr},
    {Campo::FRM_EdDados_EDB_EDFpyd, "1460", true, PAR(EDFpyd), nullptr},
    {Campo::FRM_EdDados_EDB_EDEpsyd, "0.73", true, PAR(EDEpsyd), nullptr},
    {Campo::FRM_EdDados_EDB_EDFptd, "1626", true, PAR(EDFptd), nullptr},
    {Campo::FRM_EdDados_EDB_EDEpsu, "3.5", true, PAR(EDEpsu), nullptr},
    {Campo::FRM_EdDados_EDB_EDEp, "200000", false, PAR(EDEp), nullptr},
    {Campo::FRM_EdDados_EDB_EDEs, "210000", false, PAR(EDEs), nullptr},
    {Campo::FRM_EdDados_EDB_R1, "0.5", false, PAR(R[1]), nullptr},
    {Campo::FRM_EdDados_EDB_R2, "0.6", false, PAR(R[2]), nullptr},
    {Campo::FRM_EdDados_EDB_R3, "0.7", false, PAR(R[3]), nullptr},
    {Campo::FRM_EdDados_EDB_R4, "0.8", false, PAR(R[4]), nullptr},
    {Campo::FRM_EdDados_EDB_PsiMil1, "0", false, PAR(PsiMil[1]), nullptr},
    {Campo::FRM_EdDados_EDB_PsiMil2, "1.3", false, PAR(PsiMil[2]), nullptr},
    {Campo::FRM_EdDados_EDB_PsiMil3, "2.5", false, PAR(PsiMil[3]), nullptr},
    {Campo::FRM_EdDados_EDB_PsiMil4, "3.5", false, PAR(PsiMil[4]), nullptr},
    {Campo::FRM_EdDados_EDB_Alfa1, "1", false, PAR(Alfa[1]), nullptr},
    {Campo::FRM_EdDados_EDB_Alfa2, "2", false, PAR(Alfa[2]), nullptr},
    {Campo::FRM_EdDados_EDB_Alfa3, "3", false, PAR(Alfa[3]), nullptr},
    {Campo::FRM_EdDados_EDB_S1, "0.38", false, PAR(S[1]), nullptr},
    {Campo::FRM_EdDados_EDB_S2, "0.25", false, PAR(S[2]), nullptr},
    {Campo::FRM_EdDados_EDB_S3, "0.2", false, PAR(S[3]), nullptr},
    {Campo::FRM_EdDados_EDB_Fc1, "1.433", false, PAR(Fc[1]), nullptr},
    {Campo::FRM_EdDados_EDB_Fc2, "1.267", false, PAR(Fc[2]), nullptr},
    {Campo::FRM_EdDados_EDB_Fc3, "1.208", false, PAR(Fc[3]), nullptr},
    {Campo::FRM_EdDados_EDB_TInf, "10000", false, nullptr,
     [](tParametros& p) -> int32_t* { return &p.TInf; }},
    {Campo::FRM_EdDados_EDB_Fid, "0.4", false, PAR(Fid), nullptr},
    {Campo::FRM_EdDados_EDB_RoMin, "0.2", false, PAR(RoMin), nullptr},
    {Campo::FRM_EdDados_EDB_RoMax, "0.5", false, PAR(RoMax), nullptr},
    {Campo::FRM_EdDados_EDB_BetaSMin, "0.0", false, PAR(BetaSMin), nullptr},
    {Campo::FRM_EdDados_EDB_BetaSMax, "0.9", false, PAR(BetaSMax), nullptr},
    {Campo::FRM_EdDados_EDB_BetaCMin, "0.3", false, PAR(BetaCMin), nullptr},
    {Campo::FRM_EdDados_EDB_BetaCMax, "0.6", false, PAR(BetaCMax), nullptr},
    {Campo::FRM_EdDados_EDB_EtaS, "2.25", false, PAR(EtaS), nullptr},
    {Campo::FRM_EdDados_EDB_Wk, "0.2", true, PAR(Wk), nullptr},
    {Campo::FRM_EdDados_EDB_EDLimFle, "250", false, PAR(EDLimFle), nullptr},
};

#undef PAR

using T = tTipoCampoData;
#define DR(campo, tipo, copiado, membro) \
    { campo, tipo, copiado, &tDatasCoef::membro, nullptr }
#define DI(campo, membro) \
    { campo, T::Idade, false, nullptr, &tDatasCoef::membro }

const std::vector<tCampoData> kDatas = {
    DR(Campo::FRM_DatasCoef_EDB_MPP, T::Fator, false, MPP),
    DR(Campo::FRM_DatasCoef_EDB_MLaje, T::Fator, false, MLaje),
    DR(Campo::FRM_DatasCoef_EDB_MCapa, T::Fator, false, MCapa),
    DR(Campo::FRM_DatasCoef_EDB_MParede, T::Fator, false, MParede),
    DR(Campo::FRM_DatasCoef_EDB_MRevest, T::Fator, false, MRevest),
    DR(Campo::FRM_DatasCoef_EDB_MAcid, T::Fator, false, MAcid),
    DI(Campo::FRM_DatasCoef_EDB_DProt, DProt),
    DI(Campo::FRM_DatasCoef_EDB_DPP, DPP),
    DI(Campo::FRM_DatasCoef_EDB_DLaje, DLaje),
    DI(Campo::FRM_DatasCoef_EDB_DCapa, DCapa),
    DI(Campo::FRM_DatasCoef_EDB_DParede, DParede),
    DI(Campo::FRM_DatasCoef_EDB_DRevest, DRevest),
    DI(Campo::FRM_DatasCoef_EDB_DAcid, DAcid),
    DI(Campo::FRM_DatasCoef_EDB_DPerda, DPerda),
    // precast concrete
    DR(Campo::FRM_DatasCoef_EDB_DfcPP, T::Resistencia, true, DfcPP),
    DR(Campo::FRM_DatasCoef_EDB_DEciPP, T::Modulo, false, DEciPP),
    DR(Campo::FRM_DatasCoef_EDB_DEcsPP, T::Modulo, false, DEcsPP),
    DR(Campo::FRM_DatasCoef_EDB_DfcLaje, T::Resistencia, false, DfcLaje),
    DR(Campo::FRM_DatasCoef_EDB_DEciLaje, T::Modulo, false, DEciLaje),
    DR(Campo::FRM_DatasCoef_EDB_DEcsLaje, T::Modulo, false, DEcsLaje),
    DR(Campo::FRM_DatasCoef_EDB_DfcCapa, T::Resistencia, false, DfcCapa),
    DR(Campo::FRM_DatasCoef_EDB_DEciCapa, T::Modulo, false, DEciCapa),
    DR(Campo::FRM_DatasCoef_EDB_DEcsCapa, T::Modulo, false, DEcsCapa),
    DR(Campo::FRM_DatasCoef_EDB_DfcParede, T::Resistencia, false, DfcParede),
    DR(Campo::FRM_DatasCoef_EDB_DEciParede, T::Modulo, false, DEciParede),
    DR(Campo::FRM_DatasCoef_EDB_DEcsParede, T::Modulo, false, DEcsParede),
    DR(Campo::FRM_DatasCoef_EDB_DfcRevest, T::Resistencia, false, DfcRevest),
    DR(Campo::FRM_DatasCoef_EDB_DEciRevest, T::Modulo, false, DEciRevest),
    DR(Campo::FRM_DatasCoef_EDB_DEcsRevest, T::Modulo, false, DEcsRevest),
    DR(Campo::FRM_DatasCoef_EDB_DfcAcid, T::Resistencia, false, DfcAcid),
    DR(Campo::FRM_DatasCoef_EDB_DEciAcid, T::Modulo, false, DEciAcid),
    DR(Campo::FRM_DatasCoef_EDB_DEcsAcid, T::Modulo, false, DEcsAcid),
    DR(Campo::FRM_DatasCoef_EDB_DfcPerda, T::Resistencia, true, DfcPerda),
    DR(Campo::FRM_DatasCoef_EDB_DEciPerda, T::Modulo, false, DEciPerda),
    DR(Campo::FRM_DatasCoef_EDB_DEcsPerda, T::Modulo, false, DEcsPerda),
    // cast-in-place topping
    DR(Campo::FRM_DatasCoef_EDB_DfcParede1, T::Resistencia, false, DfcParede1),
    DR(Campo::FRM_DatasCoef_EDB_DEciParede1, T::Modulo, false, DEciParede1),
    DR(Campo::FRM_DatasCoef_EDB_DEcsParede1, T::Modulo, false, DEcsParede1),
    DR(Campo::FRM_DatasCoef_EDB_DfcRevest1, T::Resistencia, false, DfcRevest1),
    DR(Campo::FRM_DatasCoef_EDB_DEciRevest1, T::Modulo, false, DEciRevest1),
    DR(Campo::FRM_DatasCoef_EDB_DEcsRevest1, T::Modulo, false, DEcsRevest1),
    DR(Campo::FRM_DatasCoef_EDB_DfcAcid1, T::Resistencia, false, DfcAcid1),
    DR(Campo::FRM_DatasCoef_EDB_DEciAcid1, T::Modulo, false, DEciAcid1),
    DR(Campo::FRM_DatasCoef_EDB_DEcsAcid1, T::Modulo, false, DEcsAcid1),
    DR(Campo::FRM_DatasCoef_EDB_DfcPerda1, T::Resistencia, true, DfcPerda1),
    DR(Campo::FRM_DatasCoef_EDB_DEciPerda1, T::Modulo, false, DEciPerda1),
    DR(Campo::FRM_DatasCoef_EDB_DEcsPerda1, T::Modulo, false, DEcsPerda1),
};

#undef DR
#undef DI

}  // namespace

const std::vector<tCampoParametro>& CamposParametros() {
    return kParametros;
}

const tCampoParametro& CampoParametro(Campo campo) {
    for (const auto& c : kParametros)
        if (c.campo == campo) return c;
    throw std::out_of_range(std::string("campo de parâmetro desconhecido: ") + NomeCampo(campo));
}

std::string TextoParametro(const tParametros& p, const tCampoParametro& c) {
    tParametros q = p;  // the accessors hand out writable pointers; read a copy
    if (c.inteiro) return std::to_string(*c.inteiro(q));
    return FormatarGeral(*c.real(q));
}

void GravarParametro(tParametros& p, const tCampoParametro& c, const std::string& texto) {
    if (c.inteiro)
        *c.inteiro(p) = LerInteiro(texto);
    else
        *c.real(p) = LerNumero(texto);
}

const std::vector<tCampoData>& CamposDatasCoef() {
    return kDatas;
}

const tCampoData& CampoData(Campo campo) {
    for (const auto& c : kDatas)
        if (c.campo == campo) return c;
    throw std::out_of_range(std::string("campo de datas desconhecido: ") + NomeCampo(campo));
}

std::string TextoData(const tDatasCoef& d, const tCampoData& c) {
    if (c.inteiro) return std::to_string(d.*c.inteiro);
    return FormatarGeral(d.*c.real);
}

void GravarData(tDatasCoef& d, const tCampoData& c, const std::string& texto) {
    if (c.inteiro)
        d.*c.inteiro = LerInteiro(texto);
    else
        d.*c.real = LerNumero(texto);
}

}  // namespace vantora
