/*
 * Writes 16 random bytes as hexadecimal text, in groups of 4, 2, 2, 2 and 6 bytes.
 */
#include "core/utils/UniqueIDUtils.h"

#include "engine/storage/Crypto.h"

#include <fmt/core.h>

namespace Tervallo::Core::Inspector::UniqueIDUtils {

std::string GetUniqueID() {
    std::string id;
    for (const std::size_t groupBytes : {4U, 2U, 2U, 2U, 6U}) {
        if (!id.empty()) {
            id += '-';
        }
        for (const char byte : Crypto::RandomBytes(groupBytes)) {
            // Where char is signed, bytes from 0x80 up are negative; the cast makes 0xAB come out
            // as "ab".
            id += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        }
    }
    return id;
}

} // namespace Tervallo::Core::Inspector::UniqueIDUtils
