/*
 * Mixes a frame's clips into one pose per object and writes it to the scene. Names lead to slots,
 * looked up once and cached, and a binding holds the slots of a clip's tracks. Mixing gathers
 * weighted sums, the end of a layer folds them over the pose of the layers below, and applying
 * writes the driven channels. The name table, bindings and values all hold slot indexes, so they
 * are dropped before slots are removed.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>

#include "engine/anim/baked_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr std::int16_t kNotLookedUp = -2, kAbsent = -1;
constexpr std::size_t kMostMasks = 32;

int64_t heldBytes = 0;  ///< By all skeletons; main thread only.

Ref<SceneObject> LookUp(SceneObject& root, const std::string& name) {
    if (name.empty()) return root;
    return Contains(name, "/") ? root.Find(name) : root.FindBelow(name);
}

/// A place between two frames of a baked clip.
struct Cursor {
    std::size_t frame = 0;
    float blend = 0;

    template <class T>
    T Sample(const std::vector<T>& samples) const {
        // A track of one sample is constant. Otherwise frame 15 with blend 0.3 gives 0.7 of sample
        // 15 and 0.3 of sample 16.
        return samples.size() == 1 ? samples[0] : samples[frame] * (1 - blend) + samples[frame + 1] * blend;
    }
};

template <class Channel, class T>
void Accumulate(Channel& channel, T value, float weight) {
    // A slot added since `BeginPose` has no pose yet, so its first use starts from rest.
    if (!channel.driven) {
        channel.driven = true;
        channel.pose = channel.rest;
    }
    float signedWeight = weight;
    // A quaternion and its negative are the same rotation, so the value is flipped to the side of
    // what it joins; otherwise nearly equal rotations could cancel out. The weight still counts as
    // positive.
    if constexpr (std::is_same_v<T, Vec4>) {
        const Vec4 near = channel.weight > 0 ? channel.sum : channel.pose;
        if (Dot(AsQuat(near), AsQuat(value)) < 0) signedWeight = -weight;
    }
    channel.sum = channel.sum + value * signedWeight;
    channel.weight += weight;
}

// Lays the layer over the pose below: with weights that sum to 0.25, 0.75 of the old pose remains.
// Sum and weight are cleared for the next layer.
template <class Channel>
void Settle(Channel& channel) {
    if (channel.weight <= 0) return;
    channel.pose = channel.sum + channel.pose * std::max(0.f, 1 - channel.weight);
    channel.sum = {};
    channel.weight = 0;
}

}  // namespace

Skeleton::Skeleton(const Skeleton& other)
    : root(other.root),
      slots(other.slots),
      slotByName(other.slotByName),
      masks(other.masks),
      values(other.values),
      bindings(other.bindings) {
    CountTables();
}

Skeleton& Skeleton::operator=(const Skeleton& other) {
    if (this == &other) return *this;
    root = other.root;
    slots = other.slots;
    slotByName = other.slotByName;
    masks = other.masks;
    values = other.values;
    bindings = other.bindings;
    CountTables();
    return *this;
}

Skeleton::~Skeleton() { heldBytes -= countedBytes; }

// Surviving slots keep the rest pose first read, since reading it anew could take a mid-clip pose
// for rest. Only bones with a driven rotation below the new root are put back, not the root
// itself. Masks keep their indexes, but their names may now lead to other objects, so each slot's
// bits are cleared.
void Skeleton::Bind(Ref<SceneObject> newRoot) {
    root = std::move(newRoot);
    slotByName.clear();
    values.clear();
    bindings.clear();
    std::erase_if(slots, [](const Slot& slot) { return !slot.object; });
    for (Slot& slot : slots) {
        const bool isBone = slot.rotation.driven && slot.object != root;
        if (isBone && root && slot.object->IsWithin(*root)) {
            slot.object->SetLocalPosition(slot.position.rest);
            slot.object->SetLocalRotation(AsQuat(slot.rotation.rest));
            slot.object->SetLocalScale(slot.scale.rest);
        }
        slot.rotation.driven = slot.position.driven = slot.scale.driven = false;
        slot.masksKnown = slot.masksInside = 0;
    }
    CountTables();
}

Ref<SceneObject> Skeleton::Find(AnimKey name) {
    const int slot = SlotOf(name);
    return slot < 0 ? nullptr : slots[slot].object;
}

Ref<SceneObject> Skeleton::Claim(AnimKey name) {
    const int slot = SlotOf(name);
    if (slot < 0) return nullptr;
    slots[slot].rotation.driven = true;
    return slots[slot].object;
}

int Skeleton::SlotOf(AnimKey name) {
    if (name.Index() >= slotByName.size()) {
        slotByName.resize(name.Index() + 1, kNotLookedUp);
        CountTables();
    }
    // This reference survives `AddSlot`, which grows `slots` but not this table. A name not found
    // is cached too, so it is searched for once per `Bind`.
    std::int16_t& slot = slotByName[name.Index()];
    if (slot == kNotLookedUp) {
        slot = static_cast<std::int16_t>(AddSlot(name));
        CountTables();
    }
    return slot;
}

int Skeleton::AddSlot(AnimKey name) {
    const Ref<SceneObject> object = root ? LookUp(*root, name.Name()) : nullptr;
    if (!object) return kAbsent;
    // Two names, such as a path and a plain name, can lead to one object; a shared slot keeps them
    // from writing two poses to it.
    const auto known = std::ranges::find(slots, object, &Slot::object);
    if (known != slots.end()) return static_cast<int>(known - slots.begin());

    Slot& slot = slots.emplace_back();
    slot.object = object;
    slot.rotation.rest = AsVec4(object->LocalRotation());
    slot.position.rest = object->LocalPosition();
    slot.scale.rest = object->LocalScale();
    return static_cast<int>(slots.size()) - 1;
}

// A slot once found or found absent stays so until the next `Bind`, which forgets the bindings too.
const Skeleton::Binding& Skeleton::BindingOf(const Clip& clip) {
    const std::shared_ptr<const BakedClip>& baked = clip.SharedBaked();
    const auto known = std::ranges::find(bindings, baked, &Binding::clip);
    if (known != bindings.end()) return *known;
    // The binding shares ownership of the baked clip, so the address it is found by cannot be
    // reused while the binding lives.
    Binding& binding = bindings.emplace_back(baked);
    binding.slots.reserve(baked->tracks.size());
    for (const BakedClip::Track& track : baked->tracks)
        binding.slots.push_back(static_cast<std::int16_t>(SlotOf(track.bone)));
    CountTables();
    return binding;
}

// Caches the answer in two bits per mask. A mask whose object is not found holds no bones.
bool Skeleton::Inside(Slot& slot, std::size_t mask) {
    const std::uint32_t bit = 1u << mask;
    if (!(slot.masksKnown & bit)) {
        slot.masksKnown |= bit;
        const Ref<SceneObject> top = LookUp(*root, masks[mask].Name());
        if (top && slot.object && slot.object->IsWithin(*top)) slot.masksInside |= bit;
    }
    return slot.masksInside & bit;
}

void Skeleton::BeginPose() {
    for (Slot& slot : slots) {
        slot.rotation.pose = slot.rotation.rest;
        slot.position.pose = slot.position.rest;
        slot.scale.pose = slot.scale.rest;
    }
}

void Skeleton::Mix(const Clip& clip, float seconds, float weight, AnimKey mask) {
    const auto maskIndex = static_cast<std::size_t>(std::ranges::find(masks, mask) - masks.begin());
    // Stops an index of 32 from reaching the shift in `Inside`. An empty mask takes one of the
    // places too.
    if (maskIndex == kMostMasks) Fail("A skeleton has too many masks");
    if (maskIndex == masks.size()) {
        masks.push_back(mask);
        CountTables();
    }

    const Binding& binding = BindingOf(clip);
    const BakedClip& baked = *binding.clip;
    const float frames = Fraction(0, clip.length, seconds) * float(baked.spans);
    // With 60 spans over 2 seconds, 0.51 seconds is 15.3: frame 15, blend 0.3. At the very end the
    // cap gives frame 59 with blend 1, so that `Sample` finds a next frame.
    const int frame = std::min(static_cast<int>(frames), baked.spans - 1);
    const Cursor cursor{static_cast<std::size_t>(frame), frames - float(frame)};

    for (std::size_t i = 0; i < baked.tracks.size(); ++i) {
        const int index = binding.slots[i];
        if (index < 0) continue;
        const BakedClip::Track& track = baked.tracks[i];
        Slot& slot = slots[index];
        if (!mask.Empty() && !Inside(slot, maskIndex)) continue;
        if (!track.rotation.empty()) Accumulate(slot.rotation, cursor.Sample(track.rotation), weight);
        if (!track.position.empty()) Accumulate(slot.position, cursor.Sample(track.position), weight);
        if (!track.scale.empty()) Accumulate(slot.scale, cursor.Sample(track.scale), weight);
    }
    MixValues(clip, seconds, weight);
}

// Values ignore masks and layers: clips that drive the same function on the same slot are averaged
// by weight over the frame. 8 at weight 0.25 and 4 at 0.75 give 5.
void Skeleton::MixValues(const Clip& clip, float seconds, float weight) {
    for (std::size_t i = 0; i < clip.values.size(); ++i) {
        const ValueTrack& track = clip.values[i];
        const int slot = SlotOf(clip.Baked().valueObjects.at(i));
        if (slot < 0 || track.keys.empty() || !track.apply) continue;
        auto value =
            std::ranges::find_if(values, [&](const Value& v) { return v.slot == slot && v.apply == track.apply; });
        if (value == values.end()) value = values.insert(value, {slot, track.apply});
        value->sum += SampleLinear(track.keys, seconds, track.keys.front().value) * weight;
        value->weight += weight;
    }
}

int64_t Skeleton::HeldBytes() { return heldBytes; }

/// The values are left out: they last one frame.
void Skeleton::CountTables() {
    auto bytes = static_cast<int64_t>(slots.capacity() * sizeof(Slot) + slotByName.capacity() * sizeof(std::int16_t) +
                                      masks.capacity() * sizeof(AnimKey) + bindings.capacity() * sizeof(Binding));
    for (const Binding& binding : bindings)
        bytes += static_cast<int64_t>(binding.slots.capacity() * sizeof(std::int16_t));
    heldBytes += bytes - countedBytes;
    countedBytes = bytes;
}

void Skeleton::EndLayer() {
    for (Slot& slot : slots) {
        Settle(slot.rotation);
        Settle(slot.position);
        Settle(slot.scale);
    }
}

// A channel that nothing drives keeps what the object has. Blended rotations are not of unit
// length, so they are normalized here. The values are moved out before the first call, and slot
// indexes are checked again because a new bind may have removed slots.
void Skeleton::Apply() {
    for (const Slot& slot : slots) {
        SceneObject* object = slot.object.Ptr();
        if (!object) continue;
        if (slot.rotation.driven || slot.position.driven)
            object->SetLocalPose(
                {slot.position.driven ? slot.position.pose : object->LocalPosition(),
                 slot.rotation.driven ? AsQuat(slot.rotation.pose).Normalized() : object->LocalRotation()});
        if (slot.scale.driven) object->SetLocalScale(slot.scale.pose);
    }
    // Applying a value may run game code that binds this skeleton anew.
    for (const Value& value : std::exchange(values, {}))
        if (std::size_t(value.slot) < slots.size() && slots[value.slot].object)
            value.apply(*slots[value.slot].object, value.sum / value.weight);
}

}  // namespace Engine
