/*
 * Checks how the two singleton bases find, create, register and drop their instance within a
 * World. A test asks a probe class for its instance, takes the world through activation,
 * destruction, a scene change or quitting, and asks again. IsInstance only reports a registration,
 * while instance() may also search the scene or create an object. Log output is diverted into a
 * list so that error texts can be compared.
 */
#include "platform/engine/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kunai {
namespace {

class ProbeManager : public ManagerSingleton<ProbeManager> {};
class ProbeImmortal : public Immortal<ProbeImmortal> {
  public:
    // Counts the runs of the init hook, so that a repeated init would show.
    void OnInit() override { ++initCount; }
    int initCount = 0;
};

class SingletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SetSink hands back the sink it replaces. The message is a view, so it is copied into a
        // string to be kept.
        previous = Log::SetSink([this](LogLevel, std::string_view message) { logged.emplace_back(message); });
    }
    // The sink set above captures this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { Log::SetSink(previous); }

    World world;
    std::vector<std::string> logged;
    Log::Sink previous;
};

TEST_F(SingletonTest, LookupCreatesAnObjectNamedAfterTheClass) {
    ProbeManager* manager = ProbeManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->sceneObject().name(), "ProbeManager");
    EXPECT_EQ(ProbeManager::instance(), manager);
    EXPECT_TRUE(ProbeManager::IsInstance());
}

TEST_F(SingletonTest, AnInstanceNotYetCreatedIsFoundInTheSceneAndRegistered) {
    // An inactive object has not run its creation step yet.
    SceneObject& object = world.scene().Create("placed", nullptr, false);
    ProbeManager& placed = object.AddComponent<ProbeManager>();
    EXPECT_FALSE(ProbeManager::IsInstance());
    EXPECT_EQ(ProbeManager::instance(), &placed);
    // Activation runs the creation step on an instance that the lookup has already registered. It
    // must recognise itself and not destroy its object as a duplicate.
    object.SetActive(true);
    EXPECT_EQ(ProbeManager::instance(), &placed);
    EXPECT_FALSE(object.isDestroyed());
}

TEST_F(SingletonTest, ASecondInstanceDestroysItsOwnObject) {
    ProbeManager* first = ProbeManager::instance();
    SceneObject& second = world.scene().Create("second");
    second.AddComponent<ProbeManager>();
    // No tick is needed: the duplicate is turned away while the component is being added.
    EXPECT_TRUE(second.isDestroyed());
    EXPECT_EQ(ProbeManager::instance(), first);
}

TEST_F(SingletonTest, DestroyingTheInstanceClearsItsRegistration) {
    world.scene().Destroy(ProbeManager::instance()->sceneObject());
    EXPECT_FALSE(ProbeManager::IsInstance());
}

TEST_F(SingletonTest, AfterQuitNothingIsCreatedAndTheErrorIsLogged) {
    world.Quit();
    EXPECT_EQ(ProbeManager::instance(), nullptr);
    // Makes sure that the failed lookup left no object behind either.
    EXPECT_EQ(world.scene().FindByName("ProbeManager"), nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), "ManagerSingleton Instance Init ERROR - ProbeManager");
}

TEST_F(SingletonTest, QuitClearsAManagerButAnImmortalKeepsItsInstance) {
    ProbeManager::instance();
    ProbeImmortal* immortal = ProbeImmortal::instance();
    world.Quit();
    EXPECT_FALSE(ProbeManager::IsInstance());
    EXPECT_EQ(ProbeImmortal::instance(), immortal);
}

TEST_F(SingletonTest, AnImmortalSurvivesASceneChangeAndInitsOnce) {
    ProbeImmortal* immortal = ProbeImmortal::instance();
    // A plain manager is created alongside, to show that the scene change does remove ordinary
    // instances.
    ProbeManager::instance();
    EXPECT_TRUE(immortal->sceneObject().survivesSceneChange());
    world.scene().LoadNewScene();
    EXPECT_FALSE(ProbeManager::IsInstance());
    EXPECT_EQ(ProbeImmortal::instance(), immortal);
    EXPECT_EQ(immortal->initCount, 1);
}

TEST_F(SingletonTest, AnImmortalMissingAfterQuitLogsItsOwnError) {
    world.Quit();
    EXPECT_EQ(ProbeImmortal::instance(), nullptr);
    EXPECT_EQ(logged.back(), "Immortal Instance Init ERROR - ProbeImmortal");
}

// Uses no fixture, because the first world has to be destroyed before the second is made.
// Registrations must not carry over from one to the other.
TEST(SingletonWorldTest, EachWorldStartsWithoutInstances) {
    {
        World world;
        ProbeManager::instance();
        EXPECT_TRUE(ProbeManager::IsInstance());
    }
    World fresh;
    EXPECT_FALSE(ProbeManager::IsInstance());
}

}  // namespace
}  // namespace kunai
