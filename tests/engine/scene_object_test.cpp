/*
 * Checks how being active passes down a chain of parents, which behaviours take each step of a
 * frame and in what order, and which camera counts as the main one. Hierarchy and camera changes
 * are read back at once, while start, update and late update happen only inside a tick. The test
 * behaviours write each step into a trace owned by the test, which is compared whole, so a
 * missing, extra or misplaced step fails. Tests that tick several times clear the trace between
 * checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// Three generations plus a spare root to move things under.
struct Family {
    // The world comes first because the references below are created from it in turn. Tests that
    // unpack a family name all five members in this order.
    World world;
    SceneObject& root = world.scene().Create("root");
    SceneObject& middle = world.scene().Create("middle", &root.transform());
    SceneObject& leaf = world.scene().Create("leaf", &middle.transform());
    SceneObject& other = world.scene().Create("other");

    // The order root, middle, leaf, other is the order of the flags in the cases below.
    std::vector<bool> Active() const {
        return {root.activeInHierarchy(), middle.activeInHierarchy(), leaf.activeInHierarchy(),
                other.activeInHierarchy()};
    }
};

TEST(HierarchyTest, AnObjectIsActiveOnlyWhileEveryObjectUpItsChainIs) {
    struct Case {
        const char* what;
        // A plain function pointer is enough: the lambdas capture nothing and get the family they
        // change as an argument.
        void (*change)(Family&);
        std::vector<bool> active;
    };
    const Case cases[] = {
        {"nothing changed", [](Family&) {}, {true, true, true, true}},
        {"root hidden", [](Family& t) { t.root.SetActive(false); }, {false, false, false, true}},
        {"root hidden and shown",
         [](Family& t) {
             t.root.SetActive(false);
             t.root.SetActive(true);
         },
         {true, true, true, true}},
        {"middle hidden, root hidden and shown",
         [](Family& t) {
             // The middle's own flag is off and must survive the root being hidden and shown, so
             // the middle and the leaf stay inactive at the end.
             t.middle.SetActive(false);
             t.root.SetActive(false);
             t.root.SetActive(true);
         },
         {true, false, false, true}},
        {"leaf moved under a hidden parent",
         [](Family& t) {
             t.other.SetActive(false);
             // The leaf's own flag stays on; it is inactive only through its new parent, while its
             // old chain is untouched.
             t.leaf.transform().SetParent(&t.other.transform());
         },
         {true, true, false, false}},
        {"a hidden middle moved to the top",
         [](Family& t) {
             // With no parent left above it, the middle answers by its own flag, which is on, and
             // takes the leaf with it.
             t.root.SetActive(false);
             t.middle.transform().SetParent(nullptr);
         },
         {false, true, true, true}},
        {"a subtree moved out from under a hidden root and back",
         [](Family& t) {
             // The middle goes from inactive to active under the other root and back again, so
             // both moves must work the state out afresh.
             t.root.SetActive(false);
             t.middle.transform().SetParent(&t.other.transform());
             t.middle.transform().SetParent(&t.root.transform());
         },
         {false, false, false, true}},
        {"leaf destroyed", [](Family& t) { t.world.scene().Destroy(t.leaf); }, {true, true, false, true}},
    };
    for (const Case& c : cases) {
        Family fresh;
        c.change(fresh);
        // No tick comes between the change and this check. The destroyed leaf is read here too, so
        // it must still be there to answer, and answer inactive.
        EXPECT_EQ(fresh.Active(), c.active) << c.what;
    }
}

TEST(HierarchyTest, AnObjectCreatedUnderAHiddenParentIsInactive) {
    Family family;
    auto& [world, root, middle, leaf, other] = family;
    // Two levels above the new object, so being hidden must come through the leaf, whose own flag
    // is on.
    middle.SetActive(false);
    SceneObject& created = world.scene().Create("created", &leaf.transform());
    EXPECT_FALSE(created.activeInHierarchy());
    middle.SetActive(true);
    // Showing the middle is enough: the new object's own flag was on from the start.
    EXPECT_TRUE(created.activeInHierarchy());
    EXPECT_FALSE(world.scene().Create("hidden", nullptr, false).activeInHierarchy());
}

// What each component sees of the hierarchy when it is told it was enabled or disabled.
struct Watcher : Component {
    // Null until the test sets it, so an enable that comes while the component is being added is
    // passed over instead of being written through a null pointer.
    std::vector<std::string>* trace = nullptr;
    SceneObject* watched = nullptr;
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Note(const std::string& what) {
        if (trace)
            trace->push_back(sceneObject().name() + " " + what + " sees leaf " +
                             (watched->activeInHierarchy() ? "active" : "inactive"));
    }
};

TEST(HierarchyTest, EnableAndDisableStepsSeeTheWholeSubtreeChangedAlready) {
    // Before the family: the teardown of its world still disables the watcher.
    std::vector<std::string> trace;
    Family family;
    auto& [world, root, middle, leaf, other] = family;
    Watcher& watcher = root.AddComponent<Watcher>();
    watcher.trace = &trace;
    watcher.watched = &leaf;
    // The watcher sits on the root and looks at the leaf two levels down. If hooks ran while flags
    // were still being changed from the top, it would see the leaf in its old state.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"root disable sees leaf inactive", "root enable sees leaf active"}));
}

// Records the steps the frame gives it; it takes the update and the late update as told.
template <bool kUpdate, bool kLate>
struct Stepper : Behaviour {
    // Used without a null check, so it must be set before the first tick. Setting it right after
    // AddComponent is early enough, since the start waits for a frame.
    std::vector<std::string>* trace = nullptr;
    void Start() override { Note("start"); }
    // Without its flag the call goes on to the base version, so the stepper acts as if it had not
    // overridden this step.
    void Update() override {
        if (kUpdate)
            Note("update");
        else
            Behaviour::Update();
    }
    void LateUpdate() override {
        if (kLate)
            Note("late");
        else
            Behaviour::LateUpdate();
    }
    void Note(const std::string& step) { trace->push_back(sceneObject().name() + " " + step); }
};

// Overrides neither update, so only its start can show in the trace.
struct Quiet : Behaviour {
    std::vector<std::string>* trace = nullptr;
    void Start() override { trace->push_back(sceneObject().name() + " start"); }
};

TEST(BehaviourStepsTest, EachStepRunsInCreationOrderForTheBehavioursThatTakeIt) {
    World world;
    std::vector<std::string> trace;
    Scene& scene = world.scene();
    scene.Create("a").AddComponent<Stepper<true, false>>().trace = &trace;
    scene.Create("b").AddComponent<Quiet>().trace = &trace;
    SceneObject& c = scene.Create("c");
    c.AddComponent<Stepper<true, true>>().trace = &trace;
    SceneObject& d = scene.Create("d", nullptr, false);
    d.AddComponent<Stepper<false, true>>().trace = &trace;

    world.frame().Tick(0.1f, 0.1f);
    // Steps go through all behaviours one kind at a time: each start comes before the first
    // update, and the updates before the late update. Hidden d is missing altogether, without even
    // a start.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a start", "b start", "c start", "a update", "c update", "c late"}));
    trace.clear();
    // A hidden behaviour starts the frame it is shown; a destroyed one takes no more steps.
    d.SetActive(true);
    // Destroyed between frames, after it has started, so it must vanish from both the update and
    // the late update.
    scene.Destroy(c);
    scene.Create("e").AddComponent<Stepper<true, true>>().trace = &trace;
    world.frame().Tick(0.1f, 0.1f);
    world.frame().Tick(0.1f, 0.1f);
    // Two frames in one trace: the first six entries are the first frame, with the starts of d and
    // e, and the last four the second. In the late steps d comes before e because it was created
    // earlier, although both start in the same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"d start", "e start", "a update", "e update", "d late",
                                               "e late", "a update", "e update", "d late", "e late"}));
}

// Objects destroyed at the front, in the middle and at the back over several frames, with new ones
// made between: the survivors keep their creation order as objects, as children and in their steps,
// and each one destroyed later still leaves exactly its own places.
TEST(BehaviourStepsTest, SurvivorsOfManyDestructionsKeepTheirOrderAndPlaces) {
    World world;
    std::vector<std::string> trace;
    Scene& scene = world.scene();
    SceneObject& parent = scene.Create("parent");
    std::vector<SceneObject*> live;
    int made = 0;
    // Names count on through all rounds and are not reused, so a name in a trace points to one
    // object.
    const auto make = [&](int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject& object = scene.Create(std::to_string(made++), &parent.transform());
            object.AddComponent<Stepper<true, false>>().trace = &trace;
            live.push_back(&object);
        }
    };
    make(12);
    // Uses up the starts of the first twelve, so each later round sees just the two starts of its
    // own new objects.
    world.frame().Tick(0.1f, 0.1f);
    // Which of the live objects each round destroys, by place.
    const std::vector<std::vector<std::size_t>> rounds = {{0}, {3, 4, 9}, {10}, {0, 1, 5}, {2}, {}};
    for (const std::vector<std::size_t>& places : rounds) {
        // Going from the back keeps the smaller places valid: in {3, 4, 9}, removing 3 first would
        // move the object at 4 to 3.
        for (auto at = places.rbegin(); at != places.rend(); ++at) {
            scene.Destroy(*live[*at]);
            // Erased without swapping in the last one, so this list keeps creation order and can
            // serve as the expected order for everything below.
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(*at));
        }
        make(2);
        trace.clear();
        world.frame().Tick(0.1f, 0.1f);
        std::vector<std::string> expected, started, names, children;
        for (const SceneObject* object : live) {
            expected.push_back(object->name() + " update");
            names.push_back(object->name());
        }
        for (const std::string& step : trace)
            if (step.ends_with(" start"))
                started.push_back(step);
        // Starts are taken out and counted apart, which leaves one update for each survivor in
        // order.
        std::erase_if(trace, [](const std::string& step) { return step.ends_with(" start"); });
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(started.size(), 2u);
        std::vector<std::string> liveNames;
        // The parent is alive as well but is not in the test's own list, so it is passed over.
        for (const SceneObject* object : scene.LiveObjects())
            if (object != &parent)
                liveNames.push_back(object->name());
        EXPECT_EQ(liveNames, names);
        for (const Transform* child : parent.transform().children())
            children.push_back(child->sceneObject().name());
        EXPECT_EQ(children, names);
    }
}

// Runs what it is given in its update.
struct Toggler : Behaviour {
    // May be left empty, which makes the update do nothing; the first frames below rely on that.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
};

// The frame passes hidden objects over by what it knows of them; what an earlier behaviour shows or
// hides in a step counts for the later ones in that very step, whether directly or through a parent.
TEST(BehaviourStepsTest, ABehaviourShownOrHiddenByAnEarlierOneTakesOrSkipsThatVeryStep) {
    World world;
    std::vector<std::string> trace;
    Scene& scene = world.scene();
    // Created first, so its update runs ahead of the others and can still change who takes part in
    // the same step.
    Toggler& toggler = scene.Create("t").AddComponent<Toggler>();
    SceneObject& x = scene.Create("x");
    x.AddComponent<Stepper<true, false>>().trace = &trace;
    SceneObject& holder = scene.Create("holder");
    SceneObject& y = scene.Create("y", &holder.transform());
    y.AddComponent<Stepper<true, false>>().trace = &trace;
    SceneObject& z = scene.Create("z");
    z.AddComponent<Stepper<true, false>>().trace = &trace;
    // Gets the starts out of the way, so the traces below hold updates only.
    world.frame().Tick(0.1f, 0.1f);
    // Hides y through its parent and z by its own flag, the two ways that the toggler later
    // undoes.
    holder.SetActive(false);
    z.SetActive(false);
    trace.clear();
    world.frame().Tick(0.1f, 0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"x update"}));
    trace.clear();
    toggler.onUpdate = [&] {
        // x is hidden before its turn and must be skipped in this very step, while y and z, passed
        // over last frame, must be taken up.
        x.SetActive(false);
        holder.SetActive(true);
        z.SetActive(true);
    };
    world.frame().Tick(0.1f, 0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"y update", "z update"}));
    trace.clear();
    toggler.onUpdate = [&] {
        // x is shown and hidden again before its turn, taking y along as its new child. Only the
        // state at the end counts, so both are skipped and z alone updates.
        x.SetActive(true);
        y.transform().SetParent(&x.transform());
        x.SetActive(false);
    };
    world.frame().Tick(0.1f, 0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"z update"}));
}

// Behaviours know whether their object is shown from the object itself: it must tell them of every
// change, from adding them under a hidden parent to moving them out from under one.
TEST(BehaviourStepsTest, ABehaviourUnderAHiddenParentStepsOnceItsChainIsShown) {
    World world;
    std::vector<std::string> trace;
    Scene& scene = world.scene();
    SceneObject& parent = scene.Create("parent", nullptr, false);
    SceneObject& child = scene.Create("child", &parent.transform());
    child.AddComponent<Stepper<true, false>>().trace = &trace;
    world.frame().Tick(0.1f, 0.1f);
    // The child's own flag is on, but with its parent hidden even its start is held back.
    EXPECT_TRUE(trace.empty());
    parent.SetActive(true);
    world.frame().Tick(0.1f, 0.1f);
    // Start and first update fall in the same frame, the first one in which the whole chain is
    // shown.
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child update"}));
    trace.clear();
    parent.SetActive(false);
    world.frame().Tick(0.1f, 0.1f);
    EXPECT_TRUE(trace.empty());
    // The parent is still hidden; leaving it is what shows the child. The start is not repeated.
    child.transform().SetParent(nullptr);
    world.frame().Tick(0.1f, 0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"child update"}));
}

// The camera is asked for after each change with no tick between, so the answer must follow tags,
// components and destruction at once.
TEST(MainCameraTest, TheFirstTaggedObjectWithACameraAnswersThroughEveryChange) {
    World world;
    Scene& scene = world.scene();
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject& first = scene.Create("first");
    SceneObject& second = scene.Create("second");
    second.SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), nullptr) << "tagged but without a camera";
    Camera& secondCamera = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &secondCamera);
    Camera& firstCamera = first.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &secondCamera) << "a camera without the tag";
    // This object was created first but got its camera and its tag last, so the order of objects
    // decides, not the order of tagging.
    first.SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &firstCamera) << "the earlier object wins";
    first.SetActive(false);
    EXPECT_EQ(Camera::main(), &firstCamera) << "a hidden camera is still the main one";
    // Taking the tag away passes the role back to the second object, and destroying that one
    // leaves none.
    first.SetTag("Untagged");
    EXPECT_EQ(Camera::main(), &secondCamera);
    scene.Destroy(second);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace kunai
