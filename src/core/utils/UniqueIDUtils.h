// Fresh identifiers for databases and skins. Save keys and skin hashes are made from them.
#pragma once

#include <string>

namespace Tervallo::Core::Inspector::UniqueIDUtils {

/// 32 random hexadecimal digits in lower case, grouped 8-4-4-4-12.
[[nodiscard]] std::string GetUniqueID();

} // namespace Tervallo::Core::Inspector::UniqueIDUtils
