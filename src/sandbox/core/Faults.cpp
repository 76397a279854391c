/*
 * Holds a list of ordered faults and turns a matching request into a scripted failure. `Take`
 * picks an entry and uses it up, and `ResponseTo` builds the answer for its kind. Both rely on the
 * same table of GraphQL codes, so a kind's code decides where it can strike as well as the form of
 * its answer.
 */
#include "sandbox/core/Faults.h"

#include "sandbox/graphql/Endpoint.h"

namespace Trelk::Sandbox {
namespace {

// Null marks a fault that isn't tied to GraphQL: it may hit any path and gets a plain HTTP answer.
const char* GraphQLCodeOf(Fault fault) {
    switch (fault) {
    case Fault::Unauthenticated:
        return "UNAUTHENTICATED";
    case Fault::Forbidden:
        return "FORBIDDEN";
    case Fault::WalletIsLinked:
        return "AUTH_WALLET_IS_LINKED";
    case Fault::InternalServerError:
        return "INTERNAL_SERVER_ERROR";
    case Fault::Refused:
        return "422";
    default:
        return nullptr;
    }
}

} // namespace

bool Mentions(const HttpRequest& request, std::string_view text) {
    return Contains(request.Path, text) || Contains(request.Parameter("query"), text) || Contains(request.Body, text);
}

void FaultScript::Add(Fault fault, std::string match, int times, int skip) {
    _entries.push_back({fault, std::move(match), times, skip});
}

std::optional<Fault> FaultScript::Take(const HttpRequest& request) {
    // Earlier entries win. With `times` 2 and `skip` 1, the first matching request passes the
    // entry, the next two are hit, and after that it stays spent.
    for (auto& entry : _entries) {
        const bool applies = GraphQLCodeOf(entry.Kind) == nullptr || request.Path == GraphQL::EndpointPath;
        if (entry.Remaining > 0 && applies && Mentions(request, entry.Match)) {
            if (entry.Skip > 0) {
                --entry.Skip;
                // Passing this entry doesn't spare the request: a later entry may still hit it.
                continue;
            }
            --entry.Remaining;
            ++_dealt;
            return entry.Kind;
        }
    }
    return std::nullopt;
}

HttpResponse FaultScript::ResponseTo(Fault fault) {
    if (const auto* code = GraphQLCodeOf(fault)) {
        return GraphQL::ErrorResponse(Refusal("A scripted fault", 200, code));
    }
    if (fault == Fault::OutdatedVersion) {
        return JsonResponse(Json::Object({{"errorCode", "OUTDATED_VERSION"},
                                          {"errorMessage", "This version of the game is no longer supported"},
                                          {"minAppVersion", "99.0.0"}}),
                            400);
    }
    return JsonResponse(Json::Object({{"error", "A scripted fault"}}), fault == Fault::Unauthorized ? 401 : 502);
}

} // namespace Trelk::Sandbox
