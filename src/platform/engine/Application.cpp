/*
 * Ties the Qt runtime, the project container and the scenes into one program, and drives its
 * frames. Run steps the runtime from a timer by the wall clock, while Step handles pending events
 * and then advances one frame by the time it is given. Input, resizing and pictures go through the
 * same runtime in both cases. Window events reach the application through subscriptions owned by
 * Forever(), which the destructor ends.
 */
#include "platform/engine/Application.h"

#include "platform/engine/qt/Runtime.h"
#include "platform/reactive/ScopeExit.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

namespace Trelk {
namespace {

/// A frame never counts for more game time than this, however long the machine stalled.
constexpr Seconds LongestFrame{1.0 / 3};
constexpr int HiddenFrameRate = 4;
constexpr int WheelStepsPerNotch = 120;

Application* running = nullptr;

} // namespace

Application::Application(Display display, std::string_view title)
    : _runtime(std::make_unique<Runtime>(display == Display::Headless)),
      _project(std::make_unique<Container>()),
      _scenes(std::make_unique<Scenes>(*_project, _runtime->SceneLayer())) {
    // Bound by reference because the container must not own them: the scenes are destroyed before
    // it is.
    _project->BindReference(*this);
    _project->BindReference(*_scenes);
    _runtime->Window().setTitle(ToQt(title));
    _runtime->FocusChanged.Subscribe(Forever(), [this](bool focused) { HasFocus.Set(focused); });
    _runtime->CloseRequested.Subscribe(Forever(), [this] { RequestClose(); });
    running = this;
}

Application::~Application() {
    // The order matters: the scenes were built on the container and the runtime's layer, so they
    // go first. Stop then disposes services while all of them still exist, and ending Forever()
    // drops the callbacks that captured this before the container and the runtime go.
    running = nullptr;
    _scenes.reset();
    _project->Stop();
    Forever().End();
    _project.reset();
    _runtime.reset();
    Frame::Reset();
}

Application* Application::Current() {
    return running;
}

Node Application::Root() const {
    return _runtime->Root();
}

Node Application::Persistent() const {
    return _runtime->PersistentLayer();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // At least 1, as Run divides by this rate.
    _targetFrameRate = std::max(1, framesPerSecond);
}

void Application::SetTexts(std::function<std::string(std::string_view)> lookUp) {
    _runtime->SetTexts(std::move(lookUp));
}

void Application::ShowWindow() {
    _runtime->Window().show();
}

int Application::Run() {
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        const Seconds elapsed = std::chrono::nanoseconds(sinceLastFrame.nsecsElapsed());
        // Restarted before the step, so the time that the step itself takes counts towards the
        // next frame.
        sinceLastFrame.start();
        _runtime->Step(std::min(elapsed, LongestFrame));

        // Whole milliseconds: a rate of 60 gives 16, and a hidden window at 4 gives 250.
        const int interval = 1000 / (_runtime->Window().isExposed() ? _targetFrameRate : HiddenFrameRate);
        // Setting the interval restarts a running timer, so it is done only when the pace changes.
        if (pace.interval() != interval) {
            pace.setInterval(interval);
        }
    });
    // The first frames run before the display shows the window, at the slow pace of a hidden one; the frame
    // after it appears must not wait for that slow tick, as the scene it loads is what the player waits for.
    const Subscription onShown = _runtime->ExposureChanged.Subscribe(Forever(), [&pace](bool isExposed) {
        if (isExposed && pace.interval() == 1000 / HiddenFrameRate) {
            pace.start(0);
        }
    });
    // The callback refers to the local timer but its owner outlives this call, so it must be
    // dropped before the timer is destroyed.
    const ScopeExit stopListening([&onShown] { onShown.Dispose(); });
    pace.start(0);
    _runtime->Window().show();
    return QGuiApplication::exec();
}

void Application::RequestClose() {
    if (CloseRequested.HasSubscribers()) {
        CloseRequested.Raise();
    } else {
        Quit();
    }
}

void Application::Quit(int exitCode) {
    QCoreApplication::exit(exitCode);
}

void Application::Step(Seconds elapsed) {
    ProcessEvents();
    _runtime->Step(elapsed);
}

void Application::ProcessEvents(std::chrono::milliseconds patience) {
    QTimer wake;
    if (patience.count() > 0) {
        // Guarantees an event once the patience runs out; otherwise the wait below could block for
        // as long as nothing happens.
        wake.start(patience);
    }
    QCoreApplication::processEvents(wake.isActive() ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    // Without a running event loop, processEvents leaves deleteLater requests pending, so they are
    // delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::SendPointer(Pointer action, Vector2 position) {
    _runtime->Devices().SendMouse(action == Pointer::Press     ? QEvent::MouseButtonPress
                                  : action == Pointer::Release ? QEvent::MouseButtonRelease
                                                               : QEvent::MouseMove,
                                  position);
}

void Application::SendWheel(Vector2 position, float notches) {
    // Fractions are kept down to one step: 0.5 notches sends 60.
    _runtime->Devices().SendWheel(position, static_cast<int>(notches * WheelStepsPerNotch));
}

void Application::SendKey(Key key) {
    _runtime->Devices().SendKey(key);
}

void Application::SendText(std::string_view text) {
    _runtime->Devices().SendText(ToQt(text));
}

void Application::ResizeWindow(int width, int height) {
    _runtime->Window().resize(width, height);
    ProcessEvents();
    _runtime->FitToWindow();
}

void Application::SavePicture(const std::string& path) {
    if (!_runtime->Window().grabWindow().save(ToQt(path))) {
        throw std::runtime_error("Could not save a picture to " + path);
    }
}

} // namespace Trelk
