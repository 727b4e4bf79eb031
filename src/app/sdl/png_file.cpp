/*
 * Writes pixels to PNG files through libpng, reporting failures as text. A surface is first
 * converted to plain RGB and then takes the same path as raw rows. The outer function owns the
 * file and the libpng structures, while the row writer only uses them, so cleanup happens in one
 * place even after libpng jumps out of a write.
 */
#include "app/sdl/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace kunai {
namespace {

// libpng reports a failure by a long jump back into WriteRows; only plain values live across it.
bool WriteRows(png_structp png, png_infop info, std::FILE* file, const unsigned char* pixels, int width,
               int height, std::size_t pitch) {
    // Returns zero when first called and nonzero when libpng jumps back here. It has to come
    // before the calls below, since each may fail that way, and this function must still be
    // running when they do.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Compression and filter settings have to be in place before the header and rows are written.
    // Fixing one filter spares libpng from weighing several for each row.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + static_cast<std::size_t>(y) * pitch);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::string WriteRgbPng(const std::string& path, const unsigned char* pixels, int width, int height,
                        std::size_t pitch) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return path + ": " + std::strerror(errno);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null `info` covers failure of either create call, and the destroy call below accepts null
    // for both.
    const bool written = info && WriteRows(png, info, file, pixels, width, height, pitch);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show up only here; the file is closed
    // whether or not the rows were written.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        return path + ": the PNG could not be written";
    return {};
}

std::string WriteSurfacePng(SDL_Surface* surface, const std::string& path) {
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque)
        return SDL_GetError();
    std::string error = WriteRgbPng(path, static_cast<const unsigned char*>(opaque->pixels), opaque->w,
                                    opaque->h, static_cast<std::size_t>(opaque->pitch));
    SDL_FreeSurface(opaque);
    return error;
}

}  // namespace kunai
