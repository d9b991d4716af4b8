/*
 * Wraps OpenSSL so that callers hand over and receive byte strings, and a failed call becomes an
 * exception through Expect. Both AES directions share RunAes. Where the final length is not known
 * beforehand, the buffer is made large enough for the longest result and then cut to what OpenSSL
 * reports.
 */
#include "engine/storage/Crypto.h"

#include "engine/base/Owned.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <stdexcept>

namespace Tervallo::inline Engine::Crypto {
namespace {

// The values are the ones EVP_CipherInit expects for its last argument, so they must not be
// renumbered.
enum Direction { DECRYPT = 0, ENCRYPT = 1 };

void Expect(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(problem);
    }
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// OpenSSL counts in ints, and its output may be longer than its input.
int Length(std::string_view bytes) {
    // Half the range leaves room for growth: Base64 makes 4 characters of 3 bytes, and AES adds up
    // to 16 bytes.
    Expect(bytes.size() <= std::numeric_limits<int>::max() / 2, "too many bytes");
    return static_cast<int>(bytes.size());
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets bare pointers and would read 32 and 16 bytes whatever the real lengths are.
    Expect(key.size() == AES_KEY_BYTES && iv.size() == AES_BLOCK_BYTES, "wrong length of AES key or vector");
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes: 15 bytes encrypt to 16, but 16 encrypt to 32.
    std::string output(input.size() + AES_BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    Expect(context && EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(key), In(iv), direction) == 1 &&
               EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) == 1,
           "AES is not available");
    // Writes the padded last block when encrypting, and checks and strips the padding when
    // decrypting, so a wrong key usually fails here.
    Expect(EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1, "bad AES block length or padding");
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Expect(RAND_bytes(Out(bytes), Length(bytes)) == 1, "no random bytes are available");
    return bytes;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(ENCRYPT, plain, key, iv);
}

std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(DECRYPT, cipher, key, iv);
}

std::string EncodeBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing zero byte, which needs room here and is cut off by the
    // resize.
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::size_t GROUP = 4;
    constexpr std::size_t BYTES_PER_GROUP = 3;
    // Only the form that EncodeBase64 has always written: whole groups of four, "=" only at the very end. OpenSSL's
    // block decoder would let white space and a short last group through.
    const std::size_t filling = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // At most two "=" count as filling: "A===" leaves "A=" to be searched, and is refused.
    Expect(text.size() % GROUP == 0 &&
               text.substr(0, text.size() - filling).find_first_not_of(ALPHABET) == std::string_view::npos,
           "malformed Base64");
    // Sized for full groups, which is also what the decoder returns: "TQ==" gives 3 bytes, and
    // taking off a filling of 2 leaves the single byte "M".
    std::string bytes(text.size() / GROUP * BYTES_PER_GROUP, '\0');
    Expect(EVP_DecodeBlock(Out(bytes), In(text), Length(text)) == static_cast<int>(bytes.size()), "malformed Base64");
    // The block decoder counts the filling as bytes of zeros.
    bytes.resize(bytes.size() - filling);
    return bytes;
}

} // namespace Tervallo::inline Engine::Crypto
