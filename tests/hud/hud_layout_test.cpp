/*
 * Compares the widget tree built by BuildHudLayout with the tables in docs/hud.md, then tries out
 * lookups, popups and touches on it. The document is read into a map of path to kind and a list of
 * template pairs. The built tree is walked into the same path form, so both sides can be compared
 * as strings. Only the World and its Hud are needed, without the game's managers, but the source
 * tree must be readable at run time.
 */
#include "game/hud/layout/hud_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "game/hud/popup_table.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// The words have to match the kind column of the document exactly.
const char* KindName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Canvas:
            return "canvas";
        case WidgetKind::Panel:
            return "panel";
        case WidgetKind::Text:
            return "text";
        case WidgetKind::Image:
            return "image";
        case WidgetKind::Slider:
            return "slider";
        case WidgetKind::Button:
            return "button";
        case WidgetKind::List:
            return "list";
    }
    // No documented kind is empty, since the row pattern needs at least one character, so an
    // unlisted kind fails the comparison.
    return "";
}

// The path docs/hud.md gives a widget: names from the canvas down, list items by index, and the
// popup frames left out.
std::string DocPath(const Widget& widget) {
    std::string path;
    // Climbs towards the root and puts each name in front. The canvas has no parent, so the loop
    // stops there and it adds no segment.
    for (const Widget* w = &widget; w->parent(); w = w->parent()) {
        // List items are clones of one template and may share a name, so their index tells them
        // apart.
        const bool inList = w->parent()->kind() == WidgetKind::List;
        const bool popupFrame = w->name() == "frame" && w->parent()->name().starts_with("Popup_");
        if (popupFrame)
            continue;
        const std::string segment = inList ? std::to_string(w->siblingIndex()) : w->name();
        // For an upgrade button in the third item this grows from "upgradeButton" to
        // "2/upgradeButton", "itemList/2/upgradeButton" and at last
        // "Popup_Upgrade/itemList/2/upgradeButton".
        path = path.empty() ? segment : segment + "/" + path;
    }
    return path;
}

// Records everything below the widget, but not the widget itself. A popup's frame gets no entry,
// yet its children are still visited.
void Collect(const Widget& widget, std::map<std::string, std::string>& out) {
    for (std::size_t i = 0; i < widget.childCount(); ++i) {
        const Widget& child = widget.child(i);
        if (!(child.name() == "frame" && widget.name().starts_with("Popup_")))
            out[DocPath(child)] = KindName(child.kind());
        Collect(child, out);
    }
}

struct Docs {
    std::map<std::string, std::string> widgets;              // path → kind
    std::vector<std::pair<std::string, std::string>> lists;  // list → template
};

Docs ReadDocs() {
    std::ifstream file(std::string(KUNAI_SOURCE_DIR) + "/docs/hud.md");
    // The ASSERT macros cannot be used in a function that returns a value. If the file is missing,
    // the result is empty and the size checks in the tests stop them.
    EXPECT_TRUE(file.good());
    Docs docs;
    // The two patterns differ in the second cell: a bare word is a widget's kind, while a path in
    // backticks is a list's template.
    const std::regex widgetRow(R"(^\| `([^`]+)` \| (\w+) \|)");
    const std::regex listRow(R"(^\| `([^`]+)` \| `([^`]+)` \|)");
    bool inWidgets = false;
    std::smatch m;
    for (std::string line; std::getline(file, line);) {
        // Each second-level heading switches the section on or off. A "###" heading does not begin
        // with "## " and leaves it as it was.
        if (line.starts_with("## "))
            inWidgets = line == "## Every widget";
        // Outside the widget section a row counts only if both cells hold a slash, which passes
        // over other tables with two cells in backticks.
        if (inWidgets && std::regex_search(line, m, widgetRow))
            docs.widgets[m[1]] = m[2];
        else if (!inWidgets && std::regex_search(line, m, listRow) &&
                 m[1].str().find("/") != std::string::npos && m[2].str().find("/") != std::string::npos)
            docs.lists.emplace_back(m[1], m[2]);
    }
    return docs;
}

class HudLayoutTest : public ::testing::Test {
  protected:
    World world;
    Hud& hud = world.hud();
    void SetUp() override { BuildHudLayout(hud); }
};

TEST_F(HudLayoutTest, HoldsExactlyTheWidgetsTheDocsList) {
    const Docs docs = ReadDocs();
    std::map<std::string, std::string> built;
    Collect(hud.canvas(), built);
    // Guards against a table that no longer parses, for which the loop below would check nothing.
    ASSERT_GT(docs.widgets.size(), 300u);
    for (const auto& [path, kind] : docs.widgets) {
        Widget* found = hud.Find(path);
        ASSERT_NE(found, nullptr) << path;
        EXPECT_EQ(KindName(found->kind()), kind) << path;
        // The path leads to the widget it names, not to a namesake elsewhere.
        EXPECT_EQ(DocPath(*found), path);
    }
    // The loop above finds what the layout lacks; this one finds what the document lacks.
    for (const auto& [path, kind] : built)
        EXPECT_TRUE(docs.widgets.contains(path)) << "not in docs/hud.md: " << path;
}

