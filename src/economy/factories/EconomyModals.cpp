/*
 * Opens the modal from its template path; the caller awaits the task to get the view.
 */
#include "economy/factories/EconomyModals.h"

#include "economy/views/shop/GetMoreTicketsModalView.h"

namespace Trelk::Core::inline Factories {

Task<Ref<GetMoreTicketsModalView>> CreateGetMoreTicketsModal(ModalFactory& modals) {
    return modals.Open<GetMoreTicketsModalView>("economy/shop/GetMoreTicketsModal");
}

} // namespace Trelk::Core::inline Factories
