/*
 * Connects settings to their controls. Handlers only change a property, and the subscriptions made
 * in `Start` update the buttons and the label, so a change from elsewhere shows too. The scroll
 * buttons and the list share one factor: the buttons step it, and the list multiplies it by a base
 * speed for the system. Subscriptions are tied to `Life()` because their callbacks use the
 * component.
 */
#include "app/models/SettingsModel.h"
#include "platform/engine/Component.h"
#include "platform/kits/Device.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Views {

/// Shows one of two buttons for a setting that is on or off.
class SettingToggleView : public Component {
public:
    // Leaves the buttons alone; they follow through the subscription.
    void HandleSoundState(bool soundOn) { _setting.Set(soundOn); }

protected:
    // Only a reference is kept, so the settings model has to outlive the view.
    explicit SettingToggleView(Property<bool>& setting) : _setting(setting) {}

private:
    void Start() override {
        _setting.Subscribe(Life(), [this](bool isOn) {
            _onButton->SetActive(isOn);
            _offButton->SetActive(!isOn);
        });
    }

    Property<bool>& _setting;
    Child<> _onButton{this, "buttonWhenOn"};
    Child<> _offButton{this, "buttonWhenOff"};
};

class MusicToggleView : public SettingToggleView {
public:
    explicit MusicToggleView(SettingsModel& settings) : SettingToggleView(settings.MusicEnabled) {}
};

class SoundToggleView : public SettingToggleView {
public:
    explicit SoundToggleView(SettingsModel& settings) : SettingToggleView(settings.SoundEnabled) {}
};

/// Steps the scroll speed up and down by a factor.
class ScrollSettingView : public Component {
public:
    explicit ScrollSettingView(SettingsModel& settings) : _settingsModel(settings) {}

    // The step must be above 1 for this to speed up. With a step of 1.5 and a maximum of 3, a
    // factor of 2.5 would become 3.75 and is cut to 3.
    void SpeedUp() { Factor().Set(std::min(Factor().Value() * *_speedSteps, *_maxSpeedFactor)); }
    // After a cut the way back differs: 3 / 1.5 gives 2, not the 2.5 from before. With a minimum
    // of 0.3, 0.4 / 1.5 = 0.27 is raised to 0.3.
    void SpeedDown() { Factor().Set(std::max(Factor().Value() / *_speedSteps, *_minSpeedFactor)); }
    void ResetSpeed() { _settingsModel.ResetScrollSpeed(); }

private:
    Property<float>& Factor() { return _settingsModel.ScrollSpeedFactor; }

    void Start() override {
        Factor().Subscribe(Life(), [this](float factor) { UpdateButtonStates(factor); });
    }

    void UpdateButtonStates(float factor) {
        _resetButton->SetInteractable(factor != SettingsModel::DEFAULT_SCROLL_SPEED);
        // Clamping lands exactly on a limit, so these strict comparisons switch a button off
        // there.
        _minusButton->SetInteractable(factor > *_minSpeedFactor);
        _plusButton->SetInteractable(factor < *_maxSpeedFactor);
        _label->SetText(Format("{0:0}%", factor * 100));
    }

    SettingsModel& _settingsModel;
    Setting<float> _speedSteps{this, "speedSteps"};
    Setting<float> _minSpeedFactor{this, "minSpeedFactor", 0.3f};
    Setting<float> _maxSpeedFactor{this, "maxSpeedFactor", 3};
    Child<Button> _plusButton{this, "plusButton"};
    Child<Button> _minusButton{this, "minusButton"};
    Child<Button> _resetButton{this, "resetButton"};
    Child<Text> _label{this, "label"};
};

/// Gives its list the `sensitivity` of this system's wheel, times the player's factor where there are settings.
class ScrollRectView : public Component {
public:
    ScrollRectView(IfBound<Device> device, IfBound<SettingsModel> settings)
        : _baseSpeed(BaseSpeed(device ? device->OperatingSystem : "")), _settingsModel(settings) {}

private:
    static float BaseSpeed(std::string_view operatingSystem) {
        // The first name contained in the system's name wins, whatever the case: "Windows 11"
        // gives 100. A system that matches none of the three gets the 16 below.
        for (const auto& [name, speed] : {std::pair("windows", 100.f), {"mac", 10.f}, {"linux", 20.f}}) {
            if (ContainsIgnoreCase(operatingSystem, name)) {
                return speed;
            }
        }
        return 16;
    }

    void Start() override {
        const auto apply = [this](float factor) { GetNode().Set("sensitivity", _baseSpeed * factor); };
        // Needed where no settings are bound, since nothing else would set the sensitivity there.
        // With settings, a factor of 1.5 on a base of 20 gives 30.
        apply(SettingsModel::DEFAULT_SCROLL_SPEED);
        if (_settingsModel) {
            _settingsModel->ScrollSpeedFactor.Subscribe(Life(), apply);
        }
    }

    float _baseSpeed;
    IfBound<SettingsModel> _settingsModel;
};

HALVORA_COMPONENT(MusicToggleView, HandleSoundState);
HALVORA_COMPONENT(SoundToggleView, HandleSoundState);
HALVORA_COMPONENT(ScrollSettingView, SpeedUp, SpeedDown, ResetSpeed);
HALVORA_COMPONENT(ScrollRectView);

} // namespace Trelk::Core::inline Views
