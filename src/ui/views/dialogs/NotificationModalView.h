/*
 * Initialize stores the texts and the callback, and Close uses that callback up.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A message with one button.
class NotificationModalView : public Component {
public:
    // An empty buttonText gives the localized kit_close text, and an empty callback is skipped.
    void Initialize(const std::string& header, const std::string& body, const std::string& buttonText,
                    std::function<void()> onCloseCallback);
    void Close();

private:
    Child<Text> _headerText{this, "headerText"};
    Child<Text> _bodyText{this, "bodyText"};
    Child<Text> _buttonText{this, "buttonText"};
    std::function<void()> _onCloseCallback;
};

} // namespace Trelk::Core::inline Views
