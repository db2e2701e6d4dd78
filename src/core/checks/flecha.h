#pragma once
// Mid-span deflection of the simply supported, symmetric beam by the moment-area method
// (first moment of M / EI between the support and mid-span, taken about the support),
// with the creep part of NBR 6118 item 17.3.2.1.2. Deflections in mm, downwards positive.
#include <array>

#include "records.h"

namespace vantora {

enum ModoFlecha : int32_t { FlechaProtensao = 1, FlechaCargaUniforme = 2 };

// Mode 1: camber of the bottom strand groups F[0..4] (bond from i·L/10, transfer length
// Lpi, eccentricity eb below the centroid) and of the top strands Ft (bond from the end,
// Lps, et above the centroid). Mode 2: uniform load q (kN/m). Forces kN, lengths m,
// E kN/m², I m⁴.
Real FlechaMeioVao(int32_t modo, const std::array<Real, 5>& F, Real Ft, Real Lpi, Real Lps, Real eb, Real et,
                   Real q, Real L, Real E, Real I);

// Deflection with creep: (1 + φ)·δ·k (it already holds the immediate δ once).
Real FlechaComFluencia(Real delta, Real phi, Real k);

// Load ages of the table, in row order.
enum IdadeFlecha : int32_t {
    IdadePP = 0,
    IdadeLaje,
    IdadeCapa,
    IdadeParede,
    IdadeRevest,
    IdadeAcid,
    IdadePerda
};

struct tEntradaFlecha {
    Real nb = 0, nt = 0;                      // bottom / top strands
    std::array<Real, 5> S{};                  // [1..4] debonded bottom strands up to S1..S4
    Real AreaBarra = 0;                       // cm², one strand
    Real SigmaIniInf = 0, SigmaIniSup = 0;    // MPa
    Real eb = 0, et = 0;                      // m
    Real Lpi = 0, Lps = 0;                    // m
    std::array<Real, 7> Inercia{};            // m⁴ by IdadeFlecha
    std::array<Real, 7> Ecs{};                // MPa by IdadeFlecha
    std::array<Real, 8> Fluencia{};           // φ: [0] prestress, [1..7] = IdadeFlecha + 1
    Real PerdaProtInf = 0, PerdaProtSup = 0;  // % at the age of prestressing
    std::array<Real, 6> PerdaTotalInf{};      // [1..5] total % at S1..S5
    Real PerdaTotalSup1 = 0;                  // total % of the top strands at S1
    Real Vao = 0;                             // m
    // kN/m: self-weight, slab, topping, walls, finishes, maximum variable load
    Real CargaPP = 0, CargaLaje = 0, CargaCapa = 0, CargaParede = 0, CargaRevest = 0, CargaQmax = 0;
    Real Psi2 = 0;
    bool Ajuste = true;  // creep part scaled by Ecs(age) / Ecs(final)
    Real LimFlecha = 0;  // limit = span / LimFlecha
};

struct tLinhaFlecha {
    Real imediata = 0, fluencia = 0, soma = 0;  // mm
};

struct tResultadoFlecha {
    std::array<tLinhaFlecha, 8> linhas;  // "Protensão" .. "Infinito"
    Real norma = 0;                      // limit, mm
};

struct tForcasFlecha {
    std::array<Real, 5> F{};  // bottom groups by the section where their bond begins, kN
    Real Ft = 0;              // top strands, kN
};

// Group forces with the loss (per cent) of each bottom group and of the top strands.
// Groups: nb − S1 from the end, S1 − S2 from S1, ..., S4 from S4.
tForcasFlecha ForcasFlecha(const tEntradaFlecha& e, const std::array<Real, 5>& perdaInf, Real perdaSup);

// The whole table: rows "Protensão" .. "Infinito" and the limit ("Norma").
tResultadoFlecha CalcularFlechas(const tEntradaFlecha& e);

}  // namespace vantora
