#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kunai {

// The save cipher: AES-256-CBC with PKCS#7 padding and a zero IV, carried as Base64 text. The key is
// the 32 bytes of a 32-character ASCII text; it is never written anywhere.
class AES256Cipher {
  public:
    static std::string AES_encrypt(std::string_view Input, std::string_view key);
    // None when the text is no Base64, the key is not 32 bytes, or the padding does not check out.
    static std::optional<std::string> AES_decrypt(std::string_view Input, std::string_view key);
};

}  // namespace kunai
