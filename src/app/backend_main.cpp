// vintral-backend: the publisher's servers as a program of their own, for `vintral --backend URL`.

#include <chrono>
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "backend/Backend.h"
#include "backend/HttpServer.h"
#include "backend/Sockets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/host/Folders.h"

namespace {

using namespace engine;

constexpr uint16_t DefaultPort = 8650;

struct Options {
    std::string address = "127.0.0.1";
    uint16_t port = DefaultPort;
    std::filesystem::path data;
};

/// Each exchange, by its path alone: a query may carry a token, and a body a player's data.
http::Handler Logged(backend::Backend& server) {
    // The lambda keeps a reference, so the backend must outlive the handler. ServeUntilInterrupted
    // sees to that by declaring the server before the listener, which is thus destroyed first.
    return [&server](const http::Request& request) {
        const auto start = std::chrono::steady_clock::now();
        http::Response response = server.Handle(request);
        const auto spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        // Indexed by the enumerator's number, so the names must stand in the order of
        // http::Method.
        constexpr const char* methods[] = {"GET", "POST", "PUT"};
        Log::Info("{} {} {} {:.1f} ms", methods[static_cast<int>(request.method)],
                  request.url.substr(0, request.url.find('?')), response.status, spent.count());
        return response;
    };
}

/// A server's log shows every line, on its standard error, which a service manager keeps.
void LogToStandardError() {
    Log::Redirect([](Log::Level level, std::string_view message) {
        constexpr const char* levels[] = {"info", "warning", "error"};
        fmt::print(stderr, "{} {}\n", levels[static_cast<int>(level)], message);
        std::fflush(stderr);
    });
}

/// Many idle clients each hold a descriptor, so the program takes all that the system allows it.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // Raising the limit is a bonus and not a condition: when it cannot be read or set, the server
    // runs on with the one it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilInterrupted(const Options& options) {
    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Threads made later inherit this mask. One without it could receive SIGTERM itself, whose
    // default action ends the process with no destructor run.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    backend::Settings settings = backend::Settings::FromAccount(Paths::Asset("config/publisher.json"));
    // CheckSignature refuses every signed request when the secret is empty, so the program stops
    // here, before a store or a port is opened.
    if (settings.gameId.empty() || settings.gameSecret.empty()) {
        throw std::runtime_error("config/publisher.json has no gameId and gameSecret to check requests with");
    }
    // setsDamageAside keeps its default of false, so a damaged store reaches main as an exception
    // and its file stays where it is.
    settings.storeFile = options.data;
    backend::Backend server(std::move(settings));
    // Opened before the listener exists: a store that cannot be used ends the program at once,
    // where otherwise each request would fail with 500.
    server.OpenStore();
    const backend::HttpServer listener({.address = options.address, .port = options.port}, Logged(server),
                                       &server.Sockets());
    fmt::print("Listening on {}\n", listener.Url());
    // Standard output to a pipe is buffered in blocks, so without the flush a program that waits
    // for this line would not see it while sigwait blocks.
    std::fflush(stdout);
    Log::Info("Keeping the records in {}", options.data.string());
    int received = 0;
    // Takes the pending signal as a plain value, so the function returns normally and the listener
    // and then the backend are destroyed in order.
    sigwait(&endings, &received);
    Log::Info("Stopped by signal {}", received);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Vintral's local backend. It listens on the loopback address unless told otherwise.",
                         "vintral-backend");
    commandLine.add_option("--address", options.address, "Where to listen, as 0.0.0.0 for every address")
        ->capture_default_str();
    commandLine.add_option("--port", options.port, "0 takes any free port")->capture_default_str();
    commandLine.add_option("--data", options.data, "The file of its records (default: backend.db in the user's data)")
        ->type_name("FILE");
    CLI11_PARSE(commandLine, argc, argv);
    // Settled after parsing, since an empty path is how a missing --data shows.
    if (options.data.empty()) options.data = Folders::UserData("vintral-backend") / "backend.db";
    std::error_code ignored;
    // A bare file name such as "a.db" has no parent and needs no folder. A failure to make one is
    // passed over, as opening the store then fails and tells of it.
    if (options.data.has_parent_path()) std::filesystem::create_directories(options.data.parent_path(), ignored);
    RaiseDescriptorLimit();
    LogToStandardError();

    // Both store errors derive from std::runtime_error, so their handlers must stand before the
    // one for std::exception, or their advice would never be printed.
    try {
        ServeUntilInterrupted(options);
    } catch (const backend::DamagedStore& error) {
        fmt::print(stderr,
                   "{}. vintral-backend serves nothing from it, which would answer wrongly: restore the file from a "
                   "copy, or move it away to start with an empty store.\n",
                   error.what());
        return 1;
    } catch (const backend::UnwritableStore& error) {
        fmt::print(stderr,
                   "{}. vintral-backend serves nothing from it, which would fail every write: make the file and its "
                   "folder writable (it may be read-only or immutable), or name another with "
                   "--data.\n",
                   error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot serve on {} port {} with {} ({}).\n", options.address, options.port,
                   options.data.string(), error.what());
        return 1;
    }
}
