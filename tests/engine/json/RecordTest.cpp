/*
 * Exercises the mapping between C++ records and JSON text. Records name their members through
 * macros or a virtual Members method, and the same list serves writing and reading. The tests
 * cover exact round trips, defaults for absent members, strict against tolerant reading, ordered
 * maps, and polymorphic objects created from their type name.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Record.h"

using namespace engine;

namespace {

// The gap in the numbering tells a member's number, which is what gets written, from its position.
enum class Mode { Plain, Banded = 3 };

struct Prize {
    int amount = 1;
    Mode mode = Mode::Plain;

    JSON_MEMBERS(amount, mode)
};

// The base's members are written before its own, as the expected text in the first test shows.
struct Offer : Prize {
    std::string title = "Sale";
    std::vector<int> days{1, 2};
    // The optional list keeps null apart from an empty list, and both must survive a round trip.
    std::optional<std::vector<Prize>> prizes;
    int64_t ticks = 0;
    float ratio = 0.1f;

    JSON_MEMBERS_AFTER(Prize, title, days, prizes, ticks, ratio)
};

TEST(RecordTest, WritesMembersInOrderAndReadsThemBackExactly) {
    EXPECT_EQ(ToJson(Offer()),
              R"({"amount":1,"mode":0,"title":"Sale","days":[1,2],"prizes":null,"ticks":0,"ratio":0.1})");

    Offer offer;
    offer.title = "\"é\"\n";
    offer.prizes.emplace();
    // A double cannot hold this number exactly, so it comes back intact only if integers never
    // pass through floating point.
    offer.ticks = INT64_MAX - 1;
    // A repeating fraction, a tiny and a huge value must return bit for bit; infinity has no JSON
    // number and still has to come back.
    for (const float ratio : {1.0f / 3, 7.038531e-26f, 3e38f, INFINITY}) {
        offer.ratio = ratio;
        const Offer read = *FromJson<Offer>(ToJson(offer));
        EXPECT_EQ(read.ratio, ratio);
        EXPECT_EQ(read.ticks, offer.ticks);
        EXPECT_EQ(read.title, offer.title);
        EXPECT_TRUE(read.prizes && read.prizes->empty());
    }
}

TEST(RecordTest, KeepsAbsentMembersAndReplacesLists) {
    // One text, several rules: the unknown member is passed over, the enum name matches in any
    // case, 5.0 counts as an integer, and [7] replaces the default {1, 2} instead of extending it.
    const Offer offer = *FromJson<Offer>(R"({"unknown":[{}],"mode":"banded","days":[7],"amount":5.0})");
    EXPECT_EQ(offer.title, "Sale");
    EXPECT_EQ(offer.mode, Mode::Banded);
    EXPECT_EQ(offer.days, std::vector{7});
    EXPECT_EQ(offer.amount, 5);
    EXPECT_FALSE(FromJson<Offer>("null"));
    EXPECT_FALSE(FromJson<Offer>(" "));
}

TEST(RecordTest, ABadMemberFailsAStrictRecordAndIsSkippedInATolerantOne) {
    for (const char* bad : {R"("amount":"many")", R"("amount":3000000000)", R"("amount":1.5)", R"("amount":null)",
                            R"("mode":"Unknown")", R"("days":5)", R"("title":{})", R"("prizes":"none")"}) {
        // The good member follows the bad one, so ticks reads 9 only if reading carries on past
        // the failure.
        const std::string text = std::string("{") + bad + R"(,"ticks":9})";
        EXPECT_THROW(FromJson<Offer>(text), JsonError) << bad;
        Offer expected;
        expected.ticks = 9;
        // The bad member must keep its default, not a partly converted value.
        EXPECT_EQ(ToJson(*FromJson<Offer>(text, JsonMode::Tolerant)), ToJson(expected)) << bad;
    }
}

TEST(RecordTest, RefusesWhatIsNotARecordInEitherMode) {
    // Brackets nested 100,000 deep would exhaust the stack of a reader that recursed without a
    // depth limit.
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : {std::string("{"), std::string("{} x"), std::string("[]"), std::string("7"), deep}) {
        EXPECT_FALSE(TryFromJson<Offer>(text, JsonMode::Tolerant)) << text.substr(0, 20);
    }
}

// With OmitsNulls set, an empty count is left out of the text, where Offer writes null for its
// empty prizes.
struct Sparse {
    static constexpr bool OmitsNulls = true;
    std::optional<int> count;
    OrderedMap<int, Vec3> places;
    DateTime when;

    JSON_MEMBERS(count, places, when)
};

TEST(RecordTest, CarriesMapsInTheirOrderWithVectorsAndDates) {
    // Key 9 stands before 2: the map must keep the order of the text, as a sorted one would swap
    // them.
    const std::string text = R"({"places":{"9":{"x":1.0,"y":0.0,"z":-5.35},"2":{"x":0.0,"y":0.0,"z":0.0}},)"
                             R"("when":"2026-03-10T08:00:00.25Z"})";
    EXPECT_EQ(ToJson(*FromJson<Sparse>(text)), text);
}

// Root of a small class family. JsonType supplies the name written as "$type", and MakeJsonType
// turns a name back into an empty object, whose Members then fills it.
struct Figure {
    virtual ~Figure() = default;
    virtual void Members(JsonMembers& members) { members("id", id); }
    virtual std::string_view JsonType() const = 0;
    static std::shared_ptr<Figure> MakeJsonType(std::string_view type);

    int id = 0;
};

struct Polygon : Figure {
    void Members(JsonMembers& members) override {
        // The base goes first so that id precedes sides in the text.
        Figure::Members(members);
        members("sides", sides);
    }
    std::string_view JsonType() const override { return "Polygon, Test"; }

    std::vector<int> sides;
};

// Defined after Polygon because make_shared needs the complete type. The name arrives without the
// part after the comma: "Polygon, Test" is looked up as "Polygon". A null result makes the reader
// throw.
std::shared_ptr<Figure> Figure::MakeJsonType(std::string_view type) {
    return type == "Polygon" ? std::make_shared<Polygon>() : nullptr;
}

TEST(RecordTest, PicksTheClassByItsTypeName) {
    using Figures = std::vector<std::shared_ptr<Figure>>;
    const std::string text =
        R"({"$type":"List","$values":[{"$type":"Polygon, Test","id":4,"sides":{"$type":"List","$values":[3]}},null]})";
    EXPECT_EQ(ToJsonValue(*FromJson<Figures>(text), JsonLists::Typed).Dump(), text);
    EXPECT_THROW(FromJson<Figures>(R"([{"$type":"Process, System"}])"), JsonError);
}

}  // namespace
