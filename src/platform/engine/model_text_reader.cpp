/*
 * Reads a model definition in one forward pass over the text, without building a document in
 * between. Read starts at the root object, and RootMember passes the nested parts to the look,
 * settings, clip and event handlers through the shared Object and Array walkers. They all move one
 * cursor that never goes back, so each step begins where the last one stopped. A refusal travels
 * up as false through the whole chain and ends in nullopt, so a half-filled model is never
 * returned.
 */
#include "platform/engine/model_text_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "platform/text/float_chars.h"

namespace kunai {
namespace {

// A strict subset of JSON: whatever it takes, the JSON parser takes with the same values. Any step it
// does not take clears m_ok, and everything after that is a no-op.
class PlainModelReader {
  public:
    // The reader keeps pointers into `text`, which must outlive it. The model does not depend on
    // it afterwards, since Text copies the characters.
    explicit PlainModelReader(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    std::optional<ModelDefinition> Read() {
        ModelDefinition model;
        SkipBlanks();
        if (!Object([&](std::string_view key, unsigned& seen) { return RootMember(key, seen, model); }))
            return std::nullopt;
        SkipBlanks();
        // Anything but blanks after the root object refuses the text, as it would not be one JSON
        // value.
        if (!m_ok || m_at != m_end)
            return std::nullopt;
        return model;
    }

  private:
    // A JSON number as its text; `integer` when it has neither a fraction nor an exponent.
    struct Number {
        std::string_view text;
        bool integer = false;
    };

    // Bounds the recursion in Skip. Members enter it at depth 1, so 64 nested arrays are read and
    // a value inside the innermost one is refused.
    static constexpr int kMaxDepth = 64;

    bool Fail() {
        m_ok = false;
        return false;
    }

    void SkipBlanks() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }

    // A mismatch here is not a failure in itself: it moves past blanks only and leaves the
    // decision to the caller. Object and Array rely on this to test for a comma or an early
    // closing bracket.
    bool Next(char c) {
        SkipBlanks();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    char Peek() {
        // The end of the text reads as '\0', which matches none of the characters the callers test
        // for.
        SkipBlanks();
        return m_at == m_end ? '\0' : *m_at;
    }

    // Skips no blanks, so callers Peek first. What follows the word is left to the enclosing
    // walker: in "nullx" the word matches, then the x is refused where a comma or bracket is due.
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() ||
            std::string_view(m_at, word.size()) != word)
            return Fail();
        m_at += word.size();
        return true;
    }

    // Printable ASCII only: no escapes, no control characters, nothing to check as UTF-8.
    bool String(std::string_view& out) {
        if (!Next('"'))
            return Fail();
        const char* start = m_at;
        while (m_at != m_end && *m_at != '"') {
            const auto c = static_cast<unsigned char>(*m_at);
            // With backslashes refused, the first quote met must be the closing one, and the raw
            // characters are the value without decoding.
            if (c < 0x20 || c >= 0x80 || c == '\\')
                return Fail();
            ++m_at;
        }
        if (m_at == m_end)
            return Fail();
        out = std::string_view(start, static_cast<std::size_t>(m_at - start));
        ++m_at;
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool Digits() {
        // At least one digit is required, which refuses "1." and "1e".
        if (m_at == m_end || !IsDigit(*m_at))
            return Fail();
        while (m_at != m_end && IsDigit(*m_at))
            ++m_at;
        return true;
    }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    bool NumberText(Number& out) {
        SkipBlanks();
        const char* start = m_at;
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        // After a leading zero no further whole digits are taken. For "012" the number ends at 0,
        // and the enclosing Object or Array refuses the 1 that follows.
        if (m_at != m_end && *m_at == '0')
            ++m_at;
        else if (!Digits())
            return false;
        out.integer = true;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            out.integer = false;
            if (!Digits())
                return false;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            out.integer = false;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (!Digits())
                return false;
        }
        out.text = std::string_view(start, static_cast<std::size_t>(m_at - start));
        return true;
    }

    // Any value, read and dropped.
    bool Skip(int depth) {
        // Tested before the value is looked at, so the recursion ends however deep the text nests.
        if (depth > kMaxDepth)
            return Fail();
        switch (Peek()) {
            case '{':
                return Object([&](std::string_view, unsigned&) { return Skip(depth + 1); });
            case '[':
                return Array([&] { return Skip(depth + 1); });
            case '"': {
                std::string_view ignored;
                return String(ignored);
            }
            case 't':
                return Literal("true");
            case 'f':
                return Literal("false");
            case 'n':
                return Literal("null");
            // Whatever starts no other kind must be a number; NumberText refuses the rest,
            // including the end of the text.
            default: {
                Number ignored;
                return NumberText(ignored);
            }
        }
    }

