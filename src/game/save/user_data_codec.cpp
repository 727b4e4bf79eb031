/*
 * Turns the player record into encrypted JSON text and back. Encoding builds the JSON first and
 * then encrypts it; decoding runs the two steps in reverse and stops at the first that fails, with
 * a reason.
 */
#include "game/save/user_data_codec.h"

#include <array>
#include <optional>

#include "platform/crypto/aes256_cipher.h"
#include "platform/text/flat_record.h"

namespace kunai {

std::string UserDataToJson(const UserData& userData) {
    const std::array<FlatMember, 4> members{{{"openStage", userData.openStage},
                                             {"currentGold", userData.currentGold},
                                             {"currentDiamond", userData.currentDiamond},
                                             {"playStage", userData.playStage}}};
    return WriteFlatRecord(members);
}

std::string EncodeUserData(const UserData& userData, std::string_view key) {
    return AES256Cipher::AES_encrypt(UserDataToJson(userData), key);
}

bool DecodeUserData(std::string_view text, std::string_view key, UserData& userData, std::string& reason) {
    const std::optional<std::string> json = AES256Cipher::AES_decrypt(text, key);
    if (!json) {
        reason = "does not decode or decrypt";
        return false;
    }
    // The starting values give each member the kind that std::get asks for below, 0 an int and
    // 0.0f a float, so the two must change together.
    std::array<FlatMember, 4> members{
        {{"openStage", 0}, {"currentGold", 0.0f}, {"currentDiamond", 0.0f}, {"playStage", 0}}};
    if (!ReadFlatRecord(*json, members, reason))
        return false;
    // Copied by position, so the indexes must follow the order of the array above.
    userData.openStage = std::get<std::int32_t>(members[0].value);
    userData.currentGold = std::get<float>(members[1].value);
    userData.currentDiamond = std::get<float>(members[2].value);
    userData.playStage = std::get<std::int32_t>(members[3].value);
    return true;
}

}  // namespace kunai
