/*
 * Drives a world frame by frame and checks the order in which nodes, routines, events, tweens and
 * windows act. The components below push words into one shared list, steps, when they are told
 * something; a test plays frames, then compares the list with what it expects. The fixture clears
 * that list and makes a new world for each test, and TakeSteps empties it between the stages of a
 * test. Run plays frames of a sixtieth of a second, so waits can be counted in frames: 0.1 s is
 * six of them.
 */
#include "engine/World.h"

#include "engine/ui/Animator.h"
#include "engine/ui/WindowStack.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Kept at file level so that components, routines and callbacks can write to it without being
// handed a reference.
std::vector<std::string> steps;

// Returns what was noted and leaves the list empty, so the next comparison sees only later steps.
std::vector<std::string> TakeSteps() {
    return std::exchange(steps, {});
}

/// Notes every step it is taken through.
struct Probe : Component {
    // The node's name comes first, as in "p create", so one list can tell several probes apart.
    void Note(const std::string& step) { steps.push_back(NodeName() + ' ' + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Waiter : Component {
    // The word is taken by value because the coroutine's frame then owns a copy; a reference to a
    // caller's temporary would dangle after the first wait. NodeName is read only after the wait,
    // so the waiter itself must still be there.
    Routine Wait(double seconds, std::string word) {
        co_await Seconds{seconds};
        steps.push_back(word + NodeName());
    }
    // Chains a wait by time, one for the frame's end and a routine that throws. The exception
    // comes out of the last co_await, so the line after it is never reached.
    Routine Nested() {
        steps.push_back("begun");
        co_await Wait(0.1, "inner");
        co_await EndOfFrame{};
        steps.push_back("end of frame");
        co_await Throw();
        steps.push_back("unreachable");
    }
    Routine Throw() {
        co_await NextFrame{};
        throw std::runtime_error("a bug");
    }
    // After destroying its own node the routine runs on to its next co_await, and the name can
    // still be read there. It is not resumed after that.
    Routine DestroySelf() {
        co_await NextFrame{};
        DestroyImmediate();
        steps.push_back("still readable: " + NodeName());
        co_await NextFrame{};
        steps.push_back("unreachable");
    }
    // The unnamed token lives in the coroutine's frame and is released with it, so a weak pointer
    // to it tells a test when the frame was freed.
    Routine Hold(std::shared_ptr<int> /*token*/, bool forever) {
        do {
            co_await NextFrame{};
        } while (forever);
    }
    void OnApplicationPause(bool paused) override { steps.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { steps.push_back(focused ? "focus" : "blur"); }
};

// Part 2 is declared ahead of part 1 of the same scene, yet the scene test expects "a" before "b":
// the number sets the order, not the declaration.
const ScenePart second("Two", 2, [](Node& root) { root.Add<Probe>("b"); });
const ScenePart first("Two", 1, [](Node& root) { root.Add<Probe>("a"); });
const ScenePart empty("Empty", 0, [](Node&) {});

struct WorldTest : testing::Test {
    // The body runs after the members are made, so it drops both what an earlier test left and
    // anything noted while this world was set up.
    WorldTest() { steps.clear(); }
    void Run(int frames) {
        while (frames-- > 0) {
            world.Frame(1.0 / 60);
        }
    }
    static auto Noting(std::string word) {
        return [word] { steps.push_back(word); };
    }

    // These three must stay in this order: members are made from top to bottom, the world takes
    // the clock, and root refers into the world.
    ManualClock clock;
    World world{clock, 1};
    Node& root = world.Root();
};

// The tween, routine and answer are asked for in another order than the one they run in, so the
// frame's phases decide the result and not the order of the calls.
TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
    auto& probe = root.Add<Probe>("p");
    probe.Animate().OnComplete(Noting("tween"));
    probe.After(0, Noting("routine"));
    Defer(probe, Noting("answer"));
    // Destroy waits for the frame's end, so the probe still starts, updates and finishes its late
    // step before it is disabled and destroyed. The second frame adds nothing.
    probe.Destroy();
    EXPECT_THAT(TakeSteps(), ElementsAre("p create", "p enable"));
    Run(2);
    EXPECT_THAT(steps, ElementsAre("answer", "p start", "p update", "routine", "tween", "p late",
                                   "p disable", "p destroy"));
}

/// Makes a part of its own as it is made, as views that build their rows do.
struct Maker : Probe {
    // This part is made while its maker's constructor is still running, so its notices wait until
    // the maker has had its own. The late part is added inside the creation step and is told at
    // once, which is why it comes before "m enable".
    Maker() { Add<Probe>("part"); }
    void OnCreate() override {
        Probe::OnCreate();
        Add<Probe>("late part");
    }
};

TEST_F(WorldTest, NodesMadeWhileOthersAreMadeAreEachToldOnceInOrder) {
    // The repeated rounds show that no notice is left over from one build to the next.
    for (int round = 0; round < 3; ++round) {
        root.Add<Maker>("m");
        EXPECT_THAT(TakeSteps(), ElementsAre("m create", "late part create", "late part enable",
                                             "m enable", "part create", "part enable"))
            << round;
    }
}

/// Frees a node that waits, behind it, to be told of its making.
struct Freer : Probe {
    std::unique_ptr<Probe>* victim = nullptr;
    void OnCreate() override {
        Probe::OnCreate();
        victim->reset();
    }
};

/// Makes a freer, then a loose node that the freer's creation step frees.
struct Host : Probe {
    std::unique_ptr<Probe> loose;
    Host() {
        // The freer is made before the loose node, so its creation step comes first and frees the
        // loose node while that one still waits for its turn. Only the pointer's address is handed
        // over here; the pointer is filled on the next line.
        Add<Freer>("freer").victim = &loose;
        loose = std::make_unique<Probe>();
        loose->SetNodeName("loose");
    }
};

TEST_F(WorldTest, NodesFreedBeforeTheyAreMadeOrStartedAreNeverTold) {
    // One freed before any build ends, one freed by an earlier node's creation step within the
    // same build, and one freed after its making but before its start.
    std::make_unique<Probe>()->SetNodeName("early");
    root.Add<Host>("host");
    // A node made outside Add is not told at once. Its notices come with the next build, that of
    // "made", which is why they carry the name given here.
    auto unstarted = std::make_unique<Probe>();
    unstarted->SetNodeName("unstarted");
    root.Add<Probe>("made");
    // Freed by its owner and not destroyed through the tree, it gets neither a start nor a disable
    // or destroy step.
    unstarted.reset();
    Run(1);
    EXPECT_THAT(steps,
                ElementsAre("host create", "host enable", "freer create", "freer enable",
                            "unstarted create", "unstarted enable", "made create", "made enable",
                            "host start", "freer start", "made start", "host update",
                            "freer update", "made update", "host late", "freer late", "made late"));
}

/// Fails halfway through its making, after it has made a part.
struct Broken : Probe {
    Broken() {
        Add<Probe>("part");
        throw std::runtime_error("broken");
    }
};

TEST_F(WorldTest, ABuildThatFailsLeavesTheNextNodeToldAtOnce) {
    // The part was already made and waiting when the constructor threw. It must go with the failed
    // node: no child stays, nothing is told, and the count of open builds must be right again, or
    // later nodes would wait for a build that never ends.
    EXPECT_THROW(root.Add<Broken>("broken"), std::runtime_error);
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    // Inside a build of its own and outside any.
    root.Add<Maker>("m");
    root.Add<Probe>("after");
    EXPECT_THAT(TakeSteps(),
                ElementsAre("m create", "late part create", "late part enable", "m enable",
                            "part create", "part enable", "after create", "after enable"));
}

// Creation is told even below an inactive parent, while enabling and starting wait for the whole
// chain to be active. The second round of the loop brings enable and update again, but no second
// start.
TEST_F(WorldTest, StartWaitsForActiveParentsAndRunsOnce) {
    Node& parent = root.Add("parent");
    parent.SetActive(false);
    parent.Add<Probe>("p");
    Run(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("p create"));
    for (int i = 0; i < 2; ++i) {
        parent.SetActive(true);
        Run(1);
        parent.SetActive(false);
    }
    EXPECT_THAT(steps, ElementsAre("p enable", "p start", "p update", "p late", "p disable",
                                   "p enable", "p update", "p late", "p disable"));
}

TEST_F(WorldTest, ASceneWaitsAtNinetyPercentThenCreatesAllBeforeAnyStarts) {
    const auto load = world.LoadScene("Two");
    // Without leave to activate, the load stops at 0.9 and creates nothing, however many frames
    // pass.
    load->allowActivation = false;
    Run(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_THAT(steps, IsEmpty());

    load->allowActivation = true;
    // One frame creates both parts and starts them. Their first update is not in it.
    Run(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(steps,
                ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));

    const Handle<Node> survivor = root.FindChild("Two/a");
    survivor->SurviveSceneChanges();
    world.LoadScene("Empty");
    Run(1);
    EXPECT_EQ(world.ActiveSceneName(), "Empty");
    EXPECT_TRUE(survivor);
    // The probe "a" is alive, but Find looks only at the newest of a type, here "b", which went
    // with its scene.
    EXPECT_FALSE(Find<Probe>());
    // Using an empty handle throws a logic_error, so a mistake shows itself instead of reading
    // freed memory.
    EXPECT_THROW(Find<Probe>()->Path(), std::logic_error);
}

TEST_F(WorldTest, TheTreeIsReorderedAndSearched) {
    Node& list = root.Add("list");
    Node& a = list.Add("a");
    Node& b = list.Add("b");
    auto& c = root.Add<Component>("c");
    c.SetParent(list);
    // Places out of range are clamped to the ends. The order goes from a, b, c to c, a, b with -5,
    // and to c, b, a once a asks for 99.
    c.SetSiblingIndex(-5);
    a.SetSiblingIndex(99);
    EXPECT_THAT((std::array{c.SiblingIndex(), b.SiblingIndex(), a.SiblingIndex()}),
                ElementsAre(0, 1, 2));
    EXPECT_EQ(root.FindChild("list/b"), &b);
    EXPECT_EQ(root.FindChild("list/c"), &c);
    EXPECT_EQ(root.FindDescendant("a"), &a);
    // Plain nodes are not components, so only c is found.
    EXPECT_THAT(root.FindAll<Component>(), ElementsAre(&c));
    // A node cannot move below its own descendant, as that would cut a closed ring off from the
    // root.
    EXPECT_THROW(list.SetParent(a), std::logic_error);
    list.DestroyChildren();
    EXPECT_EQ(list.ChildCount(), 0);
}

/// A view lists a node's traits in the order they were first set, and looks again at a watched
/// node only when a trait's value changes.
TEST_F(WorldTest, TraitsKeepTheirFirstOrderAndOnlyAChangedValueIsAChange) {
    Node& card = root.Add("card");
    const std::vector<std::string> names = {
        "rarity", "a trait with a long name", "glow", "tier", "locked", "stars"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        card.Watch();
        card.SetTrait(names[i], static_cast<int>(i));
        EXPECT_EQ(world.TakeChanges().size(), 1u) << names[i];
    }
    card.Watch();
    // The trait already holds 2, its place in the list above, so this is no change. The rarity
    // below goes from the number 0 to a text, which is one.
    card.SetTrait("glow", 2);
    card.SetTrait("rarity", Trait(std::string("rare")));
    EXPECT_EQ(world.TakeChanges().size(), 1u);
    std::vector<std::string> order;
    for (const auto& [name, value] : card.Traits()) {
        order.push_back(name);
    }
    // Writing the rarity again did not move it to the end.
    EXPECT_EQ(order, names);
    EXPECT_EQ(card.Traits().at("rarity"), Trait(std::string("rare")));
    // Set from the int 5 and equal to a trait of 5.0: whole numbers and doubles of the same value
    // compare equal.
    EXPECT_EQ(card.Traits().at("stars"), Trait(5.0));
}

/// Views' and sprite sheets' names are kept once for all nodes: a name read back is the one set,
/// wherever its text came from, and only a different name is a change for a watched node.
TEST_F(WorldTest, ViewsAndSheetsReadBackAndOnlyADifferentNameIsAChange) {
    Node& row = root.Add("row");
    auto& label = root.Add<ui::Text>("label");
    EXPECT_EQ(row.View(), "");
    EXPECT_TRUE(row.Traits().empty());
    EXPECT_EQ(label.SpriteSheet(), "default");

    // Chooses the setter by the node's real type, so one table can hold cases for both views and
    // sprite sheets.
    const auto set = [](Node& node, const std::string& name) {
        if (auto* text = dynamic_cast<ui::Text*>(&node)) {
            text->SetSpriteSheet(name);
        } else {
            node.SetView(name);
        }
    };
    const auto read = [](const Node& node) {
        const auto* text = dynamic_cast<const ui::Text*>(&node);
        return text ? text->SpriteSheet() : node.View();
    };
    struct Case {
        Node* node;
        std::string name;
        bool changes;
    };
    // Too long for a string to hold within itself, so the copy in the second case has a buffer of
    // its own. It must still count as the same name, by its letters and not its address.
    const std::string longName = "shop/a view whose name is longer than a text holds in place";
    for (const Case& step : std::vector<Case>{{&row, longName, true},
                                              {&row, std::string(longName), false},
                                              {&row, "shop/Shelf", true},
                                              {&row, "", true},
                                              {&row, "", false},
                                              {&label, "default", false},
                                              {&label, "icons", true},
                                              {&label, std::string("icons"), false}}) {
        step.node->Watch();
        set(*step.node, step.name);
        EXPECT_EQ(read(*step.node), step.name);
        EXPECT_EQ(world.TakeChanges().size(), step.changes ? 1u : 0u) << step.name;
    }
    root.Add("twin").SetView(longName);
    // Compares addresses, not texts: two nodes with equal names must refer to the one kept string.
    EXPECT_EQ(&root.FindChild("twin")->View(), &KeptName(longName));
}

TEST_F(WorldTest, RoutinesWakeByTimeThenByStartOrder) {
    auto& waiter = root.Add<Waiter>("");
    waiter.StartRoutine(waiter.Wait(0.5, "late"));
    waiter.StartRoutine(waiter.Wait(0.2, "first"));
    waiter.StartRoutine(waiter.Wait(0.2, "second"));
    waiter.StartRoutine(waiter.Wait(0.1, "stopped")).Stop();
    // With the time scale at 0, five seconds pass without bringing a waiting routine any nearer.
    world.timeScale = 0;
    world.Frame(5);
    EXPECT_THAT(steps, IsEmpty());
    world.timeScale = 1;
    // One long frame makes three waits due together. They wake by due time, 0.2, 0.2 and 0.5, and
    // the tie goes to the one started first. The stopped one is never heard of.
    world.Frame(1);
    EXPECT_THAT(steps, ElementsAre("first", "second", "late"));
}

TEST_F(WorldTest, ARoutineAwaitsAnotherAndItsExceptionIsAFault) {
    // Log lines go into the same list, so a fault can be checked like any other step. The former
    // sink is kept and put back at the end, or later tests would log into the list too.
    const auto sink = SetLogSink([](LogLevel, std::string_view line) { steps.emplace_back(line); });
    auto& waiter = root.Add<Waiter>("");
    const RoutineHandle routine = waiter.StartRoutine(waiter.Nested());
    // Five frames make 0.083 s, still short of the wait of 0.1 s; the sixth reaches it, and the
    // wait for the frame's end is over within that same frame.
    Run(5);
    EXPECT_THAT(TakeSteps(), ElementsAre("begun"));
    Run(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("inner", "end of frame"));
    Run(3);
    // The fault is logged once, and the outer routine ends with the inner one, as "unreachable" is
    // missing.
    EXPECT_THAT(steps, ElementsAre("a bug"));
    EXPECT_FALSE(routine.IsRunning());
    SetLogSink(sink);
}

TEST_F(WorldTest, WhatAComponentOwnsEndsWithIt) {
    auto& host = root.Add<Waiter>("host");
    auto& doomed = root.Add<Waiter>("doomed");
    auto& paused = root.Add<Waiter>("paused");
    doomed.StartRoutine(doomed.Wait(0.1, "own"));
    // This routine's body belongs to the doomed waiter but runs on another. It must end when
    // either of them goes, since resuming it would read the doomed object.
    host.StartRoutine(doomed.Wait(0.1, "hosted elsewhere"));
    paused.StartRoutine(host.Wait(0.1, "on a deactivated host"));
    doomed.Animate().AppendInterval(0.1f).OnComplete(Noting("tween"));
    Defer(doomed, Noting("answer"));
    host.StartRoutine(host.DestroySelf());

    doomed.DestroyImmediate();
    // Deactivating a host ends its routines for good; activating it again does not bring them
    // back.
    paused.SetActive(false);
    paused.SetActive(true);
    // Half a second is well past the waits of 0.1 s, so whatever had survived would have been
    // noted by now.
    Run(30);
    EXPECT_THAT(steps, ElementsAre("still readable: host"));
}

/// A routine's owner that is not a node, and dies unseen by the world.
struct Keeper : Lifetime {
    Routine Hold(std::shared_ptr<int> /*token*/) {
        for (;;) {
            co_await NextFrame{};
        }
    }
};

TEST_F(WorldTest, ARoutineThatIsOverIsLetGoWithWhatItHolds) {
    auto& host = root.Add<Waiter>("host");
    auto& doomed = root.Add<Waiter>("doomed");
    auto keeper = std::make_unique<Keeper>();
    std::vector<std::weak_ptr<int>> tokens;
    // The list keeps only weak pointers, so the routine given a token is its sole owner and a live
    // token means a live coroutine frame.
    const auto token = [&tokens] {
        auto made = std::make_shared<int>();
        tokens.push_back(made);
        return made;
    };
    host.StartRoutine(host.Hold(token(), true)).Stop();
    doomed.StartRoutine(doomed.Hold(token(), true));
    doomed.DestroyImmediate();
    // The four routines end in four ways: stopped, owner destroyed, run to the end, and owner
    // freed outside the tree.
    host.StartRoutine(host.Hold(token(), false));
    host.StartRoutine(keeper->Hold(token()));
    keeper.reset();
    const auto held = [&tokens] {
        return std::ranges::count_if(tokens, [](const auto& each) { return !each.expired(); });
    };
    Run(1);
    // After one frame a single token may still be held, as the keeper's end is not reported to the
    // world. After 32 frames in all, none may be.
    EXPECT_LE(held(), 1);
    Run(31);
    EXPECT_EQ(held(), 0);
}

TEST_F(WorldTest, ARoutineWaitsForTheEndOfEveryFrameItAsksFor) {
    struct EndWaiter : Component {
        // The first frame gives "end" after its update. The wait of 0.05 s is three frames, so the
        // routine wakes in the fourth and is still in time for that frame's end.
        Routine Ends() {
            for (;;) {
                co_await EndOfFrame{};
                steps.emplace_back("end");
                co_await Seconds{0.05};
            }
        }
        void Update() override { steps.emplace_back("update"); }
    };
    auto& waiter = root.Add<EndWaiter>("");
    waiter.StartRoutine(waiter.Ends());
    Run(5);
    EXPECT_THAT(steps, ElementsAre("update", "end", "update", "update", "update", "end", "update"));
}

TEST_F(WorldTest, AParkedRoutineWakesAsAWaitForTheNextFrameWould) {
    // Wakes its routine in its step or its late step of the frame it is told.
    struct Parker : Component {
        Routine Parked() {
            for (;;) {
                co_await UntilWoken{};
                steps.emplace_back("parked");
            }
        }
        Routine EveryFrame() {
            for (;;) {
                co_await NextFrame{};
                steps.emplace_back("every frame");
            }
        }
        void Update() override {
            steps.emplace_back("update");
            // The exchange clears the switch as it reads it, so each request wakes the routine
            // once.
            if (std::exchange(wakeInStep, false)) {
                parked.Wake();
            }
        }
        void LateUpdate() override {
            if (std::exchange(wakeInLateStep, false)) {
                parked.Wake();
            }
        }
        RoutineHandle parked;
        bool wakeInStep = false;
        bool wakeInLateStep = false;
    };
    auto& parker = root.Add<Parker>("");
    Run(1);
    // Parked is started before the other, and that order decides which of them runs first when
    // both are due in one pass.
    parker.parked = parker.StartRoutine(parker.Parked());
    parker.StartRoutine(parker.EveryFrame());
    Run(3);
    EXPECT_THAT(TakeSteps(), ElementsAre("update", "update", "every frame", "update", "every frame",
                                         "update", "every frame"));
    // Woken in a step, it is due in this frame's pass, before the routine that waited a frame
    // and was started after it; woken after the pass, in the next frame's.
    parker.wakeInStep = true;
    Run(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("update", "parked", "every frame"));
    // The late step comes after the routines' pass, so this wake has no effect until the following
    // frame.
    parker.wakeInLateStep = true;
    Run(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("update", "every frame"));
    Run(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("update", "parked", "every frame"));
}

// A long wait of 10 s is the only one pending when a shorter one is started. If the world skips
// its routines until the nearest wake time, that time must move forward, or the new routine would
// sleep too long.
TEST_F(WorldTest, ARoutineStartedWhileNoneIsDueWakesInTime) {
    struct Starter : Component {
        void Update() override {
            if (std::exchange(start, false)) {
                waiter->StartRoutine(waiter->Wait(0.1, "soon"));
            }
        }
        Waiter* waiter = nullptr;
        bool start = false;
    };
    auto& waiter = root.Add<Waiter>("");
    auto& starter = root.Add<Starter>("starter");
    starter.waiter = &waiter;
    waiter.StartRoutine(waiter.Wait(10, "late"));
    Run(30);
    // Started at 31/60 s, for 6/60 s.
    starter.start = true;
    // Frames 31 to 35 are too early for a wait that ends at 37/60 s; the next three frames include
    // the 37th.
    Run(5);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    Run(3);
    EXPECT_THAT(TakeSteps(), ElementsAre("soon"));
    world.Frame(10);
    EXPECT_THAT(steps, ElementsAre("late"));
}

TEST_F(WorldTest, AComponentGoneWithinAFrameIsNotSteppedAgain) {
    struct Killer : Component {
        std::function<void()> act;
        void Update() override {
            if (act) {
                // The action is taken out before it is called, so it runs only once although the
                // killer updates in each frame.
                std::exchange(act, {})();
            }
        }
    };
    auto& killer = root.Add<Killer>("killer");
    auto& doomed = root.Add<Probe>("doomed");
    auto loose = std::make_unique<Probe>();
    loose->SetNodeName("loose");
    root.Add<Probe>("last");
    Run(1);
    // A component outside the tree is stepped too, as long as it lives.
    EXPECT_THAT(TakeSteps(), testing::Contains("loose update"));
    // One destroyed in the tree and one outside it freed by its owner, before their steps.
    killer.act = [&] {
        doomed.DestroyImmediate();
        loose.reset();
    };
    // The killer was made first and updates first, so both victims vanish while the same pass is
    // still on its way to them. "last" must be neither skipped nor stepped twice.
    Run(3);
    EXPECT_THAT(steps, ElementsAre("doomed disable", "doomed destroy", "last update", "last late",
                                   "last update", "last late", "last update", "last late"));
}

TEST_F(WorldTest, ListenersComeAndGoWhileAnEventIsRaised) {
    auto event = std::make_unique<Event>();
    Node& victim = root.Add("victim");
    // Declared ahead of the call because the listener uses it, while its value is known only once
    // Subscribe returns.
    Subscription once = 0;
    once = event->Subscribe(root, [&] {
        steps.push_back("once");
        event->Unsubscribe(once);
        event->Subscribe(root, Noting("added"));
        victim.DestroyImmediate();
        // The raise within the raise reaches "last" and "added". The outer one goes on to "last"
        // alone: "added" joined after it began, the victim is gone, and the event itself is freed
        // by then. Hence once, last, added, last.
        event->Raise();
        event.reset();
    });
    event->Subscribe(victim, Noting("victim"));
    event->Subscribe(root, Noting("last"));
    event->Raise();
    EXPECT_THAT(steps, ElementsAre("once", "last", "added", "last"));
}

TEST_F(WorldTest, AnEventLetsGoOfGoneListenersAndWhatTheyHoldWhileOthersComeAndGo) {
    // An event that outlives a thousand listeners, as the game's that outlive a scene do.
    Event event;
    int heard = 0;
    for (int i = 0; i < 5; ++i) {
        event.Subscribe(root, [&heard] { ++heard; });
    }
    std::vector<std::weak_ptr<int>> tokens;
    std::ptrdiff_t mostHeld = 0;
    for (int i = 0; i < 1000; ++i) {
        Node& passing = root.Add("passing");
        const auto token = std::make_shared<int>(i);
        tokens.push_back(token);
        // A listener that is called though its node is gone would add 1000 to the count, which
        // makes it plain in the final sum of 5.
        event.Subscribe(passing, [token, &heard] { heard += 1000; });
        passing.DestroyImmediate();
        mostHeld = std::max(mostHeld, std::ranges::count_if(tokens, [](const auto& each) {
                                return !each.expired();
                            }));
    }
    // The event is never raised inside the loop, so dead listeners must be cleared as others
    // subscribe. Otherwise all thousand tokens would still be held.
    EXPECT_LE(mostHeld, 16);
    event.Raise();
    EXPECT_EQ(heard, 5);
}

/// Hears events through methods of its own and of its base.
struct Hearer : Probe {
    void Heard() { Note("heard"); }
    void HeardAmount(int amount, const std::string& unit) {
        Note("heard " + std::to_string(amount) + ' ' + unit);
    }
};

TEST_F(WorldTest, AMethodHearsForItsOwnObjectUntilThatObjectGoes) {
    auto& first = root.Add<Hearer>("first");
    auto& second = root.Add<Hearer>("second");
    TakeSteps();
    Event plain;
    EventOf<int, const std::string&> amounts;
    // Enough listeners that the list grows under those already there.
    for (int i = 0; i < 9; ++i) {
        // Even numbers go to the first hearer and odd ones to the second, so five of the nine
        // calls are left once the second is destroyed.
        plain.Subscribe(i % 2 == 0 ? &first : &second, &Hearer::Heard);
    }
    amounts.Subscribe(&second, &Hearer::HeardAmount);
    amounts.Subscribe(&first, &Hearer::HeardAmount);
    // A method of the base class can listen for a derived object. Raising the event notes "first
    // disable", though nothing was disabled.
    plain.Subscribe(&first, &Probe::OnDisable);
    second.DestroyImmediate();
    TakeSteps();
    plain.Raise();
    amounts.Raise(3, "buds");
    EXPECT_THAT(steps, ElementsAre("first heard", "first heard", "first heard", "first heard",
                                   "first heard", "first disable", "first heard 3 buds"));
}

TEST_F(WorldTest, OwnersAndTheNewestOfATypeSeeEveryEnd) {
    // Owners named before and after each kind of end, the latter while the memory still stands.
    auto& inTree = root.Add<Hearer>("in tree");
    auto& atFrameEnd = root.Add<Hearer>("at frame end");
    auto loose = std::make_unique<Hearer>();
    const std::vector<Owner> before = {inTree, atFrameEnd, loose.get()};
    inTree.DestroyImmediate();
    atFrameEnd.Destroy();
    // Destroy only marks the node, and its owner counts as alive until the frame's end.
    EXPECT_TRUE(Owner(atFrameEnd).IsAlive());
    Run(1);
    loose.reset();
    for (const Owner& owner : before) {
        EXPECT_FALSE(owner.IsAlive());
    }

    const Handle<Hearer> older = root.Add<Hearer>("older");
    auto& newer = root.Add<Hearer>("newer");
    // Find gives the most recently made. When that one dies it gives nothing and does not fall
    // back to the older one, so a caller must be ready for an empty handle while others of the
    // type still live.
    const Handle<Hearer> held = Find<Hearer>();
    EXPECT_EQ(held->NodeName(), "newer");
    newer.DestroyImmediate();
    EXPECT_FALSE(Owner(newer).IsAlive());
    // The newest is gone, though an older one lives.
    EXPECT_FALSE(Find<Hearer>());
    EXPECT_FALSE(held);
    EXPECT_TRUE(older);
    Run(1);
    // Made where the last one's memory may well have been.
    root.Add<Hearer>("newest");
    EXPECT_EQ(Find<Hearer>()->NodeName(), "newest");
    // An old handle must stay empty even if the new object sits at the same address, so the
    // address alone cannot decide whether it is alive.
    EXPECT_FALSE(held);
    EXPECT_FALSE(Find<Freer>());
}

TEST_F(WorldTest, ATweenPlaysPausesSeeksAndRunsBackwards) {
    Node& node = root.Add("node");
    const Pose& pose = node.CurrentPose();
    Tween tween(node);
    // The timeline: x goes from 0 to 10 in the first second while the fade, joined to that step,
    // ends at 0.5 s. The callback comes at 1 s, and x goes on to 30 by 2 s. At 1.5 s x is
    // therefore 10 + 0.5 × 20 = 20.
    tween.Append(MoveTo(node, {10, 0}, 1, Ease::Linear))
        .Join(FadeTo(node, 0, 0.5f))
        .AppendCallback(Noting("halfway"))
        .Append(MoveTo(node, {30, 0}, 1, Ease::Linear))
        .OnComplete(Noting("complete"))
        .OnRewind(Noting("rewound"));
    world.Frame(1.5);
    EXPECT_FLOAT_EQ(pose.offset.x, 20);
    EXPECT_FLOAT_EQ(pose.alpha, 0);
    tween.Pause();
    world.Frame(9);
    EXPECT_FLOAT_EQ(pose.offset.x, 20);
    tween.Play();
    world.Frame(9);
    EXPECT_THAT(TakeSteps(), ElementsAre("halfway", "complete"));

    // Seeking back from the end passes the callback at 1 s without firing it: "halfway" is not
    // noted again until the restart.
    tween.Seek(0.5f);
    EXPECT_FLOAT_EQ(pose.offset.x, 5);
    tween.PlayBackwards();
    // The tween needs only 0.5 s to get back to its start. There it stops, tells of its rewinding
    // and leaves the pose as it was before it began.
    world.Frame(1);
    EXPECT_EQ(pose, Pose{});
    tween.Restart();
    world.Frame(1);
    // Killed at 1 s, just after the callback, the tween neither moves on nor completes in the 9 s
    // that follow.
    world.KillAllTweens();
    world.Frame(9);
    EXPECT_THAT(steps, ElementsAre("rewound", "halfway"));
}

TEST_F(WorldTest, ATweenMadeOrPlayedWhileAllStandIdlePlays) {
    Node& node = root.Add("node");
    const Pose& pose = node.CurrentPose();
    Tween first(node);
    first.Append(MoveTo(node, {10, 0}, 1, Ease::Linear));
    Tween second(node);
    second.Append(FadeTo(node, 0, 1, Ease::Linear)).Pause();
    // Two long frames: the first finishes the only playing tween, and the second finds nothing
    // left to play.
    world.Frame(2);
    world.Frame(2);
    EXPECT_FLOAT_EQ(pose.offset.x, 10);

    // Made and played after frames in which nothing played.
    Tween third(node);
    // Moves on from where the first left x, at 10, so half a second later x is 15.
    third.Append(MoveTo(node, {20, 0}, 1, Ease::Linear)).OnComplete([&] { second.Play(); });
    world.Frame(0.5);
    EXPECT_FLOAT_EQ(pose.offset.x, 15);
    world.Frame(0.5);
    // The second was made before the third and had its turn already when the third completed, so
    // it does not move until the next frame.
    EXPECT_FLOAT_EQ(pose.alpha, 1);
    world.Frame(0.5);
    EXPECT_FLOAT_EQ(pose.alpha, 0.5f);
    world.Frame(2);
    world.Frame(2);
    first.PlayBackwards();
    world.Frame(0.5);
    // The first tween keeps its own ends, 0 and 10, whatever the third did since. Half of its
    // second backwards gives 5.
    EXPECT_FLOAT_EQ(pose.offset.x, 5);
}

TEST_F(WorldTest, TweensPlayedWithinAFrameKeepTheOrderOfTheirMaking) {
    Node& doomed = root.Add("doomed");
    for (int i = 0; i < 5; ++i) {
        // These stand ahead of the others in the list, so taking them out later shifts the place
        // of each tween that stays.
        Tween(doomed).AppendInterval(1);
    }
    Node& node = root.Add("node");
    const auto noting = [](std::string word) {
        return ValueTo(
            0, 1, 1, [word](double) { steps.push_back(word); }, Ease::Linear);
    };
    Tween early(node);
    early.Append(noting("early")).Pause();
    Tween* later = nullptr;
    Tween trigger(node);
    // Fires 0.1 s into the first frame. The tween "late" comes after this one and still moves in
    // that frame, while "early" has been passed already.
    trigger.InsertCallback(0.1f, [&] {
        early.Play();
        later->Play();
    });
    Tween late(node);
    later = &late;
    late.Append(noting("late")).Pause();
    // Played by one further on in the list, the earlier waits for the next frame.
    world.Frame(0.2);
    EXPECT_THAT(TakeSteps(), ElementsAre("late"));
    world.Frame(0.2);
    EXPECT_THAT(TakeSteps(), ElementsAre("early", "late"));
    Run(60);
    // The sweep takes out those of a node that is gone; the others are still found.
    doomed.DestroyImmediate();
    Run(32);
    TakeSteps();
    early.Restart();
    // Drops whatever the restart itself noted, so the check below sees only the frame's own step.
    TakeSteps();
    world.Frame(0.2);
    EXPECT_THAT(steps, ElementsAre("early"));
}

TEST_F(WorldTest, AnAnimatorKeepsATriggerUntilItIsUsedAndFiresHooks) {
    auto& animator = root.Add<ui::Animator>("chest");
    animator.AddState("rising", 0.5f, {{0.25f, Noting("hook")}});
    animator.AddState("waiting");
    animator.AddState("open");
    animator.AddTransition({.from = "rising", .to = "waiting"});
    animator.AddTransition(
        {"waiting", "open", "open", [&] { return animator.GetInteger("kind") == 2; }});
    // The trigger is set while the chest is still rising, where no transition asks for it. It must
    // outlast that state and also the frames in which its condition is false: the transition is
    // taken in the frame after kind becomes 2.
    animator.SetTrigger("open");
    Run(60);
    EXPECT_EQ(animator.State(), "waiting");
    animator.SetInteger("kind", 2);
    Run(1);
    EXPECT_EQ(animator.State(), "open");
    EXPECT_THAT(steps, ElementsAre("hook"));
}

TEST_F(WorldTest, ActiveEnabledAndInteractableAreSeparate) {
    auto& canvas = root.Add<ui::Canvas>("canvas");
    auto& button = canvas.Add<ui::Button>("button");
    button.Clicked.Subscribe(root, Noting("click"));
    canvas.SetEnabled(false);
    // Under a disabled canvas a click does nothing, although the button itself is both active and
    // interactable. Input therefore needs all three to allow it.
    button.Click();
    EXPECT_TRUE(button.IsActive() && button.IsInteractable());
    canvas.SetEnabled(true);
    button.SetInteractable(false);
    button.Click();
    button.SetInteractable(true);
    button.Press();
    // Pressing and then releasing with false is not a click either, so the only click noted is the
    // last one.
    button.Release(false);
    EXPECT_THAT(steps, IsEmpty());
    button.Click();
    EXPECT_THAT(steps, ElementsAre("click"));
}

TEST_F(WorldTest, ContentsMadeWhenACanvasIsEnabledAreMadeOnceAndBeforeItShows) {
    auto& canvas = root.Add<ui::Canvas>("canvas");
    canvas.SetEnabled(false);
    // The maker runs at the first enabling, before the canvas counts as shown, so nobody sees the
    // canvas without its contents. Disabling it once more does not run the maker, and a later
    // enabling does not run it again.
    canvas.MakeContentsWhenEnabled([&canvas] {
        steps.push_back(canvas.IsShown() ? "made shown" : "made hidden");
        canvas.Add<ui::Text>("text");
    });
    canvas.SetEnabled(false);
    EXPECT_THAT(steps, IsEmpty());
    canvas.SetEnabled(true);
    ASSERT_EQ(canvas.ChildCount(), 1);
    EXPECT_TRUE(canvas.Child(0).IsShown());
    canvas.SetEnabled(false);
    canvas.SetEnabled(true);
    EXPECT_THAT(steps, ElementsAre("made hidden"));
    EXPECT_EQ(canvas.ChildCount(), 1);
}

/// Whether a node is shown, asked of every node above it.
bool ShownByItsAncestors(const Node& node) {
    // The slow but plain answer, against which the node's own is compared. Both a node's active
    // flag and a canvas's enabled flag can hide what is below them.
    for (const Node* at = &node; at; at = at->Parent()) {
        const auto* canvas = dynamic_cast<const ui::Canvas*>(at);
        if (!at->IsActive() || (canvas && !canvas->IsEnabled())) {
            return false;
        }
    }
    return true;
}

TEST_F(WorldTest, WhetherANodeIsShownFollowsEveryFlagAboveItAndEveryMove) {
    auto& canvas = root.Add<ui::Canvas>("canvas");
    auto& group = canvas.Add("group");
    auto& leaf = group.Add("leaf");
    auto& other = root.Add("other");
    other.SetActive(false);
    // Hides the global list of the same name; this test notes nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"canvas disabled", [&] { canvas.SetEnabled(false); }},
        {"group hidden meanwhile", [&] { group.SetActive(false); }},
        {"canvas enabled", [&] { canvas.SetEnabled(true); }},
        {"group shown", [&] { group.SetActive(true); }},
        {"moved below a hidden node", [&] { leaf.SetParent(other); }},
        {"that node shown", [&] { other.SetActive(true); }},
        {"moved back into a disabled canvas",
         [&] {
             canvas.SetEnabled(false);
             leaf.SetParent(group);
         }},
        {"canvas enabled again", [&] { canvas.SetEnabled(true); }},
        {"destroyed", [&] { leaf.DestroyImmediate(); }},
    };
    for (const auto& [name, step] : steps) {
        const std::uint64_t changes = Node::ShownChanges();
        const bool before = leaf.IsShown();
        step();
        // The name is a plain pointer to characters, so it is compared through a string to go by
        // its letters. A destroyed node must say that it is not shown, whatever the flags above it
        // are.
        EXPECT_EQ(leaf.IsShown(), ShownByItsAncestors(leaf) && name != std::string("destroyed"))
            << name;
        // What is derived from it looks again only when told.
        EXPECT_TRUE(leaf.IsShown() == before || Node::ShownChanges() != changes) << name;
    }
}

/// Turns another subtree off as it is turned off, and destroys another as it is destroyed, so
/// that the walks over subtrees nest.
struct Relay : Probe {
    void OnDisable() override {
        Probe::OnDisable();
        if (offWith) {
            offWith->SetActive(false);
        }
    }
    void OnDestroy() override {
        Probe::OnDestroy();
        if (goesWith) {
            goesWith->DestroyImmediate();
        }
    }
    Node* offWith = nullptr;
    Node* goesWith = nullptr;
};

/// As it is destroyed, makes a node within the dying subtree and moves another out of it.
struct Builder : Probe {
    Node* into = nullptr;
    Node* moves = nullptr;
    Handle<Node> made;
    void OnDestroy() override {
        Probe::OnDestroy();
        // Added below a node that is itself about to die, so the new one must die with it.
        made = into->Add("made");
        // Taken out of the dying subtree before its own turn has come, so it must survive below
        // the root.
        moves->SetParent(World::Current().Root());
    }
};

// What ends is decided by the tree as it stands after the destruction steps, not by a list drawn
// up before them.
TEST_F(WorldTest, WhatADestructionStepMakesOrMovesEndsAsItStandsAfterTheSteps) {
    auto& doomed = root.Add("doomed");
    auto& builder = doomed.Add<Builder>("builder");
    const Handle<Node> later = doomed.Add("later");
    const Handle<Node> leaver = doomed.Add<Probe>("leaver");
    builder.into = later.Get();
    builder.moves = leaver.Get();
    doomed.DestroyImmediate();
    EXPECT_FALSE(builder.made);
    EXPECT_FALSE(later);
    EXPECT_TRUE(leaver);
    EXPECT_EQ(leaver->Parent(), &root);
}

TEST_F(WorldTest, SubtreesChangedWhileAnotherChangesAreEachToldWhole) {
    auto& top = root.Add("top");
    auto& relay = top.Add<Relay>("relay");
    top.Add<Probe>("after");
    auto& other = root.Add("other");
    other.Add<Probe>("o1");
    other.Add<Probe>("o2").Add<Probe>("o3");
    auto& doomed = root.Add("doomed");
    const Handle<Node> deepest = doomed.Add<Probe>("d1").Add<Probe>("d2");
    relay.offWith = &other;
    relay.goesWith = &doomed;
    TakeSteps();

    // The relay turns "other" off in the middle of its own walk. That inner walk must finish all
    // three probes before the outer one goes on to "after", so the two cannot share a place to
    // keep their progress.
    top.SetActive(false);
    EXPECT_THAT(TakeSteps(), ElementsAre("relay disable", "o1 disable", "o2 disable", "o3 disable",
                                         "after disable"));
    // Only "top" comes back on. The other subtree was turned off by its own flag and stays off
    // until that is set again.
    top.SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("relay enable", "after enable"));
    relay.offWith = nullptr;
    top.DestroyImmediate();
    // Each node is disabled and destroyed before its children are, and the subtree that the relay
    // takes along is finished before "after" has its turn.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("relay disable", "relay destroy", "d1 disable", "d1 destroy",
                            "d2 disable", "d2 destroy", "after disable", "after destroy"));
    EXPECT_FALSE(deepest);
    // What was walked before is not walked again.
    other.SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("o1 enable", "o2 enable", "o3 enable"));
    // The three were never in a frame before, so they start only now: all starts, then all
    // updates, then all late steps.
    Run(1);
    EXPECT_THAT(TakeSteps(),
                ElementsAre("o1 start", "o2 start", "o3 start", "o1 update", "o2 update",
                            "o3 update", "o1 late", "o2 late", "o3 late"));
}

