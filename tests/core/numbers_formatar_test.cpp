// Formatar writes the pattern texts by integer arithmetic on the binary value; the texts must be
// byte for byte those of the road through printf's 18 significant digits (FormatarPeloTexto):
// every result the program has printed and every golden dump depends on it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "numbers.h"

using namespace vantora;

namespace {

// Every value with both signs' worth of cases: the families where a faster road would slip.
std::vector<long double> ValoresDificeis() {
    std::vector<long double> v;
    std::mt19937_64 gerador(20261216);
    // Any significand over 1e-15..1e21: both roads, every digit count.
    for (int i = 0; i < 20000; ++i) {
        const uint64_t m = gerador() | (1ull << 63);
        const int e = static_cast<int>(gerador() % 121) - 50;
        v.push_back(std::ldexp(static_cast<long double>(m), e - 64));
    }
    // Near the pattern's own ties (x.xx5 at each decimal count) and a few ulps around them.
    for (int d = 0; d <= 9; ++d)
        for (int i = 0; i < 300; ++i) {
            const long double x =
                (static_cast<long double>(gerador() % 100000000) + 0.5L) / std::pow(10.0L, d);
            long double y = x;
            v.push_back(x);
            for (int k = 0; k < 2; ++k) {
                y = std::nextafter(y, 0.0L);
                v.push_back(y);
            }
            y = x;
            for (int k = 0; k < 2; ++k) {
                y = std::nextafter(y, 1e30L);
                v.push_back(y);
            }
        }
    // Exact binary values with 19 significant digits, the last a 5: a tie at the 18th digit,
    // which printf breaks to even (M odd, M * 5^s of 19 digits, value M / 2^s).
    for (int s = 1; s <= 27; ++s) {
        const long double p5 = std::pow(5.0L, s);
        const auto menor = static_cast<uint64_t>(std::ceil(1e18L / p5));
        const auto maior = static_cast<uint64_t>(std::floor(1e19L / p5));
        for (int i = 0; i < 200; ++i) {
            uint64_t m = menor + gerador() % (maior - menor + 1);
            if (m % 2 == 0) m = m + 1 <= maior ? m + 1 : m - 1;
            v.push_back(std::ldexp(static_cast<long double>(m), -s));
        }
    }
    // Powers of ten and their neighbours: the decimal exponent's edges, 18 nines carrying over.
    for (int k = -14; k <= 21; ++k) {
        const long double p = std::pow(10.0L, k);
        long double abaixo = p, acima = p;
        v.push_back(p);
        for (int i = 0; i < 3; ++i) {
            abaixo = std::nextafter(abaixo, 0.0L);
            acima = std::nextafter(acima, 1e4000L);
            v.push_back(abaixo);
            v.push_back(acima);
        }
        v.push_back(p * 0.999999999999999999L);
        v.push_back(p * 0.9999999999999999995L);
    }
    for (long double x : {0.0L, 1e-300L, 1e300L, 1e4000L, 1e-4000L, LDBL_MIN, LDBL_TRUE_MIN, LDBL_MAX,
                          9223372036854775807.0L, 18446744073709551615.0L, 123456789012345678.5L,
                          123456789012345677.5L, 999999999999999999.5L, 0.1L, 0.5L, 2.675L, 999.995L})
        v.push_back(x);
    return v;
}

}  // namespace

TEST(Patterns, IntegerRoadWritesTheTextOfThe18DigitRoad) {
    const std::vector<long double> valores = ValoresDificeis();
    std::mt19937 sinal(7);
    for (long double x : valores) {
        // Each value once with a random sign (both for the few fixed ones), negative zero too.
        const long double v = sinal() % 2 ? -x : x;
        for (int d : {0, 1, 2, 3, 5, 7})
            ASSERT_EQ(Formatar(v, d), FormatarPeloTexto(v, d)) << std::scientific << (double)v << " " << d;
    }
    for (long double x : {0.0L, 1e-9L, 0.000123456789L, 1.5L, 7.25e6L, 123456789012345678.5L, 1e17L}) {
        for (long double v : {x, -x})
            for (int d = 0; d <= 20; ++d)
                ASSERT_EQ(Formatar(v, d), FormatarPeloTexto(v, d)) << (double)v << " " << d;
    }
}

TEST(Patterns, RoundTheEighteenDigitsFirstThenTheDecimals) {
    struct Caso {
        long double v;
        int dec;
        const char* out;
    };
    // Ties at the 18th significant digit go to even before the pattern rounds half up; the
    // pattern then sees no half to round.
    const Caso casos[] = {
        {123456789012345678.5L, 0, "123 456 789 012 345 678"},
        {123456789012345677.5L, 0, "123 456 789 012 345 678"},
        {-123456789012345677.5L, 0, "-123 456 789 012 345 678"},
        {999999999999999999.5L, 0, "1 000 000 000 000 000 000"},
        {-0.0L, 7, "0.0000000"},
        {-4e-11L, 3, "0.000"},
        {1e-11L, 11, "0.00000000001"},
        {5e-8L, 7, "0.0000001"},
        {LDBL_TRUE_MIN, 2, "0.00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Formatar(c.v, c.dec), c.out) << (double)c.v << " " << c.dec;
        EXPECT_EQ(FormatarPeloTexto(c.v, c.dec), c.out) << (double)c.v << " " << c.dec;
    }
    EXPECT_THROW(Formatar(-1.0L / 0.0L, 2), ArithmeticError);
    EXPECT_THROW(Formatar(std::nanl(""), 0), ArithmeticError);
}
