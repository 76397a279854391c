/*
 * Gathers the installers of all features while the program's statics are set up, then runs them
 * for each new registry to fill its tables. Resolvers are kept under "Type.field" and routes under
 * "METHOD path". Both go through one `Add`, which wraps the handler in its access check, so
 * whatever a lookup returns already refuses strangers where it must.
 */
#include "sandbox/core/Feature.h"

#include "sandbox/graphql/Schema.h"

namespace Trelk::Sandbox {
namespace {

// A static inside the function is made on first use, so features in other source files can
// register in whatever order their own statics are set up.
std::vector<Feature::Installer>& Installers() {
    static std::vector<Feature::Installer> installers;
    return installers;
}

template <class Handler>
const Handler* Find(const std::unordered_map<std::string, Handler>& handlers, const std::string& key) {
    const auto found = handlers.find(key);
    return found == handlers.end() ? nullptr : &found->second;
}

template <class Handler>
void Add(std::unordered_map<std::string, Handler>& handlers, const std::string& key, const Handler& handle,
         Access access) {
    // Generic in its arguments, because a resolver takes only the call while a route also takes
    // the request.
    const auto guarded = [handle, access](const auto& context, const auto&... rest) {
        if (access == Access::Player && !context.IsSignedIn()) {
            throw Refusal::Unauthenticated();
        }
        return handle(context, rest...);
    };
    // `emplace` leaves an existing entry alone, so a second handler for the same key throws rather
    // than being dropped unnoticed.
    if (!handlers.emplace(key, guarded).second) {
        throw std::logic_error(fmt::format("Two features answer {}", key));
    }
}

} // namespace

HttpResponse JsonResponse(const Json& body, int status) {
    return {status, body.ToString()};
}

Feature::Feature(Installer install) {
    Installers().push_back(install);
}

Registry::Registry(const GraphQL::Schema& schema, Content& content) : _schema(schema), _content(content) {
    for (const auto install : Installers()) {
        install(*this);
    }
}

void Registry::AddResolver(const std::string& type, const std::string& name, const Resolver& resolve, Access access) {
    Add(_resolvers, type + "." + _schema.Field(type, name).Name, resolve, access);
}

void Registry::Route(const std::string& method, const std::string& path, const RouteHandler& handle, Access access) {
    Add(_routes, method + " " + path, handle, access);
}

void Registry::PublicPost(const std::string& path, Json (*answer)(const Context&, const Json& body)) {
    const auto handle = [answer](const Context& context, const HttpRequest& request) {
        return JsonResponse(answer(context, Json::Parse(request.Body)));
    };
    Route("POST", path, handle, Access::Public);
}

const Registry::Resolver* Registry::FindResolver(const std::string& type, const std::string& name) const {
    return Find(_resolvers, type + "." + name);
}

const Registry::RouteHandler* Registry::FindRoute(const HttpRequest& request) const {
    const auto wanted = request.Method + " " + request.Path;
    // The exact route goes first, so a fixed path can stand beside a pattern that covers it.
    if (const auto* exact = Find(_routes, wanted)) {
        return exact;
    }
    for (const auto& [route, handle] : _routes) {
        if (route.ends_with('*') && wanted.starts_with(route.substr(0, route.size() - 1))) {
            return &handle;
        }
    }
    return nullptr;
}

const Registry::ActionHandler* Registry::FindAction(const std::string& type) const {
    return Find(_actions, type);
}

} // namespace Trelk::Sandbox
