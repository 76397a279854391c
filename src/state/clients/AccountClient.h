#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "state/dtos/ResourceDTO.h"

namespace Trelk {
class ICrashReporter;
}

namespace Trelk::Core::inline Converter {
class AccountConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline DTOs {
struct AccountDTO;
} // namespace Trelk::Core::inline DTOs

namespace Trelk::Core::inline Models {
class AccountModel;
class ISignedInUser;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class IAccountModals;
}

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Fetches the account and applies it to the live model.
class AccountClient : public Owner {
public:
    AccountClient(IGraphQLClient& graphQL, AccountModel& account, const AccountConverter& converter,
                  IAccountModals& modals, const ISignedInUser& user, ICrashReporter& crashReporter);

    /// Empty while nobody is signed in.
    const std::string& UID() const;

    /// The live account, fetched first if it has not arrived yet.
    Task<AccountModel*> GetAccount();
    Task<> FetchAndUpdateAccount();
    Task<Json> FetchAccount();

    static std::string AccountQueryFragmentsWithWallets();
    /// Raises for an answer that cannot be read. An account that is marked for deletion is not applied: the
    /// player is told instead.
    void UpdateAccountFromResponse(const Json& response);
    void UpdateAccountFromAccountDTO(const AccountDTO& record);

    Task<> FetchResourcesBalance();
    /// Sets the amounts of resources that the account holds; it adds and removes none.
    void UpdateAccountResourcesBalance(const std::vector<ResourceDTO>& records);

    /// Whether the server will boost the mine's next run.
    Task<bool> FetchMineIsBoosted(std::string mineId);
    /// Whether the server has marked it.
    Task<bool> MarkAccountForDeletion();

    /// The symbols that an error text names as "Resource X".
    static std::vector<std::string> ParseError(std::string_view text);

private:
    Task<Json> FetchAccountFields(std::string selection);
    Task<> ReportDeletedAccount();

    IGraphQLClient& _graphQL;
    AccountModel& _account;
    const AccountConverter& _converter;
    IAccountModals& _modals;
    const ISignedInUser& _user;
    ICrashReporter& _crashReporter;
};

} // namespace Trelk::Core::inline Clients
