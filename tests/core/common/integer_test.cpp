/*
 * Checks ParseInt32 against a table of texts and the value each must give, with nullopt meaning
 * the text is refused, and checks the wording of StrToInt's error.
 */
#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/integer.h"

namespace velmora {
namespace {

TEST(Integer, ParsesDecimalAndHexadecimal)
{
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // A leading sign or leading spaces pass, but trailing spaces do not; "$" or "0x" marks
    // hexadecimal, whose 32 bits wrap ("$FFFFFFFF" gives -1), while decimal 2147483648 overflows
    // and is refused.
    const Case cases[] = {
        {"0", 0},           {"42", 42},          {"-7", -7},           {"+5", 5},
        {"  12", 12},       {"$FF", 255},        {"0x1a", 26},         {"0X1A", 26},
        {"$FFFFFFFF", -1},  {"-$10", -16},       {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},              {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},            {"", std::nullopt},   {"-", std::nullopt},
        {"$", std::nullopt}, {"0x", std::nullopt}, {"12 ", std::nullopt}, {"1.5", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInt32(c.text), c.value) << '"' << c.text << '"';
}

TEST(Integer, StrToIntQuotesTheText)
{
    try {
        StrToInt("5x");
        FAIL();
    } catch (const VelmoraError& e) {
        EXPECT_STREQ(e.what(), "'5x' is not a valid integer value");
    }
}

} // namespace
} // namespace velmora
