#pragma once

#include <string>
#include <string_view>

#include "game/save/user_data.h"

namespace kunai {

// The record as its JSON text, members in stored order.
std::string UserDataToJson(const UserData& userData);
// The "GameData" text: the JSON, encrypted under `key`, as Base64.
std::string EncodeUserData(const UserData& userData, std::string_view key);
// Reads a "GameData" text into `userData`; false, with a short reason and `userData` untouched, when it
// does not decode, decrypt or parse.
bool DecodeUserData(std::string_view text, std::string_view key, UserData& userData, std::string& reason);

}  // namespace kunai
