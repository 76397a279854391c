#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Views {

/// A text with a button that copies it.
class CopyTextView : public Component {
public:
    explicit CopyTextView(Device& device) : _device(device) {}

    void SetText(const std::string& text) const;
    void CopyToClipboard() const;

private:
    Device& _device;
    Child<Text> _text{this, "text"};
};

} // namespace Trelk::Core::inline Views
