/*
 * Turns the text after the address's '#' into the page's start settings. The script side hands
 * over a heap copy of the fragment, which is split at '&' and '=' and only then decoded, so an
 * encoded %26 inside a script does not end the parameter.
 */
#include "app/web/page_address.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace kunai {
namespace {

// clang-format off
EM_JS(char*, AddressFragment, (), {
    const text = location.hash.substring(1);
    const size = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});
// clang-format on

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Negative marks a character that is no hex digit; Decode tests for it before it joins two
    // digits.
    return -1;
}

// %XX escapes become their bytes and '+' a space, as in a form's encoding.
std::string Decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            // A broken or cut-off escape such as "%4" or "%zz" is kept as it stands. A whole one
            // is joined above: "%0A" gives 0 * 16 + 10, a line feed.
            out += text[i];
        }
    }
    return out;
}

}  // namespace

PageAddress ParsePageAddress(const std::string& fragment) {
    PageAddress address;
    std::size_t start = 0;
    // An empty fragment gives one empty pair, which matches no name. After the last pair `start`
    // is size + 1, which ends the loop.
    while (start <= fragment.size()) {
        std::size_t end = fragment.find('&', start);
        if (end == std::string::npos)
            end = fragment.size();
        const std::string pair = fragment.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // Without '=' the whole pair is the name and its value is empty, so a bare "stats" leaves
        // the figures off. When a name is repeated, the last one counts.
        const std::string name = pair.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : Decode(pair.substr(equals + 1));
        if (name == "script")
            address.script = value;
        else if (name == "stats")
            address.stats = value == "1";
        else if (name == "fixed-clock")
            address.fixedClock = value == "1";
        start = end + 1;
    }
    return address;
}

PageAddress CurrentPageAddress() {
    // The buffer comes from _malloc on the script side, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> fragment(AddressFragment(), &std::free);
    return ParsePageAddress(fragment.get());
}

}  // namespace kunai
