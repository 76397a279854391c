#pragma once

#include "platform/engine/qt/Conversions.h"
#include "platform/engine/qt/InputDevices.h"
#include "platform/engine/qt/TextSource.h"
#include "platform/engine/qt/Tree.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Trelk {

class AnimationClock;

/// The Qt side of the application: window, QML engine, compiled templates and the clock that drives animations.
class Runtime : public Owner {
public:
    explicit Runtime(bool headless);
    ~Runtime() override;

    static Runtime& Current();
    static std::string TemplateFile(std::string_view name);

    QQuickWindow& Window() { return *_window; }
    QQmlEngine& Qml() { return *_qml; }
    InputDevices& Devices() { return *_devices; }

    const Node& Root() const { return _root; }
    const Node& SceneLayer() const { return _sceneLayer; }
    const Node& PersistentLayer() const { return _persistentLayer; }

    Vector2 ToScreen(QPointF inWindow) const;
    QPointF ToWindow(Vector2 onScreen) const;
    void FitToWindow();

    Task<> Compile(std::string name);
    /// Compiles at once what has not been compiled; raises TemplateError with QML's messages.
    QQmlComponent& Compiled(const Template& source);
    void SetTexts(TextSource::LookUp lookUp);

    void Step(Seconds elapsed);
    void LayOut();

    Event<bool> FocusChanged;
    /// Raised with true when the display starts showing the window, and false when it stops.
    Event<bool> ExposureChanged;
    Event<> CloseRequested;

private:
    class GameWindow;

    void CreateLayers();
    void CreateQmlEngine();

    bool _headless;
    bool _layingOut = false;
    std::unique_ptr<AnimationClock> _animations;
    std::unique_ptr<TextSource> _texts;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<InputDevices> _devices;
    std::unique_ptr<QQuickWindow> _window;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _templates;
    std::unique_ptr<Tree> _tree;
    Node _root;
    Node _sceneLayer;
    Node _persistentLayer;
    /// Beside the root, so that no search finds what has been destroyed.
    Node _leavingLayer;
};

} // namespace Trelk
