/*
 * Takes a picture of the nodes in sight: the constructor walks the shown windows, and Find,
 * Buttons and AllButtons filter the resulting list. The list holds plain pointers and is not
 * refreshed, so a Screen should be used before the game changes its nodes and made anew
 * afterwards.
 */
#include "tools/rig/Screen.h"

#include "engine/World.h"
#include "engine/ui/WindowStack.h"
#include "tools/rig/Widgets.h"

namespace drive {
namespace {

std::vector<ui::Button*> Tappable(const std::vector<engine::Node*>& nodes) {
    std::vector<ui::Button*> buttons;
    for (engine::Node* node : nodes) {
        if (auto* button = dynamic_cast<ui::Button*>(node); button && button->IsInteractable()) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

} // namespace

Screen::Screen() {
    const auto shown = engine::Shared<ui::WindowStack>().Shown();
    auto first = shown.begin();
    for (auto window = shown.begin(); window != shown.end(); ++window) {
        if ((*window)->IsModal()) {
            // The loop runs on to the end, so the last modal window wins and those before it are
            // left out; with none, all are gathered.
            modal = *(first = window);
        }
    }
    for (; first != shown.end(); ++first) {
        Gather(**first, shown);
    }
}

void Screen::Gather(engine::Node& node, const std::vector<ui::Window*>& shownWindows) {
    nodes.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) {
        engine::Node& child = node.Child(i);
        // A child that is itself a shown window is skipped here, since the constructor deals with
        // it; otherwise its nodes could be listed twice.
        if (child.IsActiveSelf() && child.IsShown() &&
            std::ranges::count(shownWindows, &child) == 0) {
            Gather(child, shownWindows);
        }
    }
}

std::vector<engine::Node*> Screen::Find(std::string_view path) const {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    std::vector<engine::Node*> found;
    std::ranges::copy_if(nodes, std::back_inserter(found), [=](const engine::Node* node) {
        return node->NodeName() == name && Fits(node, path, true);
    });
    return found;
}

std::vector<ui::Button*> Screen::Buttons(std::string_view path) const {
    return Tappable(Find(path));
}

std::vector<ui::Button*> Screen::AllButtons() const {
    return Tappable(nodes);
}

engine::Node* ShownPart(const engine::Node& within, std::string_view name) {
    engine::Node* part = within.FindDescendant(name);
    return part && part->IsShown() ? part : nullptr;
}

bool Looks(const engine::Node& node, const std::string& trait, const engine::Trait& value) {
    const auto found = node.Traits().find(trait);
    // A missing trait never matches, whatever value is asked for.
    return found != node.Traits().end() && found->second == value;
}

} // namespace drive
