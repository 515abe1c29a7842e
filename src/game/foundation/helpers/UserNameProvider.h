#pragma once

#include <string>

/// Names for simulated opponents.
namespace vintral::UserNameProvider {

/// Without repeats, every name comes up once before any comes up again.
std::string GetRandomName(bool allowRepeats);

}  // namespace vintral::UserNameProvider