    // { "key": value, … }, each member handed to `member` with the key and the keys seen so far;
    // `held`, when given, gets the keys of a whole object.
    template <class Member>
    bool Object(Member member, unsigned* held = nullptr) {
        if (!Next('{'))
            return Fail();
        unsigned seen = 0;
        // An empty object leaves `held` untouched, so callers that check for required members must
        // start it at 0, as Event and Clip do.
        if (Next('}'))
            return true;
        // After a comma another key must follow, so a trailing comma fails in String.
        do {
            std::string_view key;
            if (!String(key) || !Next(':') || !member(key, seen))
                return Fail();
        } while (Next(','));
        // Set once the members are read; if the closing brace is then missing, the result is false
        // and callers ignore it.
        if (held)
            *held = seen;
        return Next('}') || Fail();
    }

    template <class Element>
    bool Array(Element element) {
        if (!Next('['))
            return Fail();
        if (Next(']'))
            return true;
        // A trailing comma fails here too, because `element` is called again and meets the closing
        // bracket.
        do {
            if (!element())
                return Fail();
        } while (Next(','));
        return Next(']') || Fail();
    }

    // A member the model reads counts once; a second one would override the first in the document.
    static bool First(unsigned& seen, unsigned bit) {
        // A repeat returns false without clearing m_ok itself; Object does that when its member
        // handler returns false.
        if (seen & bit)
            return false;
        seen |= bit;
        return true;
    }

    bool IsNull() {
        // A word that starts with n but is not null clears m_ok and returns false. The cursor has
        // not moved, so the caller's own read then fails on the same character.
        if (Peek() != 'n')
            return false;
        return Literal("null");
    }

    // An optional text member: null keeps the default.
    bool Text(std::string& out) {
        if (IsNull())
            return m_ok;
        std::string_view text;
        if (!String(text))
            return false;
        out.assign(text);
        return true;
    }

    bool Flag(bool& out) {
        // Null moves past the word and leaves `out` alone, as ReadOptional does for a null member.
        switch (Peek()) {
            case 'n':
                return Literal("null");
            case 't':
                out = true;
                return Literal("true");
            case 'f':
                out = false;
                return Literal("false");
            default:
                return Fail();
        }
    }

