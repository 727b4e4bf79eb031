#pragma once

#include <string>
#include <string_view>

#include "platform/engine/hud/widget.h"

namespace kunai {

// Looks up a widget the layout always holds below `root`; a missing one is a layout fault.
Widget& Part(Widget& root, std::string_view path);
template <class T>
T& Part(Widget& root, std::string_view path) {
    return static_cast<T&>(Part(root, path));
}

// Shows or hides the widget at `path` below `root`.
void ShowPart(Widget& root, std::string_view path, bool shown);
// Writes the text of the Text widget at `path` below `root`.
void WriteText(Widget& root, std::string_view path, std::string text);

}  // namespace kunai
