/*
 * Grants reward items by looking up a handler under the item's exact runtime type. ItemController
 * builds that table once from the handlers' declared types, and AbstractItemHandler checks the
 * type again before it calls the subclass. Of the handlers here, just the one for resources
 * changes the account; the others fire a signal, log or do nothing.
 */
#include "masterpieces/controllers/ItemController.h"

#include "app/signals/Signals.h"
#include "auth/models/AvatarModel.h"
#include "chain/models/OnChainTokenModel.h"
#include "engagement/models/AchievementBadgeModel.h"
#include "platform/log/Log.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

bool AbstractItemHandler::AddItem(const IItemModel& item) {
    // Through a reference, typeid gives the object's dynamic type. This exact match is what makes
    // the static_cast in ResourceItemHandler valid.
    const bool handled = GetHandledItemType() == typeid(item);
    if (handled) {
        AddItemInternal(item);
    }
    return handled;
}

std::type_index ResourceItemHandler::GetHandledItemType() const {
    return typeid(ResourceModel);
}

void ResourceItemHandler::AddItemInternal(const IItemModel& item) {
    const auto& reward = static_cast<const ResourceModel&>(item);
    // A resource new to the account first gets an entry of 0, so that the increase has one to work
    // on: a first reward of 5 adds 0 and then raises it by 5.
    if (!GetBySymbol(_account.Resources, reward.Symbol.Value())) {
        _account.Resources.Add(reward.FromAmount(0));
    }
    _account.IncreaseResourcesBy(reward.FromAmount(reward.Amount.Value()));
}

std::type_index AvatarItemHandler::GetHandledItemType() const {
    return typeid(AvatarModel);
}

std::type_index AchievementBadgeItemHandler::GetHandledItemType() const {
    return typeid(AchievementBadgeModel);
}

void AchievementBadgeItemHandler::AddItemInternal(const IItemModel&) {
    _signalBus.TryFire<AchievementBadgeReceivedSignal>();
}

std::type_index OnChainTokenItemHandler::GetHandledItemType() const {
    return typeid(OnChainTokenModel);
}

void OnChainTokenItemHandler::AddItemInternal(const IItemModel&) {
    Log::Info("No need to handle this item type, ignoring it.");
}

ItemController::ItemController(const All<IItemHandler>& handlers) {
    for (IItemHandler* handler : handlers) {
        // The table borrows the handlers, which must outlive it. If two declare the same type, the
        // later one replaces the earlier.
        _itemHandlers[handler->GetHandledItemType()] = handler;
    }
}

void ItemController::AddItem(const IItemModel& item) {
    const auto handler = _itemHandlers.find(typeid(item));
    if (handler == _itemHandlers.end()) {
        Log::Exception(
            std::make_exception_ptr(std::logic_error("No handler found for item type " + TypeName(typeid(item)))));
        // Returns normally after logging, so AddItems still grants the items that follow.
        return;
    }
    handler->second->AddItem(item);
}

void ItemController::AddItems(const ItemList& items) {
    for (const auto& item : items) {
        AddItem(*item);
    }
}

} // namespace Trelk::Core::inline Controllers
