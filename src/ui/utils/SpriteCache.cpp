/*
 * Resolves an image address to a sprite by its scheme: built-in art, IPFS through a gateway, or
 * HTTP. GetOrLoadSprite answers from the cache, or awaits Load and stores the result under the
 * full address. SetSpriteFromUrl puts the image side on top: it retires the earlier request for
 * that image, starts a load and applies the outcome. Failures travel as exceptions and are not
 * cached, so the next request tries again.
 */
#include "ui/utils/SpriteCache.h"

#include "platform/net/Http.h"
#include "platform/time/Clock.h"

namespace Trelk::Core::inline Utils {

namespace {

const TimeSpan CacheTime = TimeSpan::FromMinutes(5);
constexpr std::string_view IpfsScheme = "ipfs://";

Sprite LoadBuiltIn(const std::string& url) {
    const std::string name = ReplaceAll(url, SpriteCache::BuiltInScheme, "");
    if (!Sprite::Exists(name)) {
        throw std::runtime_error("Failed to load sprite");
    }
    return Sprite(name);
}

} // namespace

SpriteCache::SpriteCache(std::string ipfsGateway, IHttpClient& http)
    : _ipfsGateway(std::move(ipfsGateway)), _http(http) {}

Task<Sprite> SpriteCache::GetOrLoadSprite(std::string url, float pixelsPerUnit) {
    const DateTime now = Clock::UtcNow();
    // Expiry counts from the last use and runs before the lookup: an entry used at 0:00 and again
    // at 0:04 goes at the first call from 0:09 on.
    std::erase_if(_urlSpriteCache, [&](const auto& entry) { return now - entry.second.LastUsage >= CacheTime; });
    if (const auto cached = _urlSpriteCache.find(url); cached != _urlSpriteCache.end()) {
        cached->second.LastUsage = now;
        co_return cached->second.Sprite;
    }
    // Other calls may change the map during this await, so no iterator is held across it and the
    // entry is written by key afterwards.
    const Sprite sprite = co_await Load(url, pixelsPerUnit);
    _urlSpriteCache[url] = {sprite, Clock::UtcNow()};
    co_return sprite;
}

Task<Sprite> SpriteCache::Load(std::string url, float pixelsPerUnit) {
    if (url.starts_with(BuiltInScheme)) {
        co_return LoadBuiltIn(url);
    }
    if (url.starts_with(IpfsScheme)) {
        co_return co_await LoadFromIpfs(url, pixelsPerUnit);
    }
    if (url.starts_with("http://") || url.starts_with("https://")) {
        co_return co_await LoadFromWeb(url, pixelsPerUnit);
    }
    Log::Warning("Unsupported URL: {}", url);
    throw std::runtime_error("Unsupported URL");
}

Task<Sprite> SpriteCache::LoadFromIpfs(std::string url, float pixelsPerUnit) {
    const HttpResponse response = co_await _http.Send({.Url = _ipfsGateway + url.substr(IpfsScheme.size())}, Life());
    try {
        if (!response.IsSuccess()) {
            throw std::runtime_error(response.Error);
        }
        co_return Sprite::Decode(response.Body, pixelsPerUnit);
    } catch (const std::exception& error) {
        Log::Warning("Error downloading from IPFS: {} - {}", url, error.what());
        throw;
    }
}

Task<Sprite> SpriteCache::LoadFromWeb(std::string url, float pixelsPerUnit) {
    const HttpResponse response = co_await _http.Send({.Url = url}, Life());
    try {
        if (!response.IsSuccess()) {
            throw std::runtime_error(response.Error);
        }
        co_return Sprite::Decode(response.Body, pixelsPerUnit, Sprite::Transparency::Drop);
    } catch (const std::exception& error) {
        // A response that succeeded but could not be decoded is logged as a processing error, not
        // as the request's own successful outcome.
        const auto status = response.IsSuccess() ? HttpOutcome::DataProcessingError : response.Outcome;
        Log::Warning("Error downloading URL: {} - Status: {}, {}", url, status, error.what());
        throw;
    }
}

void SpriteCache::SetSpriteFromUrl(const Image& image, std::string url, float pixelsPerUnit,
                                   const OnSpriteLoaded& onSpriteLoaded) {
    if (!image) {
        return;
    }
    for (const Request& request : _requests) {
        if (request.Target == image) {
            request.Completion.Dispose();
        }
    }
    // Takes out the requests disposed above along with others that have ended, so the list does
    // not grow with each call.
    std::erase_if(_requests, [](const Request& request) { return !request.Completion.IsActive(); });

    const Task<Sprite> load = GetOrLoadSprite(std::move(url), pixelsPerUnit);
    // The load has logged its own failure, whether or not the image still waits for it.
    load.OnCompleted(Life(), [load] { load.Failures(); });
    const auto completion = load.OnCompleted(image.Life(), [load, image, onSpriteLoaded] {
        // The callback runs before the sprite is set, and a cancelled load does not call it.
        if (onSpriteLoaded && !load.IsCanceled()) {
            onSpriteLoaded(load.IsFaulted() ? std::optional(MessageOf(load.Failures().front())) : std::nullopt);
        }
        if (load.IsSucceeded()) {
            image.SetSprite(load.Result());
        }
    });
    _requests.push_back({image, completion});
}

} // namespace Trelk::Core::inline Utils
