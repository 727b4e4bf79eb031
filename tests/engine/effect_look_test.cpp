#include "platform/engine/effect_look.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/world.h"
#include "support/temp_assets.h"

namespace kunai {
namespace {

std::string Definition(const std::string& look) {
    return R"({ "look": )" + look + " }";
}

// A definition gives its look, or none with a reason that quotes at most 80 characters of what it
// names; a size a float cannot hold is refused like a size of 0, not converted past its range.
TEST(EffectLookTest, ADefinitionGivesItsLookOrSaysWhatIsWrong) {
    struct Case {
        std::string text;
        std::string problem;  // empty: the look is read
    };
    const std::string longKind(100'000, 'k');
    const Case cases[] = {
        {Definition(R"({ "kind": "magic", "color": "#FF6E50", "size": 1.3 })"), ""},
        {Definition(R"({ "kind": "orb", "color": "#FF6E50C0", "size": 3e38 })"), ""},
        {"[1, 2]", "no JSON object"},
        {R"({ "looks": {} })", "has no look"},
        {Definition(R"({ "color": "#FF6E50", "size": 1 })"), "has no kind"},
        {Definition(R"({ "kind": ")" + longKind + R"(", "color": "#FF6E50", "size": 1 })"),
         "\"" + std::string(80, 'k') + "…\" (100000 bytes) is no effect kind"},
        {Definition(R"({ "kind": "hit", "color": "red", "size": 1 })"), "no colour"},
        {Definition(R"({ "kind": "hit", "color": "#FF6E50", "size": 0 })"), "no size above 0"},
        {Definition(R"({ "kind": "hit", "color": "#FF6E50", "size": -2 })"), "no size above 0"},
        {Definition(R"({ "kind": "hit", "color": "#FF6E50", "size": 1e300 })"), "no size above 0"},
        {Definition(R"({ "kind": "hit", "color": "#FF6E50", "size": "1" })"), "no size above 0"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<EffectLook> look = ParseEffectLook(c.text, problem);
        EXPECT_EQ(look.has_value(), c.problem.empty()) << c.text.substr(0, 120);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem.substr(0, 200);
        EXPECT_TRUE(!look || look->size > 0);
    }
}

// A definition that exists outside the asset folder is not read through a path that climbs to it.
TEST(EffectLookTest, ADefinitionOutsideTheAssetFolderIsNotRead) {
    const std::string look = Definition(R"({ "kind": "hit", "color": "#FFFFFF", "size": 1 })");
    testing_support::TempAssets assets;
    assets.Write("Prefab/Effect/Inside", look);
    const std::filesystem::path outside = assets.dir.parent_path() / "kunai-outside-effect.json";
    std::ofstream(outside) << look;
    World world{assets.Options()};

    std::string problem;
    EXPECT_TRUE(LoadEffectLook("Prefab/Effect/Inside", problem)) << problem;
    for (const std::string& path :
         {"../" + outside.stem().string(), (outside.parent_path() / outside.stem()).string()}) {
        EXPECT_FALSE(LoadEffectLook(path, problem)) << path;
        EXPECT_EQ(problem, "the path leaves the asset folder");
    }
    std::filesystem::remove(outside);
}

}  // namespace
}  // namespace kunai
