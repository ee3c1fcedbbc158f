/*
 * Finds widgets by path in the running world and tells what a player would read or be kept from
 * doing there. Lookups walk the whole tree through Matches, which asks Fits about each node.
 * RequireShown narrows the result to one node or throws, while Obstacle answers with a reason,
 * empty if there is none. Nothing is cached, so each call sees the tree as it is.
 */
#include "tools/rig/Widgets.h"

#include "engine/World.h"
#include "engine/ui/RichText.h"
#include "engine/ui/WindowStack.h"
#include "tools/rig/Rig.h"

#include <fmt/format.h>

namespace drive {
namespace {

std::vector<engine::Node*> Matches(std::string_view path, bool onlyShown) {
    std::vector<engine::Node*> found;
    engine::World::Current().Root().Walk([&](engine::Node& node) {
        // Hidden nodes drop out before the gapless ones are preferred, so a hidden exact match
        // cannot push out a shown one with gaps.
        if (Fits(&node, path, true) && (!onlyShown || node.IsShown())) {
            found.push_back(&node);
        }
    });
    const auto gapless = [path](const engine::Node* node) { return Fits(node, path, false); };
    if (std::ranges::any_of(found, gapless)) {
        std::erase_if(found, std::not_fn(gapless));
    }
    return found;
}

// An empty result makes Look leave the node out. A button is a text as well, so it is told apart
// inside the first case; without a caption it still gives its kind.
std::string Describe(const engine::Node& node) {
    if (const auto* text = dynamic_cast<const ui::Text*>(&node)) {
        const auto* button = dynamic_cast<const ui::Button*>(text);
        const char* kind = !button ? "" : button->IsInteractable() ? "[button] " : "[disabled] ";
        return text->GetText().empty() ? kind : fmt::format("{}\"{}\"", kind, text->GetText());
    }
    if (const auto* slider = dynamic_cast<const ui::Slider*>(&node)) {
        return fmt::format("{:.0f}%", slider->Fraction() * 100);
    }
    if (const auto* pointer = dynamic_cast<const ui::Pointer*>(&node);
        pointer && pointer->Target()) {
        return "points at " + pointer->Target()->Path();
    }
    if (dynamic_cast<const ui::Window*>(&node)) {
        return "[window]";
    }
    const auto* image = dynamic_cast<const ui::Image*>(&node);
    return image && !dynamic_cast<const ui::Particles*>(image) ? image->Sprite() : "";
}

} // namespace

// Goes upwards and takes names off the path's end. For Plants/buyButton the node itself must be
// buyButton; a Row between it and Plants is passed over only if gaps are allowed. The path need
// not reach the root.
bool Fits(const engine::Node* node, std::string_view path, bool allowGaps) {
    for (bool last = true; node; node = node->Parent(), last = false) {
        const size_t slash = path.rfind('/');
        if (node->NodeName() == path.substr(slash + 1)) {
            if (slash == std::string_view::npos) {
                return true;
            }
            path = path.substr(0, slash);
        } else if (last || !allowGaps) {
            break;
        }
    }
    return false;
}

std::vector<engine::Node*> FindShown(std::string_view path) {
    return Matches(path, true);
}

engine::Node& RequireShown(std::string_view path) {
    auto found = FindShown(path);
    if (found.empty()) {
        throw Failure(fmt::format(Matches(path, false).empty()
                                      ? fmt::runtime("there is no widget {}")
                                      : fmt::runtime("{} is not shown"),
                                  path));
    }
    // Of several, those behind a modal window cannot be meant.
    const auto covered = [](auto* node) {
        return engine::Shared<ui::WindowStack>().Covering(*node);
    };
    // If all are covered they stay, and a single covered node is returned as well, so that
    // Obstacle can name the window in front.
    if (found.size() > 1 && !std::ranges::all_of(found, covered)) {
        std::erase_if(found, covered);
    }
    if (found.size() > 1) {
        throw Failure(
            fmt::format("{} is ambiguous: {} or {}", path, found[0]->Path(), found[1]->Path()));
    }
    return *found.front();
}

std::string ShownText(engine::Node& node) {
    std::string words;
    for (const ui::Text* text : node.FindAll<ui::Text>()) {
        if (text->IsShown() && !text->GetText().empty()) {
            words += words.empty() ? "" : " ";
            // Texts are joined by a blank, so "Level" and "5" in two widgets read "Level 5". A
            // literal text keeps what looks like a tag.
            words += text->IsLiteral() ? text->GetText() : ui::PlainText(text->GetText());
        }
    }
    return words;
}

std::string Obstacle(engine::Node& node) {
    if (!node.IsShown()) {
        return "is not shown";
    }
    if (const auto* button = dynamic_cast<ui::Button*>(&node);
        button && !button->IsInteractable()) {
        return "is disabled";
    }
    const ui::Window* cover = engine::Shared<ui::WindowStack>().Covering(node);
    return cover ? "is covered by " + cover->Path() : "";
}

std::string Look() {
    std::string lines;
    engine::World::Current().Root().Walk([&lines](engine::Node& node) {
        const std::string description = node.IsShown() ? Describe(node) : "";
        if (!description.empty() && !engine::Shared<ui::WindowStack>().Covering(node)) {
            lines += fmt::format("{}  {}\n", node.Path(), description);
        }
    });
    return lines;
}

} // namespace drive
