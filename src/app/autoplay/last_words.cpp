/*
 * Carries what one game process tells the one that started it, first as text and then as bytes on
 * a file descriptor. WriteLastWords puts the state down as named lines in a fixed order, and
 * ReadLastWords takes them in that same order, giving none at the first line that does not fit.
 * SendMessage and ReceiveMessage put a length before the text, so it may hold line breaks of its
 * own.
 */
#include "app/autoplay/last_words.h"

#include <unistd.h>

#include <cerrno>
#include <sstream>

namespace kunai {

std::string WriteLastWords(const LastWords& words) {
    std::ostringstream text;
    text << "frames " << words.frames << '\n';
    text << "clock " << words.clock << '\n';
    text << "restarts " << words.restarts << '\n';
    text << "totals " << words.totals.Write() << '\n';
    text << "unflushed";
    for (const std::string& key : words.unflushed)
        text << ' ' << key;
    text << '\n';
    text << "wallet " << words.unflushedGold << ' ' << words.unflushedDiamonds << '\n';
    text << "progress " << (words.progress ? words.progress->Write() : "none") << '\n';
    // The values go last and without a closing line break, because the reader takes all that
    // remains as theirs, however many lines it spans.
    text << "values " << WriteValues(words.stored);
    return text.str();
}

std::optional<LastWords> ReadLastWords(const std::string& text) {
    std::istringstream in(text);
    LastWords words;
    std::string line, word;
    // Takes the next line, which must begin with the name, and leaves in `line` what follows the
    // name and one space: "frames 120" leaves "120", and a bare "unflushed" leaves an empty text,
    // which reads as no keys.
    const auto field = [&](const char* name) {
        if (!std::getline(in, line) || line.rfind(name, 0) != 0)
            return false;
        line = line.size() > std::string(name).size() ? line.substr(std::string(name).size() + 1)
                                                      : std::string();
        return true;
    };
    if (!field("frames") || !(std::istringstream(line) >> words.frames) || !field("clock") ||
        !(std::istringstream(line) >> words.clock) || !field("restarts") ||
        !(std::istringstream(line) >> words.restarts) || !field("totals"))
        return std::nullopt;
    const std::optional<ProgressTotals> totals = ProgressTotals::Read(line);
    if (!totals || !field("unflushed"))
        return std::nullopt;
    words.totals = *totals;
    std::istringstream keys(line);
    while (keys >> word)
        words.unflushed.insert(word);
    if (!field("wallet") || !(std::istringstream(line) >> words.unflushedGold >> words.unflushedDiamonds) ||
        !field("progress"))
        return std::nullopt;
    if (line != "none") {
        words.progress = KeptProgress::Read(line);
        if (!words.progress)
            return std::nullopt;
    }
    const std::string rest(std::istreambuf_iterator<char>(in), {});
    if (rest.rfind("values ", 0) != 0)
        return std::nullopt;
    std::optional<PreferenceStore::Values> stored = ReadValues(rest.substr(7));
    if (!stored)
        return std::nullopt;
    words.stored = std::move(*stored);
    return words;
}

bool SendMessage(int fd, const Message& message) {
    // {"killed", "abc"} goes out as "killed 3", a line break and "abc". The kind must hold no
    // space, since the reader cuts it at the first one.
    const std::string frame = message.kind + ' ' + std::to_string(message.text.size()) + '\n' + message.text;
    for (std::size_t sent = 0; sent < frame.size();) {
        // A write may take just a part of the frame, so the loop goes on from `sent`; a call
        // broken off by a signal is tried again.
        const ssize_t wrote = ::write(fd, frame.data() + sent, frame.size() - sent);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        sent += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::optional<Message> ReceiveMessage(int fd) {
    std::string received;
    std::size_t headerEnd = std::string::npos;
    std::size_t size = 0;
    char buffer[4096];
    while (true) {
        if (headerEnd == std::string::npos && (headerEnd = received.find('\n')) != std::string::npos) {
            std::istringstream header(received.substr(0, headerEnd));
            std::string kind;
            if (!(header >> kind >> size))
                return std::nullopt;
        }
        // For "killed 3" and "abc" the line break is at 8, so the message is whole at 8 + 1 + 3 =
        // 12 bytes. Until then the loop reads on.
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 1 + size) {
            const std::size_t space = received.find(' ');
            return Message{received.substr(0, space), received.substr(headerEnd + 1, size)};
        }
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        received.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace kunai
