// The game killed for real between a claim and the next upload of its mirror, and the claim's record then damaged:
// the next start reads the record from the copy that was written beside it, and the claim is neither lost nor free
// again.

#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "engine/store/Sql.h"
#include "support/Program.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr auto Record = "EndlessStitchPlayerDataJson";

/// The endless stitch on a Friday at level 200, its chain's front card free, as the offers' scenarios have it.
std::string Settings() {
    return fmt::format(
        "config level_funnel {{\"values\": [1]}}\n"
        "config level_funnel_loop {{\"values\": [1]}}\n"
        "config collection_remote_config {{\"enabled\": false}}\n"
        "landing hold-back except EndlessStitchForcePopupShowStep\n"
        "level 1 {}\n"
        "clock 2026-03-13T10:00:00Z\n",
        (Folders::Assets() / ".." / "tests" / "fixtures" / "smallest.json").string());
}

class Player {
public:
    explicit Player(const fs::path& folder) : _folder(folder) {
        fs::create_directories(folder / "data");
        Paths::WriteFile(folder / "settings.inc", Settings());
    }

    ProgramRun Play(const std::string& name, const std::string& lines) {
        Paths::WriteFile(_folder / name, "include settings.inc\n" + lines);
        return RunInShell(
            fmt::format("cd '{}' && {} --data-dir data {}", _folder.string(), ProgramPath("vintral-playtest"), name));
    }

    Json Prefs() {
        const ProgramRun run = Play("look.play", "print prefs\n");
        EXPECT_EQ(run.status, 0) << run.output;
        const size_t line = run.output.find('{');
        return Json::Parse(line == std::string::npos ? "{}" : run.output.substr(line));
    }

    /// What the mirror's last upload holds of the record.
    std::string Mirrored() {
        const Json mirror = Json::Parse(Paths::ReadFile(_folder / "data" / "save_mirror.json").value_or("{}"));
        const Json* data = mirror.Find("data");
        const Json* text = data ? data->Find(Record) : nullptr;
        return text ? text->AsText() : "";
    }

    /// As a bad disk leaves it: the record's last byte lost, and nothing else.
    void LoseLastByte() {
        Sql::Database save(_folder / "data" / "save.db");
        save.Execute("UPDATE saved SET value = substr(value, 1, length(value) - 1) WHERE key = ?", {Record});
    }

private:
    fs::path _folder;
};

std::string Text(const Json& prefs, std::string_view key) {
    const Json* value = prefs.Find(key);
    return value ? value->AsText() : "";
}

/// A kill leaves every record as its copy, which a record and its copy written in one commit are, so nothing that
/// the game wrote looks like damage, and nothing is kept aside.
void ExpectEveryRecordItsCopy(const Json& prefs) {
    constexpr std::string_view Copy = ".copy";
    for (const auto& [key, value] : prefs.Members()) {
        EXPECT_EQ(key.find(".damaged-"), std::string::npos) << key;
        if (!key.ends_with(Copy)) continue;
        const Json* record = prefs.Find(std::string_view(key).substr(0, key.size() - Copy.size()));
        ASSERT_NE(record, nullptr) << key;
        EXPECT_EQ(record->AsText(), value.AsText()) << key;
    }
}

TEST(RecordKillTest, AClaimKilledBeforeTheUploadAndThenDamagedIsNeitherLostNorPaidAgain) {
    Player player(Folders::MakeTemporary());
    // The popup opens by itself, once, and the mirror's copy is uploaded as the game is left.
    ASSERT_EQ(player
                  .Play("setup.play",
                        "at-level 200\nstart\nuntil button continueButton\ntap button continueButton\n"
                        "until button closeButton\ntap button closeButton\nuntil text \"FREE\"\nquit\n")
                  .status,
              0);
    const std::string before = player.Mirrored();
    ASSERT_NE(before.find("\"progressIndex\":0"), std::string::npos) << before;

    // The free card taken, and the game killed a moment later, before the mirror's next upload.
    const ProgramRun claim = player.Play("claim.play",
                                         "start\nuntil menu\ntap button endlessStitchButton\nuntil text \"FREE\"\n"
                                         "tap text \"FREE\"\nexpect transaction coin 100 500 endless_stitch\n"
                                         "kill-after 0.5\nwait 10\n");
    ASSERT_EQ(claim.status, 137) << claim.output;
    const Json claimed = player.Prefs();
    const std::string taken = Text(claimed, Record);
    ASSERT_NE(taken.find("\"progressIndex\":1"), std::string::npos) << taken;
    ASSERT_EQ(player.Mirrored(), before);
    ExpectEveryRecordItsCopy(claimed);

    player.LoseLastByte();
    // A player who finds the free card in front again takes it again.
    const ProgramRun again = player.Play("again.play",
                                         "start\nuntil menu\ntap button endlessStitchButton\nwait 2\n"
                                         "maybe tap text \"FREE\"\nwait 3\nquit\n");
    ASSERT_EQ(again.status, 0) << again.output;
    const Json after = player.Prefs();
    EXPECT_EQ(Text(after, Record), taken);
    EXPECT_EQ(after.Find("CoinCount")->AsInt(), claimed.Find("CoinCount")->AsInt());
    EXPECT_EQ(after.Find("CoinCount")->AsInt(), 500);
    ExpectEveryRecordItsCopy(after);
}

}  // namespace
