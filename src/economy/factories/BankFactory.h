/*
 * Declares the factory that builds the bank's rows from templates under a parent node which the
 * caller names.
 */
#pragma once

#include "platform/engine/Template.h"

namespace Trelk::Core::inline Models {
class LiquidityPositionModel;
}

namespace Trelk::Core::inline Views {
// Only declared here; code that uses the members of a returned row must include the rows' header
// itself.
class InvestedResourceRow;
class NonInvestedResourceRow;
}

namespace Trelk::Core::inline Factories {

/// The two row templates of the bank.
struct BankTemplates {
    Template NonInvestedResourceRowTemplate;
    Template InvestedResourceRowTemplate;
};

/// Makes the bank's rows.
class BankFactory {
public:
    BankFactory(BankTemplates templates, Container& container)
        : _templates(std::move(templates)), _container(container) {}

    Ref<NonInvestedResourceRow> CreateNonInvestedResourceRow(const std::string& symbol, const Node& parent) const;
    Ref<InvestedResourceRow> CreateInvestedResourceRow(const std::shared_ptr<LiquidityPositionModel>& model,
                                                       const Node& parent) const;

private:
    BankTemplates _templates;
    // Held by reference, so the container must outlive the factory.
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
