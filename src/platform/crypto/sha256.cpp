/*
 * Hashes bytes in one OpenSSL call and returns the digest as lowercase hex text.
 */
#include "platform/crypto/sha256.h"

#include <openssl/evp.h>

namespace kunai {

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits go first, so byte 0x4f becomes "4f".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0xF];
    }
    return text;
}

}  // namespace kunai
