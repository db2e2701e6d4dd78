#include "reinforcement/catalogo.h"

namespace vantora {

namespace {

const std::vector<std::string> kClassesAtiva = {"175", "190"};
const std::vector<std::string> kClassesPassiva = {"25", "50", "60"};
const std::vector<std::string> kSemClasses;

const std::string kDicaAtiva = "Significado do código: Aço p/ protensão; tensão de ruptura em kN/cm².";
const std::string kDicaPassiva =
    "Significado do código: Aço p/ concreto armado; tensão de escoamento em kN/cm².";
const std::string kSemDica;

// Prestressing wires CP 175 (one wire).
const std::vector<tItemDiametro> kCP175 = {
    {"4.0 (1 fio)", 0.126L}, {"5.0 (1 fio)", 0.196L}, {"6.0 (1 fio)", 0.283L}};

// Prestressing strands CP 190: nominal areas of the 3- and 7-wire strands (the 12.7 mm
// seven-wire strand taken as 1.000 cm²).
const std::vector<tItemDiametro> kCP190 = {{"6.5 (3 fios)", 0.215L},  {"7.6 (3 fios)", 0.300L},
                                           {"8.8 (3 fios)", 0.376L},  {"9.6 (3 fios)", 0.462L},
                                           {"11.1 (3 fios)", 0.657L}, {"9.5 (7 fios)", 0.555L},
                                           {"12.7 (7 fios)", 1.000L}, {"15.2 (7 fios)", 1.435L}};

// Reinforcing bars CA 25 / CA 50: π·d²/4 rounded to three decimals.
const std::vector<tItemDiametro> kCA25e50 = {{"6.3", 0.312L},  {"8.0", 0.503L},  {"10.0", 0.785L},
                                             {"12.5", 1.227L}, {"16.0", 2.011L}, {"20.0", 3.142L},
                                             {"25.0", 4.909L}, {"32.0", 8.042L}, {"40.0", 12.566L}};

// Reinforcing wires CA 60.
const std::vector<tItemDiametro> kCA60 = {{"4.2", 0.139L}, {"5.0", 0.196L}, {"6.0", 0.283L},
                                          {"7.0", 0.385L}, {"8.0", 0.503L}, {"9.5", 0.709L}};

}  // namespace

const std::vector<std::string>& ClassesAco(int32_t tipo) {
    if (tipo == 1) return kClassesAtiva;
    if (tipo == 2) return kClassesPassiva;
    return kSemClasses;
}

const std::string& DicaClasseAco(int32_t tipo) {
    if (tipo == 1) return kDicaAtiva;
    if (tipo == 2) return kDicaPassiva;
    return kSemDica;
}

const std::vector<tItemDiametro>* DiametrosAco(int32_t tipo, const std::string& classe) {
    if (tipo == 1) {
        if (classe == "175") return &kCP175;
        if (classe == "190") return &kCP190;
    } else if (tipo == 2) {
        if (classe == "25" || classe == "50") return &kCA25e50;
        if (classe == "60") return &kCA60;
    }
    return nullptr;
}

std::string DiametroSemSufixo(const std::string& texto) {
    const auto p = texto.find(" (");
    return p == std::string::npos ? texto : texto.substr(0, p);
}

}  // namespace vantora
