// Reading and writing number texts with the decimal comma.

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"

using lumero::ConversionError;
using lumero::Extended;
using lumero::FloatToStr;
using lumero::FormatFloat;
using lumero::FormatFloatDown;
using lumero::StrToFloat;

namespace {

struct Accepted {
    const char* text;
    Extended value;
};

TEST(StrToFloat, AcceptsTheGrammarAndRoundsCorrectly) {
    const Accepted cases[] = {
        {"70", 70.0L},
        {"0,1", 0.1L},
        {"  4  ", 4.0L},
        {"-12,5", -12.5L},
        {"+3", 3.0L},
        {",", 0.0L},
        {"1,", 1.0L},
        {",5", 0.5L},
        {"-,", -0.0L},
        {"1e3", 1000.0L},
        {"1E-2", 0.01L},
        {"2,5e+1", 25.0L},
        {",e5", 0.0L},
        {"007", 7.0L},
        {"70,05", 70.05L},
        {"1000000", 1000000.0L},
        {"0,30000000000000000001", 0.30000000000000000001L},
        // More digits than an extended value holds still round to the nearest one.
        {"0,1000000000000000000000000000000001", 0.1L},
        {"1e-4950", 1e-4950L},  // subnormal, not refused
        {"1e-99999", 0.0L},     // below every subnormal
        {"1,1897314953572317650e4932", std::numeric_limits<Extended>::max()},
        // Exactly halfway between two extended values: to the even one; a
        // non-zero digit far behind decides for the upper one.
        {"18446744073709551617", 18446744073709551616.0L},
        {"18446744073709551619", 18446744073709551620.0L},
        {"18446744073709551617,00000000000000000000000000000000000000000000000001", 18446744073709551618.0L},
        {"0,000000000000000000000000000000000000000000000000000000000000000000000000000001e78", 1.0L},
        {"123456789012345678901234567890e-29", 1.23456789012345678901234567890L},
    };
    for (const auto& c : cases) {
        Extended v = -1;
        ASSERT_NO_THROW(v = StrToFloat(c.text)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }
}

TEST(StrToFloat, RefusesEverythingElseQuotingTheText) {
    const char* refused[] = {
        "",       " ",        "-",       "+",   "1,2,3", ",,",    "1.5",       "1 000", "e5",
        "1e",     "1e+",      "--1",     "+-1", "1-",    "0x1p3", "inf",       "nan",   "INF",
        "1e5000", "-1e99999", "1,2e3,4", "\t1", "1\n",   "١٢",    "1\xc2\xa0", "12a",   "- 1",
    };
    for (const char* text : refused) {
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(StrToFloat, LongAndEmbeddedNulTextsAreHandled) {
    EXPECT_EQ(StrToFloat(std::string(5000, '9') + "e-4999"), 10.0L);
    try {
        StrToFloat(
            std::string("1\0"
                        "2",
                        3));
        ADD_FAILURE() << "accepted a NUL character";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), std::string("'1\0"
                                           "2' is not a valid floating point value",
                                           41));
    }
    // Digits by the ten million: the decimal point and the exponent are counted
    // in full, far beyond the extended range either way.
    const std::string zeros(10'000'000, '0');
    EXPECT_THROW(StrToFloat("1" + zeros), ConversionError);
    EXPECT_EQ(StrToFloat("0," + zeros + "1"), 0.0L);
    EXPECT_EQ(StrToFloat("0," + zeros + "25e10000000"), 0.25L);
    EXPECT_EQ(StrToFloat("25" + zeros + "e-10000001"), 2.5L);
    EXPECT_EQ(StrToFloat("1," + zeros + "1"), 1.0L);
    EXPECT_EQ(StrToFloat("1e-99999999999999999999999"), 0.0L);
    EXPECT_THROW(StrToFloat("1e99999999999999999999999"), ConversionError);
    EXPECT_THROW(StrToFloat("0," + zeros + "1e2000000000"), ConversionError);
    EXPECT_EQ(StrToFloat(std::string(100000, ' ') + "5"), 5.0L);
}

struct Formatted {
    const char* pattern;
    Extended value;
    const char* text;
};

TEST(FormatFloat, RoundsInTwoStagesAndDropsTheSignOfZero) {
    const Formatted cases[] = {
        {"0.00", 0.125L, "0,13"},
        {"0.0", 70.05L, "70,1"},
        {"0.00", -0.004L, "0,00"},
        {"0.00", -0.005L, "-0,01"},
        {"0.0", 70.0L, "70,0"},
        {"0.000", 0.0L, "0,000"},
        {"0.000", -0.0L, "0,000"},
        {"0.00000", 1.0226764547L, "1,02268"},
        {"0.0000", 81.4648823536L, "81,4649"},
        {"0.0", 199.96L, "200,0"},
        {"0.00", 9.995L, "10,00"},
        {"0.0", 0.04L, "0,0"},
        {"0.0", 0.05L, "0,1"},
        {"0.00", -196.5915L, "-196,59"},
        {"0.000", 1000000.0L, "1000000,000"},
        {"0", 2.5L, "3"},
        {"0.0", 1e17L, "100000000000000000,0"},
        // From 10^18 on the general form takes over.
        {"0.00", 2.5e20L, "2,5E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text) << c.pattern << " " << (double)c.value;
}

TEST(FormatFloat, ValuesJustBelowAHalfAtEighteenDigitsRoundUp) {
    // 70.05 is not exact in binary; the extended value nearest to it reads
    // 70.0500000000000000 at 18 digits and so rounds up.
    const Extended below = std::nextafter(70.05L, 0.0L);
    EXPECT_EQ(FormatFloat("0.0", below), "70,1");
    EXPECT_EQ(FormatFloat("0.0", 70.049999999L), "70,0");
}

// Cut, never rounded: a figure that names a limit must not pass it, also by
// the last bit of the value. Exact at every digit, where FormatFloat's first
// rounding to 18 digits would carry a value just below a decimal up to it.
TEST(FormatFloatDown, CutsTowardsMinusInfinityExactly) {
    const Formatted cases[] = {
        {"0.00", 129.96805L, "129,96"},
        {"0.00", std::nextafter(130.0L, 0.0L), "129,99"},
        {"0.00", 130.0L, "130,00"},
        {"0.0", 143.6581L, "143,6"},
        {"0.00", 1.25L, "1,25"},
        {"0.00", std::nextafter(1.25L, 0.0L), "1,24"},
        {"0", 2.999L, "2"},
        {"0.00000", 0.1L, "0,10000"},  // the extended 0,1 lies just above a tenth
        {"0.00", 123456789012345678.5L, "123456789012345678,50"},
        // Below zero one unit further down wherever something is cut; zero has no sign.
        {"0.00", -1.25L, "-1,25"},
        {"0.00", -1.251L, "-1,26"},
        {"0.00", 0.001L, "0,00"},
        {"0.00", -0.001L, "-0,01"},
        {"0.00", -0.0L, "0,00"},
        {"0.000", std::numeric_limits<Extended>::denorm_min(), "0,000"},
        {"0.000", -std::numeric_limits<Extended>::denorm_min(), "-0,001"},
        // From 10^18 on the general form, as FormatFloat writes it.
        {"0.00", 2.5e20L, "2,5E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloatDown(c.pattern, c.value), c.text) << c.pattern << " " << (double)c.value;
    EXPECT_EQ(FormatFloat("0.00", std::nextafter(130.0L, 0.0L)), "130,00");  // what the cut avoids
}

TEST(FloatToStr, WritesTheShortestGeneralForm) {
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {70.0L + 0.1L, "70,1"},
        {1.0L + 0.001L, "1,001"},
        {22.0L + 0.01L, "22,01"},
        {4.0L - 0.1L, "3,9"},
        {0.0L - 0.01L, "-0,01"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {200.1L, "200,1"},
        {0.00001L, "0,00001"},
        {0.0000015L, "1,5E-6"},
        {1e15L, "1E15"},
        {999999999999999.0L, "999999999999999"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {-1e-20L, "-1E-20"},
        {0.1L - 0.1L, "0"},
        {123456.7890123456789L, "123456,789012346"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << (double)c.value;
}

// The plain figure: the significant digits asked for, every whole digit kept,
// never the scientific form, however small or large.
TEST(PlainFloatToStr, WritesEveryMagnitudeWithoutAnExponent) {
    const struct {
        Extended value;
        int significant;
        const char* text;
    } cases[] = {
        {3e-12L, 4, "0,000000000003"},
        {1.0L / 3.0L, 4, "0,3333"},
        {2.0L / 3.0L, 4, "0,6667"},
        {0.5L, 4, "0,5"},
        {12345.6L, 4, "12346"},
        {1e20L, 4, "100000000000000000000"},
        {1.5e-6L, 15, "0,0000015"},
        {1e15L, 15, "1000000000000000"},
        {123456.7890123456789L, 15, "123456,789012346"},
        {9.99996L, 5, "10"},  // the carry into a new whole digit
        {-0.00012345L, 2, "-0,00012"},
        {12.5L, 2, "13"},  // halves away from zero
        {0.0L, 4, "0"},
        {-0.0L, 4, "0"},
        {1.0L, 0, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(lumero::PlainFloatToStr(c.value, c.significant), c.text) << (double)c.value;
    // The largest value, all of its 4933 whole digits.
    const std::string largest = lumero::PlainFloatToStr(std::numeric_limits<Extended>::max(), 4);
    EXPECT_EQ(largest.size(), 4933u);
    EXPECT_EQ(largest.substr(0, 4), "1189");
    EXPECT_EQ(largest.find_first_not_of('0', 18), std::string::npos);
}

// Where the general form begins, on the values either side of each bound. Both
// bounds are on different values: FloatToStr's on the value rounded to 15
// digits, FormatFloat's on the value before rounding.
TEST(NumberText, TheGeneralFormBeginsAtItsBounds) {
    const struct {
        const char* pattern;  // nullptr: FloatToStr
        Extended value;
        const char* text;
    } cases[] = {
        {nullptr, 100000000000000.0L, "100000000000000"},
        {nullptr, 999999999999999.0L, "999999999999999"},
        {nullptr, 1e15L - 0.5L, "1E15"},  // rounds up to 16 integer digits
        {nullptr, 1e15L, "1E15"},
        {nullptr, -1e15L, "-1E15"},
        {"0.00", 1e15L - 0.5L, "999999999999999,50"},
        {"0.00", 1e15L, "1000000000000000,00"},
        {"0.00", 999999999999999999.5L, "1000000000000000000,00"},  // below 10^18 before rounding
        {"0.00", 999999999999999999.0L, "999999999999999999,00"},
        {"0.00", 1e18L, "1E18"},
        {"0", -1e18L, "-1E18"},
    };
    for (const auto& c : cases) {
        const std::string text = c.pattern ? FormatFloat(c.pattern, c.value) : FloatToStr(c.value);
        EXPECT_EQ(text, c.text) << (c.pattern ? c.pattern : "general") << " " << (double)c.value;
    }
}

// Sets the process locale to one that writes numbers with a decimal comma.
bool setCommaLocale() {
#ifdef _WIN32
    for (const char* name : {"Estonian_Estonia.1257", "et-EE", "German_Germany.1252"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) return true;
    }
    return false;
#else
    const auto dir = std::filesystem::temp_directory_path() / "lumero-locale-test";
    std::filesystem::create_directories(dir);
    const std::string cmd = "localedef -i et_EE -f UTF-8 " + (dir / "et_EE.UTF-8").string() + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return false;
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_ALL, "et_EE.UTF-8") != nullptr;
#endif
}

// Qt sets the process locale from the environment at start-up: nothing here may follow it.
TEST(NumberText, IgnoresTheProcessLocale) {
    if (!setCommaLocale()) GTEST_SKIP() << "no comma locale here";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(StrToFloat("0,1"), 0.1L);
    EXPECT_THROW(StrToFloat("0.1"), ConversionError);
    EXPECT_EQ(FormatFloat("0.00", 1234.5L), "1234,50");
    EXPECT_EQ(FloatToStr(1234.5L), "1234,5");
    EXPECT_EQ(StrToFloat("1e-4950"), 1e-4950L);
    EXPECT_EQ(StrToFloat("0,30000000000000000001"), 0.30000000000000000001L);
    std::setlocale(LC_ALL, "C");
#ifndef _WIN32
    unsetenv("LOCPATH");
#endif
}

}  // namespace

namespace {

// The integer-arithmetic digits agree with to_chars wherever they are used,
// including exact ties at the 19th digit.
TEST(DecimalDigits, FastPathAgreesWithToChars) {
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> exponent(-10.0, 18.0);
    std::vector<Extended> values = {
        123456789012345678.5L,  // a tie at the 19th digit: to even
        123456789012345677.5L, 999999999999999999.5L, 0.125L, 1.0L, 9.999999999999999999L,
        100000000000000000.0L, 99999999999999999.75L,
    };
    for (int i = 0; i < 200000; ++i) {
        const Extended v = std::pow(10.0L, static_cast<Extended>(exponent(rng))) *
                           (1.0L + static_cast<Extended>(rng() >> 11) * 0x1p-53L);
        values.push_back(v);
    }
    int fastUsed = 0;
    for (const Extended v : values) {
        lumero::detail::Digits fast;
        if (!lumero::detail::digits18Fast(v, fast)) continue;
        ++fastUsed;
        const auto exact = lumero::detail::digits18Exact(v);
        ASSERT_EQ(fast.point, exact.point) << static_cast<double>(v);
        ASSERT_EQ(std::string(fast.d.data(), 18), std::string(exact.d.data(), 18)) << static_cast<double>(v);
    }
    EXPECT_GT(fastUsed, 150000);
}

// Short texts are converted by one exact multiplication or division; they must
// give the same value as the exact conversion, which the same text with 25 more
// zeros in its fraction takes.
TEST(StrToFloat, ShortTextsAgreeWithTheExactConversion) {
    std::mt19937_64 rng(4242);
    for (int i = 0; i < 200000; ++i) {
        const int intDigits = static_cast<int>(rng() % 12);
        const int fracDigits = static_cast<int>(rng() % 12);
        std::string text;
        for (int d = 0; d < intDigits; ++d) text += static_cast<char>('0' + rng() % 10);
        text += ',';
        for (int d = 0; d < fracDigits; ++d) text += static_cast<char>('0' + rng() % 10);
        if (text.find_first_of("123456789") == std::string::npos) text.insert(0, "1");
        const std::string padded = text + std::string(25, '0');
        std::string e;
        if (rng() % 4 == 0) e = "e" + std::to_string(static_cast<int>(rng() % 60) - 30);
        ASSERT_EQ(StrToFloat(text + e), StrToFloat(padded + e)) << text + e;
    }
}

#ifdef __GLIBC__
// Texts of 20 to 60 digits anywhere in the extended range, subnormals and the
// edges of overflow included, against the GNU C library's strtold, which rounds
// correctly.
TEST(StrToFloat, LongTextsAgreeWithStrtold) {
    std::mt19937_64 rng(1512);
    for (int i = 0; i < 40000; ++i) {
        const int digits = 20 + static_cast<int>(rng() % 41);
        std::string text;
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + rng() % 10);
        const int comma = static_cast<int>(rng() % static_cast<unsigned>(digits + 1));
        text.insert(static_cast<size_t>(comma), ",");
        const int exponent = static_cast<int>(rng() % 9900) - 4950 + (rng() % 8 == 0 ? -comma - 20 : 0);
        text += "e" + std::to_string(exponent);
        std::string dotted = text;
        dotted[static_cast<size_t>(comma)] = '.';
        const Extended expected = std::strtold(dotted.c_str(), nullptr);
        Extended v = 0;
        const bool read = lumero::TryStrToFloat(text, v);
        ASSERT_EQ(read, !std::isinf(expected)) << text;
        if (read) {
            ASSERT_EQ(std::memcmp(&v, &expected, 10), 0) << text;
        }
    }
}
#endif

}  // namespace
