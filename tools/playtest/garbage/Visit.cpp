/*
 * Plays a script on a temporary copy of the game's data folder and keeps snapshots of the store to
 * compare. The constructor swaps the copy in and takes the first snapshot, Play adds the later
 * ones and the uploaded mirror, and the destructor puts back the folder and both dates. The
 * Playtest is held by reference, so it must outlive the visit.
 */
#include "playtest/garbage/Visit.h"

#include <utility>

#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/host/Folders.h"
#include "playtest/Sight.h"
#include "playtest/board/BoardView.h"
#include "services/publisher/RemoteStorage.h"

using namespace engine;

namespace playtest {
namespace {

SavedValues ReadStore() {
    SavedValues values;
    for (const std::string& key : Store::Keys()) values[key] = *Store::Get(key);
    return values;
}

std::string Rewrite(std::string_view script, Visit::Demand demand) {
    constexpr std::string_view Maybe = "maybe ";
    std::string result;
    for (std::string line : Split(script, '\n')) {
        // With All, `maybe X` becomes `X`; with None, `X` becomes `maybe X`. Unmarked leaves both
        // as written.
        if (demand == Visit::Demand::All && line.starts_with(Maybe)) line.erase(0, Maybe.size());
        if (demand == Visit::Demand::None && !IsBlank(line) && !line.starts_with('#')) result += Maybe;
        result += line + "\n";
    }
    return result;
}

}  // namespace

Visit::Visit(Playtest& play)
    : _play(play),
      _ownFolder(play.settings.dataDir),
      _deviceDate(Calendar::DeviceTicks()),
      _serverDate(Calendar::ServerTicks()) {
    play.CloseData();
    play.settings.dataDir = Folders::MakeTemporary();
    std::filesystem::copy(_ownFolder, play.settings.dataDir, std::filesystem::copy_options::recursive);
    play.OpenData();
    before = ReadStore();
}

Visit::~Visit() {
    _play.CloseData();
    std::error_code ignored;
    // The exchange restores the script's folder and hands back the copy's path for removal. The
    // error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(std::exchange(_play.settings.dataDir, _ownFolder), ignored);
    Calendar::PinDevice(_deviceDate);
    Calendar::PinServer(_serverDate);
}

void Visit::Play(const std::filesystem::path& script, Demand demand) {
    const std::optional<std::string> text = Paths::ReadFile(script);
    if (!text) Fail("cannot read {}", script.string());

    _play.Start();
    _play.Until("the game to take input", [] { return BoardTakesTaps() || !PressableButtons().empty(); });
    // Taken after the wait, so that what the game saves while starting is not put down to the
    // script.
    started = ReadStore();
    _play.RunScript(script, Rewrite(*text, demand));
    _play.OpenData();
    after = ReadStore();
    const std::optional<Json> mirror =
        Json::TryParse(Paths::ReadFile(Paths::Data() / OlvendSDK::RemoteStorage::FileName).value_or(""));
    const Json* data = mirror ? mirror->Find("data") : nullptr;
    // Without a parsed mirror or its `data` member, this is an empty object.
    mirrored = data ? *data : Json::Object();
}

}  // namespace playtest
