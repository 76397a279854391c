/*
 * Pairs each common modal's view type with its template and hands both to the ModalFactory, along
 * with the arguments for the view. Most go through Open, which takes a template name followed by
 * those arguments. The view headers are included here because the factory's templates are
 * instantiated with types that CommonModals.h mostly just declares.
 */
#include "ui/factories/CommonModals.h"

#include "ui/views/dialogs/InstallTheAppModalView.h"
#include "ui/views/dialogs/NotificationModalView.h"
#include "ui/views/dialogs/TextHintView.h"
#include "ui/views/dialogs/TooltipView.h"
#include "ui/views/effects/CelebrationModalView.h"
#include "ui/views/effects/KonfettiView.h"
#include "ui/views/resources/ResourceSelectionView.h"
#include "ui/views/resources/ResourceUnlockedModal.h"

namespace Trelk::Core::inline Factories {

Task<Ref<ConfirmationModalView>> CreateConfirmation(ModalFactory& modals, std::string header,
                                                    ConfirmationModalView::Options options) {
    // The one call here that uses the modal stack.
    return modals.OpenOnStack<ConfirmationModalView>("ui/ConfirmationModal", std::move(header), std::move(options));
}

// Uses the same view and template as CreateConfirmation, so a change to either shows in both; only
// the way of opening differs.
Task<Ref<ConfirmationModalView>> CreateSwitchAccountConfirmation(ModalFactory& modals, std::string header,
                                                                 ConfirmationModalView::Options options) {
    return modals.Open<ConfirmationModalView>("ui/ConfirmationModal", std::move(header), std::move(options));
}

Task<Ref<NotificationModalView>> CreateNotification(ModalFactory& modals, std::string header, std::string body,
                                                    std::string buttonText, std::function<void()> onCloseCallback) {
    // An empty buttonText or onCloseCallback is passed on as it is, so the view has to cope with
    // both.
    return modals.Open<NotificationModalView>("ui/NotificationModal", std::move(header), std::move(body),
                                              std::move(buttonText), std::move(onCloseCallback));
}

Task<Ref<InstallTheAppModalView>> CreateInstallTheApp(ModalFactory& modals) {
    // CreateModal takes a Template object and, here, no arguments for the view.
    return modals.CreateModal<InstallTheAppModalView>(Template("ui/InstallTheAppModal"));
}

Task<Ref<TooltipView>> CreateTooltip(ModalFactory& modals, Node target, std::string description) {
    return modals.Open<TooltipView>("ui/TooltipBalloon", std::move(target), std::move(description));
}

Task<Ref<TextHintView>> CreateTextHint(ModalFactory& modals, std::string message, float destroyTime) {
    // destroyTime is handed over unchecked, zero and negative values included.
    return modals.Open<TextHintView>("ui/TextHint", std::move(message), destroyTime);
}

Task<Ref<KonfettiView>> CreateKonfettiFlash(ModalFactory& modals) {
    return modals.CreateModal<KonfettiView>(Template("ui/KonfettiFlash"));
}

// The result of Open is dropped, so a caller can neither wait for the overlay nor get hold of it.
// The nullptr is the same view argument that ModalFactory::CreatePageInfoOverlay passes.
void CreateBoostSuccessfulOverlay(ModalFactory& modals) {
    modals.Open<CelebrationModalView>("ui/BoostSuccessfulOverlay", nullptr);
}

Task<Ref<ResourceSelectionView>> CreateResourceSelection(ModalFactory& modals,
                                                         std::vector<std::shared_ptr<ResourceModel>> models,
                                                         std::shared_ptr<Property<std::string>> selectedSymbol,
                                                         bool onChain) {
    // Moving selectedSymbol passes on a share of the property, not a copy of its value, so the
    // view and a caller who kept a pointer see the same selection.
    return modals.Open<ResourceSelectionView>("ui/ResourceSelectionModal", std::move(models), std::move(selectedSymbol),
                                              onChain);
}

Task<Ref<ResourceUnlockedModal>> CreateResourceUnlockedModal(ModalFactory& modals, std::string symbol) {
    return modals.Open<ResourceUnlockedModal>("ui/ResourceUnlockedModal", std::move(symbol));
}

} // namespace Trelk::Core::inline Factories
