#pragma once

class QQmlEngine;

namespace Trelk {

/// Offers Label, Mosaic, Sprite and Plate to templates as the module Halvora.Graphics.
void RegisterGraphics(QQmlEngine& engine);

/// How many times, since the program started, a shown drawing has been looked over for a move of its own or of what
/// holds it, before a frame.
long long DrawingsLookedOver();

} // namespace Trelk
