/*
 * Draws one sequence of frames with two renderers, one allowed to copy popup faces kept from
 * earlier frames and one drawing everything anew, and expects no differing rows between them. The
 * changes are closures over one shared HUD, run in list order, and several undo the one before.
 * Each is followed by two frames, at two window sizes, and a shrunken window ends each round.
 * Counters of copied faces then show that the reusing renderer did reuse and the other did not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/sdl/demo/demo_scene.h"
#include "app/sdl/demo/sample_hud.h"
#include "app/sdl/scene_gather.h"
#include "app/sdl/sdl_context.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/popup_table.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/world.h"
#include "twin_renderers.h"

namespace kunai {
namespace {

// The first shown text below `widget`, depth first.
Text* FirstText(Widget& widget) {
    // Each child is tested before its own children are searched, and `widget` itself is never a
    // candidate. Null means no match anywhere below.
    for (std::size_t i = 0; i < widget.childCount(); ++i) {
        Widget& child = widget.child(i);
        if (child.kind() == WidgetKind::Text && child.activeSelf())
            return static_cast<Text*>(&child);
        if (Text* found = FirstText(child))
            return found;
    }
    return nullptr;
}

// The same walk as FirstText, for buttons; a matching button is returned before anything inside it
// is looked at.
Button* FirstButton(Widget& widget) {
    for (std::size_t i = 0; i < widget.childCount(); ++i) {
        Widget& child = widget.child(i);
        if (child.kind() == WidgetKind::Button && child.activeSelf())
            return static_cast<Button*>(&child);
        if (Button* found = FirstButton(child))
            return found;
    }
    return nullptr;
}

// A popup's face copied from an earlier frame must be the face drawn anew, pixel for pixel, after any
// change of what it shows: each change below is made between two frames, then the frame after it and
// one more with nothing changed are compared with the same frames drawn whole, without any reuse.
TEST(KeptWindowsTest, AKeptPopupFaceIsTheFaceDrawnAnewAfterEveryChange) {
    // Declared first so that it is destroyed last, after the renderers that need SDL's video.
    SdlContext sdl(SDL_INIT_VIDEO);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    World world;
    Hud& hud = world.hud();
    // The layout has to exist before the sample data can fill it and before the lookups below can
    // find anything.
    BuildHudLayout(hud);
    // False selects the first of the two sample languages; the "language" change below passes
    // true.
    FillSampleHud(hud, false);
    FillSampleUpgradeList(hud, false);
    Widget* popup = hud.Find(PopupClassName(UIPopup::Enhance));
    Widget* frame = hud.Find(std::string(PopupClassName(UIPopup::Enhance)) + "/frame");
    Widget* over = hud.Find(PopupClassName(UIPopup::Relic));
    auto* list = hud.Find<ListContainer>("Popup_Upgrade/itemList");
    // Rows 0 and 1 are used by index below, so the list must hold more than two before they are
    // touched.
    ASSERT_TRUE(popup && frame && over && list && list->itemCount() > 2);
    popup->SetActive(true);
    // The closures keep these pointers through both window sizes, so the widgets must outlive
    // every refill of the sample data.
    Text* rowText = FirstText(list->item(1));
    Button* rowButton = FirstButton(list->item(0));
    Text* title = FirstText(*frame);
    ASSERT_TRUE(rowText && rowButton && title);
    const Camera& camera = BattlefieldCamera(world);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // A copy, since the resize changes the frame's own size and the next change needs the old
    // value back.
    const Vector2 frameSize = frame->size;
    // The order matters: the release needs the press before it, and the closing, resizing back and
    // return to opaque each undo their predecessor. "nothing" comes first to cover a face that is
    // simply repeated.
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"a row's text", [&] { rowText->text += " 99"; }},
        {"a row's text colour",
         [&] {
             rowText->color = {1, 0.2f, 0.2f, 1};
         }},
        {"a row's button pressed",
         [&] {
             // The rectangle is read when the change runs, so the press lands 5 units inside the
             // button's corner wherever the row lies by then.
             hud.PointerDown({rowButton->canvasRect().min.x + 5, rowButton->canvasRect().min.y + 5});
         }},
        {"the press let go elsewhere",
         [&] {
             hud.PointerUp({1, 1});
         }},
        {"a row's button greyed", [&] { rowButton->interactable = false; }},
        {"the list scrolled", [&] { list->SetScrollOffset(list->maxScrollOffset() * 0.5f); }},
        {"a row hidden", [&] { list->item(1).SetActive(false); }},
        {"the title", [&] { title->text = "Something else"; }},
        {"the popup resized",
         [&] {
             frame->size = {frameSize.x - 60, frameSize.y - 120};
         }},
        {"the popup resized back", [&] { frame->size = frameSize; }},
        {"the language",
         [&] {
             FillSampleHud(hud, true);
             FillSampleUpgradeList(hud, true);
         }},
        {"a popup opened over it", [&] { over->SetActive(true); }},
        {"that popup closed", [&] { over->SetActive(false); }},
        {"the popup fading", [&] { popup->alpha = 0.5f; }},
        {"the popup opaque again", [&] { popup->alpha = 1; }},
    };
    struct Size {
        int width, height;
    };
    // The second size is also a window resized between frames: the same renderers draw it.
    for (const Size size : {Size{270, 480}, Size{405, 720}}) {
        // Built once per size, so the copy counts checked at the end belong to this size alone.
        testing_support::TwinRenderers twins(size.width, size.height, world.assetDir());
        ASSERT_TRUE(twins.ok());
        float time = 0;
        // Time moves on by a sixtieth of a second per call, so the field behind the popup can
        // change while the popup's face stays the same. The content only points at `field`, which
        // lives until Render has returned.
        auto draw = [&](int width, int height) {
            time += 1 / 60.0f;
            const FieldScene field = DemoField("forest", time);
            FrameContent content;
            content.camera = &camera;
            content.field = &field;
            content.hud = &hud;
            content.time = time;
            twins.Render(content, width, height);
        };
        // This frame gives the first change an earlier face to differ from. With two frames for
        // each of the 16 changes and two shrunken ones, a size draws 35 frames, of which the final
        // check wants at least 8 copies.
        draw(size.width, size.height);
        for (const Change& change : changes) {
            change.make();
            // Frame 0 catches a stale face copied in spite of the change; frame 1 catches a face
            // that was redrawn correctly but kept wrongly.
            for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
                draw(size.width, size.height);
                EXPECT_EQ(twins.DifferingRows(), 0)
                    << change.what << ", frame " << frameNumber << " at " << size.width << "x" << size.height;
            }
        }
        // A window made smaller between frames, drawing into the same memory.
        draw(size.width * 3 / 4, size.height * 3 / 4);
        EXPECT_EQ(twins.DifferingRows(), 0) << "resized window at " << size.width << "x" << size.height;
        // Integer division makes 270 by 480 into 202 by 360. The second frame at that size may
        // copy the face kept by the first.
        draw(size.width * 3 / 4, size.height * 3 / 4);
        EXPECT_EQ(twins.DifferingRows(), 0) << "resized window at " << size.width << "x" << size.height;
        // Most frames above changed nothing of the face: they copied it.
        EXPECT_GE(twins.reusing.keptWindowsCopied(), changes.size() / 2) << size.width << "x" << size.height;
        // If this renderer copied too, both could show the same stale face and the comparison
        // would prove nothing.
        EXPECT_EQ(twins.whole.keptWindowsCopied(), 0u);
        // The HUD is shared by both sizes, so the language and the scroll offset are put back
        // before the next round.
        popup->alpha = 1;
        FillSampleHud(hud, false);
        FillSampleUpgradeList(hud, false);
        list->SetScrollOffset(0);
    }
}

}  // namespace
}  // namespace kunai
