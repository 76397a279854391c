/*
 * Declares the economy's modal openers as free functions over the shared modal factory.
 */
#pragma once

#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Views {
class GetMoreTicketsModalView;
}

namespace Trelk::Core::inline Factories {

Task<Ref<GetMoreTicketsModalView>> CreateGetMoreTicketsModal(ModalFactory& modals);

} // namespace Trelk::Core::inline Factories
