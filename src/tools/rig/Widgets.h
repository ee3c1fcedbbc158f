#pragma once

#include "engine/ui/Widgets.h"

/// The running world's widgets as a player sees them. A path names some of a node's ancestors, in
/// order, and then the node: "Plants/buyButton".
namespace drive {

bool Fits(const engine::Node* node, std::string_view path, bool allowGaps);
/// The shown nodes that the path fits; those that it fits without a gap, if there are any.
std::vector<engine::Node*> FindShown(std::string_view path);
/// Throws a Failure unless exactly one shown node fits.
engine::Node& RequireShown(std::string_view path);

/// The words shown in a node and below it, without their tags.
std::string ShownText(engine::Node& node);
/// Why a tap on the node would not arrive, or nothing.
std::string Obstacle(engine::Node& node);
/// One line for each widget that is shown and not behind a modal window.
std::string Look();

} // namespace drive
