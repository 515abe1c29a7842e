/*
 * Offers engine-wide controls to the debug console and registers them when the game scene's
 * component starts. The options' functions capture nothing and work on engine state directly, so
 * Diagnostics itself holds no values.
 */
#include "game/foundation/debug/Diagnostics.h"

#include "engine/audio/Audio.h"
#include "engine/core/Static.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/debug/DebugConsole.h"

namespace vintral {
namespace {

constexpr float Percent = 100;
/// Faster than this, a step would cover more game time than the rules were tuned for.
constexpr int FastestPercent = 1000;

Static<Diagnostics> shared;

}  // namespace

void Diagnostics::DeclareOptions(DebugOptions& options) {
    // Speed is shown in percent and stored as a factor: 250 sets 2.5, 1500 is clamped to 1000 and
    // sets 10, and a negative entry sets 0, which stops game time. Reading rounds to the nearest
    // whole number, since a cast alone would turn a product just under 250 into 249.
    options
        .Number(
            "TimeScalePercent", [] { return int(std::lround(Time::Scale() * Percent)); },
            [](int percent) { Time::SetScale(float(std::clamp(percent, 0, FastestPercent)) / Percent); })
        .Labelled("Game Speed %")
        .Switch("PauseSound", Audio::IsPaused, Audio::SetPaused)
        .Labelled("Pause Sound")
        .Button("PrintStats",
                [] {
                    Log::Info("[{}] {} nodes, {} tweens, {} routines, {} tasks, {} subscriptions", DebugConsole::Name,
                              Node::LiveCount(), tween::LiveCount(), RoutineRunner::RunningCount(),
                              Tasks::RunningCount(), EventBase::LiveCount());
                })
        .Labelled("Print Live Counts")
        .Button("Restart", [] { Scenes::Load(0); })
        .Labelled("Restart from Scene 0");
}

Diagnostics& Diagnostics::Shared() {
    return *shared;
}

void DiagnosticsStart::OnStart() {
    // Without a RemoteManager the first test stops the condition, and nothing is added.
    if (RemoteManager::Instance() && RemoteManager::Instance()->debugMode) DebugConsole::Add(Diagnostics::Shared());
}

}  // namespace vintral
