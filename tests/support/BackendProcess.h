#pragma once

#include <csignal>
#include <filesystem>
#include <string>

/// The vintral-backend program that was built beside the tests, on a free port, with its records in `data` and its
/// log beside them.
class BackendProcess {
public:
    /// `limits` are shell commands run before it, as "ulimit -n 64".
    explicit BackendProcess(const std::filesystem::path& data, const std::string& limits = "");
    /// Stops it with SIGTERM, unless it has been stopped, and expects a clean exit.
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;

    /// Sends the signal and waits: the exit status, or 128 and the signal's number when it was killed.
    int Stop(int signal = SIGTERM);
    /// What it has logged.
    std::string Log() const;

    std::string url;
    uint16_t port = 0;
    int pid = 0;

private:
    FILE* _output = nullptr;
    std::filesystem::path _log;
};
