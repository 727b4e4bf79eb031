#pragma once

namespace kunai {

// A colour as the device services take it: red, green, blue and alpha in 0 … 1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
    bool operator==(const Rgba&) const = default;
};

}  // namespace kunai
