#include "platform/graphics/Png.h"
#include "platform/storage/Files.h"
#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

constexpr int PictureScale = 3;

/// "/art/avatars/default.png" is that drawing as the kind of file that the client downloads.
HttpResponse ServePicture(const Context&, const HttpRequest& request) {
    const bool isSafe = !Contains(request.Path, "..") && request.Path.find('\0') == std::string::npos;
    if (isSafe && request.Path.ends_with(".png")) {
        if (const auto drawing = Files::TryRead(AssetPath(ReplaceAll(request.Path.substr(1), ".png", ".svg")))) {
            return {200, RenderPng(*drawing, PictureScale), "image/png"};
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
