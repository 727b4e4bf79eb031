#pragma once

#include <string>
#include <vector>

namespace kunai::content {

// A small JSON value for the asset definitions: objects keep their members in insertion order so that
// the files are stable and read in the order a person expects.
class Json {
  public:
    static Json Object();
    static Json Array();
    Json(const char* text);
    Json(std::string text);
    Json(double number);
    Json(int number);
    Json(bool flag);

    // Object member (objects only); returns the object for chaining.
    Json& Set(std::string key, Json value);
    // Array element (arrays only).
    Json& Push(Json value);

    // Two-space indented text; nested values short enough stay on one line.
    std::string Text() const;

  private:
    enum class Kind { Object, Array, String, Number, Bool };
    explicit Json(Kind kind) : m_kind(kind) {}
    void Write(std::string& out, int indent) const;
    void WriteInline(std::string& out) const;

    Kind m_kind;
    std::string m_scalar;
    std::vector<std::pair<std::string, Json>> m_members;
    std::vector<Json> m_elements;
};

}  // namespace kunai::content
