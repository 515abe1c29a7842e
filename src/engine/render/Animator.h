#pragma once

#include <map>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

/// Named animations of a node, one at a time. A state is a function that starts its tween.
class Animator final : public Component {
public:
    static constexpr bool Copyable = true;

    using State = std::function<Tween(Node& node)>;

    Animator() = default;
    Animator(const Animator& original);

    /// Played whenever the animator is switched on.
    std::string defaultState;

    /// `next`, if any, follows when the state's tween has ended.
    Animator& Define(std::string name, State state, std::string next = {});
    /// Ends the running state and starts this one from wherever the node is. An unknown name is logged.
    void Play(const std::string& name);
    void Stop();
    const std::string& CurrentState() const { return _current; }
    /// How long the running state lasts from its start, in seconds; 0 when none runs.
    float CurrentStateLength() const;

private:
    struct Entry {
        State start;
        std::string next;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    std::map<std::string, Entry> _states;
    std::string _current;
    Tween _tween;
};

}  // namespace engine
