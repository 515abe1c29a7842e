/*
 * Writes each message to the file, if one is open, and to the listener or else the terminal. All
 * of them live in one Outputs, whose mutex is held for the whole of a write.
 */
#include "engine/core/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::Log {
namespace {

constexpr size_t MaxFileBytes = 1 << 20;

struct Outputs {
    Outputs() { terminal.set_level(spdlog::level::err); }

    // Recursive because OpenFile logs a warning while it holds the lock. The sinks are spdlog's
    // single-threaded kind and rely on this mutex.
    std::recursive_mutex mutex;
    spdlog::logger terminal{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::unique_ptr<spdlog::logger> file;
    std::function<void(Level, std::string_view)> listener;
};

Outputs& TheOutputs() {
    // Built on first use, so static constructors elsewhere can log too.
    static Outputs outputs;
    return outputs;
}

}  // namespace

void Write(Level level, std::string_view message) {
    // In the order of Level, whose value is the index.
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto severity = Levels.at(static_cast<size_t>(level));
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    if (outputs.file) outputs.file->log(severity, message);
    // The listener gets every level, without the terminal's filter.
    if (outputs.listener) {
        outputs.listener(level, message);
    } else {
        outputs.terminal.log(severity, message);
    }
}

void OpenFile(const std::filesystem::path& file) {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    try {
        // Keeps one older file beside the current one, so about 2 MiB in all. If opening throws,
        // the previous file stays in use.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), MaxFileBytes, 1);
        outputs.file = std::make_unique<spdlog::logger>("", std::move(sink));
        outputs.file->flush_on(spdlog::level::warn);
        // Routine warnings would worry a player who started the game from a terminal, and the file has them.
        outputs.terminal.set_level(spdlog::level::err);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("[Log] No log file: {}", error.what());
    }
}

void Redirect(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().listener = std::move(listener);
}

}  // namespace engine::Log
