/*
 * Collects a container's options through chained calls and hands them out as a list. Switch,
 * Number and Button each fill in only the functions of their kind and go through Append, which
 * stamps the current category and a default label. Under and Labelled depend on order: the first
 * affects the options after it, the second only the one just before.
 */
#include "game/foundation/debug/DebugOptions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "game/foundation/startup/GameManager.h"

namespace vintral {

// Writes the raised value back as well as returning it: a field of -5 becomes 0, and a field of 7
// stays 7.
int RaisedToZero(int& field) {
    field = std::max(field, 0);
    return field;
}

void Restart() {
    engine::Scenes::Load(0);
}

void Reload() {
    engine::Scenes::Load(GameManager::HomeSceneBuildIndex);
}

DebugOptions& DebugOptions::Under(std::string category) {
    _category = std::move(category);
    return *this;
}

DebugOptions& DebugOptions::Switch(std::string name, std::function<bool()> isOn, std::function<void(bool)> setOn) {
    return Append({.kind = DebugOption::Kind::Switch,
                   .name = std::move(name),
                   .isOn = std::move(isOn),
                   .setOn = std::move(setOn)});
}

DebugOptions& DebugOptions::Number(std::string name, std::function<int()> number, std::function<void(int)> setNumber) {
    return Append({.kind = DebugOption::Kind::Number,
                   .name = std::move(name),
                   .number = std::move(number),
                   .setNumber = std::move(setNumber)});
}

// The lambdas hold a reference to the field, not a copy, so they must not be called once the field
// is gone.
DebugOptions& DebugOptions::Switch(std::string name, bool& field) {
    return Switch(
        std::move(name), [&field] { return field; }, [&field](bool on) { field = on; });
}

DebugOptions& DebugOptions::Number(std::string name, int& field) {
    return Number(
        std::move(name), [&field] { return field; }, [&field](int value) { field = value; });
}

DebugOptions& DebugOptions::Button(std::string name, std::function<void()> press) {
    return Append({.kind = DebugOption::Kind::Button, .name = std::move(name), .press = std::move(press)});
}

DebugOptions& DebugOptions::Labelled(std::string text) {
    if (_options.empty()) throw std::logic_error("A display text needs a member before it");
    _options.back().label = std::move(text);
    return *this;
}

DebugOptions& DebugOptions::Append(DebugOption option) {
    option.label = option.name;
    option.category = _category;
    _options.push_back(std::move(option));
    return *this;
}

// Declares the options afresh on each call, so the list can follow the container's state. The
// result is a copy, as the builder ends with this call.
std::vector<DebugOption> DebugContainer::Options() {
    DebugOptions options(DefaultCategory());
    DeclareOptions(options);
    return options.List();
}

}  // namespace vintral