    // As the document reader gives a number as a float: the double it parses (an integer's exact
    // value, so never -0), which must lie within the float range.
    bool Float(float& out, bool required) {
        // A required number does not get the null test, so null reaches NumberText and is refused.
        if (!required && IsNull())
            return m_ok;
        Number number;
        if (!NumberText(number))
            return Fail();
        double value = 0;
        const char* last = number.text.data() + number.text.size();
        const auto [end, error] = FloatFromChars(number.text.data(), last, value);
        // The conversion must use up the whole number text; stopping short counts as a failure,
        // like an error code.
        if (error != std::errc() || end != last)
            return Fail();
        // Negative zero compares equal to 0, so this assignment drops its sign. "-0" becomes plain
        // 0, while "-0.0" is not marked as an integer and keeps the sign.
        if (number.integer && value == 0)
            value = 0;
        // Checked before the cast, because converting a double beyond the float range is
        // undefined. 1e39 fits a double but is refused here.
        if (!std::isfinite(value) ||
            std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            return Fail();
        out = static_cast<float>(value);
        return true;
    }

    // Integers only; a fraction is left to the document reader.
    bool Int(int& out) {
        if (IsNull())
            return m_ok;
        Number number;
        // The test is on the spelling, not the value: "1.0" and "1e2" are refused although both
        // are whole numbers.
        if (!NumberText(number) || !number.integer)
            return Fail();
        // Parsing into 64 bits lets the range be compared before narrowing: 3000000000 parses,
        // then fails against the largest 32-bit int.
        std::int64_t value = 0;
        const char* last = number.text.data() + number.text.size();
        const auto [end, error] = std::from_chars(number.text.data(), last, value);
        if (error != std::errc() || end != last || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max())
            return Fail();
        out = static_cast<int>(value);
        return true;
    }

    // Each known key owns one bit of `seen`, which starts at 0 for every object, so the same bits
    // can serve again in the other handlers.
    bool LookMember(std::string_view key, unsigned& seen, ModelLook& look) {
        if (key == "shape")
            return First(seen, 1) && Text(look.shape);
        if (key == "body")
            return First(seen, 2) && Text(look.body);
        if (key == "accent")
            return First(seen, 4) && Text(look.accent);
        if (key == "size")
            return First(seen, 8) && Float(look.size, false);
        if (key == "cue")
            return First(seen, 16) && Text(look.cue);
        if (key == "badge")
            return First(seen, 32) && Int(look.badge);
        // Unknown keys take no bit, so they may repeat; their values must still be well formed.
        return Skip(1);
    }

    bool SettingsMember(std::string_view key, unsigned& seen, AnimationSettings& settings) {
        if (key == "attack")
            return First(seen, 1) && Text(settings.attack);
        if (key == "walk")
            return First(seen, 2) && Text(settings.walk);
        if (key == "skill")
            return First(seen, 4) && Text(settings.skill);
        if (key == "skillEffect")
            return First(seen, 8) && Text(settings.skillEffect);
        if (key == "effectTime") {
            // Starting from "Once" makes a null effectTime read as not looping, the same result
            // ReadSettings gives.
            std::string effectTime = "Once";
            if (!First(seen, 16) || !Text(effectTime))
                return false;
            settings.skillEffectLoops = effectTime == "Loop";
            return true;
        }
        if (key == "skillEffectOnTime")
            return First(seen, 32) && Float(settings.skillEffectOnTime, false);
        if (key == "skillEffectOffTime")
            return First(seen, 64) && Float(settings.skillEffectOffTime, false);
        return Skip(1);
    }

    bool EventMember(std::string_view key, unsigned& seen, ClipEvent& event) {
        // Text would take null and keep the empty default, so the quote is checked first to make
        // the name a real string.
        if (key == "name")
            return First(seen, 1) && Peek() == '"' && Text(event.name);
        if (key == "time")
            return First(seen, 2) && Float(event.time, true);
        return Skip(1);
    }

    bool Event(AnimationClip& clip) {
        ClipEvent event;
        unsigned seen = 0;
        const bool read =
            Peek() == '{' &&
            Object([&](std::string_view key, unsigned& members) { return EventMember(key, members, event); },
                   &seen);
        // 3 is the name bit plus the time bit. An event with just a name gives 1 and is refused;
        // extra unknown keys change nothing.
        if (!read || seen != 3)
            return Fail();
        clip.events.push_back(std::move(event));
        return true;
    }

    bool ClipMember(std::string_view key, unsigned& seen, AnimationClip& clip) {
        if (key == "name")
            return First(seen, 1) && Peek() == '"' && Text(clip.name);
        if (key == "length")
            return First(seen, 2) && Float(clip.length, true);
        // The loop and events bits guard against repeats only; Clip does not ask for them.
        if (key == "loop")
            return First(seen, 4) && Flag(clip.loop);
        if (key == "events")
            return First(seen, 8) && Peek() == '[' && Array([&] { return Event(clip); });
        return Skip(1);
    }

    bool Clip(ModelDefinition& model) {
        AnimationClip clip;
        // Name, length and loop give 7, which masked with 3 leaves 3 and passes. Name and loop
        // give 5, which leaves 1 and is refused.
        unsigned seen = 0;
        const bool read =
            Peek() == '{' &&
            Object([&](std::string_view key, unsigned& members) { return ClipMember(key, members, clip); },
                   &seen);
        // A clip needs its name and length.
        if (!read || (seen & 3) != 3)
            return Fail();
        model.clips.push_back(std::move(clip));
        return true;
    }

    bool RootMember(std::string_view key, unsigned& seen, ModelDefinition& model) {
        if (key == "look") {
            if (!First(seen, 1))
                return false;
            // A look of another kind is read past and the defaults stay, matching ReadLook.
            if (Peek() != '{')
                return Skip(1);
            return Object([&](std::string_view k, unsigned& s) { return LookMember(k, s, model.look); });
        }
        if (key == "settings") {
            if (!First(seen, 2))
                return false;
            if (Peek() != '{')
                return Skip(1);
            // Created before its members are read, so an empty object still yields settings with
            // their defaults, as in ReadSettings.
            model.settings.emplace();
            return Object(
                [&](std::string_view k, unsigned& s) { return SettingsMember(k, s, *model.settings); });
        }
        // Anything but an array refuses the text, which leaves the decision to the document
        // reader.
        if (key == "clips")
            return First(seen, 4) && Peek() == '[' && Array([&] { return Clip(model); });
        return Skip(1);
    }

    // Stays at or before m_end; each read through it comes after a check against the end.
    const char* m_at;
    const char* m_end;
    // Once cleared it is never set again, so Read can test it last.
    bool m_ok = true;
};

}  // namespace

std::optional<ModelDefinition> ReadPlainModelText(std::string_view text) {
    return PlainModelReader(text).Read();
}

}  // namespace kunai
