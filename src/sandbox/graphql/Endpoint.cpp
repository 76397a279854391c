#include "sandbox/graphql/Endpoint.h"

#include "sandbox/graphql/Executor.h"

#include <algorithm>
#include <cctype>

namespace Trelk::Sandbox::GraphQL {
namespace {

/// Whether the request says that it carries JSON. A page of another site cannot make the browser send that type
/// without asking the sandbox first, which it never grants, so an image or a link that names a query runs nothing.
bool SaysJson(const HttpRequest& request) {
    std::string type = request.Header("content-type");
    type = type.substr(0, type.find(';'));
    std::erase_if(type, [](unsigned char letter) { return std::isspace(letter) != 0; });
    std::ranges::transform(type, type.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return type == "application/json";
}

HttpResponse Answer(const Context& context, const HttpRequest& request) {
    if (!SaysJson(request)) {
        // Refused before it is read as GraphQL at all, so its status says so, as for any other malformed request.
        auto refused = ErrorResponse(
            Refusal("A GraphQL request must carry the content type application/json", 400, "BAD_REQUEST"));
        refused.Status = 400;
        return refused;
    }
    const auto fields = ReadRequest(request);
    try {
        const auto operation = ParseOperation(fields.At("query").AsString());
        Require(!operation.IsMutation || request.Method == "POST", "A mutation must be sent by POST");
        auto answer = Json::Object();
        answer["data"] = Execute(context, operation, fields.Get("variables"));
        return JsonResponse(answer);
    } catch (const InvalidDocument& error) {
        throw Refusal(error.what(), 400, "GRAPHQL_VALIDATION_FAILED");
    }
}

void Install(Registry& registry) {
    registry.Route("GET", EndpointPath, Answer, Access::Public);
    registry.Route("POST", EndpointPath, Answer, Access::Public);
}

const Feature Endpoint(Install);

} // namespace

Json ReadRequest(const HttpRequest& request) {
    if (request.Method == "POST") {
        return Json::Parse(request.Body);
    }
    const auto variables = request.Parameter("variables");
    return Json::Object(
        {{"query", request.Parameter("query")}, {"variables", variables.empty() ? Json() : Json::Parse(variables)}});
}

HttpResponse ErrorResponse(const Refusal& refusal) {
    const auto error =
        Json::Object({{"message", refusal.what()}, {"extensions", Json::Object({{"code", refusal.Code}})}});
    return JsonResponse(Json::Object({{"data", nullptr}, {"errors", Json::Array({error})}}));
}

} // namespace Trelk::Sandbox::GraphQL
