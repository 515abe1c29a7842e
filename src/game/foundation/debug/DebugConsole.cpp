/*
 * Keeps the process-wide list of option containers and the one screen that shows them. The list
 * holds weak pointers, so a destroyed container drops out without a call to Remove. A revision
 * number rises when the list changes, and the screen compares it with the one it last drew to know
 * when to rebuild its rows.
 */
#include "game/foundation/debug/DebugConsole.h"

#include <algorithm>

#include "engine/core/Static.h"
#include "game/foundation/debug/DebugConsoleScreen.h"

namespace vintral {
namespace {

struct Console {
    bool isInitialized = false;
    // Each entry watches a shared cell that holds the container's address; the cell's expiry
    // stands for the container's destruction.
    std::vector<std::weak_ptr<DebugContainer*>> containers;
    int revision = 0;
    Ref<DebugConsoleScreen> screen;
};
Static<Console> console;

/// Forgets the containers that have been destroyed since.
void Prune() {
    if (std::erase_if(console->containers, [](const auto& life) { return life.expired(); }) > 0) ++console->revision;
}

DebugConsoleScreen& Screen() {
    if (!console->screen) console->screen = DebugConsoleScreen::Build();
    return *console->screen;
}

auto Find(const DebugContainer& container) {
    // Pruning comes first because the search dereferences lock(), which is null for an expired
    // entry.
    Prune();
    return std::find_if(console->containers.begin(), console->containers.end(),
                        [&](const auto& life) { return *life.lock() == &container; });
}

}  // namespace

bool DebugConsole::IsInitialized() {
    return console->isInitialized;
}

void DebugConsole::Initialize() {
    Screen();
    console->isInitialized = true;
}

void DebugConsole::Add(DebugContainer& container, const DebugContainer* after) {
    Screen();
    if (Find(container) != console->containers.end()) return;
    auto place = console->containers.end();
    if (after) {
        // If `after` is not listed, Find gives end() and the container goes last; otherwise one
        // step forward puts it right below.
        place = Find(*after);
        if (place != console->containers.end()) ++place;
    }
    console->containers.insert(place, container.Life());
    ++console->revision;
}

void DebugConsole::Remove(DebugContainer& container) {
    const auto found = Find(container);
    if (found == console->containers.end()) return;
    console->containers.erase(found);
    ++console->revision;
    // Its rows go at once, so that no press in this step reaches them.
    if (console->screen) console->screen->Refresh();
}

bool DebugConsole::Contains(const DebugContainer& container) {
    return Find(container) != console->containers.end();
}

std::vector<DebugContainer*> DebugConsole::Containers() {
    Prune();
    std::vector<DebugContainer*> alive;
    for (const auto& life : console->containers) alive.push_back(*life.lock());
    return alive;
}

int DebugConsole::Revision() {
    Prune();
    return console->revision;
}

bool DebugConsole::IsOpen() {
    return console->screen && console->screen->IsOpen();
}

void DebugConsole::Open() {
    Screen().Open();
}

void DebugConsole::Close() {
    if (console->screen) console->screen->Close();
}

}  // namespace vintral
