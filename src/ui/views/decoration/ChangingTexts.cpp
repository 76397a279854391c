#include "app/utils/Localization.h"
#include "platform/engine/Component.h"
#include "platform/numerics/Random.h"

namespace Trelk::Core::inline Views {

/// Counts down from the moment it is shown, in words and on a bar.
class CountdownTimer : public Component {
public:
    void StartCountdown() {
        _isCountingDown = true;
        _remainingTime = *_countdownDuration;
        _countdownSlider.SetRange(0, *_countdownDuration);
        ShowSlider();
    }

private:
    void OnEnable() override { StartCountdown(); }

    void Update() override {
        if (!_isCountingDown) {
            return;
        }
        // Stopping at zero keeps a long frame from giving a negative time. The flag drops in that
        // same frame, yet the lines below still run once to write "0s" and the slider's final
        // value.
        _remainingTime = std::max(0.f, _remainingTime - Frame::DeltaTime());
        _isCountingDown = _remainingTime > 0;

        const int whole = Math::FloorToInt(_remainingTime);
        // Rounded down, 59.9 seconds reads "59s", and 125.7 becomes 125, which the default format
        // turns into "2m 5s".
        _countdownText.SetText(whole < 60 ? Format("{0}s", whole) : Format(*_timeFormat, whole / 60, whole % 60));
        ShowSlider();
    }

    void ShowSlider() const {
        // Inverted, the bar fills up: with 60 seconds in all and 45 left it stands at 15.
        _countdownSlider.SetValue(*_invertFillDirection ? *_countdownDuration - _remainingTime : _remainingTime);
    }

    Child<Text> _countdownText{this, "countdownText"};
    OptionalChild<Slider> _countdownSlider{this, "countdownSlider"};
    Setting<float> _countdownDuration{this, "countdownDuration", 60};
    Setting<std::string> _timeFormat{this, "timeFormat", "{0}m {1}s"};
    Setting<bool> _invertFillDirection{this, "invertFillDirection", false};
    float _remainingTime = 0;
    bool _isCountingDown = false;
};

HALVORA_COMPONENT(CountdownTimer, StartCountdown);

/// Writes one of the loading tips into the text on its node.
class RandomTextDisplay : public Component {
public:
    void ShowRandomTip() const {
        // The upper bound is excluded, so the numbers run from 1 to 21, padded to two digits: 7
        // gives "tips_07".
        const auto key = Format("tips_{0:00}", Random::Shared().Range(1, TipsCount));
        GetNode().Require<Text>().SetTranslated([key] { return Localization::GetLocalizedString(key); });
    }

private:
    /// One more than the last tip's number.
    static constexpr int TipsCount = 22;

    void Start() override { ShowRandomTip(); }
};

HALVORA_COMPONENT(RandomTextDisplay, ShowRandomTip);

/// Gives a stand-in a random look and name, so that a template can be judged with varied content.
class RandomSpriteAndName : public Component {
    template <class T>
    static T AnyOf(const std::vector<T>& list) {
        // The list must not be empty, which the callers check first.
        return list.at(Random::Shared().Range(0, static_cast<int>(list.size())));
    }

    void Awake() override {
        // This only warns. Pictures and names are handled apart below, so one empty list does not
        // stop the other.
        if (_spriteList->empty() || _nameList->empty() || !_text) {
            Log::Warning("\"{}\" has no sprites, no names or no text for them", GetNode().Path());
        }
        if (!_spriteList->empty()) {
            (_spriteRenderer ? Image(_spriteRenderer) : GetNode().Require<Image>()).SetSprite(AnyOf(*_spriteList));
        }
        if (!_nameList->empty()) {
            _text.SetText(AnyOf(*_nameList));
        }
    }

    OptionalChild<Image> _spriteRenderer{this, "spriteRenderer"};
    OptionalChild<Text> _text{this, "text"};
    Setting<std::vector<Sprite>> _spriteList{this, "spriteList", {}};
    Setting<std::vector<std::string>> _nameList{this, "nameList", {}};
};

HALVORA_COMPONENT(RandomSpriteAndName);

} // namespace Trelk::Core::inline Views
