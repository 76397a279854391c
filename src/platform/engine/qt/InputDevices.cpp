/*
 * Gathers the window's pointer, wheel and key events in _next as they arrive, and BeginFrame
 * publishes them as _frame, so that what game code reads holds still during a frame. Before runs
 * ahead of the window's own handling, in time to cancel a click; After runs behind it, once it is
 * known which item took the press and whether the wheel was used. The Send methods pass made-up Qt
 * events to the window, so these take the same path as real ones.
 */
#include "platform/engine/qt/InputDevices.h"

#include "platform/engine/Widgets.h"
#include "platform/engine/qt/Runtime.h"

#include <QGuiApplication>

namespace Trelk {
namespace {

constexpr float WheelStepsPerUnit = 12;
constexpr float WheelSharePerFrame = 0.25f;
constexpr float WheelRest = 0.2f;

constexpr std::pair<Key, Qt::Key> KeyCodes[] = {
    {Key::LeftArrow, Qt::Key_Left},      {Key::RightArrow, Qt::Key_Right}, {Key::UpArrow, Qt::Key_Up},
    {Key::DownArrow, Qt::Key_Down},      {Key::Escape, Qt::Key_Escape},    {Key::Return, Qt::Key_Return},
    {Key::Backspace, Qt::Key_Backspace}, {Key::Tab, Qt::Key_Tab},          {Key::F12, Qt::Key_F12},
};

TouchPhase PhaseOf(QEventPoint::State state) {
    switch (state) {
    case QEventPoint::Pressed:
        return TouchPhase::Began;
    case QEventPoint::Updated:
        return TouchPhase::Moved;
    case QEventPoint::Released:
        return TouchPhase::Ended;
    default:
        return TouchPhase::Stationary;
    }
}

bool IsLeftButtonOrTouch(const QEvent& event) {
    if (!event.isPointerEvent() || event.type() == QEvent::Wheel) {
        return false;
    }
    // Callers take the first point, so a touch event without points, as a cancel may be, is turned
    // away.
    if (!event.isSinglePointEvent()) {
        return !static_cast<const QPointerEvent&>(event).points().isEmpty();
    }
    const auto button = static_cast<const QSinglePointEvent&>(event).button();
    return button == Qt::LeftButton || event.type() == QEvent::MouseMove;
}

/// A button, or a drop-down list, which opens on its own click.
bool TakesClicks(QQuickItem* pressed) {
    if (!pressed) {
        return false;
    }
    const Node node = Node::Of(pressed);
    return Button::Fits(node) || Dropdown::Fits(node);
}

} // namespace

InputDevices::InputDevices(Runtime& runtime) : _runtime(runtime) {}

void InputDevices::BeginFrame() {
    _frame = _next;
    // A press and release that both fall between two frames still count as held for one frame.
    _frame.MouseHeld = std::exchange(_freshPress, false) || _down;
    // Spreads a turn over frames without losing any: 10 units give 2.5, then 1.875 and so on,
    // until what is left is under WheelRest and goes out whole.
    _frame.Wheel = std::abs(_next.Wheel) < WheelRest ? _next.Wheel : _next.Wheel * WheelSharePerFrame;
    _next.Wheel -= _frame.Wheel;
    _next.Keys.clear();
    // A finished touch is seen for one frame and then dropped; the others rest until a new event
    // moves them.
    std::erase_if(_next.Touches, [](const Touch& touch) { return touch.Phase >= TouchPhase::Ended; });
    for (Touch& touch : _next.Touches) {
        touch.Phase = TouchPhase::Stationary;
    }
}

void InputDevices::Before(const QEvent& event) {
    // Touches go first: a cancel clears _down, so Track finds no press to turn into a click.
    if (const auto* touches = dynamic_cast<const QTouchEvent*>(&event)) {
        TrackTouches(*touches);
    }
    if (IsLeftButtonOrTouch(event)) {
        Track(static_cast<const QPointerEvent&>(event));
    }
}

void InputDevices::After(const QEvent& event) {
    if (IsLeftButtonOrTouch(event)) {
        const auto& pointer = static_cast<const QPointerEvent&>(event);
        // The grabber is known only now that the window has delivered the press; it is null when
        // no item took it.
        if (const QEventPoint& point = pointer.points().first(); point.state() == QEventPoint::Pressed) {
            _pressed = qobject_cast<QQuickItem*>(pointer.exclusiveGrabber(point));
        }
    } else if (event.type() == QEvent::Wheel && !event.isAccepted()) {
        // A usual mouse notch of 120 adds 10 units.
        _next.Wheel += static_cast<float>(static_cast<const QWheelEvent&>(event).angleDelta().y()) / WheelStepsPerUnit;
    } else if (event.type() == QEvent::KeyPress) {
        const QQuickItem* focused = _runtime.Window().activeFocusItem();
        // Keys typed into a text field stay out of the frame, F12 excepted.
        const bool typing = focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
        for (const auto& [key, code] : KeyCodes) {
            if (code == static_cast<const QKeyEvent&>(event).key() && (!typing || key == Key::F12)) {
                _next.Keys.push_back(key);
            }
        }
    }
}

void InputDevices::Track(const QPointerEvent& event) {
    const QEventPoint& point = event.points().first();
    _next.Mouse = _runtime.ToScreen(point.position());
    // Qt sends this after the ordinary press of the same click, which has been counted already.
    if (event.type() == QEvent::MouseButtonDblClick) {
        return;
    }
    if (point.state() == QEventPoint::Pressed) {
        _down = _freshPress = true;
        _dragging = false;
        _pressedAt = _next.Mouse;
        return;
    }
    const bool released = point.state() == QEventPoint::Released;
    // Once past the threshold it stays a drag until the next press, even if the pointer comes
    // back.
    _dragging |= _down && Vector2::Distance(_pressedAt, _next.Mouse) >= Input::DragThreshold;
    if (_down && _dragging) {
        CancelClick(released);
    } else if (_down && released && !TakesClicks(_pressed)) {
        Guarded([this] { ClickFellThrough.Raise(_next.Mouse); });
    }
    _down &= !released;
}

void InputDevices::CancelClick(bool released) const {
    const Node pressed = Node::Of(_pressed);
    if (!pressed || !Button::Fits(pressed) || _pressed->keepMouseGrab()) {
        return;
    }
    // A scroll view takes a drag over from its child, so there the child keeps the pointer until the release.
    if (released || !pressed.GetComponentInParent<ScrollView>()) {
        // Without the grab the button gets no release, and so no click.
        _pressed->ungrabMouse();
        _pressed->ungrabTouchPoints();
    }
}

void InputDevices::TrackTouches(const QTouchEvent& event) {
    for (const QEventPoint& point : event.points()) {
        const Touch touch{_runtime.ToScreen(point.position()), PhaseOf(point.state()), point.id()};
        const auto known = std::ranges::find(_next.Touches, touch.FingerId, &Touch::FingerId);
        if (known == _next.Touches.end()) {
            _next.Touches.push_back(touch);
        } else if (known->Phase == TouchPhase::Began && touch.Phase != TouchPhase::Ended) {
            // A touch that moves before any frame has seen it stays Began, and just its position
            // is brought up to date.
            known->Position = touch.Position;
        } else {
            *known = touch;
        }
    }
    if (event.type() == QEvent::TouchCancel) {
        _down = false;
        for (Touch& touch : _next.Touches) {
            touch.Phase = TouchPhase::Canceled;
        }
    }
}

void InputDevices::Send(QInputEvent& event) const {
    // Stamped in game time, so that gestures Qt times, such as a flick, do not depend on the speed
    // of the machine.
    event.setTimestamp(static_cast<quint64>(Frame::Time() * 1000));
    QCoreApplication::sendEvent(&_runtime.Window(), &event);
}

void InputDevices::SendMouse(QEvent::Type type, Vector2 position) {
    const QPointF at = _runtime.ToWindow(position);
    // As with a real mouse, a press counts its button as down already and a release no longer
    // does.
    const bool held = type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && _down);
    QMouseEvent event(type, at, at, _runtime.Window().mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    Send(event);
}

void InputDevices::SendWheel(Vector2 position, int steps) {
    const QPointF at = _runtime.ToWindow(position);
    QWheelEvent event(at, _runtime.Window().mapToGlobal(at), {}, {0, steps}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    Send(event);
}

void InputDevices::SendKey(Key key) {
    const Qt::Key code = std::ranges::find(KeyCodes, key, &std::pair<Key, Qt::Key>::first)->second;
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, code, Qt::NoModifier);
        Send(event);
    }
}

void InputDevices::SendText(const QString& text) {
    // Goes by code points, so that a letter of two UTF-16 units, such as an emoji, is sent as one
    // key.
    for (const char32_t letter : text.toUcs4()) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Key_unknown matches nothing in KeyCodes, so text adds no keys to the frame.
            QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&letter, 1));
            Send(event);
        }
    }
}

} // namespace Trelk
