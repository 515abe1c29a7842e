#pragma once

#include <exception>
#include <string>
#include <vector>

namespace engine {

/// Logs an exception that escaped a callback, and keeps it for TakeFaults.
void ReportFault(const std::exception& error);

/// The faults since the last call. Tests fail on any.
std::vector<std::string> TakeFaults();

/// Runs one callback of the game. An exception ends that callback only.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(error);
    }
}

}  // namespace engine
