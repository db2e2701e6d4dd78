/*
 * Checks the numbers.h layer that turns typed texts into long double or integer values and values
 * back into display texts. The reading side accepts plain decimals and the space-grouped thousands
 * the patterns write, and refuses everything else with a ConversionError that keeps the whole text
 * and quotes a shortened one. The writing side has three forms that round differently: Formatar
 * rounds half away from zero to fixed decimals, FormatarInteiro rounds half to even, and
 * FormatarGeral keeps at most 15 significant digits. The round-trip test ties both sides together,
 * and the checked arithmetic raises ArithmeticError where plain math would give infinity or NaN.
 */
#include "numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantora;

// Only the empty text and a lone comma read as zero; a comma as a decimal separator, a leading
// space, a bare sign, an exponent without digits, nan, inf and an overflowing exponent are all
// refused.
TEST(ReadingRule, EmptyAndCommaReadZeroOthersMustBeNumbers) {
    struct Case {
        const char* text;
        bool ok;
        long double value;
    };
    const Case cases[] = {
        {"", true, 0},      {",", true, 0},    {"1e3", true, 1000}, {"-5", true, -5}, {"2.5", true, 2.5L},
        {".5", true, 0.5L}, {"3.", true, 3},   {"+7", true, 7},     {"-", false, 0},  {"-,", false, 0},
        {"1,5", false, 0},  {"abc", false, 0}, {"1e", false, 0},    {" 1", false, 0}, {"1e99999", false, 0},
        {"nan", false, 0},  {"inf", false, 0},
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
        // Reached only if LerNumero returns, which for "abc" must not happen.
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "\"abc\" não é um número válido.");
    }
}

// The message quotes at most 40 characters of a long paste, and a number beyond its type
// says it is out of range rather than not a number.
TEST(ReadingRule, ConversionMessagesQuoteShortlyAndNameTheRange) {
    struct Case {
        std::string text;
        bool inteiro;
        std::string msg;
    };
    // Each "ç" takes two bytes in UTF-8, so these 40 characters are 80 bytes; the case below shows
    // that the 40-character limit counts characters, cutting before the 41st and adding an
    // ellipsis.
    const std::string cedilhas40 = [] {
        std::string s;
        for (int i = 0; i < 40; ++i) s += "ç";
        return s;
    }();
    // Forty ASCII characters are quoted whole, while 10000 are cut to 40 plus an ellipsis.
    // Integers outside the 32-bit range and numbers beyond long double name their range, and "1.5"
    // read as an integer is simply not a number.
    const Case cases[] = {
        {"abc", false, "\"abc\" não é um número válido."},
        {std::string(40, 'x'), false, "\"" + std::string(40, 'x') + "\" não é um número válido."},
        {std::string(10000, 'x'), false, "\"" + std::string(40, 'x') + "…\" não é um número válido."},
        {cedilhas40 + "ç", false, "\"" + cedilhas40 + "…\" não é um número válido."},
        {"99999999999", true,
         "\"99999999999\" está fora do intervalo dos inteiros (-2147483648 a 2147483647)."},
        {"-2147483649", true,
         "\"-2147483649\" está fora do intervalo dos inteiros (-2147483648 a 2147483647)."},
        {"1e99999", false, "\"1e99999\" está fora do intervalo dos números (até cerca de 1E4932)."},
        {"1.5", true, "\"1.5\" não é um número válido."},
    };
    for (const auto& c : cases) {
        try {
            if (c.inteiro)
                LerInteiro(c.text);
            else
                LerNumero(c.text);
            // ADD_FAILURE lets the loop go on to the other cases; the substring keeps the
            // 10000-character text out of the log.
            ADD_FAILURE() << c.text.substr(0, 50);
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), c.msg);
            // text() gives the whole input, not the shortened quote in the message.
            EXPECT_EQ(e.text(), c.text) << "the whole text stays available";
        }
    }
}

// Integers read the empty text as zero like numbers do, but refuse any point or exponent, even
// "1e3", whose value is whole. Eleven digits are beyond the 32-bit range.
TEST(ReadingRule, IntegersRefuseFractions) {
    EXPECT_EQ(LerInteiro(""), 0);
    EXPECT_EQ(LerInteiro("12"), 12);
    EXPECT_EQ(LerInteiro("-3"), -3);
    EXPECT_THROW(LerInteiro("1.5"), ConversionError);
    EXPECT_THROW(LerInteiro("1e3"), ConversionError);
    EXPECT_THROW(LerInteiro("99999999999"), ConversionError);
}

