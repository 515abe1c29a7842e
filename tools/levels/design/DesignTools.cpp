#include "levels/design/DesignTools.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/host/Folders.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/grid/GridManager.h"
#include "game/devtools/design/ColorShuffler.h"
#include "game/devtools/design/KnotFiller.h"
#include "game/devtools/design/KnotInformationDisplay.h"
#include "game/devtools/design/LevelColorAnalyzer.h"
#include "game/levels/format/LevelController.h"
#include "levels/Campaign.h"
#include "playtest/Failure.h"
#include "playtest/MenuView.h"
#include "playtest/Playtest.h"

using namespace engine;
using namespace vintral;
using playtest::Fail;

namespace levels::design {
namespace {

constexpr Vec2i ScreenSize{450, 1000};

/// Runs the operation on the level's scene objects; true when it changed the level.
bool Apply(const Request& request) {
    Node& tools = Scenes::Root().AddChild("LevelDesignTools");
    switch (request.operation) {
        case Operation::ShuffleColors: GridManager::Instance()->node.Add<ColorShuffler>().Shuffle(); return true;
        case Operation::RefillFabrics:
            for (const Ref<KnotHandler>& fabric : Scenes::FindAll<KnotHandler>()) {
                KnotFiller& filler = fabric->node.Add<KnotFiller>();
                filler.Read();
                filler.Shuffle();
                filler.Fill();
            }
            return true;
        case Operation::CountKnots:
            // As in a designer's scene, every row is laid out: the game keeps those out of view hidden.
            for (const Ref<KnotHandler>& fabric : Scenes::FindAll<KnotHandler>()) {
                fabric->OpenAllDisabledParentsForCreative();
            }
            tools.Add<KnotInformationDisplay>().DisplayKnotColorCount();
            return false;
        case Operation::AnalyzeColors: {
            const std::optional<BobbinColor> selected = ParseEnum<BobbinColor>(request.selected);
            if (!selected) Fail("\"{}\" is no bobbin colour", request.selected);
            LevelColorAnalyzer& analyzer = tools.Add<LevelColorAnalyzer>();
            analyzer.Analyze();
            // Where the editor's console would start afresh, the suggestions get a heading of their own.
            LevelColorAnalyzer::ConsoleCleared.Subscribe(
                &analyzer, [&] { fmt::print("Replacements for {}:\n", EnumName(*selected)); });
            analyzer.selectedColor = *selected;
            analyzer.SuggestReplacementsForSelectedColor();
            return false;
        }
    }
    return false;
}

}  // namespace

void Run(int id, const Request& request) {
    const std::filesystem::path folder = Folders::MakeTemporary();
    std::optional<std::string> level;
    {
        playtest::Playtest play(AppSettings{folder, ScreenSize});
        play.RunScript(folder / "script", fmt::format("at-level {}\nlanding hold-back\nstart", id));
        // A level that brings in a mechanic opens on its popup, which holds the board until it is closed.
        playtest::LeaveIntroPopups(play);
        play.RunScript(folder / "script", "settle");
        Log::Redirect([](Log::Level, std::string_view line) { fmt::print("{}\n", line); });
        const bool changed = Apply(request);
        Log::Redirect({});
        play.Step();
        if (changed) {
            const auto exported = Scenes::Find<LevelController>()->ExportLevelJson();
            if (!exported) Fail("the level cannot be written");
            level = exported->text;
        }
    }
    std::filesystem::remove_all(folder);
    if (!level || request.out.empty()) return;
    std::filesystem::create_directories(request.out);
    WriteText(request.out / fmt::format("{}.json", id), *level);
}

}  // namespace levels::design
