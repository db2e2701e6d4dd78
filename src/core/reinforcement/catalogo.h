#pragma once
// Steel catalogue: classes and diameters of prestressing steel (wires and strands,
// NBR 7482/7483) and of reinforcing bars (NBR 7480), with the area of one bar.
#include <cstdint>
#include <string>
#include <vector>

#include "numbers.h"

namespace vantora {

struct tItemDiametro {
    const char* texto;  // item of the diameter box, mm ("12.7 (7 fios)")
    Real area;          // area of one bar, wire or strand, cm²
};

// Kind: 1 "Ativa" (prestressing), 2 "Passiva" (reinforcing); anything else has no class.
const std::vector<std::string>& ClassesAco(int32_t tipo);
// Hint of the class box for a kind ("" for no kind).
const std::string& DicaClasseAco(int32_t tipo);
// Diameters of a (kind, class) pair, or nullptr when the pair is not in the catalogue.
const std::vector<tItemDiametro>* DiametrosAco(int32_t tipo, const std::string& classe);

// Diameter text without its wire-count suffix: everything from the blank before "("
// is removed ("12.7 (7 fios)" → "12.7"); a text without it stays whole.
std::string DiametroSemSufixo(const std::string& texto);

}  // namespace vantora
