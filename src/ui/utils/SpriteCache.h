#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Widgets.h"
#include "platform/time/DateTime.h"

namespace Trelk {
class IHttpClient;
}

namespace Trelk::Core::inline Utils {

/// Turns the image addresses that the server sends into sprites, and keeps those that are still being asked for.
/// It outlives the scenes.
class SpriteCache : public Owner {
public:
    /// "builtin://avatars/default" is that drawing of assets/art.
    static constexpr std::string_view BuiltInScheme = "builtin://";

    /// Receives nothing on success, and the reason on failure.
    using OnSpriteLoaded = std::function<void(const std::optional<std::string>& error)>;

    SpriteCache(std::string ipfsGateway, IHttpClient& http);

    /// The scale is no part of the key: a cached sprite keeps the one that it was first loaded with.
    Task<Sprite> GetOrLoadSprite(std::string url, float pixelsPerUnit = 100);

    /// A later request for the same image replaces this one, which then neither shows nor calls back.
    /// After a failure the image keeps its sprite.
    void SetSpriteFromUrl(const Image& image, std::string url, float pixelsPerUnit = 100,
                          const OnSpriteLoaded& onSpriteLoaded = {});

private:
    struct CacheData {
        Trelk::Sprite Sprite;
        DateTime LastUsage;
    };

    struct Request {
        Image Target;
        Subscription Completion;
    };

    Task<Sprite> Load(std::string url, float pixelsPerUnit);
    Task<Sprite> LoadFromIpfs(std::string url, float pixelsPerUnit);
    Task<Sprite> LoadFromWeb(std::string url, float pixelsPerUnit);

    std::string _ipfsGateway;
    IHttpClient& _http;
    std::unordered_map<std::string, CacheData> _urlSpriteCache;
    std::vector<Request> _requests;
};

} // namespace Trelk::Core::inline Utils
