#include "platform/engine/qt/Runtime.h"

#include "platform/engine/qt/Assembly.h"
#include "platform/engine/qt/Script.h"
#include "platform/engine/qt/Undrawn.h"
#include "platform/graphics/qt/Graphics.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/storage/Files.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

namespace Trelk {
namespace {

constexpr QSize DesignSize(540, 960);
constexpr QSize SmallestWindow(270, 480);
/// Leaves room for a title bar on a display that is lower than the design.
constexpr qreal ShareOfDisplayHeight = 0.92;

Runtime* current = nullptr;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    const auto level = type == QtDebugMsg || type == QtInfoMsg ? Log::Level::Info
                       : type == QtWarningMsg                  ? Log::Level::Warning
                                                               : Log::Level::Error;
    Log::Write({level, text.toStdString()});
}

/// Whether OpenGL would draw every frame on the processor: asked for, or on a display without direct rendering (a
/// virtual or remote one), where only Mesa's software drivers answer. Those hold a shader compiler of some 60 MB and
/// fill the whole window each frame; Qt's own software renderer draws the same pictures, repainting only what
/// changed.
bool IsOpenGlDrawnByTheProcessor() {
    if (const QByteArray asked = qgetenv("LIBGL_ALWAYS_SOFTWARE");
        !asked.isEmpty() && asked != "0" && asked != "false") {
        return true;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    if (connection == nullptr) {
        // A platform that draws off the screen, such as "offscreen", may answer for X11 without a display.
        return true;
    }
    // A vendor's own driver renders directly through an extension of its own rather than through DRI.
    std::vector<xcb_query_extension_cookie_t> asked;
    for (const std::string_view extension : {"DRI3", "DRI2", "NV-GLX"}) {
        asked.push_back(xcb_query_extension(connection, extension.size(), extension.data()));
    }
    bool direct = false;
    for (const auto cookie : asked) {
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
        direct |= reply && reply->present;
    }
    return !direct;
}

/// Qt can be started once in a process, so it stays until the process ends.
void StartQt(bool headless) {
    if (QCoreApplication::instance()) {
        return;
    }
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    // The threaded loop would drive animations by the display instead of by game time.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(LogQtMessage);

    static char name[] = "halvora";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    std::ignore = std::make_unique<QGuiApplication>(count, arguments).release();
    qmlRegisterType<Script>("Halvora.Engine", 1, 0, "Script");
    if (!headless && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && IsOpenGlDrawnByTheProcessor()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

QSize FirstWindowSize() {
    const qreal room = QGuiApplication::primaryScreen()->availableSize().height() * ShareOfDisplayHeight;
    return DesignSize * std::min(1.0, room / DesignSize.height());
}

/// Whether the display has destroyed the window behind Qt's back, as a close without a window manager does. Qt
/// sees only that the window is no longer exposed, as when it is minimised, and would go on without one.
bool IsDestroyedByTheDisplay(const QWindow& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.handle() || x11->connection() == nullptr) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    xcb_generic_error_t* error = nullptr;
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window.winId())), &error),
        &std::free);
    const bool isGone = error && error->error_code == XCB_WINDOW;
    std::free(error);
    return isGone;
}

} // namespace

/// Makes QML's animations and timers follow game time.
class AnimationClock final : public QAnimationDriver {
public:
    AnimationClock() {
        install();
        _heartbeat.start();
    }

    void Advance(Seconds span) {
        if (isRunning()) {
            _elapsed += span;
            advance();
        }
    }

    qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(_elapsed).count(); }

private:
    /// With only pauses running, Qt would stop this driver and wait on the wall clock.
    struct Heartbeat final : QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    Seconds _elapsed{};
    Heartbeat _heartbeat;
};

class Runtime::GameWindow final : public QQuickWindow {
public:
    explicit GameWindow(Runtime& runtime) : _runtime(runtime) {}

    /// A new frame of the game: the scene may be drawn once more, and is if it has changed since it was last drawn.
    void BeginFrame() {
        _drawnThisFrame = false;
        if (std::exchange(_drawingOwed, false)) {
            requestUpdate();
        }
    }

private:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            // Qt asks to draw again whenever something changes, a few milliseconds later, and drawings that come to
            // rest ask from within a drawing: left alone, the scene would be drawn two or three times for each frame
            // of the game, with nothing new between. Between two frames it is drawn once.
            if (std::exchange(_drawnThisFrame, true)) {
                _drawingOwed = true;
                return true;
            }
            break;
        case QEvent::Close:
            event->ignore();
            Guarded([this] { _runtime.CloseRequested.Raise(); });
            return true;
        case QEvent::Expose:
            if (!isExposed() && IsDestroyedByTheDisplay(*this)) {
                Guarded([this] { _runtime.CloseRequested.Raise(); });
            }
            Guarded([this] { _runtime.ExposureChanged.Raise(isExposed()); });
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            Guarded([&] { _runtime.FocusChanged.Raise(event->type() == QEvent::FocusIn); });
            break;
        default:
            break;
        }
        _runtime.Devices().Before(*event);
        const bool handled = QQuickWindow::event(event);
        _runtime.Devices().After(*event);
        return handled;
    }

    Runtime& _runtime;
    bool _drawnThisFrame = false;
    bool _drawingOwed = false;
};

