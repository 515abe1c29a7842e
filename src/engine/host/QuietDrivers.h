#pragma once

namespace engine {

/// Drivers print pages of complaints when a device is missing. While this lives, what anything writes to the terminal's
/// error output is dropped, so that the player reads only our own line about it.
class QuietDrivers {
public:
    QuietDrivers();
    QuietDrivers(const QuietDrivers&) = delete;
    ~QuietDrivers();

private:
    int _terminal;
};

}  // namespace engine
