/*
 * Checks how a UserData record becomes stored text and back: the record is written as JSON,
 * encrypted with AES-256-CBC under the build's save key and a zero vector, and written as Base64.
 * The openssl command line serves as the independent reference, so the tests need it on the path.
 * The last test feeds the decoder texts that differ from a good one in a single respect.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "build_settings.h"
#include "game/save/user_data_codec.h"
#include "platform/crypto/aes256_cipher.h"
#include "platform/crypto/base64.h"

namespace kunai {
namespace {

constexpr std::string_view kKey = build_settings::kSaveKey;

// Writes two digits per byte, high half first, so 0x6b becomes "6b". The loop variable is unsigned
// because a negative char would index before the digit table.
std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

// Runs the openssl command line on `input` and answers its standard output.
std::string OpensslEnc(const std::string& arguments, const std::string& input) {
    // A random number in the name keeps tests running side by side from sharing an input file.
    std::random_device seed;
    const auto path = std::filesystem::temp_directory_path() / ("kunai-openssl-" + std::to_string(seed()));
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // openssl opens it.
    std::ofstream(path, std::ios::binary) << input;
    const std::string command = "openssl enc -aes-256-cbc -K " + Hex(kKey) +
                                " -iv 00000000000000000000000000000000 " + arguments + " -in " +
                                path.string();
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    // Appending by count keeps zero bytes; a read of 0 ends the loop.
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    // Waits for the command to end, so its input is removed only afterwards.
    pclose(pipe);
    std::filesystem::remove(path);
    return output;
}

TEST(SaveCipherTest, TheRecordIsItsJsonInStoredOrderWithShortFloats) {
    EXPECT_EQ(UserDataToJson({1, 100, 0, 1}),
              R"({"openStage":1,"currentGold":100,"currentDiamond":0,"playStage":1})");
    EXPECT_EQ(UserDataToJson({7, 0.1f, 1234.5677f, 3}),
              R"({"openStage":7,"currentGold":0.1,"currentDiamond":1234.5677,"playStage":3})");
    // An overflowed balance stays a number JSON can hold.
    EXPECT_EQ(UserDataToJson({1, INFINITY, -INFINITY, 1}),
              R"({"openStage":1,"currentGold":3.4028235e+38,"currentDiamond":-3.4028235e+38,"playStage":1})");
}

TEST(SaveCipherTest, OurGameDataMatchesTheOpensslCommandLineBothWays) {
    for (const UserData& record : {UserData{1, 100, 0, 1}, UserData{12, 98765.4f, 0.25f, 11}}) {
        const std::string json = UserDataToJson(record);
        const std::string ours = EncodeUserData(record, kKey);
        EXPECT_EQ(ours, EncodeUserData(record, kKey));  // fixed key and zero vector: no salt, no drift
        // With -A openssl keeps the Base64 on one line instead of breaking it every 64 characters.
        EXPECT_EQ(ours, OpensslEnc("-base64 -A", json));
        EXPECT_EQ(OpensslEnc("-d -base64 -A", ours), json);
        UserData back;
        std::string reason;
        ASSERT_TRUE(DecodeUserData(ours, kKey, back, reason)) << reason;
        EXPECT_EQ(back, record);
    }
}

TEST(SaveCipherTest, TextsThatAreNotOurCipherTextAreRefused) {
    const std::string good = AES256Cipher::AES_encrypt("hello", kKey);
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not Base64", "not base64!"},
        {"wrong length", good.substr(1)},
        {"a line break inside", good.substr(0, 8) + "\n" + good.substr(8)},
        {"padding inside", "QQ==QUFB"},
        {"not a whole block", Base64Encode("short")},
        {"another key's text", AES256Cipher::AES_encrypt("hello", "another-key-of-thirty-two-chars!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares with "hello" rather than asking for no value, since a wrong key can by chance
        // leave valid padding.
        EXPECT_FALSE(AES256Cipher::AES_decrypt(c.text, kKey) == std::optional<std::string>("hello"));
    }
    EXPECT_EQ(AES256Cipher::AES_decrypt(good, kKey), std::optional<std::string>("hello"));
    EXPECT_EQ(Base64Decode(Base64Encode(std::string("\0\xff\x10", 3))), std::string("\0\xff\x10", 3));
    EXPECT_EQ(Base64Encode(""), "");
    // Left-over bits of the last character must be zero, as the encoder writes them.
    EXPECT_EQ(Base64Decode("AlM="), std::string("\x02\x53", 2));
    // O is 14, binary 001110, and its low two bits belong to no byte; M above is 001100.
    EXPECT_FALSE(Base64Decode("AlO="));
    EXPECT_FALSE(Base64Decode("QR=="));
}

}  // namespace
}  // namespace kunai