Runtime::Runtime(bool headless) : _headless(headless) {
    if (current) {
        throw std::logic_error("Only one Application can run at a time");
    }
    StartQt(headless);
    current = this;
    _animations = std::make_unique<AnimationClock>();
    _tree = std::make_unique<Tree>();
    _devices = std::make_unique<InputDevices>(*this);
    _window = std::make_unique<GameWindow>(*this);
    _window->setMinimumSize(SmallestWindow);
    std::ignore = std::make_unique<Undrawn>(*_window).release();
    _window->resize(headless ? DesignSize : FirstWindowSize());
    CreateQmlEngine();
    CreateLayers();

    if (headless) {
        _window->create();
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(_window.get());
    }
    Frame::On(Frame::Phase::End, Life(), [this] { LayOut(); });
}

Runtime::~Runtime() {
    EndLife();
    FocusChanged.UnsubscribeAll();
    ExposureChanged.UnsubscribeAll();
    _tree->DestroyNow(_leavingLayer);
    _tree->DestroyNow(_root);
    _templates.clear();
    _window.reset();
    _tree.reset();
    current = nullptr;
}

Runtime& Runtime::Current() {
    return current ? *current : throw std::logic_error("This needs a running Application");
}

std::string Runtime::TemplateFile(std::string_view name) {
    if (name.starts_with('/')) {
        throw FileException("A template's name is relative");
    }
    return AssetPath(fmt::format("templates/{}.qml", name));
}

void Runtime::CreateQmlEngine() {
    _qml = std::make_unique<QQmlEngine>();
    _qml->addImportPath(ToQt(AssetPath("templates")));
    _qml->setOutputWarningsToStandardError(false);
    QObject::connect(_qml.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            Log::Error("{}", warning.toString().section("/templates/", -1).toStdString());
        }
    });
    RegisterGraphics(*_qml);
    SetTexts([](std::string_view key) { return std::string(key); });
}

void Runtime::CreateLayers() {
    const auto layer = [](QQuickItem* parent) { return Node::Of(std::make_unique<QQuickItem>(parent).release()); };
    _root = layer(_window->contentItem());
    _leavingLayer = layer(_window->contentItem());
    _sceneLayer = layer(&_root.Item());
    _persistentLayer = layer(&_root.Item());

    QObject::connect(_window.get(), &QWindow::widthChanged, &_root.Item(), [this] { FitToWindow(); });
    QObject::connect(_window.get(), &QWindow::heightChanged, &_root.Item(), [this] { FitToWindow(); });
    FitToWindow();
}

void Runtime::FitToWindow() {
    const QSizeF size = _window->size().expandedTo({1, 1});
    const qreal scale = std::min(size.width() / DesignSize.width(), size.height() / DesignSize.height());
    _window->contentItem()->setSize(size);
    for (const Node& layer : {_root, _leavingLayer}) {
        layer.Item().setTransformOrigin(QQuickItem::TopLeft);
        layer.Item().setScale(scale);
    }
    for (const Node& layer : {_root, _sceneLayer, _persistentLayer, _leavingLayer}) {
        layer.Item().setSize(size / scale);
    }
}

Vector2 Runtime::ToScreen(QPointF inWindow) const {
    const QQuickItem& root = _root.Item();
    return FromQt({inWindow.x() / root.scale(), root.height() - inWindow.y() / root.scale()});
}

QPointF Runtime::ToWindow(Vector2 onScreen) const {
    const QQuickItem& root = _root.Item();
    return QPointF(onScreen.X, root.height() - onScreen.Y) * root.scale();
}

Task<> Runtime::Compile(std::string name) {
    if (_templates.contains(name)) {
        co_return;
    }
    // Without a display the load takes exactly one frame, so that a test plays the same on every machine.
    const QQmlComponent loading(_qml.get(), QUrl::fromLocalFile(ToQt(TemplateFile(name))),
                                _headless ? QQmlComponent::PreferSynchronous : QQmlComponent::Asynchronous);
    do {
        co_await NextFrame();
    } while (loading.isLoading());
    Compiled(Template(name));
}

QQmlComponent& Runtime::Compiled(const Template& source) {
    if (const InlineTemplate* written = source.Inline()) {
        return written->Source ? *written->Source : throw MissingReferenceException("The template's owner is gone");
    }
    auto found = _templates.find(source.Name());
    if (found == _templates.end()) {
        auto component = std::make_unique<QQmlComponent>(
            _qml.get(), QUrl::fromLocalFile(ToQt(TemplateFile(source.Name()))), QQmlComponent::PreferSynchronous);
        if (!component->isReady()) {
            throw TemplateError(fmt::format("The template \"{}\" does not load: {}", source.Name(),
                                            component->errorString().trimmed().toStdString()));
        }
        found = _templates.emplace(source.Name(), std::move(component)).first;
    }
    return *found->second;
}

void Runtime::SetTexts(TextSource::LookUp lookUp) {
    // A new object makes every binding that names it run again.
    const auto former = std::exchange(_texts, std::make_unique<TextSource>(std::move(lookUp)));
    _qml->rootContext()->setContextProperty("Texts", _texts.get());
}

void Runtime::Step(Seconds elapsed) {
    static_cast<GameWindow&>(*_window).BeginFrame();
    _devices->BeginFrame();
    _animations->Advance(elapsed);
    Assembly::AdoptStrays();
    _tree->FollowActivity();
    Frame::Step(elapsed);
    _tree->DestroyDoomed(_leavingLayer.Item());
}

void Runtime::LayOut() {
    if (!std::exchange(_layingOut, true)) {
        const ScopeExit done([this] { _layingOut = false; });
        QQuickWindowPrivate::get(_window.get())->polishItems();
    }
}

} // namespace Trelk
