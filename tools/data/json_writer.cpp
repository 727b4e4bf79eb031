/*
 * Builds a JSON value as a tree and prints it in a readable layout. Scalars become finished text
 * in their constructors, while objects and arrays keep their children in the order of the Set and
 * Push calls. Text starts Write at the root, and Write asks WriteInline for the one-line form of
 * each value before deciding whether to break it up.
 */
#include "data/json_writer.h"

#include "data/number_text.h"

namespace kunai::content {
namespace {

// Escapes quotes and backslashes only. UTF-8 passes through unchanged, but JSON forbids raw line
// breaks and other control characters in strings, so callers must not pass them.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

Json Json::Object() {
    return Json(Kind::Object);
}
Json Json::Array() {
    return Json(Kind::Array);
}
// Needed because a string literal would otherwise choose the bool constructor: pointer to bool is
// a built-in conversion and wins over the one to std::string.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string text) : m_kind(Kind::String), m_scalar(Quoted(text)) {}
Json::Json(double number) : m_kind(Kind::Number), m_scalar(NumberText(number)) {}
Json::Json(int number) : m_kind(Kind::Number), m_scalar(std::to_string(number)) {}
Json::Json(bool flag) : m_kind(Kind::Bool), m_scalar(flag ? "true" : "false") {}

Json& Json::Set(std::string key, Json value) {
    // Appends without looking for the key, so setting it twice writes it twice.
    m_members.emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::Push(Json value) {
    m_elements.push_back(std::move(value));
    return *this;
}

void Json::WriteInline(std::string& out) const {
    switch (m_kind) {
        case Kind::String:
        case Kind::Number:
        case Kind::Bool:
            out += m_scalar;
            return;
        case Kind::Object:
            out += "{ ";
            for (std::size_t i = 0; i < m_members.size(); ++i) {
                out += (i > 0 ? ", " : "") + Quoted(m_members[i].first) + ": ";
                m_members[i].second.WriteInline(out);
            }
            out += " }";
            return;
        case Kind::Array:
            // Without this case an empty array would print as "[", two spaces and "]".
            if (m_elements.empty()) {
                out += "[]";
                return;
            }
            out += "[ ";
            for (std::size_t i = 0; i < m_elements.size(); ++i) {
                out += i > 0 ? ", " : "";
                m_elements[i].WriteInline(out);
            }
            out += " ]";
            return;
    }
}

void Json::Write(std::string& out, int indent) const {
    // Nested values that fit on a line stay on one line, as a person would write a clip or a colour set.
    constexpr std::size_t kInlineWidth = 100;
    std::string inlineText;
    WriteInline(inlineText);
    // The root is always broken up. Deeper values count their indentation but not their key or
    // comma: at indent 1, 98 characters fit and 99 do not.
    if (indent > 0 && inlineText.size() + indent * 2 <= kInlineWidth) {
        out += inlineText;
        return;
    }
    const std::string pad(indent * 2, ' ');
    const std::string inner((indent + 1) * 2, ' ');
    if (m_kind == Kind::Object) {
        out += "{\n";
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            out += inner + Quoted(m_members[i].first) + ": ";
            m_members[i].second.Write(out, indent + 1);
            out += i + 1 < m_members.size() ? ",\n" : "\n";
        }
        out += pad + "}";
    } else if (m_kind == Kind::Array) {
        out += "[\n";
        for (std::size_t i = 0; i < m_elements.size(); ++i) {
            out += inner;
            m_elements[i].Write(out, indent + 1);
            out += i + 1 < m_elements.size() ? ",\n" : "\n";
        }
        out += pad + "]";
    } else {
        // A scalar has nowhere to break, so a long string runs past the width.
        out += inlineText;
    }
}

std::string Json::Text() const {
    std::string out;
    Write(out, 0);
    return out + "\n";
}

}  // namespace kunai::content
