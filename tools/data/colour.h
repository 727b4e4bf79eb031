#pragma once

#include <string>

namespace kunai::content {

// An sRGB colour for the renderer's looks, written as "#RRGGBB".
struct Colour {
    double r, g, b;  // 0 … 255

    static Colour Hex(const char* text);  // "#3A7BD5"
    std::string Text() const;
    Colour Mix(const Colour& other, double t) const;  // t = 0 gives this colour, 1 the other
    Colour Scaled(double factor) const;               // lighter above 1, darker below, clamped
};

// The body colour of a ninja level, shared by its model and its hire-panel picture.
Colour NinjaColour(int level);

}  // namespace kunai::content
