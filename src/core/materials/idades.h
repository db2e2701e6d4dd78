#pragma once
// The calculations of the load-ages dialog: concrete strength and moduli at the age of
// every load, for the precast beam and for the cast-in-place topping.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "numbers.h"

namespace vantora {

// Age of the topping concrete when a load dated `idade` acts on a topping cast at
// `idadeCapa` (days); empty when the load is not later than the casting: the topping does
// not exist yet, so it has no strength or modulus at that age.
std::optional<int32_t> IdadeCapa(int32_t idade, int32_t idadeCapa);

// Inputs of "Cálc. Concreto". Ages in days, strengths in MPa.
struct tEntradaConcretoIdades {
    int32_t DLaje = 0, DCapa = 0, DParede = 0, DRevest = 0, DAcid = 0;
    std::string cimentoPreMoldado;  // "Lento", "Normal" or "Rápido"
    std::string cimentoInLoco;
    std::array<Real, 4> s{};  // strength-growth coefficients, [1..3]
    Real fckPreMoldado = 0;   // 28-day strength of the beam
    Real fc1PreMoldado = 0;   // its strength at transfer (one day)
    Real fckInLoco = 0;       // 28-day strength of the topping
};

// f_c,j (MPa) of the precast rows slab to variable load and of the topping rows walls to
// variable load; a topping row is empty when its load is not later than the topping.
struct tConcretoIdades {
    Real fcLaje = 0, fcCapa = 0, fcParede = 0, fcRevest = 0, fcAcid = 0;
    std::optional<Real> fcParede1, fcRevest1, fcAcid1;
};

tConcretoIdades CalcularConcretoIdades(const tEntradaConcretoIdades& e);

// Inputs of "Cálc. Módulo": ages in days, the row strengths f_c,j in MPa as shown.
struct tEntradaModulosIdades {
    int32_t DPP = 0, DLaje = 0, DCapa = 0, DParede = 0, DRevest = 0, DAcid = 0, DPerda = 0;
    Real alfaE = 0;          // aggregate coefficient
    Real fckPreMoldado = 0;  // also the strength of the loss reference row
    Real fcPP = 0, fcLaje = 0, fcCapa = 0, fcParede = 0, fcRevest = 0, fcAcid = 0;
    Real fckInLoco = 0;  // also the topping strength of the loss reference row
    Real fcParede1 = 0, fcRevest1 = 0, fcAcid1 = 0;
};

struct tModulos {
    Real eci = 0;  // initial tangent modulus, MPa
    Real ecs = 0;  // secant modulus, MPa
};

// Moduli of every precast row and of the topping rows (empty as in tConcretoIdades).
struct tModulosIdades {
    tModulos PP, Laje, Capa, Parede, Revest, Acid, Perda;
    std::optional<tModulos> Parede1, Revest1, Acid1, Perda1;
};

tModulosIdades CalcularModulosIdades(const tEntradaModulosIdades& e);

}  // namespace vantora
