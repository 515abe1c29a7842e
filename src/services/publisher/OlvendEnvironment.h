#pragma once

namespace OlvendSDK {

/// Which of the publisher's servers the social client speaks to.
enum class OlvendEnvironment { Development = 0, Production = 1 };

}  // namespace OlvendSDK
