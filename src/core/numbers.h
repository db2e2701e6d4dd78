#pragma once
// Number rules shared by every calculation and every control: the reading rule,
// the key-up acceptance rules, display patterns, rounding and checked arithmetic.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vantora {

using Real = long double;  // 80-bit extended on x86-64

// A text that is not a number. what() is the Portuguese message for the error box; it quotes
// at most 40 characters of the text (a long paste is cut with "…").
class ConversionError : public std::runtime_error {
   public:
    explicit ConversionError(const std::string& text);
    // A well-formed number beyond what the type holds (an integer beyond int32, a real
    // beyond the extended range): "fora do intervalo" rather than "não é um número".
    ConversionError(const std::string& text, const std::string& intervalo);
    const std::string& text() const { return text_; }
    // The same refusal with the field it was read from in front ("Vão (m) em ...: ...").
    ConversionError NoCampo(const std::string& rotulo) const {
        return ConversionError(tMensagemPronta{}, rotulo + ": " + what(), text_);
    }

   protected:
    struct tMensagemPronta {};
    ConversionError(tMensagemPronta, const std::string& mensagem, const std::string& text)
        : std::runtime_error(mensagem), text_(text) {}

   private:
    std::string text_;
};

// A number beyond the physical domain of the field it was read from: the message names the
// field ("Vão (m) não pode ser maior que 100."). Caught wherever a text that does not
// convert is, so a step or a dialog's Ok refuses it the same way.
class ErroDominio : public ConversionError {
   public:
    ErroDominio(const std::string& mensagem, const std::string& text)
        : ConversionError(tMensagemPronta{}, mensagem, text) {}
};

// Division by zero, a root/logarithm/power out of domain or any non-finite result.
// A step that fails this way names itself: "Erro de cálculo em Perdas: divisão por zero.".
class ArithmeticError : public std::runtime_error {
   public:
    explicit ArithmeticError(const std::string& cause);  // cause: "divisão por zero", ...
    ArithmeticError(const std::string& cause, const std::string& etapa);
    const std::string& causa() const { return causa_; }
    const std::string& etapa() const { return etapa_; }

   private:
    std::string causa_;
    std::string etapa_;
};

// Strict C-locale number: optional sign, digits, optional fraction, optional exponent.
bool EhNumero(const std::string& text);
// Reading rule: "" and "," read 0; anything else must be a number or ConversionError.
// A number may also carry the patterns' own thousands grouping, a single space between
// groups of three digits ("1 355.6", "-12 345"), so every value the program writes reads
// back; any other space is refused ("1 35.6", "1  355", " 1355").
Real LerNumero(const std::string& text);
// Same rule for whole numbers ("1.5" or "1e3" is a ConversionError; "" and "," read 0;
// "1 234" reads 1234).
int32_t LerInteiro(const std::string& text);
// Plain conversion without the "" / "," rule (grid cells converted directly); the same
// numbers and grouping as the reading rule.
Real ConverterNumero(const std::string& text);
int32_t ConverterInteiro(const std::string& text);

// Key-up rule A: "", ",", "-", "-," or a number >= 0.
bool AceitaRegraA(const std::string& text);
// Key-up rule B: "", "," or a number >= 0.
bool AceitaRegraB(const std::string& text);

// Pattern "###,###,##0" with `decimais` zeros after the point: half away from zero,
// thousands grouped with a space, no "-" on a value that rounds to zero.
std::string Formatar(Real v, int decimais);
// The same text made the long way, from the 18 significant digits printf writes: Formatar
// takes it for magnitudes beyond its integer arithmetic, and the tests compare the two.
std::string FormatarPeloTexto(Real v, int decimais);
inline std::string Fmt0(Real v) {
    return Formatar(v, 0);
}
inline std::string Fmt1(Real v) {
    return Formatar(v, 1);
}
inline std::string Fmt2(Real v) {
    return Formatar(v, 2);
}
inline std::string Fmt3(Real v) {
    return Formatar(v, 3);
}
inline std::string Fmt5(Real v) {
    return Formatar(v, 5);
}
inline std::string Fmt7(Real v) {
    return Formatar(v, 7);
}

// Nearest integer, ties to even (ArithmeticError when not finite or out of range).
int64_t ArredondarPar(Real v);
// ArredondarPar written as a plain integer ("-1234").
std::string FormatarInteiro(Real v);
// General format: at most 15 significant digits, "." separator, no trailing zeros.
std::string FormatarGeral(Real v);
// The value a field shows with the pattern of `decimais` decimals, read back: the rounding
// a later step applies when it takes a displayed result rather than the full value.
Real ArredondarComoExibido(Real v, int decimais);

// Checked arithmetic: raise ArithmeticError where the fault happens. The three called in
// the solvers' inner loops are inline; only the throw is out of line.
[[noreturn]] void FalhaAritmetica(const char* causa);
inline Real Finito(Real v) {  // non-finite -> error
    if (!std::isfinite(v)) FalhaAritmetica("resultado não finito");
    return v;
}
inline Real Div(Real a, Real b) {  // b == 0 -> "divisão por zero"
    if (b == 0) FalhaAritmetica("divisão por zero");
    return Finito(a / b);
}
inline Real Raiz(Real v) {  // v < 0 -> error
    if (v < 0) FalhaAritmetica("raiz quadrada de número negativo");
    return Finito(std::sqrt(v));
}
Real Ln(Real v);                     // v <= 0 -> error
Real Expo(Real v);                   // overflow -> error
Real Pot(Real base, Real expoente);  // negative base with fractional exponent, 0^negative -> error

}  // namespace vantora
