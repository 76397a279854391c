#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"

namespace Trelk {

/// A label.
class Text : public Widget<Text> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node);

    std::string GetText() const;
    /// May hold the game's markup.
    void SetText(std::string_view text) const;
    /// Writes what `make` reads from the selected language's texts, and writes it again each time another language
    /// is picked, for as long as the item lives or until its text is set anew.
    void SetTranslated(std::function<std::string()> make) const;
    /// Shown letter for letter: for the words of players and servers.
    void SetPlainText(std::string_view text) const;
    Color GetColor() const;
    void SetColor(Color colour) const;
};

/// A picture.
class Image : public Widget<Image> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node);

    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite) const;
    Color GetColor() const;
    void SetColor(Color tint) const;
    /// How much of it is drawn, from 0 to 1.
    void SetFill(float fill) const;
};

/// Anything with a `clicked` signal.
class Button : public Widget<Button> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node);

    Subscription OnClick(const LifetimeToken& owner, std::function<void()> callback) const;
    /// Forgets every handler that `OnClick` has given the button.
    void RemoveAllListeners() const;
    /// Runs the click handlers without the pointer, interactable or not.
    void Click() const;
};

// In the controls below, a change made by Set… is reported like the player's; Set…WithoutNotify is silent.

/// A checkable button.
class Toggle : public Widget<Toggle> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node);

    bool IsOn() const;
    void SetOn(bool on) const;
    void SetOnWithoutNotify(bool on) const;
    Subscription OnChanged(const LifetimeToken& owner, std::function<void(bool)> callback) const;
};

/// A slider or a bar: anything with a `value` between `from` and `to`.
class Slider : public Widget<Slider> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node);

    float GetValue() const;
    void SetValue(float value) const;
    void SetValueWithoutNotify(float value) const;
    void SetRange(float from, float to) const;
    Subscription OnChanged(const LifetimeToken& owner, std::function<void(float)> callback) const;
};

/// A line of text that the player edits.
class InputField : public Widget<InputField> {
public:
    using Widget::Widget;
    using TextCallback = std::function<void(const std::string&)>;
    static bool Fits(const Node& node);

    std::string GetText() const;
    void SetText(std::string_view text) const;
    void SetTextWithoutNotify(std::string_view text) const;
    bool IsFocused() const;
    void SetFocused(bool focused) const;
    Subscription OnChanged(const LifetimeToken& owner, TextCallback callback) const;
    /// Return was pressed.
    Subscription OnSubmit(const LifetimeToken& owner, TextCallback callback) const;
    Subscription OnFocusChanged(const LifetimeToken& owner, std::function<void(bool)> callback) const;
};

/// A choice of one among several texts.
class Dropdown : public Widget<Dropdown> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node);

    /// Selects the first option, silently.
    void SetOptions(const std::vector<std::string>& options) const;
    int GetIndex() const;
    void SetIndex(int index) const;
    void SetIndexWithoutNotify(int index) const;
    Subscription OnChanged(const LifetimeToken& owner, std::function<void(int)> callback) const;
};

/// A Flickable.
class ScrollView : public Widget<ScrollView> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node);

    /// From 0 to 1 on each axis; (0, 1) is the top left.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position) const;
    /// The position that puts a node of the content in the middle, as far as the content allows.
    Vector2 PositionCentring(const Node& node) const;
    Vector2 ContentSize() const;
    bool IsDragged() const;
};

/// The animations of an item: each QML animation in it that has an `objectName` is a clip. One clip plays at a
/// time; a clip calls back with a ScriptAction, and parameters are the item's properties (see Node::Set).
class Animator : public Widget<Animator> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node);

    bool HasClip(std::string_view clip) const;
    /// Plays a clip from its start. The task ends when the clip does, or is stopped. A wrong name raises.
    Task<> Play(std::string_view clip) const;
    void Stop() const;
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clip) const;
    /// How far the clip is, from 0 (also before it has played) to 1.
    float NormalizedTime(std::string_view clip) const;
};

} // namespace Trelk
