#pragma once

/// The sorting orders of what is drawn above every scene.
namespace Trelk::Core::inline Views::Layers {

inline constexpr float Modals = 10;
inline constexpr float BusyOverlay = 20;
inline constexpr float LoadingCanvas = 30;
/// On top, because a blocking request or a start-up may be waiting for the player to close one.
inline constexpr float ErrorModals = 40;

} // namespace Trelk::Core::inline Views::Layers