// A node that was already off, by its own flag or by one above it, gets its destroy step without a
// second disable. The plain node "hidden" notes nothing itself.
TEST_F(WorldTest, ADyingSubtreeDisablesOnlyWhatWasEnabled) {
    auto& doomed = root.Add<Probe>("doomed");
    doomed.Add<Probe>("on").Add<Probe>("below on");
    doomed.Add<Probe>("off").SetActive(false);
    auto& hidden = doomed.Add("hidden");
    hidden.SetActive(false);
    hidden.Add<Probe>("below hidden");
    doomed.Add<Probe>("last");
    TakeSteps();
    doomed.DestroyImmediate();
    EXPECT_THAT(TakeSteps(),
                ElementsAre("doomed disable", "doomed destroy", "on disable", "on destroy",
                            "below on disable", "below on destroy", "off destroy",
                            "below hidden destroy", "last disable", "last destroy"));
}

TEST_F(WorldTest, TheStackDropsWindowsHiddenFromAboveAndDestroyed) {
    auto& stack = Shared<ui::WindowStack>();
    auto& group = root.Add("group");
    auto& inner = group.Add<ui::Window>("inner", "", ui::Layer::Bars);
    auto& outer = root.Add<ui::Window>("outer", "", ui::Layer::Page);
    // The order follows the layers, not the making: the page was made last but lies below the
    // bars.
    EXPECT_THAT(stack.Shown(), ElementsAre(&outer, &inner));
    // The window's own switch is untouched; hiding the node above it is enough to take it off the
    // stack.
    group.SetActive(false);
    EXPECT_THAT(stack.Shown(), ElementsAre(&outer));
    group.SetActive(true);
    outer.DestroyImmediate();
    EXPECT_THAT(stack.Shown(), ElementsAre(&inner));
}

