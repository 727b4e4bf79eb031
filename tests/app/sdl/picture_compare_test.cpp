#include "app/sdl/picture_compare.h"

#include <gtest/gtest.h>

namespace kunai {
namespace {

Picture Flat(int width, int height, Uint8 value) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.assign(static_cast<std::size_t>(width) * height * 3, value);
    return picture;
}

void Set(Picture& picture, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
    Uint8* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// A pixel differs when one channel is further apart than the tolerance; a picture passes while the
// share of differing pixels stays within the allowed one, and a picture of another size never does.
TEST(PictureCompareTest, PixelsDifferByTheirWorstChannelAndPicturesByTheirShare) {
    const Picture reference = Flat(100, 100, 100);
    struct Case {
        int changed;  // pixels along the first row
        Uint8 green;  // their green channel (the reference has 100)
        long differing;
        bool passes;
    };
    const Case cases[] = {
        {50, 116, 0, true},    // 16 apart: within the tolerance
        {50, 117, 50, false},  // 17 apart: 0.5 % of the pixels differ
        {5, 255, 5, true},     // 0.05 %: still allowed
        {6, 0, 6, false},
    };
    const PictureTolerance allowed{16, 0.0005};
    for (const Case& c : cases) {
        Picture picture = reference;
        for (int x = 0; x < c.changed; ++x)
            Set(picture, x, 0, 100, c.green, 100);
        const PictureDifference difference = ComparePictures(reference, picture, allowed.tolerance);
        EXPECT_EQ(difference.differing, c.differing) << c.changed << " " << int(c.green);
        EXPECT_EQ(difference.Within(allowed), c.passes) << c.changed << " " << int(c.green);
        // The differing pixels show in magenta on the reference in grey.
        const Uint8* first = &difference.marked.rgb[0];
        const Uint8* untouched = &difference.marked.rgb[(99 * 100 + 99) * 3];
        EXPECT_EQ(first[1] == 0 && first[0] == 255, c.differing > 0);
        EXPECT_EQ(untouched[0], untouched[1]);
    }
    const PictureDifference resized = ComparePictures(reference, Flat(100, 99, 100), 16);
    EXPECT_FALSE(resized.sameSize);
    EXPECT_FALSE(resized.Within({16, 1.0}));
}

// The sheet puts the pictures in rows of the given count, each scaled to the cell's width by the
// average of the pixels it covers.
TEST(PictureCompareTest, AContactSheetAveragesEachPictureIntoItsCell) {
    Picture checker = Flat(4, 8, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x + y) % 2 == 0)
                Set(checker, x, y, 200, 200, 200);
    const Picture white = Flat(4, 4, 255);
    const Picture sheet = ContactSheet({&checker, &white, &white}, 2, 2);
    // Two columns of 2 pixels with 8-pixel gaps; a first row as tall as the checker (4), then one of 2.
    EXPECT_EQ(sheet.width, 8 + 2 * (2 + 8));
    EXPECT_EQ(sheet.height, 8 + 4 + 8 + 2 + 8);
    auto at = [&](int x, int y) { return sheet.rgb[(static_cast<std::size_t>(y) * sheet.width + x) * 3]; };
    EXPECT_EQ(at(8, 8), 100);   // the checker's two-by-two blocks average to half its light squares
    EXPECT_EQ(at(18, 8), 255);  // the second picture, in the second column
    EXPECT_EQ(at(8, 20), 255);  // the third, on the second row
    EXPECT_EQ(at(0, 0), 40);    // the ground between them
}

}  // namespace
}  // namespace kunai
