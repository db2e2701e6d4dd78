#include "numbers.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vantora {

namespace {

// The text as an error message quotes it: at most 40 characters, cut at a character boundary.
std::string Citacao(const std::string& s) {
    constexpr size_t kMax = 40;
    size_t fim = 0, caracteres = 0;
    while (fim < s.size() && caracteres < kMax) {
        ++fim;
        while (fim < s.size() && (static_cast<unsigned char>(s[fim]) & 0xC0u) == 0x80u) ++fim;
        ++caracteres;
    }
    return "\"" + s.substr(0, fim) + (fim < s.size() ? "…" : "") + "\"";
}

}  // namespace

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error(Citacao(text) + " não é um número válido."), text_(text) {}

ConversionError::ConversionError(const std::string& text, const std::string& intervalo)
    : std::runtime_error(Citacao(text) + " está fora do intervalo " + intervalo + "."), text_(text) {}

ArithmeticError::ArithmeticError(const std::string& cause)
    : std::runtime_error("Erro de cálculo: " + cause + "."), causa_(cause) {}

ArithmeticError::ArithmeticError(const std::string& cause, const std::string& etapa)
    : std::runtime_error("Erro de cálculo em " + etapa + ": " + cause + "."), causa_(cause), etapa_(etapa) {}

bool EhNumero(const std::string& s) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++exp;
        }
        if (exp == 0) return false;
    }
    return i == n;
}

// The program's own thousands grouping, exactly as the patterns write it: optional sign, a
// first group of 1 to 3 digits not starting with 0, groups of 3 digits each after a single
// space, then (when `fracao`) an optional point with at least one digit. Returns the text
// without its spaces; a text that is not grouped this way comes back unchanged, so the
// plain rule alone judges it.
static std::string Desagrupar(const std::string& s, bool fracao) {
    if (s.find(' ') == std::string::npos) return s;
    const size_t n = s.size();
    size_t i = 0;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    const auto digito = [&](size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
    size_t primeiro = 0;
    while (digito(i + primeiro)) ++primeiro;
    if (primeiro < 1 || primeiro > 3 || s[i] == '0') return s;
    i += primeiro;
    size_t grupos = 0;
    while (i < n && s[i] == ' ') {
        if (!(digito(i + 1) && digito(i + 2) && digito(i + 3)) || digito(i + 4)) return s;
        i += 4;
        ++grupos;
    }
    if (grupos == 0) return s;
    if (fracao && i < n && s[i] == '.') {
        size_t k = i + 1;
        while (digito(k)) ++k;
        if (k == i + 1) return s;
        i = k;
    }
    if (i != n) return s;
    std::string semEspacos;
    for (char c : s)
        if (c != ' ') semEspacos += c;
    return semEspacos;
}

Real ConverterNumero(const std::string& texto) {
    const std::string s = Desagrupar(texto, true);
    if (!EhNumero(s)) throw ConversionError(texto);
    errno = 0;
    Real v = std::strtold(s.c_str(), nullptr);
    if (!std::isfinite(v)) throw ConversionError(texto, "dos números (até cerca de 1E4932)");
    return v;
}

int32_t ConverterInteiro(const std::string& texto) {
    const std::string s = Desagrupar(texto, false);
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == n) throw ConversionError(texto);
    for (size_t k = i; k < n; ++k)
        if (s[k] < '0' || s[k] > '9') throw ConversionError(texto);
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        throw ConversionError(texto, "dos inteiros (-2147483648 a 2147483647)");
    return static_cast<int32_t>(v);
}

static bool LeZero(const std::string& s) {
    return s.empty() || s == ",";
}

Real LerNumero(const std::string& s) {
    return LeZero(s) ? 0.0L : ConverterNumero(s);
}

int32_t LerInteiro(const std::string& s) {
    return LeZero(s) ? 0 : ConverterInteiro(s);
}

static bool NumeroNaoNegativo(const std::string& s) {
    if (!EhNumero(s)) return false;
    Real v = std::strtold(s.c_str(), nullptr);
    return std::isfinite(v) && v >= 0;
}

bool AceitaRegraA(const std::string& s) {
    return s.empty() || s == "," || s == "-" || s == "-," || NumeroNaoNegativo(s);
}

bool AceitaRegraB(const std::string& s) {
    return LeZero(s) || NumeroNaoNegativo(s);
}

static std::string Agrupar(const std::string& inteiros) {
    std::string out;
    int count = 0;
    for (size_t k = inteiros.size(); k-- > 0;) {
        out.insert(out.begin(), inteiros[k]);
        if (++count % 3 == 0 && k > 0) out.insert(out.begin(), ' ');
    }
    return out;
}

