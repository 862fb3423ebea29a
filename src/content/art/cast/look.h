#pragma once

#include "content/art/cast/anatomy.h"

#include <span>
#include <string_view>

namespace Content {

enum class Hair { Bald, Short, Quiff, Bob, Long, Ponytail, Bun, Curls, Mohawk, Fringe };
enum class Hat { None, Cap, Beanie, Peaked, Helmet, Brimmed, Cowboy, Beret, Hood };
enum class Top { Vest, Tee, Shirt, Jacket, Coat };
enum class Bottom { Trousers, Shorts, Skirt, Boots };

/// Details, to be combined with |.
enum Detail : unsigned {
    kTie = 1 << 0,
    kShades = 1 << 1,
    kSpectacles = 1 << 2,
    kBeard = 1 << 3,
    kMoustache = 1 << 4,
    kBackpack = 1 << 5,
    kArmour = 1 << 6,
    kStripes = 1 << 7,
    kBadge = 1 << 8,
    kFaceCloth = 1 << 9,
    kBraces = 1 << 10,
    kLipstick = 1 << 11,
    kScowl = 1 << 12,
    kGloves = 1 << 13,
};

struct Look {
    std::string_view name;
    Physique physique;
    Color skin;
    Hair hair = Hair::Short;
    Color hairColor = Palette::kInk;
    Top top = Top::Tee;
    Color topColor;
    Bottom bottom = Bottom::Trousers;
    Color bottomColor;
    Color shoes = Palette::kCharcoal;
    Color accent;  ///< Tie, stripes, hat band, pack, face cloth.
    unsigned details = 0;
    Hat hat = Hat::None;
    Color hatColor;
    Color shirt = Palette::kWhite;  ///< Under a jacket or coat.
    Shape (*costume)() = nullptr;   ///< Bound pieces that only this look has.

    bool Has(Detail detail) const { return (details & detail) != 0; }
};

std::span<const Look> HumanLooks();

/// Head, face, hair and hat, bound to the head, with the eyes on their own bone.
Shape HeadOf(const Look& look);
Shape HatShape(Hat hat, Color color, Color band);
Shape ShadesShape();
Shape FaceCloth(Surface surface);
/// The whole person, bound.
Shape BodyOf(const Look& look);

struct RobotLook {
    std::string_view name;
    Color armour, trim, light;
    bool horned = false;
};

std::span<const RobotLook> RobotLooks();
Shape BodyOf(const RobotLook& look);

}  // namespace Content
