#pragma once

#include <string_view>

#include "content/art/palette.h"
#include "engine/render/fwd.h"

/// The one look of every screen: night-blue panels edged in brass, chunky bright buttons and white outlined type.
/// Screens are laid out on 1920 x 1080 units; wider screens add width and squarer ones add height.
/// Every sprite here is made on first use and then shared.
namespace Content::Theme {

inline constexpr Color kInk = Hex(0x111630),  ///< Outlines and shadows.
    kNight = Hex(0x182149),                   ///< Sunken areas.
    kPanel = Hex(0x263572),                   ///< Panels.
    kCard = Hex(0x3a4f9c),                    ///< Rows and cells on a panel.
    kText = Hex(0xffffff), kSoftText = Hex(0xb9c6f2), kDim = Color::Hex(0x050a2e, 0.76f);

inline constexpr Color kBrass = Hex(0xffb92e),  ///< Money, titles, what is selected, the main offer.
    kGreen = Hex(0x4cc93f),                     ///< Yes, claim, buy.
    kBlue = Hex(0x2f9bf5),                      ///< Plain actions.
    kTeal = Hex(0x17c5c0),                      ///< Stamina, progress.
    kViolet = Hex(0xa25cf5),                    ///< Gems, rare things.
    kOrange = Hex(0xff7f2a),                    ///< Whatever plays a video.
    kRed = Hex(0xf2464b),                       ///< Close, danger, health.
    kGrey = Hex(0x7683ad);                      ///< No, later, unavailable.

/// Type sizes. Nothing smaller than `kSmallType` can be read on a phone.
inline constexpr float kHugeType = 96, kTitleType = 58, kButtonType = 44, kBodyType = 38, kSmallType = 28;

// Surfaces, which stretch to any size.
SpritePtr Panel();
SpritePtr Card(Color color = kCard);
SpritePtr Well();   ///< Sunken: behind lists, bars and pictures.
SpritePtr Glass();  ///< Dark and see-through: behind whatever the HUD lays over the city.
SpritePtr Button(Color color);
SpritePtr Banner(Color color = kBrass);  ///< A title's ribbon; it stretches sideways.
SpritePtr BarFill(Color color);

// Round surfaces, for square rects.
SpritePtr RoundButton(Color color);
SpritePtr GlassDisc();  ///< The face of an on-screen game control.

// White shapes to tint. The first three stretch.
SpritePtr Rounded(int cornerRadius = 20);
SpritePtr Frame(int cornerRadius = 20, int thickness = 5);
SpritePtr SoftShadow();
SpritePtr Disc();
SpritePtr Ring(int thicknessPercent = 10);  ///< Of its radius.
SpritePtr Glow();
SpritePtr Rays();                     ///< A sunburst, to turn behind a reward.
SpritePtr Vignette();                 ///< Clear in the middle.
SpritePtr Crosshair();                ///< White with a dark outline, to show on sky and street alike.
SpritePtr Pointer(Color color = {});  ///< An outlined arrowhead that points up.

// Pictures in their own colours.
SpritePtr Coin();
SpritePtr Gem();
SpritePtr Star(bool lit = true);
SpritePtr VideoBadge();
SpritePtr Hand();  ///< Its fingertip is at `kFingertip` of the picture.
inline constexpr Vec2 kFingertip{0.4f, 0.94f};
/// An icon of the icon font, white on an outlined disc: for map marks and list bullets.
SpritePtr Medallion(std::string_view icon, Color color);

}  // namespace Content::Theme
