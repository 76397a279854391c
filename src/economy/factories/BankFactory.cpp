/*
 * Makes each bank row in two steps: the template is instantiated under the parent, then the row is
 * initialized with its data before the caller gets it.
 */
#include "economy/factories/BankFactory.h"

#include "economy/views/bank/BankRows.h"

namespace Trelk::Core::inline Factories {

Ref<NonInvestedResourceRow> BankFactory::CreateNonInvestedResourceRow(const std::string& symbol,
                                                                      const Node& parent) const {
    const auto row = _templates.NonInvestedResourceRowTemplate.Instantiate<NonInvestedResourceRow>(_container, parent);
    // Gives each symbol's node its own name, so the symbol ABC yields Invest_ABC.
    row.GetNode().SetName("Invest_" + symbol);
    row->Initialize(symbol);
    return row;
}

Ref<InvestedResourceRow> BankFactory::CreateInvestedResourceRow(const std::shared_ptr<LiquidityPositionModel>& model,
                                                                const Node& parent) const {
    const auto row = _templates.InvestedResourceRowTemplate.Instantiate<InvestedResourceRow>(_container, parent);
    // The row gets the shared model itself, not a copied record.
    row->Initialize(model);
    return row;
}

} // namespace Trelk::Core::inline Factories
