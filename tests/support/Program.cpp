/*
 * Finds programs beside the running test binary and runs shell commands, gathering their output
 * and exit status.
 */
#include "support/Program.h"

#include <cstdio>
#include <filesystem>

#include <sys/wait.h>

std::string ProgramPath(std::string_view name) {
    return "'" + std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string() + "'";
}

ProgramRun RunInShell(const std::string& command) {
    ProgramRun run;
    // The redirection applies to the shell itself, so it covers each command of a compound line.
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    if (!pipe) return run;
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) run.output += static_cast<char>(byte);
    // pclose waits for the shell to end; a shell killed by a signal leaves the status at -1.
    if (const int status = pclose(pipe); WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}
