/*
 * Runs the backend as a child process behind a pipe: the constructor reads its pid and address
 * from the output, and Stop signals it and collects its exit status.
 */
#include "support/BackendProcess.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/Program.h"

BackendProcess::BackendProcess(const std::filesystem::path& data, const std::string& limits)
    : _log(data.string() + ".log") {
    // The shell prints its own pid and exec keeps it, so a signal reaches the backend itself. Port
    // 0 lets the system choose a free one.
    const std::string command =
        fmt::format("echo $$; {} exec {} --port 0 --data '{}' 2>'{}'", limits.empty() ? "" : limits + ";",
                    ProgramPath("vintral-backend"), data.string(), _log.string());
    _output = popen(command.c_str(), "r");
    char address[64] = "";
    EXPECT_EQ(std::fscanf(_output, "%d Listening on %63s", &pid, address), 2) << Log();
    url = address;
    if (const size_t colon = url.rfind(':'); colon != std::string::npos) {
        port = static_cast<uint16_t>(std::stoi(url.substr(colon + 1)));
    }
}

BackendProcess::~BackendProcess() {
    if (!_output) return;
    EXPECT_EQ(Stop(), 0) << Log();
}

int BackendProcess::Stop(int signal) {
    if (!_output) return -1;
    if (pid > 0) kill(pid, signal);
    const int status = pclose(_output);
    // Marks it as stopped, so the destructor does not close the pipe twice.
    _output = nullptr;
    // SIGKILL, for example, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string BackendProcess::Log() const {
    std::ifstream file(_log);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
