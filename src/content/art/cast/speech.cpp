/*
 * Picks a mouth for a written character and bends a face into the shape of a mouth. The pictures
 * and the choice share an index: PortraitMouthOf returns a place in the span that PortraitMouths
 * gives out.
 */
#include "content/art/cast/speech.h"

#include "content/art/cast/skeleton.h"

#include <cctype>

namespace Content {
namespace {

using namespace Visemes;

// The enum below must keep this order, as its values index this array.
constexpr Viseme kPortraitMouths[] = {kShut, kAh, kEe, kOh, kOo, kEff};
enum PortraitMouth { Shut, Ah, Ee, Oh, Oo, Eff };

}  // namespace

std::span<const Viseme> PortraitMouths() { return kPortraitMouths; }

int PortraitMouthOf(char said) {
    switch (std::tolower(static_cast<unsigned char>(said))) {
        case 'a':
        case 'h': return Ah;
        case 'e':
        case 'i':
        case 'y':
        case 's':
        case 'z':
        case 'c': return Ee;
        case 'o':
        case 'r': return Oh;
        case 'u':
        case 'w':
        case 'q': return Oo;
        case 'm':
        case 'b':
        case 'p': return Shut;
        // Remaining letters, such as f, l and t, share one mouth; digits, spaces and punctuation
        // close it.
        default: return std::isalpha(static_cast<unsigned char>(said)) ? Eff : Shut;
    }
}

Shape Saying(Shape face, Viseme viseme) {
    const Vec3 hinge = RestPosition(HumanBone::Jaw);
    const Quat drop = Quat::FromAngles(kGapeDegrees * Saturate(viseme.open), 0, 0);
    const Vec3 widen{1 + kLipsWidening * Clamp(viseme.wide, -1.f, 1.f), 1, 1};
    constexpr auto kJaw = static_cast<std::uint8_t>(HumanBone::Jaw);
    for (Shape::Point& point : face.points) {
        const Binding& b = point.binding;
        // `blend` is the second bone's weight: with Head first, Jaw second and 0.3, a point goes
        // 0.3 of the way.
        const float share = (b.second == kJaw ? b.blend : 0) + (b.first == kJaw ? 1 - b.blend : 0);
        if (share <= 0) continue;
        // Widens along x first, then turns about the jaw's joint.
        const Vec3 moved = hinge + drop * ((point.position - hinge) * widen);
        point.position = Mix(point.position, moved, share);
        point.normal = Mix(point.normal, drop * point.normal, share).Normalized();
    }
    return face;
}

}  // namespace Content
