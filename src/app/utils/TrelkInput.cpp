/*
 * Holds the application's one gesture source and a tap event separate from it. `UsePlatform`
 * forwards the taps of the input it creates, so listeners of the shared event survive a change of
 * input.
 */
#include "app/utils/TrelkInput.h"

#include "app/utils/TrelkTouchInput.h"

namespace Trelk::Core::inline Utils::TrelkInput {
namespace {

std::unique_ptr<ITrelkInput> currentInput;
Event<> onTap;

} // namespace

void UsePlatform(bool isMobile) {
    SetInput(isMobile ? std::make_unique<TrelkTouchInput>(150, 100) : std::make_unique<TrelkMouseInput>(300, 50));
    currentInput->OnTap.Subscribe(Forever(), InvokeTap);
}

ITrelkInput& CurrentInput() {
    if (!currentInput) {
        UsePlatform(false);
    }
    return *currentInput;
}

void SetInput(std::unique_ptr<ITrelkInput> input) {
    // A replacement finds an input already here, so the cleanup is not registered a second time.
    if (!currentInput) {
        Forever().OnEnd([] { currentInput.reset(); });
    }
    currentInput = std::move(input);
}

const Event<>& OnTap() {
    return onTap;
}

void InvokeTap() {
    onTap.Raise();
}

} // namespace Trelk::Core::inline Utils::TrelkInput
