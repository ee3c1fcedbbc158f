#include "app/view/Bridge.h"
#include "app/view/NodeListModel.h"
#include "app/view/NodeProxy.h"
#include "engine/Clock.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowStack.h"

#include <gtest/gtest.h>

#include <functional>

namespace app {
namespace {

// A proxy's `visible` tells whether its node shows within its window. It is worked out again only
// when some node's flags have changed since, so each step here changes the flags above a label, in
// a frame in which the label's text changes too or in which it does not, and the label's answer
// must follow at once; the window's own switch never counts.
TEST(ProxyVisibilityTest, ALabelShowsWhileEveryFlagBetweenItAndItsWindowLetsIt) {
    engine::ManualClock clock;
    engine::World world(clock, 1);
    auto& window = world.Root().Add<ui::Window>("window", "", ui::Layer::Popup);
    window.SetEnabled(true);
    auto& panel = window.Add("panel");
    auto& canvas = panel.Add<ui::Canvas>("canvas");
    auto& row = canvas.Add("row");
    auto& label = row.Add<ui::Text>("label", "0");
    auto& elsewhere = window.Add("elsewhere");
    elsewhere.SetActive(false);
    Bridge& bridge = Bridge::Instance();
    NodeProxy* shown = bridge.ProxyOf(&label);
    // Every proxy above it, as the views of the nodes around it would ask for them.
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{&window, &panel, &canvas, &row, &elsewhere}) {
        bridge.ProxyOf(node);
    }
    ASSERT_TRUE(shown->property("visible").toBool());

    struct Step {
        const char* what;
        std::function<void()> change;
        bool textToo;
        bool visible;
    };
    const Step steps[] = {
        {"a panel above it switched off", [&] { panel.SetActive(false); }, false, false},
        {"the panel back on", [&] { panel.SetActive(true); }, true, true},
        {"the label itself switched off", [&] { label.SetActive(false); }, false, false},
        {"the label back on", [&] { label.SetActive(true); }, false, true},
        {"the canvas above it disabled", [&] { canvas.SetEnabled(false); }, true, false},
        {"the canvas enabled", [&] { canvas.SetEnabled(true); }, false, true},
        {"its window disabled", [&] { window.SetEnabled(false); }, true, true},
        {"its window enabled", [&] { window.SetEnabled(true); }, false, true},
        {"its row moved under a switched-off node", [&] { row.SetParent(elsewhere); }, true, false},
        {"that node switched on", [&] { elsewhere.SetActive(true); }, false, true},
        {"nothing but its text", [] {}, true, true},
    };
    int frame = 0;
    for (const Step& step : steps) {
        step.change();
        if (step.textToo) {
            label.SetText(std::to_string(++frame));
        }
        world.Frame(1.0 / 60);
        bridge.Sync();
        EXPECT_EQ(shown->property("visible").toBool(), step.visible) << step.what;
        // A frame after it in which nothing changes keeps the answer.
        world.Frame(1.0 / 60);
        bridge.Sync();
        EXPECT_EQ(shown->property("visible").toBool(), step.visible) << step.what << ", later";
    }
}

// The bridge's list of windows, with each one's place from back to front, follows the stack as
// windows open, come to the front, close and die, and stays as it is in the frames between.
TEST(ProxyVisibilityTest, TheWindowsListFollowsTheStackOfWindowsShown) {
    engine::ManualClock clock;
    engine::World world(clock, 1);
    auto& page = world.Root().Add<ui::Window>("page", "", ui::Layer::Page);
    auto& first = world.Root().Add<ui::Window>("first", "", ui::Layer::Popup);
    auto& second = world.Root().Add<ui::Window>("second", "", ui::Layer::Popup);
    page.SetEnabled(true);
    Bridge& bridge = Bridge::Instance();
    // Each window's place, or -1 while it is listed but hidden; those not listed are left out.
    const auto places = [&] {
        std::vector<std::pair<std::string, int>> listed;
        for (NodeProxy* window : bridge.property("windows").value<NodeListModel*>()->Rows()) {
            if (window->Node() && window->Node()->NodeName() != "page" &&
                window->Node()->NodeName() != "first" && window->Node()->NodeName() != "second") {
                continue;
            }
            const bool visible = window->property("visible").toBool();
            listed.emplace_back(window->property("name").toString().toStdString(),
                                visible ? window->property("order").toInt() : -1);
        }
        return listed;
    };
    using Places = std::vector<std::pair<std::string, int>>;
    const auto sync = [&] {
        world.Frame(1.0 / 60);
        bridge.Sync();
        const Places now = places();
        // A frame in which nothing changes leaves the list as it is.
        world.Frame(1.0 / 60);
        bridge.Sync();
        EXPECT_EQ(places(), now);
        return now;
    };
    EXPECT_EQ(sync(), (Places{{"page", 0}}));
    first.SetEnabled(true);
    second.SetEnabled(true);
    EXPECT_EQ(sync(), (Places{{"page", 0}, {"first", 1}, {"second", 2}}));
    engine::Shared<ui::WindowStack>().BringToFront(first);
    EXPECT_EQ(sync(), (Places{{"page", 0}, {"first", 2}, {"second", 1}}));
    first.SetEnabled(false);
    EXPECT_EQ(sync(), (Places{{"page", 0}, {"first", -1}, {"second", 1}}));
    second.DestroyImmediate();
    EXPECT_EQ(sync(), (Places{{"page", 0}, {"first", -1}}));
}

} // namespace
} // namespace app