std::string Formatar(Real v, int decimais) {
    if (!std::isfinite(v)) throw ArithmeticError("resultado não finito");
    bool neg = std::signbit(v);
    Real a = std::fabs(v);
    // 18 significant digits first (all an extended value holds), then decimal rounding
    // half away from zero on that text, so 2.675 shows as 2.68.
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.17Le", a);
    std::string mant;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mant += *p;
    int exp10 = std::atoi(p + 1);
    // digits mant[0..] represent 0.d1d2... * 10^(exp10+1)
    int pontoPos = exp10 + 1;  // digits before the decimal point
    // Build full digit string with integer part and `decimais` fraction digits + rest.
    std::string digitos;
    int lead = 0;
    if (pontoPos <= 0) {
        lead = -pontoPos;
        digitos = std::string(static_cast<size_t>(lead), '0') + mant;
        pontoPos = 0;
    } else {
        digitos = mant;
        if (static_cast<int>(digitos.size()) < pontoPos)
            digitos += std::string(static_cast<size_t>(pontoPos) - digitos.size(), '0');
    }
    int manter = pontoPos + decimais;
    if (static_cast<int>(digitos.size()) < manter + 1)
        digitos += std::string(static_cast<size_t>(manter + 1) - digitos.size(), '0');
    bool sobe = digitos[static_cast<size_t>(manter)] >= '5';
    std::string kept = digitos.substr(0, static_cast<size_t>(manter));
    if (sobe) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[static_cast<size_t>(k)] == '9') kept[static_cast<size_t>(k--)] = '0';
        if (k >= 0)
            kept[static_cast<size_t>(k)]++;
        else {
            kept.insert(kept.begin(), '1');
            ++pontoPos;
        }
    }
    std::string inteiro = kept.substr(0, static_cast<size_t>(pontoPos));
    std::string frac = kept.substr(static_cast<size_t>(pontoPos));
    size_t nz = inteiro.find_first_not_of('0');
    inteiro = nz == std::string::npos ? "0" : inteiro.substr(nz);
    bool zero = inteiro == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string out = (neg && !zero) ? "-" : "";
    out += Agrupar(inteiro);
    if (decimais > 0) out += "." + frac;
    return out;
}

int64_t ArredondarPar(Real v) {
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18L) throw ArithmeticError("resultado não finito");
    int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    Real r = std::nearbyintl(v);
    std::fesetround(modo);
    return static_cast<int64_t>(r);
}

std::string FormatarInteiro(Real v) {
    return std::to_string(ArredondarPar(v));
}

std::string FormatarGeral(Real v) {
    if (!std::isfinite(v)) throw ArithmeticError("resultado não finito");
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", v);  // 15 significant digits
    std::string s(buf);
    size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    int exp10 = std::atoi(s.c_str() + e + 1);
    bool neg = mant[0] == '-';
    if (neg) mant.erase(0, 1);
    std::string dig;
    for (char c : mant)
        if (c != '.') dig += c;
    while (dig.size() > 1 && dig.back() == '0') dig.pop_back();
    std::string out;
    if (exp10 >= 15 || exp10 < -5) {
        out = dig.substr(0, 1);
        if (dig.size() > 1) out += "." + dig.substr(1);
        out += "E" + std::to_string(exp10);
    } else if (exp10 >= 0) {
        if (static_cast<int>(dig.size()) <= exp10 + 1) {
            out = dig + std::string(static_cast<size_t>(exp10 + 1) - dig.size(), '0');
        } else {
            out = dig.substr(0, static_cast<size_t>(exp10 + 1)) + "." +
                  dig.substr(static_cast<size_t>(exp10 + 1));
        }
    } else {
        out = "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + dig;
    }
    return neg ? "-" + out : out;
}

void FalhaAritmetica(const char* causa) {
    throw ArithmeticError(causa);
}

Real Ln(Real v) {
    if (v <= 0) throw ArithmeticError("logaritmo de número não positivo");
    return Finito(std::log(v));
}

Real Expo(Real v) {
    return Finito(std::exp(v));
}

Real Pot(Real base, Real expoente) {
    if (base == 0 && expoente < 0) throw ArithmeticError("divisão por zero");
    if (base < 0 && std::floor(expoente) != expoente)
        throw ArithmeticError("potência de base negativa com expoente fracionário");
    if (expoente == 0) return 1;
    return Finito(std::pow(base, expoente));
}

}  // namespace vantora

namespace vantora {

Real ArredondarComoExibido(Real v, int decimais) {
    std::string t = Formatar(v, decimais);
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());  // the thousands grouping
    return LerNumero(t);
}

}  // namespace vantora
