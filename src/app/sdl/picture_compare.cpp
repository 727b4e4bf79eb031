/*
 * Keeps pictures as tightly packed RGB bytes and moves them between image files, a comparison and
 * a contact sheet. Loading and saving go through temporary SDL surfaces that are freed before the
 * functions return. The comparison walks two equally large pictures pixel by pixel, counting the
 * differing ones and painting a marked copy of the reference. The sheet is laid out in two passes,
 * row heights first and pixels second, because its buffer needs its full size before any picture
 * is scaled into it.
 */
#include "app/sdl/picture_compare.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace kunai {
namespace {

constexpr int kSheetGap = 8;
constexpr Uint8 kSheetGround = 40;

// Downscales by averaging the source pixels each target pixel covers.
void DrawScaled(const Picture& from, Picture& to, int left, int top, int width, int height) {
    // Each target row and column covers at least one source pixel, so enlarging repeats pixels and
    // the average never divides by zero. Shrinking 5 rows to 2 averages rows 0-1 and 2-4;
    // stretching 2 rows to 4 reads rows 0, 0, 1, 1.
    for (int y = 0; y < height; ++y) {
        const int y0 = y * from.height / height;
        const int y1 = std::max(y0 + 1, (y + 1) * from.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * from.width / width;
            const int x1 = std::max(x0 + 1, (x + 1) * from.width / width);
            int sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += from.rgb[(static_cast<std::size_t>(sy) * from.width + sx) * 3 + c];
            const int count = (y1 - y0) * (x1 - x0);
            // The caller must have sized `to` so that the whole target rectangle lies inside it;
            // nothing is clipped here.
            Uint8* out = &to.rgb[(static_cast<std::size_t>(top + y) * to.width + left + x) * 3];
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<Uint8>(sum[c] / count);
        }
    }
}

}  // namespace

std::unique_ptr<Picture> Picture::Load(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // Whatever format the file had, palette or alpha included, becomes three bytes per pixel,
    // which the rest of the code indexes by. The loaded surface is no longer needed once
    // converted, so it is freed before the result is checked.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) {
        error = SDL_GetError();
        return nullptr;
    }
    auto picture = std::make_unique<Picture>();
    picture->width = rgb->w;
    picture->height = rgb->h;
    picture->rgb.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
    // Copied row by row because SDL may pad its rows: 5 pixels take 15 bytes, but the pitch can be
    // 16. Picture rows have no padding.
    for (int y = 0; y < rgb->h; ++y)
        std::copy_n(static_cast<const Uint8*>(rgb->pixels) + static_cast<std::size_t>(y) * rgb->pitch,
                    static_cast<std::size_t>(rgb->w) * 3,
                    &picture->rgb[static_cast<std::size_t>(y) * rgb->w * 3]);
    SDL_FreeSurface(rgb);
    return picture;
}

std::string Picture::SavePng(const std::string& path) const {
    // The surface borrows the picture's pixels instead of copying them, so `rgb` must stay alive
    // and unresized until the surface is freed. Freeing it leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint8*>(rgb.data()), width, height,
                                                              24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface)
        return SDL_GetError();
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return result == 0 ? std::string() : std::string(IMG_GetError());
}

PictureDifference ComparePictures(const Picture& reference, const Picture& picture, int tolerance) {
    PictureDifference difference;
    difference.pixels = static_cast<long>(reference.width) * reference.height;
    difference.sameSize = reference.width == picture.width && reference.height == picture.height;
    difference.marked = reference;
    // Pictures of different size are not compared: all pixels of the reference count as differing,
    // and `marked` stays the reference in full colour.
    if (!difference.sameSize) {
        difference.differing = difference.pixels;
        return difference;
    }
    for (long i = 0; i < difference.pixels; ++i) {
        const Uint8* a = &reference.rgb[static_cast<std::size_t>(i) * 3];
        const Uint8* b = &picture.rgb[static_cast<std::size_t>(i) * 3];
        Uint8* out = &difference.marked.rgb[static_cast<std::size_t>(i) * 3];
        // The bytes are promoted to int, so the subtraction can go negative before abs. The limit
        // itself still passes: with a tolerance of 16, channels 100 and 116 match and 100 and 117
        // differ.
        const bool differs = std::abs(a[0] - b[0]) > tolerance || std::abs(a[1] - b[1]) > tolerance ||
                             std::abs(a[2] - b[2]) > tolerance;
        if (differs) {
            ++difference.differing;
            out[0] = 255;
            out[1] = 0;
            out[2] = 255;
        } else {
            // The weighted brightness is quartered and lifted by 64, so the grey runs from 64 for
            // black to 127 for white, which keeps magenta easy to spot.
            const auto grey = static_cast<Uint8>(64 + (a[0] * 30 + a[1] * 59 + a[2] * 11) / 100 / 4);
            out[0] = out[1] = out[2] = grey;
        }
    }
    return difference;
}

Picture ContactSheet(const std::vector<const Picture*>& pictures, int columns, int cellWidth) {
    Picture sheet;
    // An empty picture of 0 by 0 comes back for no pictures or a useless layout; the check also
    // keeps the modulo and division by `columns` below valid.
    if (pictures.empty() || columns < 1 || cellWidth < 1)
        return sheet;
    // Each row is as tall as its tallest picture at the cell's width.
    std::vector<int> rowHeights;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int height = pictures[i]->height * cellWidth / std::max(1, pictures[i]->width);
        if (i % columns == 0)
            rowHeights.push_back(0);
        rowHeights.back() = std::max(rowHeights.back(), height);
    }
    // Fewer pictures than columns narrow the sheet: 2 pictures in 5 columns of 100 pixels give 8 +
    // 2 * 108 = 224 pixels.
    const int shown = std::min<int>(columns, static_cast<int>(pictures.size()));
    sheet.width = kSheetGap + shown * (cellWidth + kSheetGap);
    sheet.height = kSheetGap;
    for (const int height : rowHeights)
        sheet.height += height + kSheetGap;
    sheet.rgb.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 3, kSheetGround);
    int top = kSheetGap;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::size_t row = i / columns;
        const int left = kSheetGap + static_cast<int>(i % columns) * (cellWidth + kSheetGap);
        // This has to be the same formula as in the first pass, or a picture could run past the
        // row height reserved for it. Shorter pictures sit at the top of their row with ground
        // below.
        const int height = pictures[i]->height * cellWidth / std::max(1, pictures[i]->width);
        DrawScaled(*pictures[i], sheet, left, top, cellWidth, height);
        // The next row starts only after the last column, or after the last picture when the row
        // is not full.
        if (i % columns == static_cast<std::size_t>(columns - 1) || i + 1 == pictures.size())
            top += rowHeights[row] + kSheetGap;
    }
    return sheet;
}

}  // namespace kunai
