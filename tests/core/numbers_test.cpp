// The one reading of numbers in text that the settings and the city table
// share: a plus sign allowed, "." as the point, nothing around the number.
#include "core/numbers.h"

#include <gtest/gtest.h>

namespace zn {
namespace {

TEST(Numbers, DecimalReading) {
    EXPECT_EQ(ParseDecimal("37987.5"), 37987.5);
    EXPECT_EQ(ParseDecimal("3.79875E4"), 37987.5);
    EXPECT_EQ(ParseDecimal("-2"), -2.0);
    EXPECT_EQ(ParseDecimal(".5"), 0.5);
    for (const char* bad : {"", "abc", "1,5", "1.5x", "inf", "nan", " 1", "--1"})
        EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
}

// The city table's columns take no exponent; both forms share the sign rule.
TEST(Numbers, FixedAndExponentFormsDifferOnlyInTheExponent) {
    struct Case {
        const char* text;
        std::optional<double> fixed;
        std::optional<double> withExponent;
    };
    const Case cases[] = {
        {"+5.5", 5.5, 5.5},
        {"-10.0", -10.0, -10.0},
        {"3", 3.0, 3.0},
        {"1e2", std::nullopt, 100.0},
        {"+-1", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"++1", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDecimal(c.text, DecimalForm::Fixed), c.fixed) << c.text;
        EXPECT_EQ(ParseDecimal(c.text, DecimalForm::WithExponent), c.withExponent) << c.text;
    }
}

TEST(Numbers, Integers) {
    EXPECT_EQ(ParseInteger("+5"), 5);
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483648);
    for (const char* bad : {"", "+", "+-1", "--1", "1.5", " 1", "99999999999"})
        EXPECT_FALSE(ParseInteger(bad).has_value()) << bad;
}

}  // namespace
}  // namespace zn
