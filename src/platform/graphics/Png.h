#pragma once

#include <string>

namespace Trelk {

/// The bytes of a PNG file that shows an SVG drawing at a multiple of its size. Safe on any thread.
std::string RenderPng(const std::string& svg, int scale);

} // namespace Trelk
