#include "sandbox/account/Account.h"
#include "sandbox/core/Feature.h"
#include "sandbox/graphql/Executor.h"

namespace Trelk::Sandbox {
namespace {

/// How far the client's estimate of the server's time may run ahead.
constexpr auto ClockTolerance = 10s;

struct UserAction {
    std::string Id;
    std::string ActionType;
    Json Payload;
    int64_t Time = 0;
};
BOOST_DESCRIBE_STRUCT(UserAction, (), (Id, ActionType, Payload, Time))

/// Kept under "<uid>/<action id>", so that a batch sent again is applied once.
struct Receipt {
    static constexpr auto Collection = "receipts";

    DateTime AppliedAt;
};
BOOST_DESCRIBE_STRUCT(Receipt, (), (AppliedAt))

void Replay(const Context& player, const UserAction& action) {
    Require(!action.Id.empty() && action.Time > 0, "An action needs an id and a time");
    const auto receipt = player.Uid() + "/" + action.Id;
    if (player.Documents().Find<Receipt>(receipt) != nullptr) {
        return;
    }
    const auto* apply = player.Features().FindAction(action.ActionType);
    Require(apply != nullptr, "Unknown action type");
    const auto claimedTime = DateTime::FromUnixMilliseconds(action.Time);
    Require(claimedTime <= player.Now() + ClockTolerance, "The action lies in the future");

    // Time never runs backwards for a player, or backdated runs would be finished at once.
    auto& lastActionAt = player.Own<Account>().LastUserActionAt;
    lastActionAt = std::max(lastActionAt, claimedTime);
    (*apply)(player.At(lastActionAt), action.Payload);
    player.Documents().Open<Receipt>(receipt).AppliedAt = lastActionAt;
}

HttpResponse Ingest(const Context& player, const HttpRequest& request) {
    auto processed = Json::Array();
    for (const auto& action : FromJson<std::vector<UserAction>>(Json::Parse(request.Body).At("data"))) {
        try {
            Replay(player, action);
        } catch (const Refusal& refusal) {
            throw Refusal(fmt::format("{} {}: {}", action.ActionType, action.Id, refusal.what()));
        }
        processed.Add(action.Id);
    }
    // A later time than the last action's would make the client drop the pushes that follow.
    const auto lastActionAt = player.Own<Account>().LastUserActionAt;
    const auto latest = player.At(std::max(player.Now(), lastActionAt));
    const auto data =
        Json::Object({{"processed", processed},
                      {"updatedAt", lastActionAt.ToUnixMilliseconds()},
                      {"account", GraphQL::ResolveMarked(latest, "Account", AccountValue(latest), "snapshot")}});
    return JsonResponse(Json::Object({{"data", data}}));
}

const Feature UserActions([](Registry& registry) { registry.Route("POST", "/api/1/user-actions/ingest", Ingest); });

} // namespace
} // namespace Trelk::Sandbox
