#pragma once

#include "platform/di/Container.h"
#include "state/models/IItemModel.h"

#include <map>

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AccountModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

/// Grants one kind of reward item on the client. The server learns of it from whoever claims.
class IItemHandler {
public:
    virtual ~IItemHandler() = default;

    /// Whether the item was this handler's to grant.
    virtual bool AddItem(const IItemModel& item) = 0;
    virtual std::type_index GetHandledItemType() const = 0;
};

/// A handler that takes items of exactly its type, and no subclass of it.
class AbstractItemHandler : public IItemHandler {
public:
    bool AddItem(const IItemModel& item) final;

private:
    virtual void AddItemInternal(const IItemModel& item) = 0;
};

/// Adds a resource to the account's balance.
class ResourceItemHandler : public AbstractItemHandler {
public:
    explicit ResourceItemHandler(AccountModel& account) : _account(account) {}

    std::type_index GetHandledItemType() const override;

private:
    void AddItemInternal(const IItemModel& item) override;

    AccountModel& _account;
};

/// An avatar shows up with the next profile fetch.
class AvatarItemHandler : public AbstractItemHandler {
public:
    std::type_index GetHandledItemType() const override;

private:
    void AddItemInternal(const IItemModel&) override {}
};

/// Tells the trophy counter that there is a new one.
class AchievementBadgeItemHandler : public AbstractItemHandler {
public:
    explicit AchievementBadgeItemHandler(SignalBus& signalBus) : _signalBus(signalBus) {}

    std::type_index GetHandledItemType() const override;

private:
    void AddItemInternal(const IItemModel& item) override;

    SignalBus& _signalBus;
};

/// A token is paid out on the chain.
class OnChainTokenItemHandler : public AbstractItemHandler {
public:
    std::type_index GetHandledItemType() const override;

private:
    void AddItemInternal(const IItemModel& item) override;
};

/// Hands each reward item to the handler of its kind.
class ItemController {
public:
    explicit ItemController(const All<IItemHandler>& handlers);

    /// An item without a handler is logged and skipped.
    void AddItem(const IItemModel& item);
    void AddItems(const ItemList& items);

private:
    std::map<std::type_index, IItemHandler*> _itemHandlers;
};

} // namespace Trelk::Core::inline Controllers
