#pragma once

#include "platform/engine/Input.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

namespace Trelk {

class Runtime;

/// Watches the window's pointer and key events, and turns them into the state of one frame.
class InputDevices final : public QObject {
public:
    /// What game code sees during one frame.
    struct State {
        Vector2 Mouse;
        bool MouseHeld = false;
        float Wheel = 0;
        std::vector<Key> Keys;
        std::vector<Touch> Touches;
    };

    explicit InputDevices(Runtime& runtime);

    void BeginFrame();
    const State& Current() const { return _frame; }

    /// Called by the window around its own handling of an event.
    void Before(const QEvent& event);
    void After(const QEvent& event);

    void SendMouse(QEvent::Type type, Vector2 position);
    void SendWheel(Vector2 position, int steps);
    void SendKey(Key key);
    void SendText(const QString& text);

    Event<Vector2> ClickFellThrough;

private:
    void Track(const QPointerEvent& event);
    void TrackTouches(const QTouchEvent& event);
    void CancelClick(bool released) const;
    void Send(QInputEvent& event) const;

    Runtime& _runtime;
    State _frame;
    State _next;
    QPointer<QQuickItem> _pressed;
    Vector2 _pressedAt;
    bool _down = false;
    bool _dragging = false;
    /// A press that no frame has seen yet.
    bool _freshPress = false;
};

} // namespace Trelk
