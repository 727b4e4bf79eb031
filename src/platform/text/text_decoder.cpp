#include "platform/text/text_decoder.h"

#include <iconv.h>

#include <cerrno>

namespace kunai {
namespace {

const char* ConverterName(SourceEncoding encoding) {
    return encoding == SourceEncoding::Utf8 ? "UTF-8" : "CP949";
}

DecodedText Failure(std::size_t offset, std::string reason) {
    DecodedText result;
    result.errorOffset = offset;
    result.reason = std::move(reason);
    return result;
}

}  // namespace

DecodedText DecodeToUtf8(std::string_view bytes, SourceEncoding encoding) {
    iconv_t converter = iconv_open("UTF-8", ConverterName(encoding));
    if (converter == reinterpret_cast<iconv_t>(-1))
        return Failure(0, std::string("no converter for ") + ConverterName(encoding));

    DecodedText result;
    result.text.resize(bytes.size() * 2 + 16);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t written = 0;
    while (inLeft > 0) {
        char* out = result.text.data() + written;
        std::size_t outLeft = result.text.size() - written;
        const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
        const int error = errno;
        written = result.text.size() - outLeft;
        if (converted != static_cast<std::size_t>(-1))
            break;
        const std::size_t offset = bytes.size() - inLeft;
        if (error == E2BIG) {
            result.text.resize(result.text.size() * 2);
            continue;
        }
        iconv_close(converter);
        if (error == EILSEQ)
            return Failure(offset, "invalid byte sequence");
        return Failure(offset, "truncated byte sequence at the end");
    }
    iconv_close(converter);
    result.text.resize(written);
    result.ok = true;
    return result;
}

}  // namespace kunai
