#include "platform/graphics/Png.h"
#include "platform/storage/Files.h"
#include "sandbox/core/Feature.h"

#include <mutex>

namespace Trelk::Sandbox {
namespace {

constexpr int PictureScale = 3;
/// Far more than every picture of the game takes, so that only a changed drawing is drawn twice.
constexpr std::size_t MaxKeptBytes = std::size_t{256} * 1024 * 1024;

/// The pictures drawn so far, by their address, for every sandbox of the process: a drawing takes up to a second.
class Pictures {
public:
    std::optional<std::string> Find(const std::string& path, const std::string& drawing) {
        const std::scoped_lock lock(_mutex);
        const auto found = _kept.find(path);
        return found != _kept.end() && found->second.first == drawing ? std::optional(found->second.second)
                                                                      : std::nullopt;
    }

    void Keep(const std::string& path, const std::string& drawing, const std::string& picture) {
        const std::scoped_lock lock(_mutex);
        if (const auto old = _kept.find(path); old != _kept.end()) {
            _bytes -= old->second.first.size() + old->second.second.size();
            _kept.erase(old);
        }
        if (_bytes + drawing.size() + picture.size() <= MaxKeptBytes) {
            _bytes += drawing.size() + picture.size();
            _kept.emplace(path, std::pair(drawing, picture));
        }
    }

private:
    std::mutex _mutex;
    /// The drawing that each was made from, and the picture.
    std::map<std::string, std::pair<std::string, std::string>> _kept;
    std::size_t _bytes = 0;
};

Pictures& KeptPictures() {
    static Pictures pictures;
    return pictures;
}

/// "/art/avatars/default.png" is that drawing as the kind of file that the client downloads. It is drawn once, away
/// from the request thread, so that nobody waits for another's pictures.
RouteAnswer ServePicture(const Context&, const HttpRequest& request) {
    const bool isSafe = !Contains(request.Path, "..") && request.Path.find('\0') == std::string::npos;
    if (isSafe && request.Path.ends_with(".png")) {
        if (auto drawing = Files::TryRead(AssetPath(ReplaceAll(request.Path.substr(1), ".png", ".svg")))) {
            if (auto kept = KeptPictures().Find(request.Path, *drawing)) {
                return HttpResponse{200, std::move(*kept), "image/png"};
            }
            return SlowAnswer{
                .Work =
                    [path = request.Path, drawing = std::move(*drawing)] {
                        auto picture = RenderPng(drawing, PictureScale);
                        KeptPictures().Keep(path, drawing, picture);
                        return picture;
                    },
                .Finish = [](const Context&,
                             const std::string& picture) { return HttpResponse{200, picture, "image/png"}; },
                .MayWait = true};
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
