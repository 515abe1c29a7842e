/*
 * Runs the engine for one launch: the constructor resets shared state and opens the store, Step
 * drives the systems once in a fixed order, and the destructor tears them down. Pausing and
 * quitting tell the scene's handlers first and save afterwards, so that what the handlers write is
 * kept. The flags live in statics, so the static queries need no App at hand.
 */
#include "engine/host/App.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Countdown.h"
#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/SecondTimer.h"
#include "engine/core/Static.h"
#include "engine/core/Task.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"
#include "engine/net/WebSocketConnection.h"
#include "engine/physics/Physics.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/text/FontFace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

Static<bool> headless{true};
Static<bool> sound{false};
Static<bool> quitRequested{false};

/// No further step may come to commit what the handlers wrote.
void SaveBeforeLeaving() {
    Store::Flush();
    Store::Commit();
    // On a disk still full, what was played since it filled would be lost with the process.
    if (Store::LastWriteFault() != Store::WriteFault::DiskFull || !Store::GiveUpRoom()) return;
    // One more try, now that room has been given up.
    Store::Flush();
    Store::Commit();
}

}  // namespace

App::App(AppSettings settings) {
    FontFace::RequireAll();
    ResetStatics();
    // Must follow ResetStatics, which would put these flags back to their first values.
    headless = settings.headless;
    sound = !settings.headless || settings.sound;
    Store::Open(settings.dataDir, settings.headless ? Store::Durability::KilledProcess : Store::Durability::PowerCut);
    // Moved from only here, because Store::Open above still reads it.
    Paths::SetData(std::move(settings.dataDir));
    Screen::FitInto(settings.screenSize);
}

App::~App() {
    RoutineRunner::StopEverything();
    Tasks::DropAll();
    LifeCycle::DiscardWorld();
    ResetStatics();
    Store::Close();
}

void App::Step() {
    Time::Advance();
    Scenes::RunPendingLoad();

    Input::Step();
    ui::Canvas::FitAllToScreen();
    ui::DispatchPointer();

    LifeCycle::RunStarts();
    Physics::RunTriggerPass();
    SecondTimer::Step();
    WebSocketConnection::Step(IsHeadless());
    // Headless, this waits for all running work, so its results land in the same step on every
    // run.
    Threads::Step(IsHeadless());
    Countdown::Step();
    LifeCycle::RunUpdates();
    DelayedCalls::RunDue();
    RoutineRunner::ResumeDue();
    Tasks::Step();
    tween::Step();
    LifeCycle::RunLateUpdates();
    ui::LayoutGroup::ArrangeStale();

    RoutineRunner::ResumeEndOfFrame();
    LifeCycle::DestroyDoomed();
    Audio::Step();
    // Comes last, so that it takes in what this step's handlers wrote.
    Store::Commit();
}

void App::SetPaused(bool paused) {
    Audio::SetSuspended(paused);
    // Handlers hear only of a change: pausing twice tells them once, but saves twice.
    if (std::exchange(_paused, paused) != paused) LifeCycle::TellPause(paused);
    SaveBeforeLeaving();
}

void App::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) LifeCycle::TellFocus(focused);
    Store::Commit();
}

void App::Quit() {
    SetPaused(true);
    LifeCycle::TellQuit();
    LifeCycle::DestroyWorld();
    // Saves again, because the quit and destruction handlers ran after the save in SetPaused.
    SaveBeforeLeaving();
}

bool App::IsHeadless() {
    return *headless;
}

bool App::HasSound() {
    return *sound;
}

void App::RequestQuit() {
    quitRequested = true;
}

bool App::IsQuitRequested() {
    return *quitRequested;
}

}  // namespace engine
