#include "game/pass/popups/BattlePassViewController.h"

#include "game/pass/popups/IBattlePassView.h"

namespace vintral::BattlePassViewController {
namespace {

struct State {
    std::deque<engine::Ref<IBattlePassView>> viewQueue;
    const IBattlePassView* onScreen = nullptr;
    bool isPopping = false;
};

engine::Static<State> state;

}  // namespace

void Queue(engine::Ref<IBattlePassView> view) {
    if (!view) return;
    state->viewQueue.push_back(view);
    if (state->isPopping) return;
    state->isPopping = true;
    state->viewQueue.pop_front();
    state->onScreen = view.Get();
    view->Show();
}

engine::Ref<IBattlePassView> Pop() {
    while (!state->viewQueue.empty()) {
        const engine::Ref<IBattlePassView> next = state->viewQueue.front();
        state->viewQueue.pop_front();
        if (!next) continue;  // gone with its scene
        state->onScreen = next.Get();
        next->Show();
        return next;
    }
    state->isPopping = false;
    state->onScreen = nullptr;
    return {};
}

void Forget(const IBattlePassView* view) {
    std::erase_if(state->viewQueue,
                  [view](const engine::Ref<IBattlePassView>& queued) { return !queued || queued.Get() == view; });
    // The next view takes its place on screen and holds the queue as it did; an empty queue lets go.
    if (state->onScreen == view) Pop();
}

bool IsPopping() {
    return state->isPopping;
}

size_t Waiting() {
    return state->viewQueue.size();
}

}  // namespace vintral::BattlePassViewController
