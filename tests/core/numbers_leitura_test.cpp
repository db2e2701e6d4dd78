// The reading rule takes short decimal texts by one exact operation instead of strtold: the value
// must be strtold's to the last bit (and sign), or every result downstream could move.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numbers.h"

using namespace vantora;

namespace {

// Builds n random decimal digits from the shared generator; n of zero gives an empty string, which
// the caller guards against at the end of each text.
std::string Digitos(std::mt19937_64& g, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + g() % 10);
    return s;
}

// Texts of every shape the rule accepts: signs, leading zeros, up to 24 digits on either side of
// the point, exponents on both sides of the exact powers of ten.
std::vector<std::string> Textos() {
    // Fixed texts cover the edges: signed zeros, a side of the point left empty, values near the
    // 64-bit integer limit, exponents around the exact powers of ten, very long digit runs and
    // exponents written with many leading zeros.
    std::vector<std::string> v = {"0",
                                  "-0",
                                  "+0.000",
                                  "-0e12",
                                  ".5",
                                  "5.",
                                  "-.25e-3",
                                  "0.1",
                                  "2.675",
                                  "999.995",
                                  "9999999999999999999",
                                  "18446744073709551615",
                                  "18446744073709551616",
                                  "9223372036854775807.5",
                                  "1e27",
                                  "1e28",
                                  "1e-27",
                                  "1e-28",
                                  "123456789012345678.9e-5",
                                  "0.0000000000000000000000000001234",
                                  "1234567890123456789e-27",
                                  "1234567890123456789e27",
                                  "4.9406564584124654e-324",
                                  "1.18973149535723176502e+4932",
                                  "1e00000000000000000000003",
                                  "00000000000000000000000012.5"};
    // A fixed seed makes the 200000 random texts the same on every run, so a failing text can be
    // reproduced.
    std::mt19937_64 g(6118);
    for (int i = 0; i < 200000; ++i) {
        std::string s;
        switch (g() % 3) {
            case 0:
                s += '-';
                break;
            case 1:
                s += '+';
                break;
            default:
                break;
        }
        if (g() % 5 == 0) s += std::string(g() % 4, '0');
        // Digit counts are mostly 0 to 12, and one time in four up to 11 more, so long runs on
        // either side of the point are reached without being the common case.
        const int inteiros = static_cast<int>(g() % 13) + (g() % 4 == 0 ? static_cast<int>(g() % 12) : 0);
        const int decimais = static_cast<int>(g() % 13) + (g() % 4 == 0 ? static_cast<int>(g() % 12) : 0);
        s += Digitos(g, inteiros);
        // A point always comes with decimals and half the time without any, giving texts like
        // "12.".
        if (decimais > 0 || g() % 2) s += '.' + Digitos(g, decimais);
        // With no digits on either side, the text would be only a sign, zeros or a point; the 7
        // turns, say, "-." into "-.7".
        if (inteiros + decimais == 0) s += '7';
        if (g() % 3 == 0) s += (g() % 2 ? "e" : "E") + std::to_string(static_cast<int>(g() % 81) - 40);
        v.push_back(s);
    }
    return v;
}

}  // namespace

TEST(ReadingRule, ShortTextsReadToStrtoldsValueBitForBit) {
    for (const std::string& s : Textos()) {
        // Every generated text must be one the rule accepts, so a refusal is a failure rather than
        // a skipped case.
        ASSERT_TRUE(EhNumero(s)) << s;
        const long double esperado = std::strtold(s.c_str(), nullptr);
        // Where strtold overflows to infinity, the rule must refuse the text with a
        // ConversionError instead of returning a value.
        if (!std::isfinite(esperado)) {
            EXPECT_THROW(ConverterNumero(s), ConversionError) << s;
            continue;
        }
        const long double lido = ConverterNumero(s);
        ASSERT_EQ(lido, esperado) << s;
        // The sign is checked apart from the value because negative zero compares equal to zero;
        // "-0e12" must still read as negative zero.
        ASSERT_EQ(std::signbit(lido), std::signbit(esperado)) << s;
    }
}
