#include "sandbox/graphql/Endpoint.h"

#include "sandbox/graphql/Executor.h"

namespace Trelk::Sandbox::GraphQL {
namespace {

HttpResponse Answer(const Context& context, const HttpRequest& request) {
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
