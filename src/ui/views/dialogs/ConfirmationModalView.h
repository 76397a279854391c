/*
 * Declares a dialog whose button texts, body and callbacks travel in one Options value, which
 * Initialize takes over for the dialog's lifetime.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A yes-or-no question. Either answer closes it.
class ConfirmationModalView : public Component {
public:
    struct Options {
        std::string okButtonText = "yes";
        std::string cancelButtonText = "no";
        std::string bodyText;
        std::function<void()> okCallback;
        std::function<void()> cancelCallback;

        // One callback is enough, so a plain notice can leave the other out.
        bool HasCallbacks() const { return okCallback || cancelCallback; }
    };

    void Initialize(const std::string& header, Options options);
    void HandleOK();
    void HandleClose();

private:
    // The callback is a reference into _options, which must not be replaced while it runs.
    void Answer(const std::function<void()>& callback) const;

    Child<Text> _headerText{this, "headerText"};
    Child<Text> _bodyText{this, "bodyText"};
    Child<Text> _okText{this, "okText"};
    Child<Text> _cancelText{this, "cancelText"};
    Options _options;
};

} // namespace Trelk::Core::inline Views
