/*
 * Checks caching at two levels: LruCache alone, with plain ints, and the text cache behind
 * TextRenderer, drawn on an offscreen renderer. The render count grows on a miss and stays put on
 * a hit, so the tests read it between draws to tell the two apart. Entries leave the text cache in
 * two ways, both covered here: by being the least recently drawn when it is full, or by going
 * undrawn for long enough, which EndFrame counts.
 */
#include "app/sdl/text_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdl/lru_cache.h"
#include "app/sdl/painter.h"
#include "app/sdl/text_renderer.h"
#include "sdl_fixture.h"

namespace kunai {
namespace {

TEST(LruCacheTest, EvictsTheLeastRecentlyUsedAndReleasesIt) {
    std::vector<int> released;
    LruCache<std::string, int> cache(2, [&](int& value) { released.push_back(value); });
    int made = 0;
    // Numbers the values in the order they are made, so a returned number tells a hit from a miss
    // and `released` shows which entry went.
    auto make = [&] { return ++made; };
    EXPECT_EQ(cache.GetOrCreate("a", make), 1);
    EXPECT_EQ(cache.GetOrCreate("b", make), 2);
    EXPECT_EQ(cache.GetOrCreate("a", make), 1);  // hit: "a" becomes the most recent
    EXPECT_EQ(cache.GetOrCreate("c", make), 3);  // evicts "b", not "a"
    EXPECT_EQ(released, std::vector<int>{2});
    EXPECT_TRUE(cache.Contains("a"));
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_EQ(cache.GetOrCreate("b", make), 4);  // a miss makes it again
    EXPECT_EQ(cache.size(), 2u);
    cache.Clear();
    // Making "b" again pushed out "a" (1), so the Contains call above did not count as a use;
    // otherwise "c" (3) would have gone. Clear then releases from the most recent, 4, to the
    // oldest, 3.
    EXPECT_EQ(released, (std::vector<int>{2, 1, 4, 3}));
}

using TextCacheTest = testing_support::OffscreenTest;

TEST_F(TextCacheTest, UnchangedTextIsRenderedOnceAndAnyStyleChangeIsAMiss) {
    Painter painter(target.renderer());
    painter.SetFit(CanvasFit::ForWindow(target.width(), target.height()));
    TextRenderer text(painter, 3);
    ASSERT_TRUE(text.hasFont());
    TextStyle style;
    for (int frame = 0; frame < 5; ++frame)
        text.Draw("12,500", {100, 100}, style);
    EXPECT_EQ(text.cache().renderCount(), 1u);

    TextStyle red = style;
    red.colour = {255, 0, 0, 255};
    text.Draw("12,500", {100, 100}, red);
    TextStyle other = style;
    other.size = 40;
    text.Draw("12,500", {100, 100}, other);
    EXPECT_EQ(text.cache().renderCount(), 3u);

    // Only the alpha differs: drawn from the same texture.
    other = style;
    other.colour.a = 100;
    text.Draw("12,500", {100, 100}, other);
    EXPECT_EQ(text.cache().renderCount(), 3u);

    // A fourth entry pushes out the least recently drawn (the red one), which then renders again,
    // while the white one, drawn just before, is still held.
    text.Draw("wave 2", {100, 100}, style);
    // Held now are the white text, the size 40 text and "wave 2", after four renders. Drawing
    // white again is a hit; red is the fifth render and pushes out the size 40 one.
    EXPECT_EQ(text.cache().size(), 3u);
    text.Draw("12,500", {100, 100}, style);
    EXPECT_EQ(text.cache().renderCount(), 4u);
    text.Draw("12,500", {100, 100}, red);
    EXPECT_EQ(text.cache().renderCount(), 5u);
}

TEST_F(TextCacheTest, TextNotDrawnForAWhileIsLetGoAndTextStillDrawnIsKept) {
    Painter painter(target.renderer());
    painter.SetFit(CanvasFit::ForWindow(target.width(), target.height()));
    TextRenderer text(painter);
    ASSERT_TRUE(text.hasFont());
    const TextStyle style;
    text.Draw("gone soon", {100, 100}, style);
    // Ends kIdleFrames + 1 frames. "gone soon" is drawn in the first of them only, so it then goes
    // undrawn for kIdleFrames whole frames.
    for (std::uint64_t frame = 0; frame <= TextCache::kIdleFrames; ++frame) {
        text.Draw("every frame", {100, 200}, style);
        text.EndFrame();
    }
    EXPECT_EQ(text.cache().size(), 1u);
    text.Draw("every frame", {100, 200}, style);
    // One render for each of the two texts: the repeated draws of "every frame" added none.
    EXPECT_EQ(text.cache().renderCount(), 2u);
    text.Draw("gone soon", {100, 100}, style);
    EXPECT_EQ(text.cache().renderCount(), 3u);
}

}  // namespace
}  // namespace kunai
