// kunai_pictures compare REFERENCE PICTURE DIFF [TOLERANCE SHARE]
//   Whether PICTURE looks like REFERENCE: exit 0 when at most SHARE of the pixels (default 0.0005) have
//   a channel more than TOLERANCE (default 16) apart; else exit 1 and write DIFF, the reference in grey
//   with the differing pixels in magenta. Exit 2 when a picture cannot be read.
// kunai_pictures sheet OUTPUT COLUMNS CELL_WIDTH PICTURE...
//   One page of all the pictures, COLUMNS to a row, each CELL_WIDTH pixels wide.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/sdl/picture_compare.h"
#include "app/sdl/sdl_context.h"

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: kunai_pictures compare REFERENCE PICTURE DIFF [TOLERANCE SHARE]\n"
                 "       kunai_pictures sheet OUTPUT COLUMNS CELL_WIDTH PICTURE...\n");
    return 2;
}

std::unique_ptr<kunai::Picture> Read(const char* path) {
    std::string error;
    std::unique_ptr<kunai::Picture> picture = kunai::Picture::Load(path, error);
    if (!picture)
        std::fprintf(stderr, "kunai_pictures: cannot read %s: %s\n", path, error.c_str());
    return picture;
}

int Compare(int argc, char** argv) {
    if (argc != 5 && argc != 7)
        return Usage();
    kunai::PictureTolerance allowed;
    if (argc == 7 && (!ParseNumber(argv[5], allowed.tolerance) || !ParseNumber(argv[6], allowed.share)))
        return Usage();
    const auto reference = Read(argv[2]);
    const auto picture = Read(argv[3]);
    if (!reference || !picture)
        return 2;
    const kunai::PictureDifference difference =
        kunai::ComparePictures(*reference, *picture, allowed.tolerance);
    if (difference.Within(allowed))
        return 0;
    if (!difference.sameSize)
        std::fprintf(stderr, "%s is %dx%d, its reference %s %dx%d\n", argv[3], picture->width,
                     picture->height, argv[2], reference->width, reference->height);
    else
        std::fprintf(stderr, "%s: %ld of %ld pixels (%.3f%%) differ from %s by more than %d; see %s\n",
                     argv[3], difference.differing, difference.pixels,
                     100.0 * difference.differing / difference.pixels, argv[2], allowed.tolerance, argv[4]);
    if (const std::string error = difference.marked.SavePng(argv[4]); !error.empty())
        std::fprintf(stderr, "kunai_pictures: cannot write %s: %s\n", argv[4], error.c_str());
    return 1;
}

int Sheet(int argc, char** argv) {
    int columns = 0;
    int cellWidth = 0;
    if (argc < 6 || !ParseNumber(argv[3], columns) || !ParseNumber(argv[4], cellWidth) || columns < 1 ||
        cellWidth < 1)
        return Usage();
    std::vector<std::unique_ptr<kunai::Picture>> pictures;
    std::vector<const kunai::Picture*> shown;
    for (int i = 5; i < argc; ++i) {
        pictures.push_back(Read(argv[i]));
        if (!pictures.back())
            return 2;
        shown.push_back(pictures.back().get());
    }
    if (const std::string error = kunai::ContactSheet(shown, columns, cellWidth).SavePng(argv[2]);
        !error.empty()) {
        std::fprintf(stderr, "kunai_pictures: cannot write %s: %s\n", argv[2], error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const kunai::SdlContext sdl(0);
    if (!sdl.ok()) {
        std::fprintf(stderr, "kunai_pictures: %s\n", sdl.error().c_str());
        return 2;
    }
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "compare")
        return Compare(argc, argv);
    if (mode == "sheet")
        return Sheet(argc, argv);
    return Usage();
}
