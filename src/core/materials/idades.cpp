#include "idades.h"

#include <limits>
#include <utility>

#include "concreto.h"

namespace vantora {

std::optional<int32_t> IdadeCapa(int32_t idade, int32_t idadeCapa) {
    // 64 bits: the difference of two 32-bit ages may not fit in 32.
    int64_t t = static_cast<int64_t>(idade) - idadeCapa;
    if (t <= 0) return std::nullopt;
    if (t > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(t);
}

tConcretoIdades CalcularConcretoIdades(const tEntradaConcretoIdades& e) {
    tConcretoIdades r;
    auto preMoldado = [&](int32_t idade) {
        return ResistenciaIdade(idade, e.cimentoPreMoldado, e.s, e.fckPreMoldado, e.fc1PreMoldado);
    };
    // The topping has no one-day strength of its own: fc1 = 0.
    auto inLoco = [&](int32_t idade) -> std::optional<Real> {
        auto t = IdadeCapa(idade, e.DCapa);
        if (!t) return std::nullopt;
        return ResistenciaIdade(*t, e.cimentoInLoco, e.s, e.fckInLoco, 0);
    };
    r.fcLaje = preMoldado(e.DLaje);
    r.fcCapa = preMoldado(e.DCapa);
    r.fcParede = preMoldado(e.DParede);
    r.fcRevest = preMoldado(e.DRevest);
    r.fcAcid = preMoldado(e.DAcid);
    r.fcParede1 = inLoco(e.DParede);
    r.fcRevest1 = inLoco(e.DRevest);
    r.fcAcid1 = inLoco(e.DAcid);
    return r;
}

tModulosIdades CalcularModulosIdades(const tEntradaModulosIdades& e) {
    tModulosIdades r;
    auto modulos = [&](int32_t t, Real fck, Real fcj) {
        auto [eci, ecs] = ModuloIdade(t, e.alfaE, fck, fcj);
        return tModulos{eci, ecs};
    };
    auto preMoldado = [&](int32_t idade, Real fcj) { return modulos(idade, e.fckPreMoldado, fcj); };
    auto inLoco = [&](int32_t idade, Real fcj) -> std::optional<tModulos> {
        auto t = IdadeCapa(idade, e.DCapa);
        if (!t) return std::nullopt;
        return modulos(*t, e.fckInLoco, fcj);
    };
    r.PP = preMoldado(e.DPP, e.fcPP);
    r.Laje = preMoldado(e.DLaje, e.fcLaje);
    r.Capa = preMoldado(e.DCapa, e.fcCapa);
    r.Parede = preMoldado(e.DParede, e.fcParede);
    r.Revest = preMoldado(e.DRevest, e.fcRevest);
    r.Acid = preMoldado(e.DAcid, e.fcAcid);
    r.Perda = preMoldado(e.DPerda, e.fckPreMoldado);
    r.Parede1 = inLoco(e.DParede, e.fcParede1);
    r.Revest1 = inLoco(e.DRevest, e.fcRevest1);
    r.Acid1 = inLoco(e.DAcid, e.fcAcid1);
    r.Perda1 = inLoco(e.DPerda, e.fckInLoco);
    return r;
}

}  // namespace vantora
