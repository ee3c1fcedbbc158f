#include "app/view/NodeProxy.h"
#include "engine/Paths.h"
#include "engine/ui/Widgets.h"
#include "game/production/BusinessCanvasController.h"
#include "tools/rig/Rig.h"
#include "view/Desktop.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

#include <map>
#include <set>

// Sizes in the failures' messages.
void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace {

using namespace std::chrono_literals;

void Collect(QQuickItem* item, const char* property, std::vector<QQuickItem*>& found) {
    if (item->property(property).isValid()) {
        found.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) {
        Collect(child, property, found);
    }
}

/// Every item under `item`, itself too, that has that property, in the order of the item tree.
std::vector<QQuickItem*> WithProperty(QQuickItem* item, const char* property) {
    std::vector<QQuickItem*> found;
    Collect(item, property, found);
    return found;
}

QQuickItem* Greenhouse(QQuickWindow& window) {
    for (QQuickItem* page : WithProperty(window.contentItem(), "rowsPlaced")) {
        if (page->property("place").toString() == "greenhouse") {
            return page;
        }
    }
    return nullptr;
}

/// A slot of the greenhouse's list, and what it showed at a moment.
struct Slot {
    QPointer<QQuickItem> item;
    bool made = false;
    bool parked = false;
    bool locked = false;
    QSizeF size;
};

QQuickItem* RowOf(QQuickItem* slot) {
    return slot->property("row").value<QQuickItem*>();
}

std::vector<Slot> Look(QQuickItem* page) {
    std::vector<Slot> seen;
    for (QQuickItem* item : WithProperty(page, "deferred")) {
        QQmlExpression locked(qmlContext(item), item, "node.child('lockedPanel').visible");
        seen.push_back({.item = item,
                        .made = RowOf(item) != nullptr,
                        .parked = item->property("parked").toBool(),
                        .locked = locked.evaluate().toBool(),
                        .size = item->size()});
    }
    return seen;
}

/// The late game in its window from its start. `atFrame` is called in each frame after the one
/// that first drew the greenhouse's list, that one included, with the page and the frame's number
/// (0 for the first), until it gives true. The window is given no time of its own between frames
/// to make what waits, however fast or slow the machine, so that nothing is made before it is
/// asked for at once; from the first picture on, each frame is followed by `idle` for it.
void PlayUntil(const std::function<void(drive::Rig&)>& alter,
               const std::function<bool(QQuickItem& page, int frame)>& atFrame,
               std::chrono::milliseconds idle = {}) {
    bench::StartQt();
    QQmlIncubationController held;
    bench::WindowedGame game(false, alter);
    auto* view = qobject_cast<QQuickView*>(&game.window);
    ASSERT_NE(view, nullptr);
    view->engine()->setIncubationController(&held);
    ASSERT_EQ(Greenhouse(game.window), nullptr)
        << "the greenhouse was made before its frames were watched";
    int frame = -1;
    bool done = false;
    QObject::connect(&game.window, &QQuickWindow::frameSwapped, &game.window, [&] {
        QQuickItem* page = done ? nullptr : Greenhouse(game.window);
        if (page && (frame >= 0 || page->property("rowsPlaced").toBool())) {
            done = atFrame(*page, ++frame);
            if (!done && idle.count() > 0) {
                held.incubateFor(static_cast<int>(idle.count()));
            }
        }
    });
    ASSERT_TRUE(bench::RunUntil([&] { return done; }, 60s))
        << "the greenhouse was not drawn, or did not get there; frames after it: " << frame + 1;
}

/// Locks these greenhouse lines, each with the line before it short of what opens it.
std::function<void(drive::Rig&)> Locking(std::vector<int> lines) {
    if (lines.empty()) {
        return {};
    }
    return [lines](drive::Rig& rig) {
        engine::Json states = rig.Stored("BusinessStates");
        for (const int line : lines) {
            states[line]["State"] = 1;
            states[line]["IsLocked"] = true;
            states[line]["CurrentUnits"] = 0;
            states[line - 1]["State"] = 2;
            states[line - 1]["CurrentUnits"] = 2;
        }
        rig.WithPlayer([&states](server::Player& player) {
            player.Write(server::Scope::Player, "BusinessStates", states);
        });
    };
}

struct Case {
    const char* name;
    std::vector<int> lockedLines;
};

void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

class GreenhouseRowsTest : public testing::TestWithParam<Case> {};

// The rows out of the list's view wait past the first picture, in slots as large as the rows that
// come, so that nothing on the page moves when they arrive.
TEST_P(GreenhouseRowsTest, RowsOutOfViewComeAfterTheFirstPictureInSlotsOfTheirSize) {
    std::vector<Slot> first;
    std::vector<Slot> whole;
    PlayUntil(
        Locking(GetParam().lockedLines),
        [&](QQuickItem& page, int frame) {
            if (frame == 0) {
                first = Look(&page);
            }
            whole = Look(&page);
            return std::ranges::all_of(whole, &Slot::made) || frame > 600;
        },
        4ms);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(whole.size(), first.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i << (whole[i].locked ? ", locked" : ""));
        EXPECT_TRUE(whole[i].made) << "not made some frames after the first picture";
        EXPECT_TRUE(first[i].made || first[i].parked) << "within view but not drawn at once";
        if (!first[i].made && whole[i].made) {
            EXPECT_EQ(first[i].size, whole[i].size) << "the slot's size before its row came";
        }
    }
    const auto waited = [&](bool locked) {
        return std::ranges::count_if(
            first, [&](const Slot& slot) { return !slot.made && slot.locked == locked; });
    };
    EXPECT_GT(waited(false), 0) << "every open line's row was made at the first picture";
    if (!GetParam().lockedLines.empty()) {
        EXPECT_GT(waited(true), 0) << "every locked line's row was made at the first picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, GreenhouseRowsTest,
                         testing::Values(Case{"AllOpen", {}}, Case{"SomeLocked", {7, 9, 11}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player who scrolls to the list's end before the rows there are made sees them in the next
// frame: they are made as the scroll brings them within reach, not when the window has time.
TEST(GreenhouseRowsScrollTest, RowsScrolledIntoViewAreMadeBeforeTheNextFrame) {
    std::vector<Slot> first;
    std::vector<Slot> scrolled;
    PlayUntil({}, [&](QQuickItem& page, int) {
        first = Look(&page);
        QQuickItem* list = first.at(0).item;
        while (!list->property("flickable").isValid()) {
            list = list->parentItem();
        }
        QObject* flickable = list->property("flickable").value<QObject*>();
        flickable->setProperty("contentY", flickable->property("contentHeight").toReal() -
                                               flickable->property("height").toReal());
        scrolled = Look(&page);
        return true;
    });
    ASSERT_EQ(scrolled.size(), first.size());
    int brought = 0;
    for (size_t i = 0; i < scrolled.size(); ++i) {
        if (!scrolled[i].parked) {
            SCOPED_TRACE(testing::Message() << "slot " << i);
            EXPECT_TRUE(scrolled[i].made) << "within reach after the scroll but not made";
            brought += first[i].made ? 0 : 1;
        }
    }
    EXPECT_GT(brought, 0) << "the scroll brought no waiting row within reach";
}

/// Each bar in the made rows of these slots, with the value it shows.
std::map<QQuickItem*, double> Bars(const std::vector<Slot>& rows) {
    std::map<QQuickItem*, double> bars;
    for (const Slot& slot : rows) {
        if (slot.made) {
            for (QQuickItem* bar : WithProperty(RowOf(slot.item), "glides")) {
                bars[bar] = bar->property("value").toDouble();
            }
        }
    }
    return bars;
}

// A bar in a row out of sight need not follow its slider while it is, but a row that comes back
// shows each of its bars at its slider's value at once, without gliding there.
TEST(GreenhouseRowsScrollTest, ARowThatComesBackShowsItsBarsCurrentValues) {
    std::map<QQuickItem*, double> before;
    std::set<QQuickItem*> parked;
    int changed = 0;
    int checked = 0;
    PlayUntil(
        {},
        [&](QQuickItem& page, int frame) {
            std::vector<Slot> rows = Look(&page);
            if (!std::ranges::all_of(rows, &Slot::made) && frame < 600) {
                return false;
            }
            if (before.empty()) {
                before = Bars(rows);
                for (const Slot& slot : rows) {
                    if (slot.made && slot.parked) {
                        for (QQuickItem* bar : WithProperty(RowOf(slot.item), "glides")) {
                            parked.insert(bar);
                        }
                    }
                }
                return false;
            }
            // The lines go on with their cycles for a while before the list is scrolled along.
            if (frame < 240) {
                return false;
            }
            QObject* flickable =
                WithProperty(&page, "reach").at(0)->property("flickable").value<QObject*>();
            const double end = flickable->property("contentHeight").toReal() -
                               flickable->property("height").toReal();
            for (double y = 0; y <= end + 100; y += 100) {
                flickable->setProperty("contentY", std::min(y, end));
                for (const auto& [bar, value] : Bars(Look(&page))) {
                    if (!parked.contains(bar)) {
                        continue;
                    }
                    QQuickItem* slot = bar;
                    while (slot && !slot->property("deferred").isValid()) {
                        slot = slot->parentItem();
                    }
                    if (!slot || slot->property("parked").toBool()) {
                        continue;
                    }
                    auto* proxy = bar->property("node").value<app::NodeProxy*>();
                    const auto* slider = dynamic_cast<const ui::Slider*>(proxy->Node());
                    if (!slider) {
                        ADD_FAILURE() << "a bar shows no slider";
                        continue;
                    }
                    ++checked;
                    changed += value != before[bar] ? 1 : 0;
                    EXPECT_EQ(value, qreal{slider->Fraction()})
                        << slider->Path() << " came back showing another value";
                }
            }
            return true;
        },
        4ms);
    EXPECT_GT(checked, 0) << "no parked row came back";
    EXPECT_GT(changed, 0) << "no bar of a parked row moved while it was parked";
}

// A waiting part is made the first time it shows and then kept, the same item, while it hides and
// shows again; one that never shows is never made.
TEST(WaitingPartsTest, AWaitingPartIsMadeWhenFirstShownAndKept) {
    bench::StartQt();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import \"controls\"\n"
                      "OnceShown { sourceComponent: Item {} }\n",
                      QUrl::fromLocalFile(QString::fromStdString(engine::ShareDirectory() / "ui") +
                                          "/Probe.qml"));
    const struct {
        const char* what;
        bool atFirst;
        std::vector<bool> then;
    } cases[] = {
        {"never shown", false, {false, false}},
        {"shown at once, then hidden and shown again", true, {false, true, false}},
        {"shown later, then hidden", false, {false, true, false, false}},
    };
    for (const auto& tested : cases) {
        SCOPED_TRACE(tested.what);
        std::unique_ptr<QObject> part(
            component.createWithInitialProperties({{"shown", tested.atFirst}}));
        ASSERT_NE(part, nullptr) << component.errorString().toStdString();
        const auto item = [&part] { return part->property("item").value<QObject*>(); };
        bool everShown = tested.atFirst;
        QObject* made = item();
        EXPECT_EQ(made != nullptr, everShown);
        for (const bool shown : tested.then) {
            part->setProperty("shown", shown);
            everShown = everShown || shown;
            made = made ? made : item();
            EXPECT_EQ(item() != nullptr, everShown);
            EXPECT_EQ(item(), made) << "made again";
        }
    }
}

/// The lines standing on the greenhouse's floor, each with how far it has popped up and whether
/// its picture is made.
struct Prop {
    double growth = 0;
    bool visible = false;
    bool made = false;
};

std::vector<Prop> Props(QQuickItem* page) {
    std::vector<Prop> seen;
    for (QQuickItem* prop : WithProperty(page, "growth")) {
        bool made = false;
        for (QQuickItem* loader : WithProperty(prop, "shown")) {
            made = made || loader->property("item").value<QQuickItem*>() != nullptr;
        }
        seen.push_back({.growth = prop->property("growth").toDouble(),
                        .visible = prop->isVisible(),
                        .made = made});
    }
    return seen;
}

// A late game's rows cover its floor, so that its lines are made only once the rows leave some of
// it in sight, as the list is pulled past its end; they stand whole then, as they popped up when
// the page was made, and those in sight are drawn in that frame.
TEST(GreenhouseFloorTest, LinesUnderTheRowsAreMadeWholeOnceTheRowsLeaveThemInSight) {
    std::vector<Prop> first;
    std::vector<Prop> pulled;
    PlayUntil({}, [&](QQuickItem& page, int frame) {
        if (frame == 0) {
            first = Props(&page);
        }
        if (frame < 2) {
            return false;
        }
        QQuickItem* list = WithProperty(&page, "reach").at(0);
        QObject* flickable = list->property("flickable").value<QObject*>();
        flickable->setProperty("contentY", flickable->property("contentHeight").toReal() -
                                               flickable->property("height").toReal() + 300);
        pulled = Props(&page);
        return true;
    });
    EXPECT_TRUE(first.empty()) << "lines under the rows were made with the first picture";
    ASSERT_FALSE(pulled.empty()) << "the floor's lines were not made once it showed";
    int inSight = 0;
    for (size_t i = 0; i < pulled.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        EXPECT_EQ(pulled[i].growth, 1.0) << "a line made late pops up as if it had just opened";
        if (pulled[i].visible) {
            ++inSight;
            EXPECT_TRUE(pulled[i].made)
                << "a line in sight is not drawn in the frame that shows it";
        }
    }
    EXPECT_GT(inSight, 0) << "pulling the list past its end left no line in sight";
}

/// A part of the main screen that is made only once it is first shown, as it was at a frame.
struct Waiting {
    QPointer<QQuickItem> loader;
    bool shown = false;
    bool made = false;
    // Whether what is around it is in sight, and whether it is itself.
    bool inSight = false;
    bool seen = false;
};

std::vector<Waiting> LookAtWaiting(QQuickItem* root) {
    std::vector<Waiting> seen;
    for (QQuickItem* loader : WithProperty(root, "shown")) {
        if (!loader->inherits("QQuickLoader")) {
            continue;
        }
        auto* item = loader->property("item").value<QQuickItem*>();
        seen.push_back({.loader = loader,
                        .shown = loader->property("shown").toBool(),
                        .made = item != nullptr,
                        .inSight = loader->isVisible(),
                        .seen = item && item->isVisible()});
    }
    return seen;
}

// What the main screen shows only in some states waits until it is first shown, and is then there,
// whole, in the frame that shows it: a player who opens the laboratory sees its upgrade button at
// once. The window is given no time between frames, so nothing comes later than asked.
TEST(WaitingPartsTest, PartsThatWaitAreWholeInTheFrameThatFirstShowsThem) {
    int waitingAtFirst = 0;
    std::set<QQuickItem*> madeAtFirst;
    int madeOnOpening = 0;
    std::vector<std::string> missing;
    PlayUntil({}, [&](QQuickItem& page, int frame) {
        const std::vector<Waiting> parts = LookAtWaiting(page.window()->contentItem());
        for (const Waiting& part : parts) {
            if (part.shown && !(part.made && (part.seen || !part.inSight))) {
                missing.push_back("frame " + std::to_string(frame) + ": " +
                                  qmlContext(part.loader)->baseUrl().fileName().toStdString());
            }
            if (frame == 0 && part.made) {
                madeAtFirst.insert(part.loader);
            }
            madeOnOpening += frame > 0 && part.made && !madeAtFirst.contains(part.loader);
        }
        if (frame == 0) {
            waitingAtFirst = static_cast<int>(std::ranges::count(parts, false, &Waiting::made));
            engine::Find<game::BusinessCanvasController>()->OnExtractsClick();
        }
        return frame == 3;
    });
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_GT(waitingAtFirst, 0) << "nothing of the late game's main screen waited";
    EXPECT_GT(madeOnOpening, 0) << "opening the laboratory showed nothing that waited";
}

} // namespace