// The patterns group thousands with a single space; the reading rule takes exactly that
// grouping back and nothing looser.
TEST(ReadingRule, OwnThousandsGroupingReadsBack) {
    struct Case {
        const char* text;
        bool ok;
        long double value;
    };
    // A valid grouping has a first group of one to three digits that is not a lone 0, then groups
    // of exactly three joined by single spaces, with the sign before the first digit and the
    // decimals left ungrouped. "1 355." is refused even though "3." reads, and grouping cannot be
    // mixed with an exponent or a comma.
    const Case cases[] = {
        {"1 355.6", true, 1355.6L},
        {"-12 345", true, -12345},
        {"1 234 567.25", true, 1234567.25L},
        {"999 999", true, 999999},
        {"1 000.00", true, 1000},
        {"-3 508.77", true, -3508.77L},
        {"+1 000", true, 1000},
        {"12 345.0000001", true, 12345.0000001L},
        // Group sizes and spaces must be exactly those the patterns write.
        {"1 35.6", false, 0},
        {"1  355", false, 0},
        {" 1355", false, 0},
        {"1355 ", false, 0},
        {"1 355 ", false, 0},
        {"1 3555", false, 0},
        {"1234 567", false, 0},
        {"12 34 567", false, 0},
        {"0 123", false, 0},
        {"- 1 355", false, 0},
        {"1 355.", false, 0},
        {"1 355.6 7", false, 0},
        {"1 355e3", false, 0},
        {"1 355,6", false, 0},
        {"1\t355", false, 0},
        {" ", false, 0},
        // Everything else about the rule stays.
        {"1,5", false, 0},
        {"1.5", true, 1.5L},
        {"", true, 0},
        {",", true, 0},
    };
    for (const auto& c : cases) {
        if (c.ok) {
            EXPECT_EQ(LerNumero(c.text), c.value) << c.text;
            if (std::string(c.text).find(' ') != std::string::npos)  // grid cells read it too
                EXPECT_EQ(ConverterNumero(c.text), c.value) << c.text;
        } else {
            EXPECT_THROW(LerNumero(c.text), ConversionError) << c.text;
        }
    }
    struct CaseInt {
        const char* text;
        bool ok;
        int32_t value;
    };
    // "2 147 483 647" is the largest 32-bit integer and reads; one more is out of range, and
    // grouped decimals are refused for integers.
    const CaseInt inteiros[] = {
        {"1 234", true, 1234},       {"-12 345", true, -12345}, {"2 147 483 647", true, 2147483647},
        {"2 147 483 648", false, 0}, {"1 234.5", false, 0},     {"1 23", false, 0},
        {"1  234", false, 0},        {" 12", false, 0},
    };
    for (const auto& c : inteiros) {
        if (c.ok) {
            EXPECT_EQ(LerInteiro(c.text), c.value) << c.text;
        } else {
            EXPECT_THROW(LerInteiro(c.text), ConversionError) << c.text;
        }
    }
    // A refused grouped text is named as typed, spaces included.
    try {
        LerNumero("1 35.6");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "\"1 35.6\" não é um número válido.");
    }
}

// Every value a pattern, the integer form or the general format writes is a value the
// reading rule reads, and reads as the value shown.
TEST(ReadingRule, EveryWrittenValueReadsBack) {
    // Values include ties at the shown decimals (2.675, 999.995), negative zero, sums that are not
    // exact in binary, large magnitudes, and one just inside the 32-bit integer range.
    const long double valores[] = {0,
                                   -0.0L,
                                   0.5L,
                                   -0.5L,
                                   2.675L,
                                   999.995L,
                                   1234.5L,
                                   -1234.5L,
                                   1000000.25L,
                                   -9876543.21L,
                                   123456789012.345L,
                                   1e-6L,
                                   3.5e-4L,
                                   0.1L + 0.2L,
                                   1.0L / 3,
                                   1e15L,
                                   -1e15L,
                                   7e20L,
                                   -2147483647.4L};
    for (long double v : valores) {
        for (int d : {0, 1, 2, 3, 5, 7}) {
            const std::string t = Formatar(v, d);
            long double lido = 0;
            ASSERT_NO_THROW(lido = LerNumero(t)) << t;
            // The text is the value rounded to d decimals: within half a unit of the last place
            // (plus the 18 significant digits the pattern starts from).
            const long double meio = 0.5L * std::pow(10.0L, -d) + 1e-17L * std::fabs(v);
            EXPECT_LE(std::fabs(lido - v), meio) << t;
            // Writing the re-read value must give the same text, so a text that is read and
            // written again does not drift.
            EXPECT_EQ(Formatar(lido, d), t) << "a re-read value shows the same text";
        }
        const std::string g = FormatarGeral(v);
        long double lidoG = 0;
        ASSERT_NO_THROW(lidoG = LerNumero(g)) << g;
        // The general format keeps 15 significant digits, hence a relative tolerance of 5e-15.
        EXPECT_LE(std::fabs(lidoG - v), 5e-15L * std::fabs(v)) << g;
        // The bound keeps the rounded integer inside the range LerInteiro accepts; ArredondarPar
        // rounds half to even, as FormatarInteiro does.
        if (std::fabs(v) < 2147483647.5L) {
            const std::string i = FormatarInteiro(v);
            EXPECT_EQ(LerInteiro(i), ArredondarPar(v)) << i;
        }
    }
}

