/*
 * Gives QML items typed faces that read and write their properties by name. Changes are reported
 * through Report, which listens to a property's change signal, and the WithoutNotify setters go
 * through Silently, which raises a flag in the node's state that Report checks. This relies on the
 * change signal arriving while the write is still going on. ScrollView works on the Flickable
 * itself, and Animator on the named animations found below the item.
 */
#include "platform/engine/Widgets.h"

#include "platform/engine/qt/Conversions.h"
#include "platform/engine/qt/Tree.h"
#include "platform/localisation/Texts.h"
#include "platform/reactive/ScopeExit.h"

#include <private/qabstractanimationjob_p.h>
#include <private/qquickanimation_p.h>
#include <private/qquickflickable_p.h>

namespace Trelk {
namespace {

bool HasProperty(const Node& node, const char* name) {
    // The meta object also lists properties declared in QML, so a custom item fits a widget by
    // what it offers, not by its class.
    return node.Item().metaObject()->indexOfProperty(name) >= 0;
}

void Silently(const Node& node, const std::function<void()>& change) {
    if (node) {
        NodeState& state = node.State();
        // Puts back the earlier value instead of false, so a silent change nested in another does
        // not end the outer one's silence. It is restored on an exception too.
        const ScopeExit restore([&state, before = std::exchange(state.Silent, true)] { state.Silent = before; });
        change();
    }
}

/// Reports a property's new value whenever it really changes, unless it was changed silently.
template <class T, class Callback>
Subscription Report(const Node& node, const std::string& property, const LifetimeToken& owner, Callback callback) {
    if (!node) {
        return {};
    }
    return node.On(property + "Changed", owner,
                   [=, callback = std::move(callback), last = node.Get(property).As<T>()]() mutable {
                       const T value = node.Get(property).As<T>();
                       // The exchange must come before the check for silence, so that a silent
                       // change still becomes the value to compare with. If a slider goes from 3
                       // to 5 silently and the player then moves it back to 3, that is reported;
                       // with the old 3 still remembered it would be lost.
                       if (std::exchange(last, value) != value && !node.State().Silent) {
                           callback(value);
                       }
                   });
}

QQuickFlickable& FlickableOf(const Node& node) {
    // The cast is unchecked and holds only for nodes that ScrollView::Fits accepts.
    return static_cast<QQuickFlickable&>(node.Item());
}

/// How far a Flickable can scroll, from its origin minus the margins.
QRectF ScrollRange(const QQuickFlickable& view) {
    // Content 500 wide with margins of 10 in a view 300 wide can scroll by 10 + 500 + 10 - 300 =
    // 220, starting at -10 when the origin is 0. Content smaller than the view would give a
    // negative range, which is raised to 0 below.
    const qreal width = view.leftMargin() + view.contentWidth() + view.rightMargin() - view.width();
    const qreal height = view.topMargin() + view.contentHeight() + view.bottomMargin() - view.height();
    return {view.originX() - view.leftMargin(), view.originY() - view.topMargin(), std::max(0.0, width),
            std::max(0.0, height)};
}

Vector2 Normalise(const QRectF& range, QPointF position) {
    // In a range from -10 that spans 220, position 45 gives 55 / 220 = 0.25. Qt counts y
    // downwards, so y is turned round to make the top 1. An axis that cannot scroll has share 0,
    // which reads as the left or the top.
    const auto share = [](qreal offset, qreal span) { return span > 0 ? std::clamp(offset / span, 0.0, 1.0) : 0.0; };
    return FromQt(
        {share(position.x() - range.x(), range.width()), 1 - share(position.y() - range.y(), range.height())});
}

using Clip = QQuickAbstractAnimation;

/// An item's clips: the named animations nearest to it. They may sit in an inner item that takes its content.
QList<Clip*> ClipsOf(const Node& node, const QString& preferred = {}) {
    if (!node) {
        return {};
    }
    // Searches level by level and stops at the first object that directly holds a matching clip;
    // without a preferred name, any named animation matches. All named clips of that holder are
    // returned, not just the match, because Play has to stop its siblings.
    for (QObjectList level{&node.Item()}; !level.isEmpty();) {
        QObjectList below;
        for (const QObject* holder : level) {
            auto clips = holder->findChildren<Clip*>(Qt::FindDirectChildrenOnly);
            clips.removeIf([](const Clip* clip) { return clip->objectName().isEmpty(); });
            if (std::ranges::any_of(
                    clips, [&](Clip* clip) { return preferred.isEmpty() || clip->objectName() == preferred; })) {
                return clips;
            }
            below += holder->children();
        }
        level = below;
    }
    return {};
}

Clip* ClipNamed(const Node& node, std::string_view name) {
    const QString wanted = ToQt(name);
    const auto clips = ClipsOf(node, wanted);
    const auto found = std::ranges::find(clips, wanted, &QObject::objectName);
    return found == clips.end() ? nullptr : *found;
}

} // namespace

bool Text::Fits(const Node& node) {
    return HasProperty(node, "text") && HasProperty(node, "color");
}

std::string Text::GetText() const {
    return Get("text").As<std::string>();
}

void Text::SetText(std::string_view text) const {
    if (*this) {
        // Ends the translation first, or the next change of language would overwrite this text.
        State().Translation.Dispose();
    }
    Set("text", text);
}

void Text::SetTranslated(std::function<std::string()> make) const {
    if (!*this) {
        return;
    }
    State().Translation.Dispose();
    // Writes with Set and not SetText, which would dispose of the very subscription that is
    // calling. The callback holds its own copy of the node, so it does not depend on this widget
    // object.
    State().Translation =
        Texts::Locale().Subscribe(Life(), [node = Node(*this), make = std::move(make)] { node.Set("text", make()); });
}

void Text::SetPlainText(std::string_view text) const {
    // Markup goes off before the text arrives, so the text is never read as markup in between.
    // SetText does not turn it on again.
    Set("markup", false);
    SetText(text);
}

Color Text::GetColor() const {
    return Get("color").As<Color>();
}

void Text::SetColor(Color colour) const {
    Set("color", colour);
}

bool Image::Fits(const Node& node) {
    return HasProperty(node, "source") && HasProperty(node, "tint");
}

Sprite Image::GetSprite() const {
    return Get("source").As<Sprite>();
}

void Image::SetSprite(const Sprite& sprite) const {
    Set("source", sprite);
}

Color Image::GetColor() const {
    return Get("tint").As<Color>();
}

void Image::SetColor(Color tint) const {
    Set("tint", tint);
}

void Image::SetFill(float fill) const {
    Set("fill", fill);
}

bool Button::Fits(const Node& node) {
    return node.Has("clicked");
}

Subscription Button::OnClick(const LifetimeToken& owner, std::function<void()> callback) const {
    return On("clicked", owner, std::move(callback));
}

void Button::RemoveAllListeners() const {
    RemoveListeners("clicked");
}

void Button::Click() const {
    // The clicked signal of a MouseArea carries a mouse event, so the call needs one argument, and
    // a single null value takes its place. Other buttons are called with an empty list.
    const bool takesMouseEvent = Exists() && Item().inherits("QQuickMouseArea");
    Call("clicked", takesMouseEvent ? Value::List(1) : Value::List());
}

bool Toggle::Fits(const Node& node) {
    return HasProperty(node, "checked");
}

bool Toggle::IsOn() const {
    return Get("checked").As<bool>();
}

void Toggle::SetOn(bool on) const {
    Set("checked", on);
}

void Toggle::SetOnWithoutNotify(bool on) const {
    Silently(*this, [&] { SetOn(on); });
}

Subscription Toggle::OnChanged(const LifetimeToken& owner, std::function<void(bool)> callback) const {
    return Report<bool>(*this, "checked", owner, std::move(callback));
}

bool Slider::Fits(const Node& node) {
    return HasProperty(node, "value");
}

float Slider::GetValue() const {
    return Get("value").As<float>();
}

void Slider::SetValue(float value) const {
    Set("value", value);
}

void Slider::SetValueWithoutNotify(float value) const {
    Silently(*this, [&] { SetValue(value); });
}

void Slider::SetRange(float from, float to) const {
    Set("from", from);
    Set("to", to);
}

Subscription Slider::OnChanged(const LifetimeToken& owner, std::function<void(float)> callback) const {
    return Report<float>(*this, "value", owner, std::move(callback));
}

bool InputField::Fits(const Node& node) {
    return HasProperty(node, "text") && node.Has("accepted");
}

std::string InputField::GetText() const {
    return Get("text").As<std::string>();
}

void InputField::SetText(std::string_view text) const {
    // Writing the same text would still move the cursor to its end.
    if (Exists() && GetText() != text) {
        Set("text", text);
    }
}

void InputField::SetTextWithoutNotify(std::string_view text) const {
    Silently(*this, [&] { SetText(text); });
}

bool InputField::IsFocused() const {
    return Exists() && Item().hasActiveFocus();
}

void InputField::SetFocused(bool focused) const {
    if (focused) {
        // Setting `focus` alone only chooses the item within its focus scope; forceActiveFocus
        // also gives focus to the scopes around it, so that keys reach the field.
        Call("forceActiveFocus");
    } else {
        Set("focus", false);
    }
}

Subscription InputField::OnChanged(const LifetimeToken& owner, TextCallback callback) const {
    return Report<std::string>(*this, "text", owner, std::move(callback));
}

Subscription InputField::OnSubmit(const LifetimeToken& owner, TextCallback callback) const {
    // The signal brings no text, so the handler keeps a copy of the field and reads the text at
    // the moment of submission.
    return On("accepted", owner, [field = *this, callback = std::move(callback)] { callback(field.GetText()); });
}

Subscription InputField::OnFocusChanged(const LifetimeToken& owner, std::function<void(bool)> callback) const {
    return Report<bool>(*this, "activeFocus", owner, std::move(callback));
}

bool Dropdown::Fits(const Node& node) {
    return HasProperty(node, "model") && HasProperty(node, "currentIndex");
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const {
    // Replacing the model can move the current index by itself, so both writes share one silent
    // block.
    Silently(*this, [&] {
        Set("model", Value::List(options.begin(), options.end()));
        SetIndex(0);
    });
}

int Dropdown::GetIndex() const {
    return Get("currentIndex").As<int>();
}

void Dropdown::SetIndex(int index) const {
    Set("currentIndex", index);
}

void Dropdown::SetIndexWithoutNotify(int index) const {
    Silently(*this, [&] { SetIndex(index); });
}

Subscription Dropdown::OnChanged(const LifetimeToken& owner, std::function<void(int)> callback) const {
    return Report<int>(*this, "currentIndex", owner, std::move(callback));
}

bool ScrollView::Fits(const Node& node) {
    // Types derived from Flickable, such as ListView, pass as well.
    return qobject_cast<QQuickFlickable*>(&node.Item()) != nullptr;
}

Vector2 ScrollView::NormalizedPosition() const {
    const auto& view = FlickableOf(*this);
    return Normalise(ScrollRange(view), {view.contentX(), view.contentY()});
}

void ScrollView::SetNormalizedPosition(Vector2 position) const {
    if (Exists()) {
        auto& view = FlickableOf(*this);
        const QRectF range = ScrollRange(view);
        // A flick still under way would carry the content on from the position set below.
        view.cancelFlick();
        // The reverse of Normalise: 0.25 in a range from -10 that spans 220 gives -10 + 55 = 45.
        // Shares outside 0 to 1 are clamped, so the content is not pushed past its margins.
        view.setContentX(range.x() + range.width() * Math::Clamp01(position.X));
        view.setContentY(range.y() + range.height() * (1 - Math::Clamp01(position.Y)));
    }
}

Vector2 ScrollView::PositionCentring(const Node& node) const {
    const auto& view = FlickableOf(*this);
    // Finds the node's centre in content coordinates; taking off half the view's size then gives
    // the scroll position. A centre at 400 in a view 300 high asks for 250. Near an edge,
    // Normalise clamps the result, and the node ends up off the middle.
    const QPointF centre = node.Item().mapToItem(view.contentItem(), QRectF({}, node.Item().size()).center());
    return Normalise(ScrollRange(view), centre - QRectF({}, view.size()).center());
}

Vector2 ScrollView::ContentSize() const {
    return FromQt({FlickableOf(*this).contentWidth(), FlickableOf(*this).contentHeight()});
}

bool ScrollView::IsDragged() const {
    return Exists() && FlickableOf(*this).isDragging();
}

bool Animator::Fits(const Node&) {
    // Any node is accepted, since clips are looked up only when they are asked for.
    return true;
}

bool Animator::HasClip(std::string_view clip) const {
    return ClipNamed(*this, clip) != nullptr;
}

Task<> Animator::Play(std::string_view clip) const {
    if (!Exists()) {
        return {};
    }
    // The QPointer turns null if the animation is destroyed, which ends the wait below instead of
    // leaving it with a dangling pointer.
    const QPointer<Clip> playing = ClipNamed(*this, clip);
    if (!playing) {
        throw TemplateError(fmt::format("\"{}\" has no clip \"{}\"", Path(), clip));
    }
    // Stops the wanted clip along with its siblings, because start does nothing on an animation
    // that is already running and the clip would not begin anew.
    std::ranges::for_each(ClipsOf(*this, ToQt(clip)), &Clip::stop);
    playing->start();
    return WaitUntil([playing] { return !playing || !playing->isRunning(); });
}

void Animator::Stop() const {
    std::ranges::for_each(ClipsOf(*this), &Clip::stop);
}

bool Animator::IsPlaying() const {
    return std::ranges::any_of(ClipsOf(*this), &Clip::isRunning);
}

bool Animator::IsPlaying(std::string_view clip) const {
    const Clip* found = ClipNamed(*this, clip);
    return found && found->isRunning();
}

float Animator::NormalizedTime(std::string_view clip) const {
    Clip* found = ClipNamed(*this, clip);
    // There is no job until the animation has been started, which is reported as 0.
    const QAbstractAnimationJob* job = found ? found->qtAnimation() : nullptr;
    if (!job) {
        return 0;
    }
    // At 150 of 600 milliseconds this is 0.25. It uses the time within the current loop, so a
    // repeating clip begins at 0 again each round. A duration that is zero or undefined (-1)
    // counts as finished, which also avoids dividing by it.
    return job->duration() > 0 ? static_cast<float>(job->currentLoopTime()) / static_cast<float>(job->duration()) : 1;
}

} // namespace Trelk
