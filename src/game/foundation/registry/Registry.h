#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vintral {

/// Places in an order fixed beforehand, which each feature fills from its own folder while the program starts, so
/// that a list of features is not one file that every feature edits. It is filled once, by static initialisers, and
/// never changes after; so it is no `Static` and outlives every restart of the app.
///
///     Registry<Install>& GameSceneInstallers();                              // in foundation, with every name
///     const bool added = GameSceneInstallers().Add("Collection", InstallCollection);   // in the feature's folder
///     for (const auto& [name, install] : GameSceneInstallers().Entries()) install(root);
///
/// A registry is reached through a function that holds it as a local static, since the features' initialisers run
/// in no known order. The program links the game whole, or the linker would drop a file that nothing names.
template <class Entry>
class Registry {
public:
    Registry(std::string_view what, std::initializer_list<std::string_view> names)
        : _what(what), _names(names.begin(), names.end()), _entries(_names.size()) {}
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    /// Fills the place `name`. Answers true, to initialise a constant with. A name that the registry does not hold,
    /// or one filled twice, is kept and makes `Entries` throw: a static initialiser cannot report it.
    bool Add(std::string_view name, Entry entry) {
        const size_t row = RowOf(name);
        if (row == _names.size() || _entries[row].first) {
            _strays.emplace_back(name);
            return true;
        }
        _entries[row] = {true, std::move(entry)};
        return true;
    }

    /// What was added, in the registry's order; places that nobody filled are left out.
    std::vector<std::pair<std::string_view, Entry>> Entries() const {
        if (!_strays.empty()) {
            throw std::logic_error(_what + " has no place, or already a filling, for \"" + _strays.front() + "\"");
        }
        std::vector<std::pair<std::string_view, Entry>> filled;
        for (size_t row = 0; row < _names.size(); ++row) {
            if (_entries[row].first) filled.emplace_back(_names[row], _entries[row].second);
        }
        return filled;
    }

    const std::vector<std::string>& Names() const { return _names; }
    const std::vector<std::string>& Strays() const { return _strays; }
    bool IsFilled(std::string_view name) const {
        const size_t row = RowOf(name);
        return row < _names.size() && _entries[row].first;
    }

private:
    size_t RowOf(std::string_view name) const {
        for (size_t row = 0; row < _names.size(); ++row) {
            if (_names[row] == name) return row;
        }
        return _names.size();
    }

    std::string _what;
    std::vector<std::string> _names;
    std::vector<std::pair<bool, Entry>> _entries;
    std::vector<std::string> _strays;
};

}  // namespace vintral
