#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace kunai {

// A picture in memory as RGB, as the screenshots are written.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Uint8> rgb;  // width * height * 3, rows top to bottom

    // Reads a PNG (or any format SDL_image knows); none, with the reason in `error`, when it cannot.
    static std::unique_ptr<Picture> Load(const std::string& path, std::string& error);
    // Writes the picture as a PNG; the reason when that fails, else empty.
    std::string SavePng(const std::string& path) const;
};

// How far two pictures may differ and still count as the same: a pixel differs when one of its
// channels is more than `tolerance` apart, and at most `share` of the pixels may differ.
struct PictureTolerance {
    int tolerance = 16;
    double share = 0.0005;
};

struct PictureDifference {
    bool sameSize = false;
    long differing = 0;
    long pixels = 0;
    // The reference dimmed to grey with the differing pixels in magenta, where a look can find them.
    Picture marked;

    bool Within(const PictureTolerance& allowed) const {
        return sameSize && static_cast<double>(differing) <= allowed.share * static_cast<double>(pixels);
    }
};

PictureDifference ComparePictures(const Picture& reference, const Picture& picture, int tolerance);

// A contact sheet: the pictures side by side, `columns` to a row, each scaled to `cellWidth` pixels
// wide (an average of the pixels it covers) on a dark ground.
Picture ContactSheet(const std::vector<const Picture*>& pictures, int columns, int cellWidth);

}  // namespace kunai
