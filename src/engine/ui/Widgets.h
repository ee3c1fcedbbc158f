#pragma once

#include "engine/Component.h"

/// Plain state that a component owns and a view shows. Setting a widget to what it already holds
/// costs nothing. Every node can also be faded, moved, scaled and coloured (see `engine::Pose`).
namespace ui {

/// Base of the nodes that a view must show.
class Widget : public engine::Node {};

/// Rich text: sprite, color, size, align, br, line-height, b, i.
class Text : public Widget {
public:
    explicit Text(std::string initial = "") : text(std::move(initial)) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view rich) { Set(rich, false); }
    /// Shows tags as they are; for whatever another player wrote.
    void SetLiteral(std::string_view plain) { Set(plain, true); }
    bool IsLiteral() const { return literal; }

    /// The file of content/sprite-sheets that `<sprite=N>` indexes.
    const std::string& SpriteSheet() const { return *sheet; }
    void SetSpriteSheet(std::string_view name) {
        if (*sheet != name) {
            sheet = &engine::KeptName(name);
            MarkChanged();
        }
    }

private:
    void Set(std::string_view value, bool isLiteral) {
        Change(text, value);
        Change(literal, isLiteral);
    }

    static const std::string* DefaultSheet() {
        static const std::string* const kept = &engine::KeptName("default");
        return kept;
    }

    std::string text;
    /// One of a few sheets, kept once (`engine::KeptName`): thousands of texts are made at a load.
    const std::string* sheet = DefaultSheet();
    bool literal = false;
};

/// A picture, named by its path under content/art without the ending: "lines/plants".
class Image : public Widget {
public:
    explicit Image(std::string initial = "") : sprite(std::move(initial)) {}

    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string_view name) { Change(sprite, name); }

private:
    std::string sprite;
};

/// Anything that takes a tap. Its text and sprite are optional; the view may give its own.
class Button : public Text {
public:
    using Text::Text;

    engine::Event Pressed;
    engine::Event Released;
    engine::Event Clicked;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string_view name) { Change(sprite, name); }

    // Input from the view or a script. It is ignored unless the button is shown and interactable.
    void Press();
    /// Lifting the pointer inside the button is a click.
    void Release(bool inside = true);
    void Click();
    bool IsHeld() const { return held; }

private:
    std::string sprite;
    bool interactable = true;
    bool held = false;
};

/// A progress bar, or a value that the player drags.
class Slider : public Widget {
public:
    explicit Slider(float min = 0, float max = 1) : min(min), max(max), value(min) {}

    /// Raised by every change, the player's and the game's.
    engine::EventOf<float> ValueChanged;

    float Value() const { return value; }
    /// Clamped to the range; NaN counts as its start.
    void SetValue(float wanted);
    void SetRange(float from, float to);
    /// The value as a share of the range.
    float Fraction() const { return max > min ? (value - min) / (max - min) : 0; }
    void SetFraction(float fraction) { SetValue(min + fraction * (max - min)); }

private:
    float min;
    float max;
    float value;
};

class Input : public Text {
public:
    engine::Event Edited;

    /// Input from the view or a script.
    void Type(std::string_view typed);
};

/// A scrolling area whose children are its content.
class ScrollView : public Widget {
public:
    /// 0 is the start and 1 the end.
    void ScrollTo(float fraction);
    /// Brings a node of the content into view.
    void ScrollTo(engine::Node& node);

    float WantedFraction() const { return wantedFraction; }
    const engine::Handle<engine::Node>& WantedNode() const { return wantedNode; }
    int Requests() const { return requests; }

private:
    float wantedFraction = 0;
    engine::Handle<engine::Node> wantedNode;
    int requests = 0;
};

/// Sprites that fly out, in bursts or for as long as it plays; towards a target, if it has one.
class Particles : public Image {
public:
    using Image::Image;

    void Emit(int count) { Change(emitted, emitted + std::max(count, 0)); }
    void Play() { Change(playing, true); }
    void Stop() { Change(playing, false); }
    void SetTarget(engine::Handle<engine::Node> node) { Change(target, node); }

    bool IsPlaying() const { return playing; }
    std::int64_t Emitted() const { return emitted; }
    const engine::Handle<engine::Node>& Target() const { return target; }

private:
    engine::Handle<engine::Node> target;
    std::int64_t emitted = 0;
    bool playing = false;
};

/// An arrow that points at another node, wherever its view puts that.
class Pointer : public Widget {
public:
    void SetTarget(engine::Handle<engine::Node> node) { Change(target, node); }
    const engine::Handle<engine::Node>& Target() const { return target; }

private:
    engine::Handle<engine::Node> target;
};

} // namespace ui
