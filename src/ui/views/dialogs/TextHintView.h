#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// A line of text that goes away by itself.
class TextHintView : public Component {
public:
    void Initialize(const std::string& message, float destroyTime);
    void UpdateText(const std::string& message) const;

private:
    Child<Text> _text{this, "text"};
};

/// Shows a hint when its button is clicked.
class TriggerTextHintView : public Component {
public:
    explicit TriggerTextHintView(ModalFactory& modalFactory) : _modalFactory(modalFactory) {}

    /// Also changes the hint that is showing.
    void UpdateText(const std::string& message);

    Setting<std::string> Message{this, "message", ""};
    bool Enabled = true;

private:
    void Start() override;
    Task<> ShowHint();

    ModalFactory& _modalFactory;
    Setting<float> _destroyTime{this, "destroyTime", 5};
    Ref<TextHintView> _currentInstance;
};

} // namespace Trelk::Core::inline Views
