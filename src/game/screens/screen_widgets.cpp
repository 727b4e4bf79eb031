/*
 * Reaches widgets by their path below a root; showing and writing both go through Part, which
 * asserts that the path exists, so callers get a reference.
 */
#include "game/screens/screen_widgets.h"

#include <cassert>

#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

Widget& Part(Widget& root, std::string_view path) {
    Widget* found = root.Find(path);
    assert(found && "the HUD layout lacks a widget a screen uses");
    return *found;
}

void ShowPart(Widget& root, std::string_view path, bool shown) {
    Part(root, path).SetActive(shown);
}

void WriteText(Widget& root, std::string_view path, std::string text) {
    Part<Text>(root, path).text = std::move(text);
}

}  // namespace kunai
