#pragma once

#include "platform/reactive/Property.h"
#include "state/dtos/ResourceDTO.h"
#include "state/models/IItemModel.h"

namespace Trelk::Core::inline Utils {
enum class RoundingMethod { None, Ceil, Floor };
}

namespace Trelk::Core::inline Models {

/// An observable amount of one resource: a balance, a price, an output or a reward.
class ResourceModel : public IItemModel {
public:
    ResourceModel() = default;
    ResourceModel(std::string symbol, double amount) : Symbol(std::move(symbol)), Amount(amount) {}
    explicit ResourceModel(const ResourceDTO& record) : ResourceModel(record.Symbol, record.Amount) {}

    std::string Id() const override { return Symbol.Value(); }
    bool operator==(const ResourceModel& other) const { return Symbol.Value() == other.Symbol.Value(); }
    void UpdateFrom(const ResourceModel& other);

    /// True for any other resource; only one of the same symbol adds its amount.
    bool Combine(const IItemModel& other) override;
    bool HasAnyAmount() const override { return Amount.Value() > 0; }
    std::shared_ptr<IItemModel> Clone() const override;

    std::shared_ptr<ResourceModel> FromAmount(double amount) const;
    std::shared_ptr<ResourceModel> MultiplyAndCopy(double factor, RoundingMethod rounding = RoundingMethod::None) const;
    ResourceDTO ToDTO() const { return {Symbol.Value(), Amount.Value()}; }

    /// Calls back on every notification of the symbol and of the amount, and so twice at once.
    Subscription Subscribe(const LifetimeToken& owner, std::function<void(const ResourceModel&)> callback) const;

    Property<std::string> Symbol;
    Property<double> Amount;
};

using ResourceList = std::vector<std::shared_ptr<ResourceModel>>;

inline std::shared_ptr<ResourceModel> MakeResource(std::string symbol, double amount) {
    return std::make_shared<ResourceModel>(std::move(symbol), amount);
}

/// Null for no record.
std::shared_ptr<ResourceModel> MakeResource(const std::optional<ResourceDTO>& record);
ResourceList MakeResources(const std::vector<ResourceDTO>& records);

/// Copies of the resources, each with its amount multiplied.
ResourceList MultiplyAndCopy(const ResourceList& resources, double factor);

/// One new resource for each symbol, holding that symbol's total, in the order of first appearance.
ResourceList SumBySymbol(const ResourceList& resources);

} // namespace Trelk::Core::inline Models

/// Lookups in any list of resources, or of a type derived from them. Symbols are compared exactly.
namespace Trelk::Core::inline Utils::inline ResourceModelExtensions {

/// Null when there is none.
template <class Resources>
auto GetBySymbol(const Resources& resources, std::string_view symbol) -> std::decay_t<decltype(*resources.begin())> {
    for (const auto& resource : resources) {
        if (resource->Symbol.Value() == symbol) {
            return resource;
        }
    }
    return nullptr;
}

/// 0 when there is none.
template <class Resources>
double GetValueBySymbol(const Resources& resources, std::string_view symbol) {
    const auto resource = GetBySymbol(resources, symbol);
    return resource ? resource->Amount.Value() : 0;
}

} // namespace Trelk::Core::inline Utils::inline ResourceModelExtensions
