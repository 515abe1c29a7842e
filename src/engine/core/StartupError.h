#pragma once

#include <stdexcept>

namespace engine {

/// The program cannot run here. The message is one line that tells the player what to do; main prints it and exits.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
