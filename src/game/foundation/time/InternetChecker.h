#pragma once

namespace vintral::InternetChecker {

/// Whether online content may be shown. Always true unless "internet_check_enabled" is on.
bool IsConnected();

}  // namespace vintral::InternetChecker
