/*
 * Offers free functions that open shared modals, so that a caller needs just a ModalFactory and
 * the contents. ConfirmationModalView is included in full because its nested Options type appears
 * in the signatures, while the other views are only declared. Code that uses the members of such a
 * view must include that view's own header.
 */
#pragma once

#include "platform/reactive/Property.h"
#include "ui/factories/ModalFactory.h"
#include "ui/views/dialogs/ConfirmationModalView.h"

namespace Trelk::Core::inline Models {
class ResourceModel;
}

namespace Trelk::Core::inline Views {
class InstallTheAppModalView;
class KonfettiView;
class NotificationModalView;
class ResourceSelectionView;
class ResourceUnlockedModal;
class TextHintView;
class TooltipView;
}

namespace Trelk::Core::inline Factories {

// The modals that belong to no feature. Each task ends when its modal is on screen, holding its arguments.

Task<Ref<ConfirmationModalView>> CreateConfirmation(ModalFactory& modals, std::string header,
                                                    ConfirmationModalView::Options options);
/// Not stacked: it lies over whatever is open.
Task<Ref<ConfirmationModalView>> CreateSwitchAccountConfirmation(ModalFactory& modals, std::string header,
                                                                 ConfirmationModalView::Options options);
// Without the last two arguments the view receives an empty text and an empty function.
Task<Ref<NotificationModalView>> CreateNotification(ModalFactory& modals, std::string header, std::string body,
                                                    std::string buttonText = {},
                                                    std::function<void()> onCloseCallback = {});
Task<Ref<InstallTheAppModalView>> CreateInstallTheApp(ModalFactory& modals);
Task<Ref<TooltipView>> CreateTooltip(ModalFactory& modals, Node target, std::string description);
Task<Ref<TextHintView>> CreateTextHint(ModalFactory& modals, std::string message, float destroyTime);
Task<Ref<KonfettiView>> CreateKonfettiFlash(ModalFactory& modals);
// Unlike its neighbours it returns no task, so there is nothing to await.
void CreateBoostSuccessfulOverlay(ModalFactory& modals);
// Keep a copy of the selectedSymbol pointer to read the property afterwards. The list is taken by
// value, so move it in if it is no longer needed; a copy duplicates the pointers, not the models.
Task<Ref<ResourceSelectionView>> CreateResourceSelection(ModalFactory& modals,
                                                         std::vector<std::shared_ptr<ResourceModel>> models,
                                                         std::shared_ptr<Property<std::string>> selectedSymbol,
                                                         bool onChain);
Task<Ref<ResourceUnlockedModal>> CreateResourceUnlockedModal(ModalFactory& modals, std::string symbol);

} // namespace Trelk::Core::inline Factories
