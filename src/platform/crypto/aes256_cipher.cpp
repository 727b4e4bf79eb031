/*
 * Encrypts bytes to Base64 text and back through one shared routine that differs only in a
 * direction flag. Encryption wraps the raw result in Base64 as its last step; decryption undoes
 * that wrapping first and stops when the text does not decode.
 */
#include "platform/crypto/aes256_cipher.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "platform/crypto/base64.h"

namespace kunai {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::array<unsigned char, 16> kZeroIv{};

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs the whole message through AES-256-CBC in one direction; none when OpenSSL refuses.
std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypt) {
    // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so the length has to be
    // checked here.
    if (key.size() != kKeySize)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                                      reinterpret_cast<const unsigned char*>(key.data()), kZeroIv.data(),
                                      encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when encrypting: for 20 bytes of input, 36 are reserved, the
    // update and the final call write 16 each, and 32 are kept.
    std::string output(input.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::string AES256Cipher::AES_encrypt(std::string_view Input, std::string_view key) {
    const std::optional<std::string> cipherText = Run(Input, key, true);
    // An empty result means failure, as padding turns even an empty input into 16 bytes, or 24
    // Base64 characters.
    return cipherText ? Base64Encode(*cipherText) : std::string();
}

std::optional<std::string> AES256Cipher::AES_decrypt(std::string_view Input, std::string_view key) {
    const std::optional<std::string> cipherText = Base64Decode(Input);
    if (!cipherText)
        return std::nullopt;
    return Run(*cipherText, key, false);
}

}  // namespace kunai
