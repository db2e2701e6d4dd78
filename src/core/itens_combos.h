#pragma once
// Items of the combo boxes whose texts the project file stores, in the order the boxes offer
// them. The windows fill their boxes from these lists and the file reader accepts exactly
// these texts (or none, a box without a choice), so the two cannot drift apart.
#include <string>
#include <vector>

#include "modelo/campos.h"

namespace vantora {

// CBB_CAA: environmental class, item index 0 = "I" .. 3 = "IV".
inline const std::vector<std::string> kItensClasseAmbiental = {"I", "II", "III", "IV"};
// FRM_DatasCoef.CBX_PMCimento and CBX_ILCimento: cement kind of the precast and cast-in-place
// concrete (rows 1..3 of the hardening tables).
inline const std::vector<std::string> kItensCimento = {"Lento", "Normal", "Rápido"};
// CBX_TLiberacao1: release of the strands; the first item, empty, is "not chosen".
inline const std::vector<std::string> kItensLiberacao = {"", "Gradual", "Não gradual"};
// CBB_TAcoEstribo: stirrup steel class, by item index of FykEstribo.
inline const std::vector<std::string> kItensAcoEstribo = {"25", "50", "60"};
// CBB_DAcoEstribo: stirrup diameter, mm, by item index of AreaPernaEstribo.
inline const std::vector<std::string> kItensDiametroEstribo = {"4,0", "5,5", "6,3", "8,0", "10,0", "12,5"};

// The items of the combo box of this field; nullptr for a box not listed here.
inline const std::vector<std::string>* ItensCombo(Campo campo) {
    switch (campo) {
        case Campo::CBB_CAA:
            return &kItensClasseAmbiental;
        case Campo::FRM_DatasCoef_CBX_PMCimento:
        case Campo::FRM_DatasCoef_CBX_ILCimento:
            return &kItensCimento;
        case Campo::CBX_TLiberacao1:
            return &kItensLiberacao;
        case Campo::CBB_TAcoEstribo:
            return &kItensAcoEstribo;
        case Campo::CBB_DAcoEstribo:
            return &kItensDiametroEstribo;
        default:
            return nullptr;
    }
}

}  // namespace vantora
