#pragma once

#include "engine/anim/anim_key.h"
#include "engine/base/ref.h"
#include "engine/math/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Clip;
class SceneObject;
struct BakedClip;

/// The objects that a player's clips drive, and the pose being mixed for them. Bones are looked up when a clip first
/// names them; the pose they have then is their rest pose.
///
/// A frame is `BeginPose`, then for each layer some `Mix` calls and `EndLayer`, then `Apply`.
class Skeleton {
public:
    Skeleton() = default;
    Skeleton(const Skeleton& other);
    Skeleton& operator=(const Skeleton& other);
    ~Skeleton();

    /// Looks for bones below `newRoot` from now on. Bones found before that are still there go back to rest.
    void Bind(Ref<SceneObject> newRoot);
    /// Leaves the bones as they are until the next `Bind`.
    void Forget() { root = nullptr; }
    bool IsBoundTo(const Ref<SceneObject>& object) const { return root == object; }

    Ref<SceneObject> Find(AnimKey name);

    /// Finds a bone that code is about to bend, and from now on resets it every frame so that bends do not add up.
    Ref<SceneObject> Claim(AnimKey name);

    void BeginPose();
    /// Adds a clip's pose to the layer. Where a layer's weights sum to less than 1 the layers below show through.
    void Mix(const Clip& clip, float seconds, float weight, AnimKey mask);
    void EndLayer();
    void Apply();

    /// The heap that all skeletons' tables of bones hold. They grow as clips first name bones, so a figure that has
    /// played more of its clips holds more.
    static int64_t HeldBytes();

private:
    template <class T>
    struct Channel {
        T rest{}, pose{}, sum{};
        float weight = 0;
        bool driven = false;
    };
    struct Slot {
        Ref<SceneObject> object;
        Channel<Vec4> rotation;
        Channel<Vec3> position, scale;
        std::uint32_t masksKnown = 0, masksInside = 0;  ///< A bit for each of `masks`.
    };
    struct Value {
        int slot = 0;
        void (*apply)(SceneObject&, float) = nullptr;
        float sum = 0, weight = 0;
    };
    /// The slot of each of a clip's tracks, as `SlotOf` found them, so that a frame's mix looks none up.
    struct Binding {
        std::shared_ptr<const BakedClip> clip;
        std::vector<std::int16_t> slots;
    };

    int SlotOf(AnimKey name);
    int AddSlot(AnimKey name);
    const Binding& BindingOf(const Clip& clip);
    bool Inside(Slot& slot, std::size_t mask);
    void MixValues(const Clip& clip, float seconds, float weight);
    void CountTables();

    Ref<SceneObject> root;
    std::vector<Slot> slots;
    std::vector<std::int16_t> slotByName;  ///< By AnimKey::Index.
    std::vector<AnimKey> masks;
    std::vector<Value> values;
    std::vector<Binding> bindings;  ///< Until the next `Bind`, which finds the slots anew.
    int64_t countedBytes = 0;       ///< This one's part of `HeldBytes`.
};

}  // namespace Engine
