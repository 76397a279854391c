#include "platform/storage/Files.h"
#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

/// Avatars, badges and creature cards reach the client by address.
HttpResponse ServePicture(const Context&, const HttpRequest& request) {
    const bool isSvg = request.Path.ends_with(".svg");
    const bool isSafe = !Contains(request.Path, "..") && request.Path.find('\0') == std::string::npos;
    if (isSafe && (isSvg || request.Path.ends_with(".png"))) {
        if (auto picture = Files::TryRead(AssetPath(request.Path.substr(1)))) {
            return {200, std::move(*picture), isSvg ? "image/svg+xml" : "image/png"};
        }
    }
    throw Refusal("There is no such picture", 404);
}

void Install(Registry& registry) {
    registry.Load<PresetContent>();
    registry.Query("serverTime", [](const Context& context) { return context.Now(); }, Access::Public);
    registry.Query("checksum", [](const Context& context) { return context.ConfigChecksum(); }, Access::Public);
    registry.Route("GET", "/art/*", ServePicture, Access::Public);
}

const Feature Basics(Install);

} // namespace
} // namespace Trelk::Sandbox