// Rule A accepts the partial texts "-" and "-," that rule B refuses; both accept the empty text
// and a comma, and both refuse "1,5" and "abc".
TEST(KeyUpRules, AAcceptsLoneMinusBRefusesIt) {
    struct Case {
        const char* text;
        bool a;
        bool b;
    };
    const Case cases[] = {
        {"", true, true},      {",", true, true},    {"-", true, false},    {"-,", true, false},
        {"1,5", false, false}, {"1,", false, false}, {"1e3", true, true},   {"abc", false, false},
        {"-5", false, false},  {"0", true, true},    {"12.75", true, true}, {"-0", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AceitaRegraA(c.text), c.a) << c.text;
        EXPECT_EQ(AceitaRegraB(c.text), c.b) << c.text;
    }
}

// Ties go away from zero (2.5 becomes 3 at no decimals, -0.25 becomes -0.3 at one), unlike
// FormatarInteiro. A negative value that rounds to zero prints without a minus: -0.0004 at three
// decimals is "0.000".
TEST(Patterns, RoundHalfAwayFromZeroAndGroupWithSpace) {
    struct Case {
        long double v;
        int dec;
        const char* out;
    };
    const Case cases[] = {
        {0.5L, 0, "1"},
        {-0.5L, 0, "-1"},
        {2.5L, 0, "3"},
        {1234567.4L, 0, "1 234 567"},
        {0.25L, 1, "0.3"},
        {-0.25L, 1, "-0.3"},
        {2.5L, 1, "2.5"},
        {0.125L, 2, "0.13"},
        {2.675L, 2, "2.68"},
        {999.995L, 2, "1 000.00"},
        {0.0005L, 3, "0.001"},
        {0.1L, 3, "0.100"},
        {0.000005L, 5, "0.00001"},
        {0.00208333333L, 5, "0.00208"},
        {0.00000005L, 7, "0.0000001"},
        {-1234.5L, 7, "-1 234.5000000"},
        {-0.0004L, 3, "0.000"},
        {-0.04L, 1, "0.0"},
        {-0.0L, 2, "0.00"},
        {0, 0, "0"},
        {100, 0, "100"},
        {1000, 0, "1 000"},
        {-3508.77L, 2, "-3 508.77"},
    };
    for (const auto& c : cases) EXPECT_EQ(Formatar(c.v, c.dec), c.out) << (double)c.v << " " << c.dec;
}

// Each of the three formats raises ArithmeticError on infinity or NaN instead of writing a text.
TEST(Patterns, RefuseNonFinite) {
    EXPECT_THROW(Formatar(1.0L / 0.0L, 2), ArithmeticError);
    EXPECT_THROW(FormatarGeral(std::numeric_limits<long double>::quiet_NaN()), ArithmeticError);
    EXPECT_THROW(FormatarInteiro(std::numeric_limits<long double>::infinity()), ArithmeticError);
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 12.5 gives 12. There is no thousands
// grouping ("-1234"), and -0.4 prints as "0" without a sign.
TEST(Integers, RoundHalfToEven) {
    struct Case {
        long double v;
        const char* out;
    };
    const Case cases[] = {{2.5L, "2"},   {3.5L, "4"},         {-2.5L, "-2"}, {12.5L, "12"},
                          {13.5L, "14"}, {-1234.4L, "-1234"}, {0.49L, "0"},  {-0.4L, "0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatarInteiro(c.v), c.out) << (double)c.v;
}

// Trailing zeros are dropped and there is no grouping. 1/3 keeps 15 threes, 0.1 + 0.2 shows "0.3"
// because 15 digits hide the binary error, and 1e20 switches to an uppercase exponent while 200000
// stays plain.
TEST(GeneralFormat, ShortestUpTo15Digits) {
    struct Case {
        long double v;
        const char* out;
    };
    const Case cases[] = {{1.2L, "1.2"},
                          {1.0L, "1"},
                          {200000, "200000"},
                          {0.73L, "0.73"},
                          {-3.5L, "-3.5"},
                          {0, "0"},
                          {1.0L / 3, "0.333333333333333"},
                          {0.0001L, "0.0001"},
                          {1e20L, "1E20"},
                          {1626, "1626"},
                          {0.1L + 0.2L, "0.3"}};
    for (const auto& c : cases) EXPECT_EQ(FormatarGeral(c.v), c.out) << (double)c.v;
}

// Each checked operation raises where plain math would give infinity or NaN: division by zero, the
// root of a negative, the log of zero, a negative base with a fractional exponent, zero to a
// negative power, and an overflowing exponential. A negative base with a whole exponent is
// allowed.
TEST(CheckedArithmetic, RaiseWhereTheFaultHappens) {
    EXPECT_EQ(Div(1, 4), 0.25L);
    EXPECT_THROW(Div(1, 0), ArithmeticError);
    EXPECT_THROW(Raiz(-1), ArithmeticError);
    EXPECT_THROW(Ln(0), ArithmeticError);
    EXPECT_THROW(Pot(-8, 1.0L / 3), ArithmeticError);
    EXPECT_EQ(Pot(-2, 2), 4);
    EXPECT_THROW(Pot(0, -1), ArithmeticError);
    EXPECT_THROW(Expo(1e6L), ArithmeticError);
    // The message the user sees is compared word for word.
    try {
        Div(1, 0);
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Erro de cálculo: divisão por zero.");
    }
}
