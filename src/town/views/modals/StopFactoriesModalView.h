#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Asks whether taking workers away may stop an area's factories.
class StopFactoriesModalView : public Component {
public:
    void Initialize(const std::string& symbol, std::function<void(bool)> onCloseAction);
    void Confirm() { Answer(true); }
    void Close() { Answer(false); }

private:
    void Answer(bool isAccepted);

    Child<Text> _headerText{this, "headerText"};
    std::function<void(bool)> _onCloseAction;
};

} // namespace Trelk::Core::inline Views
