#pragma once

#include "engine/math/math.h"

#include <cstdint>

namespace Content {

using namespace Engine;

/// An opaque colour from 0xRRGGBB.
constexpr Color Hex(std::uint32_t rgb) { return Color::Hex(rgb); }

/// Shades lean to blue and tints to cream, like the shadow and the sun that they stand in for.
constexpr Color Darker(Color color, float amount = 0.25f) { return Mix(color, Hex(0x10142a), amount); }
constexpr Color Lighter(Color color, float amount = 0.25f) { return Mix(color, Hex(0xfffaf0), amount); }

/// What a face is made of. A plain colour converts to a matt surface.
struct Surface {
    constexpr Surface(Color color = {1, 1, 1, 1}, float gloss = 0, float glow = 0, float paint = 0)
        : color(color), gloss(gloss), glow(glow), paint(paint) {}

    Color color;
    float gloss;     ///< 0 matt, 1 mirrors sun and sky.
    float glow;      ///< 0 lit by the scene, 1 shines in its own colour.
    float paint;     ///< 1 takes the tint of the view that draws it, like the body of a car.
    float sway = 0;  ///< 1 stirs in the wind, like a leaf.
};

constexpr Surface Glossy(Color color, float gloss = 0.6f) { return {color, gloss}; }
constexpr Surface Glowing(Color color, float glow = 1) { return {color, 0, glow}; }

/// The colours of Brasslune: a sunny harbour town of warm stone, teal water and brass.
namespace Palette {

// Neutrals
inline constexpr Color kInk = Hex(0x1b1d2a), kCharcoal = Hex(0x2f3342), kSlate = Hex(0x4d566b), kSteel = Hex(0x7f8a9e),
                       kSilver = Hex(0xbfc7d2), kCloud = Hex(0xe3e7ec), kWhite = Hex(0xf8f6f0), kCream = Hex(0xf3e5c3);
// Hues
inline constexpr Color kWine = Hex(0x7d2440), kRed = Hex(0xd93a3a), kCoral = Hex(0xf2735b), kOrange = Hex(0xf58a2a),
                       kBrass = Hex(0xe0a93b), kYellow = Hex(0xffcd38), kLime = Hex(0x9ccf45), kGreen = Hex(0x3fa35c),
                       kForest = Hex(0x27664a), kOlive = Hex(0x6b7642), kMint = Hex(0x93dcc0), kTeal = Hex(0x1aa0a0),
                       kCyan = Hex(0x4fe6f2), kSky = Hex(0x7fbdea), kBlue = Hex(0x2f74d0), kNavy = Hex(0x22346a),
                       kViolet = Hex(0x7b52c9), kPink = Hex(0xf08bb0);
// Building and ground
inline constexpr Color kAsphalt = Hex(0x494d5a), kPavement = Hex(0xc4bcae), kConcrete = Hex(0xa9a8a6),
                       kSandstone = Hex(0xe2c79a), kBrick = Hex(0xb5573f), kTerracotta = Hex(0xd57b4e),
                       kRust = Hex(0x94502f), kWood = Hex(0xa87245), kBark = Hex(0x684530), kKhaki = Hex(0xbba877),
                       kSand = Hex(0xf0dca6), kGrass = Hex(0x7cb850), kLeaf = Hex(0x4e9c48), kSea = Hex(0x2596b5);
// Materials
inline constexpr Surface kGlass = Glossy(Hex(0x2c4a66), 1), kChrome = Glossy(Hex(0xd0d7e0), 0.9f),
                         kGunmetal = Glossy(Hex(0x3a3f4d), 0.35f), kGold = Glossy(kBrass, 0.7f),
                         kRubber = Hex(0x23252e), kLamp = Glowing(Hex(0xfff1c4));

}  // namespace Palette

}  // namespace Content
