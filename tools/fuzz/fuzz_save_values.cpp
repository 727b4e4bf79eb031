// Every parser of a saved value: list pieces, date-times, numbers, drop-box positions, Base64, the
// cipher and the player record, and the excerpts kept of bad values. What parses writes back as the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "build_settings.h"
#include "game/core/csv/csv_cell.h"
#include "game/save/save_text.h"
#include "game/save/user_data_codec.h"
#include "platform/crypto/aes256_cipher.h"
#include "platform/crypto/base64.h"
#include "platform/engine/log.h"
#include "platform/text/flat_record.h"
#include "platform/text/quote.h"

using namespace kunai;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink([](LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A trap stays in builds with NDEBUG, where an assert would vanish.
    const auto check = [](bool holds) {
        if (!holds)
            __builtin_trap();
    };

    std::size_t pieces = 0;
    for (std::string_view piece : SplitPieces(text, '&'))
        pieces += SplitPieces(piece, ':').size();
    // Holds for empty input too: splitting must give at least one piece, never none.
    check(pieces >= 1);

    // The numbers are compared, not the texts, so a spelling such as leading zeros need not be
    // reproduced.
    if (const std::optional<WallTicks> ticks = ParseTicks(text))
        check(*ticks >= 0 && *ticks < kTicksEnd && ParseTicks(std::to_string(*ticks)) == ticks);
    if (const std::optional<std::int32_t> number = ParseInt32(text))
        check(ParseInt32(std::to_string(*number)) == number);
    if (const std::optional<float> number = ParseFloat(text)) {
        check(std::isfinite(*number));
        // Formatting may round, so equality is not asked for. The position read back may exceed
        // the original in size by 0.001 at most: 1.5 may return as 1.501, not as 1.51.
        const std::optional<float> position = ParseFloat(FormatPosition(*number));
        check(position && std::fabs(*position) <= std::fabs(*number) + 0.001f);
    }

    // Stricter than the numbers above: encoding must give the very input back, so only one
    // spelling of any bytes may decode.
    if (const std::optional<std::string> bytes = Base64Decode(text))
        check(Base64Encode(*bytes) == text);
    // The result is dropped; the call only has to return for any text.
    AES256Cipher::AES_decrypt(text, build_settings::kSaveKey);

    UserData record;
    std::string reason;
    if (DecodeUserData(text, build_settings::kSaveKey, record, reason)) {
        // A fresh record, so that fields the second decode failed to set cannot match by being
        // left over.
        UserData again;
        check(DecodeUserData(EncodeUserData(record, build_settings::kSaveKey), build_settings::kSaveKey,
                             again, reason) &&
              again == record);
    }
    // One integer and one float member, so that the text is tried against both kinds.
    std::array<FlatMember, 2> members{{{"a", 0}, {"b", 0.0f}}};
    ReadFlatRecord(text, members, reason);

    check(Utf8Prefix(text, 256).size() <= 256);
    // 80 characters of up to four UTF-8 bytes make 320, and 64 more leave room for what surrounds
    // them: 384 bytes.
    check(Quote(text).size() <= 80 * 4 + 64);
    return 0;
}
