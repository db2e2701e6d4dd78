#include <gtest/gtest.h>

#include "numbers.h"

using namespace vantora;

TEST(ReadingRule, EmptyAndCommaReadZeroOthersMustBeNumbers) {
    struct Case { const char* text; bool ok; long double value; };
    const Case cases[] = {
        {"", true, 0}, {",", true, 0}, {"1e3", true, 1000}, {"-5", true, -5}, {"2.5", true, 2.5L},
        {".5", true, 0.5L}, {"3.", true, 3}, {"+7", true, 7},
        {"-", false, 0}, {"-,", false, 0}, {"1,5", false, 0}, {"abc", false, 0}, {"1e", false, 0},
        {" 1", false, 0}, {"1e99999", false, 0}, {"nan", false, 0}, {"inf", false, 0},
    };
    for (const auto& c : cases) {
        if (c.ok) {
            EXPECT_EQ(LerNumero(c.text), c.value) << c.text;
        } else {
            EXPECT_THROW(LerNumero(c.text), ConversionError) << c.text;
        }
    }
}

TEST(ReadingRule, ConversionErrorNamesTheText) {
    try {
        LerNumero("abc");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "\"abc\" não é um número válido.");
    }
}

TEST(ReadingRule, IntegersRefuseFractions) {
    EXPECT_EQ(LerInteiro(""), 0);
    EXPECT_EQ(LerInteiro("12"), 12);
    EXPECT_EQ(LerInteiro("-3"), -3);
    EXPECT_THROW(LerInteiro("1.5"), ConversionError);
    EXPECT_THROW(LerInteiro("1e3"), ConversionError);
    EXPECT_THROW(LerInteiro("99999999999"), ConversionError);
}

TEST(KeyUpRules, AAcceptsLoneMinusBRefusesIt) {
    struct Case { const char* text; bool a; bool b; };
    const Case cases[] = {
        {"", true, true}, {",", true, true}, {"-", true, false}, {"-,", true, false},
        {"1,5", false, false}, {"1,", false, false}, {"1e3", true, true}, {"abc", false, false},
        {"-5", false, false}, {"0", true, true}, {"12.75", true, true}, {"-0", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AceitaRegraA(c.text), c.a) << c.text;
        EXPECT_EQ(AceitaRegraB(c.text), c.b) << c.text;
    }
}

TEST(Patterns, RoundHalfAwayFromZeroAndGroupWithSpace) {
    struct Case { long double v; int dec; const char* out; };
    const Case cases[] = {
        {0.5L, 0, "1"}, {-0.5L, 0, "-1"}, {2.5L, 0, "3"}, {1234567.4L, 0, "1 234 567"},
        {0.25L, 1, "0.3"}, {-0.25L, 1, "-0.3"}, {2.5L, 1, "2.5"},
        {0.125L, 2, "0.13"}, {2.675L, 2, "2.68"}, {999.995L, 2, "1 000.00"},
        {0.0005L, 3, "0.001"}, {0.1L, 3, "0.100"},
        {0.000005L, 5, "0.00001"}, {0.00208333333L, 5, "0.00208"},
        {0.00000005L, 7, "0.0000001"}, {-1234.5L, 7, "-1 234.5000000"},
        {-0.0004L, 3, "0.000"}, {-0.04L, 1, "0.0"}, {-0.0L, 2, "0.00"}, {0, 0, "0"},
        {100, 0, "100"}, {1000, 0, "1 000"}, {-3508.77L, 2, "-3 508.77"},
    };
    for (const auto& c : cases) EXPECT_EQ(Formatar(c.v, c.dec), c.out) << (double)c.v << " " << c.dec;
}

TEST(Patterns, RefuseNonFinite) {
    EXPECT_THROW(Formatar(1.0L / 0.0L, 2), ArithmeticError);
    EXPECT_THROW(FormatarGeral(std::numeric_limits<long double>::quiet_NaN()), ArithmeticError);
    EXPECT_THROW(FormatarInteiro(std::numeric_limits<long double>::infinity()), ArithmeticError);
}

TEST(Integers, RoundHalfToEven) {
    struct Case { long double v; const char* out; };
    const Case cases[] = {{2.5L, "2"}, {3.5L, "4"}, {-2.5L, "-2"}, {12.5L, "12"}, {13.5L, "14"},
                          {-1234.4L, "-1234"}, {0.49L, "0"}, {-0.4L, "0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatarInteiro(c.v), c.out) << (double)c.v;
}

TEST(GeneralFormat, ShortestUpTo15Digits) {
    struct Case { long double v; const char* out; };
    const Case cases[] = {{1.2L, "1.2"}, {1.0L, "1"}, {200000, "200000"}, {0.73L, "0.73"},
                          {-3.5L, "-3.5"}, {0, "0"}, {1.0L / 3, "0.333333333333333"},
                          {0.0001L, "0.0001"}, {1e20L, "1E20"}, {1626, "1626"}, {0.1L + 0.2L, "0.3"}};
    for (const auto& c : cases) EXPECT_EQ(FormatarGeral(c.v), c.out) << (double)c.v;
}

TEST(CheckedArithmetic, RaiseWhereTheFaultHappens) {
    EXPECT_EQ(Div(1, 4), 0.25L);
    EXPECT_THROW(Div(1, 0), ArithmeticError);
    EXPECT_THROW(Raiz(-1), ArithmeticError);
    EXPECT_THROW(Ln(0), ArithmeticError);
    EXPECT_THROW(Pot(-8, 1.0L / 3), ArithmeticError);
    EXPECT_EQ(Pot(-2, 2), 4);
    EXPECT_THROW(Pot(0, -1), ArithmeticError);
    EXPECT_THROW(Expo(1e6L), ArithmeticError);
    try {
        Div(1, 0);
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Erro de cálculo: divisão por zero.");
    }
}
