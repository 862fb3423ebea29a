#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace Engine {

/// Red, green and blue as the screen shows them, and opacity; nominally 0..1. The default is white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
                static_cast<float>(rgb & 0xff) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and brighter above, with the same opacity.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    /// Four clamped bytes, red lowest: the order of an RGBA pixel in memory.
    constexpr uint32_t Packed() const {
        const auto byte = [](float value) { return static_cast<uint32_t>(Saturate(value) * 255 + 0.5f); };
        return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
    }
    static constexpr Color Unpack(uint32_t packed) {
        const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
        return {channel(0), channel(8), channel(16), channel(24)};
    }

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color Mix(Color x, Color y, float t) {
    return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
}
constexpr Color Lerp(Color x, Color y, float t) { return Mix(x, y, Saturate(t)); }

namespace Colors {
constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kGrey{0.5f, 0.5f, 0.5f}, kClear{0, 0, 0, 0};
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0}, kCyan{0, 1, 1}, kMagenta{1, 0, 1};
}  // namespace Colors

}  // namespace Engine
