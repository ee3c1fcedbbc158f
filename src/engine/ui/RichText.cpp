/*
 * Turns text with inline tags into a flat list of runs, each carrying the style in force where it
 * began. One pass over the characters hands each bracketed piece to a tag handler, which changes
 * the style or adds a line break or sprite; a piece it refuses stays in the text as written. A
 * parser serves one call, since its runs are moved out at the end. The plain form is built from
 * the same runs, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include "engine/Numbers.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace ui {
namespace {

using engine::Color;

/// An absolute size is taken relative to body text of this size.
constexpr double nominalSize = 24;

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, std::uint32_t> named{
        {"red", 0xff5348},   {"green", 0x4cc94f},  {"blue", 0x3aa5f5},
        {"cyan", 0x3adbe8},  {"yellow", 0xffd040}, {"orange", 0xff9b2e},
        {"white", 0xffffff}, {"black", 0x2b1d3a},  {"purple", 0xa958f0}};
    if (const auto found = named.find(value); found != named.end()) {
        return Color::Hex(found->second);
    }
    std::uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // The length is checked first, so an empty value is never indexed. The number must also end
    // where the value does, or one bad digit would pass as a shorter colour.
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#' ||
        std::from_chars(value.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // With nine characters the lowest byte is the alpha: "#ff000080" gives the colour ff0000 and
    // an alpha of 128/255, about 0.5.
    Color color = Color::Hex(value.size() == 9 ? bits >> 8 : bits);
    color.a = value.size() == 9 ? (bits & 255) / 255.f : 1;
    return color;
}

std::optional<float> ParseScale(std::string_view value) {
    const bool percent = value.ends_with('%');
    const auto number = engine::ParseDouble(value.substr(0, value.size() - percent));
    // The negated comparison also turns away NaN, which a plain test for below zero would let
    // through.
    if (!number || !(*number >= 0)) {
        return std::nullopt;
    }
    // Both "36" and "150%" give 1.5. The limits turn "0" into 0.1 and "200" into 4.
    return static_cast<float>(std::clamp(*number / (percent ? 100 : nominalSize), 0.1, 4.0));
}

std::optional<TextAlign> ParseAlign(std::string_view value) {
    if (value == "center") {
        return TextAlign::Center;
    }
    if (value == "left" || value == "right") {
        return value == "left" ? TextAlign::Left : TextAlign::Right;
    }
    return std::nullopt;
}

class Parser {
public:
    std::vector<TextRun> Parse(std::string_view rich) {
        for (size_t i = 0; i < rich.size(); ++i) {
            // The search stops at either bracket, so a "<" that meets another "<" first is plain
            // text: in "a<b<i>" only the last piece is tried as a tag.
            const size_t close = rich[i] == '<' ? rich.find_first_of("<>", i + 1) : rich.npos;
            if (close != rich.npos && rich[close] == '>' &&
                Apply(rich.substr(i + 1, close - i - 1))) {
                i = close;
                // The next character must open a new run, as a run's style is fixed when it is
                // pushed.
                inText = false;
            } else if (rich[i] == '\n') {
                Push(TextRun::Kind::LineBreak);
            } else {
                if (!inText) {
                    Push(TextRun::Kind::Text);
                }
                runs.back().text += rich[i];
            }
        }
        return std::move(runs);
    }

private:
    template <class T> static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    // The result says whether the tag is consumed. A closing tag is, even with nothing open, while
    // an opening tag with an unreadable value is not and so remains visible.
    template <class T>
    static bool Nest(std::vector<T>& stack, bool closing, const std::optional<T>& value) {
        if (closing && !stack.empty()) {
            stack.pop_back();
        } else if (!closing && value) {
            stack.push_back(*value);
        }
        return closing || value;
    }

    void Push(TextRun::Kind kind, std::string_view text = "") {
        runs.push_back({kind, std::string(text), Top(colors), Top(aligns), Top(sizes).value_or(1),
                        Top(lineHeights).value_or(1), italic});
        inText = kind == TextRun::Kind::Text;
    }

    bool Apply(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing);
        const std::string_view name = tag.substr(0, tag.find('='));
        // A tag without "=" is all name, and the limit then gives an empty value; for "br" the
        // start would otherwise be 3, past the end, and substr would throw.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }

        if (name == "color") {
            return Nest(colors, closing, ParseColor(value));
        } else if (name == "size") {
            return Nest(sizes, closing, ParseScale(value));
        } else if (name == "line-height") {
            return Nest(lineHeights, closing, ParseScale(value));
        } else if (name == "align") {
            return Nest(aligns, closing, ParseAlign(value));
        } else if (tag == "i") {
            // A flag and not a stack, so one closing tag ends the slant however many were opened.
            italic = !closing;
        } else if (tag == "br" || tag == "br/") {
            Push(TextRun::Kind::LineBreak);
        } else if (!closing && !value.empty() &&
                   (name == "sprite name" || (name == "sprite" && engine::ParseInt(value)))) {
            Push(TextRun::Kind::Sprite, value);
        } else {
            // True drops the tag from the text without changing the style; any other unknown tag
            // gives false and is kept as characters.
            return tag == "b"; // All type is bold already.
        }
        return true;
    }

    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::vector<TextAlign> aligns;
    std::vector<float> sizes;
    std::vector<float> lineHeights;
    bool italic = false;
    bool inText = false;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view rich) {
    return Parser().Parse(rich);
}

std::string PlainText(std::string_view rich) {
    std::string plain;
    for (const TextRun& run : ParseRichText(rich)) {
        if (run.kind != TextRun::Kind::Sprite) {
            // A line break becomes a space, so that the words on either side stay apart:
            // "Go<br>on" gives "Go on".
            plain += run.kind == TextRun::Kind::Text ? run.text : " ";
        }
    }
    return plain;
}

} // namespace ui
