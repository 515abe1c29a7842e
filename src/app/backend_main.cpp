// vintral-backend: the publisher's servers as a program of their own, for `vintral --backend URL`.

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "backend/Backend.h"
#include "backend/HttpServer.h"

namespace {

constexpr uint16_t DefaultPort = 8650;

void ServeUntilInterrupted(uint16_t port) {
    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const backend::HttpServer server(port, backend::Handle);
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) {
    uint16_t port = DefaultPort;
    CLI::App commandLine("Vintral's local backend. It listens on the loopback address only.", "vintral-backend");
    commandLine.add_option("--port", port, "0 takes any free port")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        ServeUntilInterrupted(port);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot listen on port {} ({}). Choose another with --port.\n", port, error.what());
        return 1;
    }
}
