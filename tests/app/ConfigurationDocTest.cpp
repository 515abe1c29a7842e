// The sources are searched for keys here; the `garbage` command checks those that it sees the running game read.

#include <regex>

#include <gtest/gtest.h>

#include "app/setup/ConfigurationDocs.h"
#include "engine/core/Paths.h"
#include "engine/host/Folders.h"
#include "services/publisher/RemoteConfig.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The folder above the assets, from which the sources, the docs and the shipped config are found.
const fs::path Root = Folders::Assets() / "..";

/// The lines of the sources that hold a quoted text and are not comments.
std::string QuotingLines() {
    // An entry that is not a regular file reads as empty text and adds no lines; a file that
    // cannot be read throws from value() and fails the test.
    std::string found;
    for (const auto& entry : fs::recursive_directory_iterator(Root / "src")) {
        std::istringstream lines(entry.is_regular_file() ? Paths::ReadFile(entry.path()).value() : "");
        for (std::string line; std::getline(lines, line);) {
            // The start of the line is tested, so an #include "x.h" is dropped although it holds a
            // quote.
            if (line.find('"') != std::string::npos && !line.starts_with("#") && !line.starts_with("//")) {
                found += line + "\n";
            }
        }
    }
    return found;
}

// The text of group 1 from each match, without duplicates, so a pattern has to keep its key in the
// first capturing group.
std::set<std::string> Captures(const std::string& text, const char* pattern) {
    // A named local, as the iterators keep a pointer to the regex while they run.
    const std::regex search(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), search, 1), {}};
}

}  // namespace

TEST(ConfigurationDocTest, ListsTheKeysThatAreReadOrShippedAndNoOthers) {
    const std::string code = QuotingLines();
    const std::map<std::string, vintral::DocumentedKey> listed = vintral::DocumentedRemoteKeys(Root / "docs");
    for (const char* key : {"level_funnel", "battle_pass_unlock_level", "day_window_for_segmentation"}) {
        EXPECT_TRUE(listed.contains(key)) << key << " is documented and not read from its page";
    }

    // For example, remote.GetInt("level_cap", 5) gives level_cap, while a call whose key is not a
    // literal right after the bracket gives nothing.
    std::set<std::string> keys =
        Captures(code, R"re((?:RemoteKey = |RemoteManager::Get\w+\(|(?:Remote\(\)|remote|GetInstance\(\))\.Get\w*\(|)re"
                       R"re(GetListFromConfig\(|GetFullList\()"(\w+)")re");
    // Checked before the shipped keys are added, as those would hide a pattern that no longer
    // finds a call.
    EXPECT_FALSE(keys.empty());
    for (const auto& [key, value] : OlvendSDK::RemoteConfig::ReadFile(Root / "assets/config/remote")) {
        keys.insert(key);
    }

    for (const std::string& key : keys) EXPECT_TRUE(listed.contains(key)) << key << " has no row";
    for (const auto& [key, row] : listed) {
        // A looser search than the pattern above: the quoted key may stand anywhere in the kept
        // lines, so one passed through a constant counts too.
        EXPECT_NE(code.find('"' + key + '"'), std::string::npos) << key << " is not in the code";
    }
}

TEST(ConfigurationDocTest, EachRowGivesTheTypeThatTheCodeReads) {
    const std::string code = QuotingLines();
    const std::map<std::string, vintral::DocumentedKey> listed = vintral::DocumentedRemoteKeys(Root / "docs");
    const std::set<std::string> types{"int", "float", "bool", "text", "int list", "record", "record list"};
    for (const auto& [key, row] : listed) EXPECT_TRUE(types.contains(row.type)) << key << " has no known type";

    // The readers of one type each; the remote manager's fields take theirs from the field, which is not searched.
    const std::pair<const char*, const char*> readers[] = {
        {R"re(\bGetInt\("(\w+)")re", "int"},      {R"re(\bGet(?:Float|Double)\("(\w+)")re", "float"},
        {R"re(\bGetBool\("(\w+)")re", "bool"},    {R"re((?:GetListFromConfig|GetFullList)\("(\w+)")re", "int list"},
        {R"re(RemoteKey = "(\w+)")re", "record"},
    };
    int checked = 0;
    for (const auto& [pattern, type] : readers) {
        for (const std::string& key : Captures(code, pattern)) {
            // These patterns mostly name no receiver, so a GetInt("x") on some other object
            // matches as well; a key without a row is passed over here and left to the test above.
            if (!listed.contains(key)) continue;
            EXPECT_EQ(listed.at(key).type, type) << key << " is read as a " << type;
            ++checked;
        }
    }
    // Without a floor, patterns that stopped matching would compare nothing and still pass.
    EXPECT_GT(checked, 50);
}

TEST(ConfigurationDocTest, EachRowGivesTheDefaultAndMeaningAndEachShippedKeyItsValue) {
    const auto shipped = OlvendSDK::RemoteConfig::ReadFile(Root / "assets/config/remote");
    EXPECT_FALSE(shipped.empty());
    for (const auto& [key, row] : vintral::DocumentedRemoteKeys(Root / "docs")) {
        EXPECT_FALSE(row.defaultValue.empty()) << key << " has no default";
        EXPECT_FALSE(row.does.empty()) << key << " does not say what it does";
        if (shipped.contains(key)) {
            EXPECT_FALSE(row.shipped.empty()) << key << " ships in a file and its row gives no shipped value";
        } else {
            // Together with the branch above, a row has a shipped value exactly when a file ships
            // its key; the value itself is not compared.
            EXPECT_TRUE(row.shipped.empty()) << key << " ships in no file and its row gives a shipped value";
        }
    }
}
