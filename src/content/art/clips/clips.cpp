/*
 * Turns motions, which are functions from a phase of 0 to 1 to a stance, into keyframed clips. The
 * calls find a motion by name in one joined table; Record then samples it, solves each stance into
 * bone rotations and writes the keys. HumanClip and HumanClipOf keep their results on one shared
 * shelf, while CopyOfHumanClip records afresh at each call. StrikePose needs no clip and poses a
 * model straight from the motion.
 */
#include "content/art/clips/clips.h"

#include "content/art/clips/stance.h"
#include "content/art/kit/catalogue.h"

namespace Content {
namespace {

constexpr float kKeysPerSecond = 30;

RunStatic<Shelf<Ref<Clip>>> clips;

// Lookup is by name alone across the five lists, so a new motion needs a name that none of them
// uses.
const std::vector<Motion>& Motions() {
    static const std::vector<Motion> all =
        Joined({GaitMotions(), AirMotions(), FightMotions(), GunMotions(), EverydayMotions()});
    return all;
}

Clip& Record(const Motion& motion, std::string name, float seconds) {
    Clip& clip = Library::MakeAsset<Clip>(std::move(name));
    clip.length = seconds;
    clip.loop = motion.loop;
    clip.smooth = false;
    for (std::string_view bone : kHumanBoneNames) clip.Track(bone);
    const int steps = CeilInt(motion.seconds * kKeysPerSecond);
    // A loop leaves out the key at phase 1, which would repeat phase 0: one second gives 30 keys
    // for a loop, 31 otherwise.
    for (int step = 0; step < (motion.loop ? steps : steps + 1); ++step) {
        const float phase = static_cast<float>(step) / static_cast<float>(steps);
        const Posture posture = Solve(motion.perform(phase));
        for (int bone = 0; bone < kBoneCount; ++bone)
            clip.bones[bone].rotation.push_back({phase * seconds, posture.rotations[bone]});
        clip.bones[0].position.push_back({phase * seconds, posture.hips});
        clip.bones[static_cast<int>(HumanBone::Jaw)].scale.push_back({phase * seconds, posture.jawScale});
    }
    // Stretching keeps the distance covered: a 1 s gait made to last 2 s travels at half the
    // speed.
    if (!motion.velocity.IsZero()) clip.Travel(motion.velocity * (motion.seconds / seconds));
    return clip;
}

}  // namespace

Ref<Clip> HumanClip(std::string_view name) {
    return clips->Get(name,
                      [name] { return Library::Lasting([name] { return CopyOfHumanClip(name, std::string(name)); }); });
}

Ref<Clip> CopyOfHumanClip(std::string_view name, std::string newName, float seconds) {
    const Motion& motion = RowNamed(Motions(), name, "clip");
    return Record(motion, std::move(newName), seconds > 0 ? seconds : motion.seconds);
}

Ref<Clip> HumanClipOf(std::string_view name, std::span<const HumanBone> bones) {
    std::string partName(name);
    // The bones join the shelf key in the order given.
    for (HumanBone bone : bones) partName += Format(" {}", NameOf(bone));
    return clips->Get(partName, [name, bones, partName] {
        return Library::Lasting([name, bones, partName] {
            Ref<Clip> part = CopyOfHumanClip(name, partName);
            std::erase_if(part->bones, [bones](const BoneTrack& track) {
                return std::ranges::none_of(bones, [&](HumanBone bone) { return track.bone == NameOf(bone); });
            });
            return part;
        });
    });
}

std::vector<std::string_view> HumanClipNames() { return NamesIn(Motions()); }

void StrikePose(SceneObject& model, std::string_view clip, float seconds) {
    const Motion& motion = RowNamed(Motions(), clip, "clip");
    // A time past the end holds the last moment, even for a loop.
    const Posture posture = Solve(motion.perform(Saturate(seconds / motion.seconds)));
    for (int bone = 0; bone < kBoneCount; ++bone)
        BoneOf(model, static_cast<HumanBone>(bone)).SetLocalRotation(posture.rotations[bone]);
    BoneOf(model, HumanBone::Hips).SetLocalPosition(posture.hips);
    BoneOf(model, HumanBone::Jaw).SetLocalScale(posture.jawScale);
}

}  // namespace Content
