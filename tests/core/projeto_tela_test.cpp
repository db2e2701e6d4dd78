// The screen texts read and written by a field of the registry: the same texts, the same read
// log, the same refusals as by the field's name; and the typed tables of cells and ticks the
// steps use in place of names built from pieces.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "cadeia/secao.h"
#include "cadeia/transferencia.h"
#include "cadeia/validacao.h"
#include "modelo/campos.h"
#include "projeto/tela.h"

namespace vantora {
namespace {

// Every identifier: its name is the registry's, the same object on every call (no string is
// built per read), and finds the identifier again.
TEST(TelaPorCampo, EveryIdentifierNamesItsFieldAndRoundTrips) {
    for (int i = 0; i < kNumCampos; ++i) {
        const Campo c = static_cast<Campo>(i);
        const std::string& nome = tTela::Nome(c);
        EXPECT_EQ(nome, NomeCampo(c)) << i;
        EXPECT_EQ(&tTela::Nome(c), &nome) << nome;
        const tCampo* achado = ProcurarCampo(nome);
        ASSERT_NE(achado, nullptr) << nome;
        EXPECT_EQ(achado->id, c) << nome;
    }
}

// What a read gives: the value, or the refusal's message.
template <class F>
std::string Resultado(F ler) {
    try {
        return "= " + ler();
    } catch (const ErroDominio& e) {
        return std::string("ErroDominio: ") + e.what();
    } catch (const ConversionError& e) {
        return std::string("ConversionError: ") + e.what();
    }
}

std::string Txt(Real v) {
    return FormatarGeral(v);
}

// Fields of every place and kind (edit, dialog edit, grid cell, tick, radio, combo) with
// texts that read, read 0, do not convert or lie beyond the field's bound.
TEST(TelaPorCampo, ReadsGiveWhatTheReadsByNameGive) {
    const struct {
        Campo campo;
        const char* texto;  // nullptr: no text at all
    } casos[] = {
        {Campo::EDB_vao, "12.5"},
        {Campo::EDB_vao, ""},
        {Campo::EDB_vao, ","},
        {Campo::EDB_vao, "1,5"},
        {Campo::EDB_vao, "1e9"},  // beyond the span's bound
        {Campo::EDB_vao, nullptr},
        {Campo::FRM_EdDados_EDB_Wk, "0.2"},
        {Campo::FRM_EdDados_EDB_Wk, "-0.1"},  // refused as negative
        {Campo::FRM_DatasCoef_EDB_DPP, "28"},
        {Campo::FRM_DatasCoef_EDB_DPP, "2.5"},  // not a whole number
        {Campo::SGR_Dimensao_2_3, "45"},
        {Campo::SGR_Dimensao_2_3, "abc"},
        {Campo::EDB_ILTMedia, "-20"},
        {Campo::EDB_S2, "3"},
        {Campo::CBX_Composta, "Ch"},
        {Campo::CBX_Composta, "N ch"},
        {Campo::FRM_SComposta_RBT_VCentral, "Ch"},
        {Campo::CBB_CAA, "II"},
    };
    for (const auto& c : casos) {
        const std::string nome = NomeCampo(c.campo);
        tTela porCampo, porNome;
        if (c.texto) porCampo.textos[nome] = porNome.textos[nome] = c.texto;
        porCampo.ComecarLeitura();
        porNome.ComecarLeitura();
        const std::function<std::string(const tTela&, bool)> leituras[] = {
            [&](const tTela& t, bool tipado) { return tipado ? t.Texto(c.campo) : t.Texto(nome); },
            [&](const tTela& t, bool tipado) { return Txt(tipado ? t.Num(c.campo) : t.Num(nome)); },
            [&](const tTela& t, bool tipado) {
                return std::to_string(tipado ? t.Int(c.campo) : t.Int(nome));
            },
            [&](const tTela& t, bool tipado) {
                return std::string(tipado ? (t.Marcado(c.campo) ? "sim" : "não")
                                          : (t.Marcado(nome) ? "sim" : "não"));
            },
            [&](const tTela& t, bool tipado) {
                return std::string((tipado ? t.Existe(c.campo) : t.Existe(nome)) ? "existe" : "ausente");
            },
        };
        for (std::size_t k = 0; k < std::size(leituras); ++k) {
            const std::string esperado = Resultado([&] { return leituras[k](porNome, false); });
            EXPECT_EQ(Resultado([&] { return leituras[k](porCampo, true); }), esperado)
                << nome << " \"" << (c.texto ? c.texto : "<nenhum>") << "\" leitura " << k;
        }
        EXPECT_EQ(porCampo.Lidos(), porNome.Lidos()) << nome;
        EXPECT_EQ(porCampo.Lidos().count(nome), 1u) << nome;
    }
}

// Writes land on the field's name with the same bookkeeping: the changed and written names,
// the read log brought up to date, and a result number over a grid cell dropped.
TEST(TelaPorCampo, WritesLeaveWhatTheWritesByNameLeave) {
    const struct {
        Campo campo;
        const char* texto;
        int marca;  // -1: Escrever(texto); 0/1: Marcar
    } casos[] = {
        {Campo::EDB_AlfaP1, "6.15", -1},    {Campo::FRM_DatasCoef_EDB_DfcLaje, "31.2", -1},
        {Campo::SGR_Dimensao_1_1, "-", -1}, {Campo::EDB_S3, "", -1},
        {Campo::CBX_S2, nullptr, 0},        {Campo::FRM_EdDados_CBX_AjusteFlecha, nullptr, 1},
    };
    for (const auto& c : casos) {
        const std::string nome = NomeCampo(c.campo);
        tTela porCampo, porNome;
        for (tTela* t : {&porCampo, &porNome}) {
            t->textos[nome] = "antes";
            t->numeros[nome] = {1, &FormatarGeral};
            t->ComecarLeitura();
            (void)t->Texto(nome);
        }
        if (c.marca < 0) {
            porCampo.Escrever(c.campo, c.texto);
            porNome.Escrever(nome, c.texto);
        } else {
            porCampo.Marcar(c.campo, c.marca == 1);
            porNome.Marcar(nome, c.marca == 1);
        }
        EXPECT_EQ(porCampo.textos, porNome.textos) << nome;
        EXPECT_EQ(porCampo.textos.at(nome), c.marca < 0 ? c.texto : TextoMarca(c.marca == 1)) << nome;
        EXPECT_EQ(porCampo.alterados, porNome.alterados) << nome;
        EXPECT_EQ(porCampo.escritos, porNome.escritos) << nome;
        EXPECT_EQ(porCampo.Lidos(), porNome.Lidos()) << nome;
        EXPECT_EQ(porCampo.numeros.count(nome), porNome.numeros.count(nome)) << nome;
    }
}

// The checks by identifier post the message the checks by name post.
TEST(TelaPorCampo, ChecksByIdentifierSayWhatChecksByNameSay) {
    const struct {
        Campo campo;
        const char* texto;
    } casos[] = {{Campo::EDB_vao, "0"},  {Campo::EDB_vao, "-3"},
                 {Campo::EDB_vao, "20"}, {Campo::EDB_Teta, "50"},
                 {Campo::EDB_Teta, ""},  {Campo::SGR_Dimensao_2_2, "-1"},
                 {Campo::EDB_vao, "x"},  {Campo::FRM_SComposta_EDB_fckCapa, "10"}};
    for (const auto& c : casos) {
        const std::string nome = NomeCampo(c.campo);
        tTela porCampo, porNome;
        porCampo.textos[nome] = porNome.textos[nome] = c.texto;
        const bool a[] = {ExigirPositivo(porCampo, c.campo), ExigirNaoNegativo(porCampo, c.campo),
                          ExigirFaixa(porCampo, c.campo, 30, 45), ExigirFaixaLida(porCampo, c.campo, 30, 45),
                          ExigirValorPositivo(porCampo, c.campo, -1)};
        const bool b[] = {ExigirPositivo(porNome, nome), ExigirNaoNegativo(porNome, nome),
                          ExigirFaixa(porNome, nome, 30, 45), ExigirFaixaLida(porNome, nome, 30, 45),
                          ExigirValorPositivo(porNome, nome, -1)};
        for (std::size_t k = 0; k < std::size(a); ++k) EXPECT_EQ(a[k], b[k]) << nome << " check " << k;
        EXPECT_EQ(porCampo.mensagens, porNome.mensagens) << nome;
        EXPECT_FALSE(porCampo.mensagens.empty()) << nome;  // ExigirValorPositivo(-1) always speaks
        EXPECT_EQ(RotuloCampo(c.campo), RotuloCampo(nome));
        EXPECT_EQ(Valor(porCampo, c.campo), Valor(porNome, nome)) << nome;
    }
}

// The dialogs' checks stop at the first field that fails, name it, pass good values, and
// refuse a field of another dialog.
TEST(TelaPorCampo, DialogChecksNameTheFirstFailingField) {
    tParametros p{};
    p.EDGamaC = 1.4L;
    p.TInf = 0;  // not positive
    p.RoMin = -1;
    tTela a;
    EXPECT_TRUE(ValidarParametrosPositivos(a, p, {Campo::FRM_EdDados_EDB_EDGamaC}));
    EXPECT_TRUE(a.mensagens.empty());
    EXPECT_FALSE(
        ValidarParametrosPositivos(a, p, {Campo::FRM_EdDados_EDB_EDGamaC, Campo::FRM_EdDados_EDB_TInf}));
    EXPECT_FALSE(
        ValidarParametrosNaoNegativos(a, p, {Campo::FRM_EdDados_EDB_EDGamaC, Campo::FRM_EdDados_EDB_RoMin}));
    tDatasCoef d{};
    d.DEciPP = 30000;
    d.DEciLaje = 0;
    EXPECT_FALSE(
        ValidarDatasPositivas(a, d, {Campo::FRM_DatasCoef_EDB_DEciPP, Campo::FRM_DatasCoef_EDB_DEciLaje}));
    ASSERT_EQ(a.mensagens.size(), 3u);
    const Campo falhos[] = {Campo::FRM_EdDados_EDB_TInf, Campo::FRM_EdDados_EDB_RoMin,
                            Campo::FRM_DatasCoef_EDB_DEciLaje};
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NE(a.mensagens[k].find(RotuloCampo(falhos[k])), std::string::npos) << a.mensagens[k];
    EXPECT_THROW(ValidarDatasPositivas(a, d, {Campo::FRM_EdDados_EDB_EDGamaC}), std::logic_error);
    EXPECT_THROW(ValidarParametrosPositivos(a, p, {Campo::EDB_vao}), std::logic_error);
}

// The tables that stand for names once built from a grid and a position.
TEST(TelaPorCampo, CellAndTickTablesNameTheirPositions) {
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(tTela::Nome(CampoDimensao(c, r)), tTela::NomeCelula("SGR_Dimensao", c, r));
    for (const auto& [c, r] : {std::pair{0, 1}, std::pair{3, 1}, std::pair{1, 0}, std::pair{1, 6}})
        EXPECT_THROW(CampoDimensao(c, r), std::out_of_range) << c << ',' << r;
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(tTela::Nome(kCamposIsoladas[k]), "EDB_S" + std::to_string(k + 1));
        EXPECT_EQ(tTela::Nome(kCaixasIsoladas[k]), "CBX_S" + std::to_string(k + 1));
    }
}

}  // namespace
}  // namespace vantora
