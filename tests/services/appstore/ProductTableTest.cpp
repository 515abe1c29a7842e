/*
 * Checks how ReadProductTable joins a main product list with a directory of further lists, using
 * small JSON tables in the test's data directory. The fixture writes them with Write and reads
 * them back through Ids, which keeps just the ids in the order returned. The last test reads the
 * shipped tables instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "services/appstore/ProductTable.h"
#include "support/AppTest.h"

using namespace appstore;
namespace fs = std::filesystem;

namespace {

// Doubled braces come out of fmt as single ones, so the result is one JSON object.
std::string Row(std::string_view id) {
    return fmt::format(R"({{"id": "{}", "title": "T", "priceText": "$1.99", "usdValue": 1.99, "type": "Consumable"}})",
                       id);
}

class ProductTableTest : public AppTest {
protected:
    fs::path Write(const fs::path& relative, std::string_view text) {
        const fs::path file = dataDir / relative;
        engine::Paths::WriteFile(file, text);
        return file;
    }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const Product& product : ReadProductTable(dataDir / "store.json", dataDir / "store")) {
            ids.push_back(product.id);
        }
        return ids;
    }
};

}  // namespace

// Order follows the file names, not the order of writing: offers.json precedes pass.json although
// it is written later. Rows keep their order within a file, and the .txt file is passed over.
TEST_F(ProductTableTest, MergesEachFeaturesFileAfterTheFirstHalfs) {
    Write("store.json", "[" + Row("coins") + "]");
    Write("store/pass.json", "[" + Row("pass.gold") + "," + Row("pass.silver") + "]");
    Write("store/offers.json", "[" + Row("offer.1") + "]");
    Write("store/notes.txt", "not a table");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"coins", "offer.1", "pass.gold", "pass.silver"}));

    fs::remove_all(dataDir / "store");
    EXPECT_EQ(Ids(), std::vector<std::string>{"coins"}) << "a game with no feature's products still sells its own";
}

TEST_F(ProductTableTest, RefusesAnIdListedTwiceNamingBothFiles) {
    Write("store.json", "[" + Row("coins") + "]");
    Write("store/offers.json", "[" + Row("offer.1") + "]");
    Write("store/pass.json", "[" + Row("offer.1") + "]");
    EXPECT_THROW(
        {
            try {
                Ids();
            } catch (const ProductTableError& error) {
                // The message is checked here and the error rethrown, because EXPECT_THROW must
                // still see it leave the block.
                EXPECT_STREQ(error.what(), "The product offer.1 is listed both in offers.json and in pass.json.");
                throw;
            }
        },
        ProductTableError);

    Write("store/pass.json", "[" + Row("coins") + "]");
    EXPECT_THROW(Ids(), ProductTableError) << "a feature cannot take over the first half's product";
}

TEST_F(ProductTableTest, RefusesAFileThatIsNoListOfProducts) {
    Write("store.json", "[" + Row("coins") + "]");
    // In turn: an id that is no string, an element that is no object, a root that is no array,
    // cut-off JSON and an empty file.
    for (const char* text : {"[{\"id\": [\"x\"]}]", "[3]", "{}", "[", ""}) {
        Write("store/bad.json", text);
        EXPECT_THROW(Ids(), ProductTableError) << text;
    }
    fs::remove(dataDir / "store.json");
    EXPECT_THROW(Ids(), ProductTableError) << "the first half's table must be there";
}

TEST_F(ProductTableTest, ShippedTableListsEveryProductOnce) {
    // A repeated id makes ReadProductTable throw, so reading without an error already covers
    // uniqueness.
    const std::vector<Product> products = ReadProductTable(engine::Paths::Asset("config/store_products.json"),
                                                           engine::Paths::Asset("config/store_products"));
    const auto has = [&](std::string_view id) {
        return std::ranges::any_of(products, [&](const Product& product) { return product.id == id; });
    };
    EXPECT_TRUE(has("qdx.tamsel.noads"));
    EXPECT_TRUE(has("qdx.tamsel.offer.weekly.1"));
    EXPECT_TRUE(has("qdx.tamsel.stitch.3"));
}
