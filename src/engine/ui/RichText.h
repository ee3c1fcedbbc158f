#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class TextAlign { Left, Center, Right };

/// A stretch of rich text in one style. What is unset is the view's to choose.
struct TextRun {
    enum class Kind { Text, Sprite, LineBreak };

    Kind kind = Kind::Text;
    /// The words; for a sprite its name, or its number in the text's sheet.
    std::string text;
    std::optional<engine::Color> color;
    std::optional<TextAlign> align;
    /// Relative to the view's type size and line height.
    float size = 1;
    float lineHeight = 1;
    bool italic = false;
};

/// Tags may stay unclosed. One that is unknown or malformed is kept as text.
std::vector<TextRun> ParseRichText(std::string_view rich);
/// The words alone, with a blank for each line break.
std::string PlainText(std::string_view rich);

} // namespace ui
