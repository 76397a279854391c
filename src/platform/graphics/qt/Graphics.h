#pragma once

class QQmlEngine;

namespace Trelk {

/// Offers Label, Mosaic, Sprite and Plate to templates as the module Halvora.Graphics.
void RegisterGraphics(QQmlEngine& engine);

} // namespace Trelk
