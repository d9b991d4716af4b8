// AES, Base64 and unpredictable bytes. A std::string here is a run of bytes, not text.
// Malformed input, and a key or initialisation vector of the wrong length, throw std::runtime_error.
#pragma once

#include <string>
#include <string_view>

namespace Tervallo::inline Engine::Crypto {

inline constexpr std::size_t AES_BLOCK_BYTES = 16;
inline constexpr std::size_t AES_KEY_BYTES = 32;

/// From the operating system, whatever the game's seed.
[[nodiscard]] std::string RandomBytes(std::size_t count);

/// AES-256 in CBC mode with PKCS#7 padding. The initialisation vector is one block long.
[[nodiscard]] std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
[[nodiscard]] std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

/// The standard alphabet, filled up with "=", without line breaks. Decoding takes nothing else: no white space, and no
/// group left short.
[[nodiscard]] std::string EncodeBase64(std::string_view bytes);
[[nodiscard]] std::string DecodeBase64(std::string_view text);

} // namespace Tervallo::inline Engine::Crypto