TEST_F(WorldTest, EscapeClosesTheWindowShownLastUnlessItCannotBeClosed) {
    auto& stack = Shared<ui::WindowStack>();
    const auto add = [&](const char* name, ui::Layer layer) -> ui::Window& {
        return root.Add<ui::Window>(name, "", layer);
    };
    auto& a = add("a", ui::Layer::Popup);
    auto& b = add("b", ui::Layer::Popup);
    auto& consent = add("consent", ui::Layer::System);
    // Opened in the reverse of the order in which they were made, with a refresh after each so
    // that the stack sees one opening at a time. The window "a" is therefore on top.
    for (ui::Window* window : {&b, &a}) {
        window->AddCloseButton([window] { window->SetEnabled(false); });
        window->SetEnabled(true);
        stack.Refresh();
    }
    consent.SetEnabled(true);
    // The consent window has no close button, so nothing closes, not even the window below it.
    EXPECT_FALSE(stack.CloseTop());
    consent.SetEnabled(false);
    EXPECT_EQ(stack.Covering(b), &a);
    EXPECT_TRUE(stack.CloseTop());
    EXPECT_THAT(stack.Shown(), ElementsAre(&b));
}

TEST_F(WorldTest, WhatCoversANodeIsLookedUpAgainWhenTheWindowsChange) {
    auto& stack = Shared<ui::WindowStack>();
    auto& below = root.Add<ui::Window>("below", "", ui::Layer::Popup);
    auto& above = root.Add<ui::Window>("above", "", ui::Layer::Popup);
    auto& node = below.Add("node");
    for (ui::Window* window : {&below, &above}) {
        window->SetEnabled(true);
        stack.Refresh();
    }
    // Asks twice, since a remembered answer must match the one just worked out.
    const auto covering = [&] {
        ui::Window* first = stack.Covering(node);
        EXPECT_EQ(stack.Covering(node), first);
        return first;
    };
    EXPECT_EQ(covering(), &above);
    // A window that is not modal covers nothing, even while it lies in front.
    above.SetModal(false);
    EXPECT_EQ(covering(), nullptr);
    above.SetModal(true);
    EXPECT_EQ(covering(), &above);
    stack.BringToFront(below);
    EXPECT_EQ(covering(), nullptr);
    stack.BringToFront(above);
    EXPECT_EQ(covering(), &above);
    // The windows stay as they are and only the node moves, so the answer must depend on the
    // window that holds it now.
    node.SetParent(above);
    EXPECT_EQ(covering(), nullptr);
    node.SetParent(below);
    EXPECT_EQ(covering(), &above);
    above.SetEnabled(false);
    EXPECT_EQ(covering(), nullptr);
}

TEST_F(WorldTest, LeavingAndReturningAreToldOnce) {
    root.Add<Waiter>("");
    for (const bool away : {true, true, false}) {
        // Being told twice of leaving has the effect of one. Leaving notes blur and then pause,
        // and returning undoes them in reverse.
        world.SetAway(away);
    }
    EXPECT_THAT(steps, ElementsAre("blur", "pause", "resume", "focus"));
}

// Does without the fixture, as the two worlds must follow each other with no third one alive
// beside them.
TEST(World, TheNextOneStartsFromNothing) {
    const ManualClock clock;
    for (int i = 0; i < 2; ++i) {
        World world(clock, 7);
        EXPECT_FALSE(Find<Waiter>());
        // The shared value belongs to the world and begins at 0 in each, so the second round gets
        // 1 again and not 2.
        EXPECT_EQ(++Shared<int>(), 1);
        auto& waiter = world.Root().Add<Waiter>("waiter");
        // Left waiting on purpose, so that the world ends with a routine still pending.
        waiter.StartRoutine(waiter.Wait(9, "never"));
    }
}

} // namespace
