#pragma once

namespace Trelk::Core::inline Controllers {

/// What covers the screen while a scene loads.
class ILoadingCanvas {
public:
    virtual ~ILoadingCanvas() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// A scene reports 0.9 once it has been read.
    virtual void OnLoadingProgress(float progress) = 0;
};

} // namespace Trelk::Core::inline Controllers
