/*
 * Checks JwtHelper by building tokens and comparing them with fixed text or reading their claims
 * back. One token is compared whole, which needs the clock pinned to a known date because the
 * claims carry the time of issue. The other tests decode the middle part of a token or call the
 * helper's serializing, encoding and signing steps directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Encoding.h"
#include "engine/json/Json.h"
#include "game/social/JwtHelper.h"
#include "support/AppTest.h"

using namespace engine;
using namespace vintral;

namespace {

using JwtHelperTest = AppTest;

/// The claims of a token, read back.
Json ClaimsOf(const std::string& token) {
    const size_t first = token.find('.');
    // The claims lie between the two dots. In "aa.bbb.c" the dots are at 2 and 6, so three
    // characters are taken from position 3.
    return Json::Parse(*Base64UrlDecode(token.substr(first + 1, token.find('.', first + 1) - first - 1)));
}

}  // namespace

// Signed by hand with the same inputs, at the pinned date 2026-03-10T00:00:00Z.
TEST_F(JwtHelperTest, TheTokenIsTheReferenceOneByteForByte) {
    EXPECT_EQ(JwtHelper::GenerateJwtToken("u-42", "vintral-local", "local-development-only", ""),
              "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
              "eyJzdWIiOiJ1LTQyIiwiaXNzIjoidmludHJhbC1sb2NhbCIsImlhdCI6MTc3MzEwMDgwMCwiZXhwIjoxODA0MjA0ODAwfQ."
              "m2Zhkz5dpb8RNd5mdCRF-n3EJAUfEceY2T1prRlRg-s");
}

TEST_F(JwtHelperTest, ClaimsHoldTheSocialIdOnlyWhenGivenAndExpireThreeHundredSixtyDaysOn) {
    const Json without = ClaimsOf(JwtHelper::GenerateJwtToken("u1", "g1", "s", ""));
    EXPECT_EQ(without.Members().size(), 4u);
    // 360 days of 86400 seconds give 31104000.
    EXPECT_EQ(*without["exp"].AsLong() - *without["iat"].AsLong(), 31104000);
    const Json with = ClaimsOf(JwtHelper::GenerateJwtToken("u1", "g1", "", "S7"));
    ASSERT_EQ(with.Members().size(), 5u);
    EXPECT_EQ(with.Members().back().name, "social_id");
    EXPECT_EQ(with["social_id"].AsText(), "S7");
}

TEST_F(JwtHelperTest, KeysAndValuesAreEscapedSoTheClaimsStayTheirOwn) {
    // An id with a quote could otherwise close its text and add a claim of its own.
    const std::string sneaky = R"(u1","iss":"other)";
    // Unescaped, the quote in the first argument would end "sub" early and put a second "iss" into
    // the claims.
    const Json claims = ClaimsOf(JwtHelper::GenerateJwtToken(sneaky, "g\\1", "s", "line\nbreak"));
    EXPECT_EQ(claims["sub"].AsText(), sneaky);
    EXPECT_EQ(claims["iss"].AsText(), "g\\1");
    EXPECT_EQ(claims["social_id"].AsText(), "line\nbreak");
    EXPECT_EQ(JwtHelper::SerializeJson(JwtHelper::TextMembers{{"alg", "HS256"}, {"typ", "JWT"}}),
              R"({"alg":"HS256","typ":"JWT"})");
    EXPECT_EQ(JwtHelper::SerializeJson(JwtHelper::ClaimMembers{{"a", int64_t{-5000000000}}, {"b", "x"}}),
              R"({"a":-5000000000,"b":"x"})");
}

TEST_F(JwtHelperTest, Base64UrlHasNoPlusSlashOrPadding) {
    // These three bytes split into the six-bit values 62, 63, 62, 63, the two that differ between
    // plain Base64 and its URL form.
    EXPECT_EQ(JwtHelper::Base64UrlEncode(std::string("\xfb\xff\xbf", 3)), "-_-_");
    EXPECT_EQ(JwtHelper::Base64UrlEncode("a"), "YQ");
    EXPECT_EQ(JwtHelper::CreateSignature("", "").size(), 43u);
}
