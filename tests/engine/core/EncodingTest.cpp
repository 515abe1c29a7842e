/*
 * Checks text conversions against fixed results: unpadded Base64url, percent and hex encoding,
 * Unicode composing, trimming and counting, and colour parsing. Decoders are tried with input they
 * must refuse as well as with round trips.
 */
#include <gtest/gtest.h>

#include "engine/core/Encoding.h"
#include "engine/text/Markup.h"
#include "engine/text/Unicode.h"

using namespace engine;

namespace {

TEST(EncodingTest, Base64UrlRoundTripsEveryLengthWithoutPadding) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {"foob", "Zm9vYg"}, {"\xfb\xff\xbf", "-_-_"},
    };
    // The last case gives the sextets 62, 63, 62, 63, which are the two characters that differ
    // from plain Base64.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64UrlEncode(bytes), text);
        EXPECT_EQ(Base64UrlDecode(text), std::string(bytes));
    }
    std::string all;
    // The counter is an int because a byte could not reach 256. One byte is left over after 85
    // groups of three, so padding would show if it were written.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string encoded = Base64UrlEncode(all);
    EXPECT_EQ(encoded.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(Base64UrlDecode(encoded), all);
}

TEST(EncodingTest, Base64UrlRefusesWhatIsNotIt) {
    // In "Zh" the h is 33, binary 100001, and its low four bits fill no byte, so they must be zero
    // as in "Zg". A lone trailing character carries six bits, too few for a byte.
    for (const char* text : {"Zg==", "Zm9v+", "Zm/v", "Z", "Zm9vY", "Zh", "Zm9", "Zm 9v", "Zm9v\n"}) {
        EXPECT_FALSE(Base64UrlDecode(text)) << text;
    }
    EXPECT_EQ(Base64UrlDecode("Zm8"), "fo") << "Zm9 ends in bits that belong to no byte";
}

TEST(EncodingTest, PercentEncodingKeepsPathsAndFormsWhole) {
    EXPECT_EQ(PercentEncodePath("a/b?c d~e.f_g-h"), "a%2Fb%3Fc%20d~e.f_g-h");
    EXPECT_EQ(PercentEncodePath("é"), "%C3%A9");
    // A space becomes +, so a real + must become %2B. Unlike in paths, ~ is escaped here.
    EXPECT_EQ(PercentEncodeForm("Tom & Jerry=1+1*2~"), "Tom+%26+Jerry%3D1%2B1*2%7E");
    EXPECT_EQ(ToHex("\x01\xab"), "01ab");
}

TEST(UnicodeTest, ComposesTrimsAndCountsLikeOtherPlatforms) {
    EXPECT_EQ(Unicode::ToFormC("Jose\xcc\x81"), "Jos\xc3\xa9");
    EXPECT_EQ(Unicode::ToFormC("Jos\xc3\xa9"), "Jos\xc3\xa9");
    EXPECT_EQ(Unicode::ToFormC("a\xff"), "a\xef\xbf\xbd") << "a damaged byte becomes U+FFFD";

    EXPECT_EQ(Unicode::Trim("\t\xc2\xa0 name \xe2\x80\xa8\xe3\x80\x80"), "name");
    EXPECT_EQ(Unicode::Trim(" two words "), "two words");
    EXPECT_EQ(Unicode::Trim("\xc2\xa0 \xc2\xa0"), "");
    EXPECT_EQ(Unicode::Trim("\xe2\x80\x8bx"), "\xe2\x80\x8bx") << "a zero-width space is no white space";

    EXPECT_EQ(Unicode::Utf16Length(""), 0);
    EXPECT_EQ(Unicode::Utf16Length("Jos\xc3\xa9"), 4);
    // The emoji lies beyond U+FFFF and takes two UTF-16 units, and the exclamation mark makes
    // three.
    EXPECT_EQ(Unicode::Utf16Length("\xf0\x9f\x98\x80!"), 3);
}

TEST(ColorTextTest, ReadsHexInEitherCase) {
    EXPECT_EQ(ParseColor("#00B140"), Color::Hex(0x00b140));
    EXPECT_EQ(ParseColor("#ff00ff"), Color::Hex(0xff00ff));
    EXPECT_EQ(ParseColor("#FfFfFf"), colors::White);
    // The sign and the space have the right length, yet the C number parsers would let them
    // through.
    for (const char* text : {"00B140", "#00B14", "#00B14G", "#+0B140", "# 0B140"})
        EXPECT_FALSE(ParseColor(text)) << text;
}

}  // namespace
