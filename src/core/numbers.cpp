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

namespace {

// A number text of at most 19 significant digits d and a decimal exponent k within 10^27 (both
// exact as extended values) is d / 10^-k or d * 10^k: one correctly rounded operation on exact
// operands, the very value strtold gives in the default rounding mode. False for any other
// text, which strtold reads. `s` has passed EhNumero.
bool LerCurto(const std::string& s, Real& v) {
    constexpr long double kPot10Exatas[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
        1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    constexpr int kMaxExpoente = 27;  // 10^27 = 2^27 * 5^27, 5^27 < 2^64
    const size_t n = s.size();
    size_t i = 0;
    bool negativo = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    uint64_t d = 0;
    int significativos = 0, expoente = 0;
    bool ponto = false;
    for (; i < n && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            ponto = true;
            continue;
        }
        if (ponto) --expoente;
        if (d == 0 && s[i] == '0') continue;  // leading zeros carry no digit
        if (++significativos > 19) return false;
        d = d * 10 + static_cast<uint64_t>(s[i] - '0');
    }
    if (i < n) {
        ++i;
        bool expNegativo = false;
        if (s[i] == '+' || s[i] == '-') expNegativo = s[i++] == '-';
        int e = 0;
        for (; i < n; ++i) {
            e = e * 10 + (s[i] - '0');
            if (e > 100000) return false;
        }
        expoente += expNegativo ? -e : e;
    }
    if (d == 0) {
        v = negativo ? -0.0L : 0.0L;
        return true;
    }
    if (expoente < -kMaxExpoente || expoente > kMaxExpoente) return false;
    const auto valor = static_cast<long double>(d);
    v = expoente < 0 ? valor / kPot10Exatas[-expoente] : valor * kPot10Exatas[expoente];
    if (negativo) v = -v;
    return true;
}

}  // namespace

Real ConverterNumero(const std::string& texto) {
    // Most texts have no grouping: read in place, not copied.
    std::string desagrupado;
    const std::string& s =
        texto.find(' ') == std::string::npos ? texto : (desagrupado = Desagrupar(texto, true));
    if (!EhNumero(s)) throw ConversionError(texto);
    Real v = 0;
    if (LerCurto(s, v)) return v;
    errno = 0;
    v = std::strtold(s.c_str(), nullptr);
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

std::string FormatarPeloTexto(Real v, int decimais) {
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

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr uint64_t kPot10[20] = {1ull,
                                 10ull,
                                 100ull,
                                 1000ull,
                                 10000ull,
                                 100000ull,
                                 1000000ull,
                                 10000000ull,
                                 100000000ull,
                                 1000000000ull,
                                 10000000000ull,
                                 100000000000ull,
                                 1000000000000ull,
                                 10000000000000ull,
                                 100000000000000ull,
                                 1000000000000000ull,
                                 10000000000000000ull,
                                 100000000000000000ull,
                                 1000000000000000000ull,
                                 10000000000000000000ull};

constexpr uint64_t Pot5(int k) {
    uint64_t p = 1;
    for (int i = 0; i < k; ++i) p *= 5;
    return p;
}
constexpr int kMaxPot5 = 27;  // 5^27 < 2^63: a 64-bit significand times it fits in 128 bits
constexpr uint64_t kPot5[kMaxPot5 + 1] = {
    Pot5(0),  Pot5(1),  Pot5(2),  Pot5(3),  Pot5(4),  Pot5(5),  Pot5(6),  Pot5(7),  Pot5(8),  Pot5(9),
    Pot5(10), Pot5(11), Pot5(12), Pot5(13), Pot5(14), Pot5(15), Pot5(16), Pot5(17), Pot5(18), Pot5(19),
    Pot5(20), Pot5(21), Pot5(22), Pot5(23), Pot5(24), Pot5(25), Pot5(26), Pot5(27)};

// The 18 significant digits "%.17Le" gives for a > 0, as the integer N (10^17 <= N < 10^18)
// and the decimal exponent: a ~ N * 10^(exp10 - 17), rounded to nearest, ties to even, on
// the exact binary value, as printf does in the default rounding mode. Exact integer
// arithmetic: a * 10^k = m * 5^k * 2^(e + k) with m the 64-bit significand. False for
// magnitudes outside about 1e-10..1e18, which the text path takes.
bool DezoitoDigitos(Real a, uint64_t& n, int& exp10) {
    int be = 0;
    const Real f = std::frexp(a, &be);  // a = f * 2^be, 0.5 <= f < 1
    const auto m = static_cast<uint64_t>(std::ldexp(f, 64));
    const int e = be - 64;  // a = m * 2^e
    // floor(log10(a)) is this or one more; a wrong guess shows in the integer part below.
    int est = static_cast<int>(std::floor((be - 1) * 0.30102999566398120));
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        const int k = 17 - est;
        if (k < 0 || k > kMaxPot5) return false;
        const u128 p = static_cast<u128>(m) * kPot5[k];
        const int d = -(e + k);  // a * 10^k = p / 2^d
        // p >= 2^63 > 10^18: with d <= 0 the integer part is too large anyway.
        if (d <= 0) {
            ++est;
            continue;
        }
        if (d >= 128) {
            --est;
            continue;
        }
        const u128 inteiro = p >> d;
        if (inteiro < kPot10[17]) {
            --est;
            continue;
        }
        if (inteiro >= kPot10[18]) {
            ++est;
            continue;
        }
        const u128 resto = p & ((static_cast<u128>(1) << d) - 1);
        const u128 meio = static_cast<u128>(1) << (d - 1);
        n = static_cast<uint64_t>(inteiro);
        if (resto > meio || (resto == meio && (n & 1))) ++n;
        exp10 = est;
        if (n == kPot10[18]) {
            n = kPot10[17];
            ++exp10;
        }
        return true;
    }
    return false;
}

}  // namespace

