/*
 * Fetches account data over GraphQL and writes it into one shared AccountModel. FetchAccountFields
 * wraps a field selection in the account query, and the full, resource and mine fetches all go
 * through it. A full answer is checked for a deletion mark before it is converted and applied. The
 * resource fetch changes amounts only, and the mine fetch leaves the model alone.
 */
#include "state/clients/AccountClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "platform/kits/CrashReporter.h"
#include "platform/log/Log.h"
#include "platform/text/Regex.h"
#include "state/controllers/IAccountModals.h"
#include "state/converters/AccountConverter.h"
#include "state/dtos/Required.h"
#include "state/dtos/TownDTOs.h"
#include "state/models/ISignedInUser.h"

namespace Trelk::Core::inline Clients {

AccountClient::AccountClient(IGraphQLClient& graphQL, AccountModel& account, const AccountConverter& converter,
                             IAccountModals& modals, const ISignedInUser& user, ICrashReporter& crashReporter)
    : _graphQL(graphQL),
      _account(account),
      _converter(converter),
      _modals(modals),
      _user(user),
      _crashReporter(crashReporter) {}

const std::string& AccountClient::UID() const {
    return _user.UID();
}

Task<AccountModel*> AccountClient::GetAccount() {
    if (!_account.IsInitialized.Value()) {
        co_await FetchAndUpdateAccount();
    }
    // The pointer leads to the shared model, which this client does not own, so later updates show
    // through it.
    co_return &_account;
}

Task<> AccountClient::FetchAndUpdateAccount() {
    UpdateAccountFromResponse(co_await FetchAccount());
}

Task<Json> AccountClient::FetchAccount() {
    return FetchAccountFields(Fragments::AccountQueryFragments);
}

Task<Json> AccountClient::FetchAccountFields(std::string selection) {
    // Doubled braces are how fmt writes a literal brace: the selection "id" gives "query { account
    // { id } }".
    return _graphQL.FetchResilient(fmt::format("query {{ account {{ {} }} }}", selection));
}

std::string AccountClient::AccountQueryFragmentsWithWallets() {
    return Fragments::AccountQueryFragments + " " + Fragments::WalletsQueryFragments;
}

void AccountClient::UpdateAccountFromResponse(const Json& response) {
    const auto record = RequiredRecord<AccountDTO>(response, "account");
    if (record.DeletedAt) {
        ReportDeletedAccount();
        return;
    }
    UpdateAccountFromAccountDTO(record);
    // Reached only for an account that was applied, so a deleted one does not set account_id for
    // crash reports.
    _crashReporter.ConfigureScope([&](CrashReportScope& scope) { scope.Metadata["account_id"] = record.Id; });
}

Task<> AccountClient::ReportDeletedAccount() {
    // The exception waits until the dialog's task has completed, so the player is told first.
    co_await _modals.ShowAccountDeleted();
    throw UnhandledException("Account was deleted and user wants to login with it");
}

void AccountClient::UpdateAccountFromAccountDTO(const AccountDTO& record) {
    // The converter builds a separate model whose values are copied into the live one, so
    // references to the live account stay valid.
    _account.UpdateFrom(*_converter.Convert(record));
}

Task<> AccountClient::FetchResourcesBalance() {
    const Json answer = co_await FetchAccountFields(Fragments::AccountResources);
    UpdateAccountResourcesBalance(RequiredRecord<std::vector<ResourceDTO>>(answer.Get("account"), "resources"));
}

void AccountClient::UpdateAccountResourcesBalance(const std::vector<ResourceDTO>& records) {
    for (const auto& record : records) {
        // If the records name A and B but the account holds only A, A gets its new amount and B is
        // logged. Held resources that are absent from the records keep their amounts.
        if (const auto held = GetBySymbol(_account.Resources, record.Symbol)) {
            held->Amount.Set(record.Amount);
        } else {
            Log::Error("Resource {} not found in account resources", record.Symbol);
        }
    }
}

Task<bool> AccountClient::FetchMineIsBoosted(std::string mineId) {
    const Json answer = co_await FetchAccountFields(Fragments::AccountBoostedMinesFragments);
    const auto mines = FromJson<std::vector<MineDTO>>(answer.Get("account").Get("mines"));
    // The id and the flag must match on the same mine. A missing flag counts as false, and so does
    // a mine that is not in the list.
    co_return std::ranges::any_of(
        mines, [&](const auto& mine) { return mine.Id == mineId && mine.BoostedNextRun.value_or(false); });
}

Task<bool> AccountClient::MarkAccountForDeletion() {
    const auto answer = co_await _graphQL.ExecuteQueryResilient("mutation MarkForDeletion { markForDeletion }");
    // No answer or a literal false means not marked; any other value counts as marked.
    co_return answer && answer->Get("markForDeletion") != Json(false);
}

std::vector<std::string> AccountClient::ParseError(std::string_view text) {
    static const Regex ErrorParsingRegex(R"(Resource\s+(\w+))");
    std::vector<std::string> symbols;
    // "Resource WOOD, Resource IRON" gives WOOD and IRON, in text order. Repeated symbols are
    // kept, and a text without a match gives an empty list.
    for (const auto& groups : ErrorParsingRegex.Matches(text)) {
        symbols.push_back(groups[1]);
    }
    return symbols;
}

} // namespace Trelk::Core::inline Clients
