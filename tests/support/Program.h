#pragma once

#include <string>
#include <string_view>

struct ProgramRun {
    /// -1 when it did not exit by itself.
    int status = -1;
    /// Both of its outputs.
    std::string output;
};

/// The path of a program that was built beside the tests, quoted for the shell.
std::string ProgramPath(std::string_view name);
ProgramRun RunInShell(const std::string& command);
