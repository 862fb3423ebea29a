#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/color.h"

namespace Engine {

/// A colour as vertices and pixels store it: display (sRGB) values, alpha not premultiplied.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba8() = default;
    constexpr Rgba8(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    /// Channels outside 0..1 are clamped.
    constexpr Rgba8(const Color& color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr bool operator==(const Rgba8&) const = default;

    static constexpr std::uint8_t Pack(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
    }
};

}  // namespace Engine
