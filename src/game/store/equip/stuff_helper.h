#pragma once

#include "engine/render/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// A character's views, one for each body slot.
struct SlotRenderer {
    Ref<SkinnedView> HeadRenderer, FaceRenderer, BodyRenderer, ArmsRenderer, ForearmsRenderer, HandsRenderer,
        ThighsRenderer, ShinsRenderer, FootsRenderer, ExternalBodyRenderer, ExternalFootsRenderer;

    /// The members in the order of their slots.
    std::array<Ref<SkinnedView>*, 11> InSlotOrder();
    /// Empty for `ExternalForearms` and the accessory slots.
    Ref<SkinnedView> GetRenderer(GameSkinSlotCore slot);
};

/// On a character model that can wear items: where they go.
class StuffHelper : public Component {
public:
    Ref<SceneObject> HatPlaceholder, GlassPlaceholder, MaskPlaceholder, LeftBraceletPlaceholder,
        RightBraceletPlaceholder, LeftHucklePlaceholder, RightHucklePlaceholder, LeftPalmPlaceholder,
        RightPalmPlaceholder, LeftToePlaceholder, RightToePlaceholder;
    SlotRenderer SlotRenderers;
    std::vector<Ref<GameItemClothes>> DefaultClotheses;  ///< Worn where the loadout leaves the slots empty.
    /// The bones that a motorcycle poses.
    Ref<SceneObject> LeftUpperArm, LeftForeArm, RightUpperArm, RightForeArm, Spine, Chest;

    /// The anchors in the order of their slots.
    std::array<Ref<SceneObject>*, 11> AnchorsInSlotOrder();
    /// Empty for the body slots.
    Ref<SceneObject> GetPlaceholder(GameSkinSlotCore slot);
};

/// These two only mark a character's model and its ragdoll.
class CharacterSetup : public Component {};
class CharacterRagdollSetup : public Component {};

/// Listens for a change of the saved skin number while it is enabled.
class HeroSkin : public Component {
public:
    Ref<CharacterSetup> characterSetup;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The look follows the loadout, so the number changes nothing.
    void OnSkinNumber(int) {}
};

}  // namespace Veltrane