std::string Formatar(Real v, int decimais) {
    if (!std::isfinite(v)) throw ArithmeticError("resultado não finito");
    constexpr int kMaxDecimais = 17;
    if (decimais < 0 || decimais > kMaxDecimais) return FormatarPeloTexto(v, decimais);
    const Real a = std::fabs(v);
    uint64_t n = 0;
    int exp10 = 0;
    if (a != 0 && !DezoitoDigitos(a, n, exp10)) return FormatarPeloTexto(v, decimais);
    // The 18 digits are n * 10^(exp10 - 17); rounded half up at `decimais` decimals they are
    // r * 10^-decimais, as the text path rounds on the digit after the last kept one.
    const int t = exp10 - 17 + decimais;
    u128 r = 0;
    if (a == 0) {
        r = 0;
    } else if (t >= 0) {
        r = static_cast<u128>(n) * kPot10[t];  // t <= decimais <= 17
    } else if (-t <= 19) {
        const uint64_t p = kPot10[-t];
        r = n / p + (n % p >= p / 2 ? 1 : 0);
    }  // else below half a unit of the last place: r = 0
    const uint64_t escala = kPot10[decimais];
    auto inteiro = static_cast<uint64_t>(r / escala);  // < 10^19: exp10 <= 17
    auto frac = static_cast<uint64_t>(r % escala);
    // Written backwards: the decimals, the point, the integer in groups of three, the sign.
    char buf[64];
    char* fim = buf + sizeof buf;
    char* p = fim;
    for (int i = 0; i < decimais; ++i) {
        *--p = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    if (decimais > 0) *--p = '.';
    int grupo = 0;
    do {
        if (grupo == 3) {
            *--p = ' ';
            grupo = 0;
        }
        *--p = static_cast<char>('0' + inteiro % 10);
        inteiro /= 10;
        ++grupo;
    } while (inteiro != 0);
    if (std::signbit(v) && r != 0) *--p = '-';
    return std::string(p, static_cast<size_t>(fim - p));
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
