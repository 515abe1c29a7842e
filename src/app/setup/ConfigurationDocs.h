#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace vintral {

/// The remote keys that the documentation lists: every row of configuration.md, and the rows under "Remote keys" of
/// any other page of `docs`, where each later feature lists its own.
std::set<std::string> DocumentedRemoteKeys(const std::filesystem::path& docs);

}  // namespace vintral