TEST_F(HudLayoutTest, ListItemsMadeFromTheirTemplatesAreFoundByIndex) {
    const Docs docs = ReadDocs();
    ASSERT_EQ(docs.lists.size(), 10u);
    for (const auto& [listPath, templatePath] : docs.lists) {
        auto* list = hud.Find<ListContainer>(listPath);
        Widget* item = hud.Find(templatePath);
        ASSERT_NE(list, nullptr) << listPath;
        ASSERT_NE(item, nullptr) << templatePath;
        // The template itself stays hidden, which is why each clone is switched on after it is
        // added.
        EXPECT_FALSE(item->activeSelf()) << templatePath;
        for (int i = 0; i < 3; ++i)
            list->AddItem(item->Clone()).SetActive(true);
    }
    Widget* button = hud.Find("Popup_Upgrade/itemList/2/upgradeButton");
    ASSERT_NE(button, nullptr);
    // The index has to survive the round trip from path to widget and back.
    EXPECT_EQ(DocPath(*button), "Popup_Upgrade/itemList/2/upgradeButton");
    EXPECT_NE(hud.Find<Button>("Popup_Relic/tr_Have/1"), nullptr);
    EXPECT_NE(hud.Find<Text>("Popup_World/stage/0/Stage/stageNo"), nullptr);
}

TEST_F(HudLayoutTest, PopupsAreHiddenPanelsInIdOrderAndPressable) {
    std::size_t lastIndex = 0;
    for (int id = 0; id < kUIPopupCount; ++id) {
        const std::string_view name = PopupClassName(static_cast<UIPopup>(id));
        Widget* panel = hud.Find(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->parent(), &hud.canvas());
        EXPECT_FALSE(panel->activeSelf()) << name;
        // The first popup has no predecessor to compare with. Each later one must come after the
        // one before it, though other widgets may stand between them.
        EXPECT_TRUE(id == 0 || panel->siblingIndex() > lastIndex) << name;
        lastIndex = panel->siblingIndex();
    }
    // An id one past the last gives an empty name.
    EXPECT_TRUE(PopupClassName(static_cast<UIPopup>(kUIPopupCount)).empty());

    // With the box popup open in its two-row layout, "Get" reaches the button that shows.
    Widget& box = *hud.Find("Popup_OpenBox");
    box.SetActive(true);
    hud.Find("Popup_OpenBox/type_01")->SetActive(false);
    hud.Find("Popup_OpenBox/type_02")->SetActive(true);
    // The short path leaves out the layout's level, so the lookup has to choose the "Get" of the
    // layout that is active.
    EXPECT_EQ(hud.Find("Popup_OpenBox/Get"), hud.Find("Popup_OpenBox/type_02/Get"));
    int taken = 0;
    hud.Find<Button>("Popup_OpenBox/type_02/Get")->AddListener([&] { ++taken; });
    EXPECT_TRUE(hud.Press("Popup_OpenBox/Get"));
    EXPECT_EQ(taken, 1);
}

TEST_F(HudLayoutTest, TouchesFindTheControlsAboveTheField) {
    // The loading cover would otherwise take the touches tested here.
    hud.Find("stageLoading")->SetActive(false);
    Button& hire = *hud.Find<Button>("hireButton");
    const HudRect rect = hire.canvasRect();
    const Vector2 centre = rect.min + rect.size * 0.5f;
    EXPECT_EQ(hud.HitTest(centre), &hire);

    // The trash can takes touches only once its opening clip has run.
    Widget& trash = *hud.Find("trash");
    const Vector2 trashCentre{trash.position.x, trash.position.y};
    EXPECT_NE(hud.HitTest(trashCentre), &trash);
    trash.animator().Play("UI_Trash_Ready_01");
    // Twenty frames of 1/60 make a third of a second, enough for the opening clip to let touches
    // through.
    for (int i = 0; i < 20; ++i)
        world.frame().Tick(1.0f / 60, 1.0f / 60);
    ASSERT_EQ(hud.HitTest(trashCentre), &trash);
    EXPECT_EQ(hud.HitTest(trashCentre)->layer, "Trash");

    // An open popup covers the field and the controls under it.
    hud.Find("Popup_Shop")->SetActive(true);
    const HudRect frame = hud.Find("Popup_Shop/frame")->canvasRect();
    EXPECT_EQ(hud.HitTest(frame.min + frame.size * 0.5f)->name(), "frame");
    // The hire button's centre lies outside the popup's frame, so the touch lands on the dimmed
    // backdrop and not on the button.
    EXPECT_EQ(hud.HitTest(centre)->name(), "dim");
    // A point near the canvas corner shows that the backdrop reaches beyond the controls.
    EXPECT_EQ(hud.HitTest({5, 5})->name(), "dim");
    // And the loading cover lies over everything.
    hud.Find("stageLoading")->SetActive(true);
    EXPECT_EQ(hud.HitTest(centre)->name(), "stageLoading");
}

}  // namespace
}  // namespace kunai
