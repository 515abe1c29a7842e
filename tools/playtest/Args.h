#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// The rest of a script line, read from the left. Anything missing or malformed fails the script.
class Args {
public:
    explicit Args(std::string_view text) : _text(text) {}

    bool AtEnd();
    /// Up to the next space, or a "quoted text" in which \n and \" are understood.
    std::string Word();
    /// One of the words, as its place in the list.
    int Choice(std::initializer_list<std::string_view> words);
    int Int();
    double Number();
    /// All that is left, as it stands.
    std::string Rest();

private:
    std::string_view _text;
};

}  // namespace playtest
