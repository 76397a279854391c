#include "app/signals/Signals.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/kits/Device.h"

namespace Trelk::Core::inline Views {

/// Shows its nodes while the screen's size lies between two limits. A limit below 1 is none.
class ResponsiveView : public Component {
public:
    explicit ResponsiveView(IfBound<SignalBus> signalBus) : _signalBus(signalBus) {}

private:
    void Awake() override {
        if (_signalBus) {
            // The signal counts the window's pixels, and the limits are in those of the scene.
            _signalBus->Declare<ScreenSizeChangedSignal>(SignalBus::Subscriber::Optional);
            _signalBus->Subscribe<ScreenSizeChangedSignal>(Life(), [this] { Apply(); });
        }
    }

    void Start() override { ApplyAtTheFramesEnd(); }

    /// The screen's size is settled only once the first frame has been laid out.
    Routine ApplyAtTheFramesEnd() {
        co_await EndOfFrame();
        Apply();
        _polling = !_signalBus;
    }

    void Update() override {
        if (_polling && _applied != Screen::Size()) {
            Apply();
        }
    }

    void Apply() {
        const auto within = [](float side, float min, float max) {
            return (min < 1 || std::trunc(side) >= min) && (max < 1 || std::trunc(side) <= max);
        };
        _applied = Screen::Size();
        const bool visible = within(_applied.X, _minResolution->X, _maxResolution->X) &&
                             within(_applied.Y, _minResolution->Y, _maxResolution->Y);
        for (const Node& node : _gameObjects) {
            node.SetActive(visible);
        }
    }

    IfBound<SignalBus> _signalBus;
    Setting<Vector2> _minResolution{this, "minResolution", {}};
    Setting<Vector2> _maxResolution{this, "maxResolution", {}};
    Children<> _gameObjects{this, "gameObjects"};
    Vector2 _applied;
    bool _polling = false;
};

HALVORA_COMPONENT(ResponsiveView);

/// Covers one edge of the screen that a notch or a system bar makes unsafe. Its parent fills the screen.
class SafeAreaVisualBlocker : public Component {
public:
    enum class Direction { Top, Bottom, Left, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, Top, Bottom, Left, Right)

    explicit SafeAreaVisualBlocker(Device& device) : _device(device) {}

private:
    void Update() override {
        if (SafeArea() != _lastSafeArea && (!_applying || _applying->IsCompleted())) {
            _applying = ApplyInTheNextFrame();
        }
    }

    /// A change is applied a frame late, when the screen has taken its new shape.
    Routine ApplyInTheNextFrame() {
        co_await NextFrame();
        const Rect edge = UnsafeEdge();
        GetNode().SetOffset(edge.Min());
        GetNode().SetSize(edge.Size());
        _lastSafeArea = SafeArea();
    }

    Rect SafeArea() const {
        const Vector2 screen = Screen::Size();
        const Device::Insets& unsafe = _device.UnsafeEdges;
        return {unsafe.Left, unsafe.Top, screen.X - unsafe.Left - unsafe.Right, screen.Y - unsafe.Top - unsafe.Bottom};
    }

    /// From the top left of the screen.
    Rect UnsafeEdge() const {
        const Vector2 screen = Screen::Size();
        const Device::Insets& unsafe = _device.UnsafeEdges;
        switch (*_blockDirection) {
        case Direction::Top:
            return {0, 0, screen.X, unsafe.Top};
        case Direction::Bottom:
            return {0, screen.Y - unsafe.Bottom, screen.X, unsafe.Bottom};
        case Direction::Left:
            return {0, 0, unsafe.Left, screen.Y};
        case Direction::Right:
            return {screen.X - unsafe.Right, 0, unsafe.Right, screen.Y};
        }
        return {};
    }

    Device& _device;
    Setting<Direction> _blockDirection{this, "blockDirection"};
    Rect _lastSafeArea{};
    std::optional<Routine> _applying;
};

HALVORA_COMPONENT(SafeAreaVisualBlocker);

/// Shows its node on phones only, or everywhere else only.
class PlatformElement : public Component {
public:
    explicit PlatformElement(Device& device) : _device(device) {}

private:
    void Awake() override { SetActive(*_displayOnMobile == _device.IsMobile()); }

    Device& _device;
    Setting<bool> _displayOnMobile{this, "displayOnMobile"};
};

HALVORA_COMPONENT(PlatformElement);

/// Hides its node on phones.
class DisableOnMobile : public Component {
public:
    explicit DisableOnMobile(Device& device) : _device(device) {}

private:
    void Start() override { SetActive(!_device.IsMobile()); }

    Device& _device;
};

HALVORA_COMPONENT(DisableOnMobile);

/// Gives its node the width of the widest content in a layout.
class GlobalWidthSetter : public Component {
    void Start() override {
        if (GetNode().Parent().Has("layoutDirection")) {
            GetNode().Set("implicitWidth", *_globalWidth);
        } else {
            Log::Warning("The layout element of \"{}\" was not found", GetNode().Path());
        }
    }

    Setting<float> _globalWidth{this, "globalWidth", 1350};
};

HALVORA_COMPONENT(GlobalWidthSetter);

/// Gives other nodes the place and size of its own, whenever that size changes.
class UpdateSizeToOther : public Component {
    void Awake() override {
        for (const auto signal : {"widthChanged", "heightChanged"}) {
            GetNode().On(signal, Life(), [this] { Copy(); });
        }
        Copy();
    }

    void Copy() const {
        for (const Node& other : _rectTransformsToUpdate) {
            for (const auto property : {"x", "y", "width", "height", "scale", "rotation"}) {
                other.Set(property, GetNode().Get(property));
            }
        }
    }

    Children<> _rectTransformsToUpdate{this, "rectTransformsToUpdate"};
};

HALVORA_COMPONENT(UpdateSizeToOther);

} // namespace Trelk::Core::inline Views
