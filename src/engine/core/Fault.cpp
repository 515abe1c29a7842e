#include "engine/core/Fault.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Nobody takes the faults of a real run, so only the first few are kept.
constexpr size_t MaxKept = 64;
std::vector<std::string> faults;

}  // namespace

void ReportFault(const std::exception& error) {
    Log::Error("[Fault] {}", error.what());
    if (faults.size() < MaxKept) faults.emplace_back(error.what());
}

std::vector<std::string> TakeFaults() {
    return std::exchange(faults, {});
}

}  // namespace engine
