#pragma once

#include "engine/ui/Window.h"

namespace drive {

/// What a player can see and reach at one moment: the shown nodes that no modal window covers.
class Screen {
public:
    Screen();

    /// The topmost modal window, if there is one.
    ui::Window* modal = nullptr;
    /// In tree order.
    std::vector<engine::Node*> nodes;

    /// The nodes that a path fits (see Widgets.h).
    std::vector<engine::Node*> Find(std::string_view path) const;
    /// The buttons among them that would take a tap.
    std::vector<ui::Button*> Buttons(std::string_view path) const;
    std::vector<ui::Button*> AllButtons() const;

private:
    void Gather(engine::Node& node, const std::vector<ui::Window*>& shownWindows);
};

/// A shown node below `within`, by name.
engine::Node* ShownPart(const engine::Node& within, std::string_view name);
/// Whether the view is told this about the node's look.
bool Looks(const engine::Node& node, const std::string& trait, const engine::Trait& value = true);

} // namespace drive
