/*
 * Finds a model's renderer or accessory anchor for an outfit slot by using the slot's enum value
 * as an array index. Both lookups share MemberFor, and each array has to follow the order of the
 * enum, or a slot would get another slot's member. HeroSkin, separately, listens for skin changes
 * from OnEnable until OnDisable.
 */
#include "game/store/equip/stuff_helper.h"

#include "game/core/wiring/event_hub.h"
#include "game/store/items/skins.h"

namespace Veltrane {
namespace {

template <class Members>
auto MemberFor(const Members& members, GameSkinSlotCore slot, GameSkinSlotCore firstSlot) {
    // A slot two past `firstSlot` takes members[2]. One just before it gives -1 and so null, as
    // does one beyond the array, which is why callers must check the result.
    const int index = static_cast<int>(slot) - static_cast<int>(firstSlot);
    return index >= 0 && index < Count(members) ? *members[index] : nullptr;
}

}  // namespace

std::array<Ref<SkinnedView>*, 11> SlotRenderer::InSlotOrder() {
    return {&HeadRenderer,     &FaceRenderer,         &BodyRenderer,         &ArmsRenderer,
            &ForearmsRenderer, &HandsRenderer,        &ThighsRenderer,       &ShinsRenderer,
            &FootsRenderer,    &ExternalBodyRenderer, &ExternalFootsRenderer};
}

Ref<SkinnedView> SlotRenderer::GetRenderer(GameSkinSlotCore slot) {
    return MemberFor(InSlotOrder(), slot, GameSkinSlotCore::Head);
}

std::array<Ref<SceneObject>*, 11> StuffHelper::AnchorsInSlotOrder() {
    return {&HatPlaceholder,           &GlassPlaceholder,      &MaskPlaceholder,        &LeftBraceletPlaceholder,
            &RightBraceletPlaceholder, &LeftHucklePlaceholder, &RightHucklePlaceholder, &LeftPalmPlaceholder,
            &RightPalmPlaceholder,     &LeftToePlaceholder,    &RightToePlaceholder};
}

Ref<SceneObject> StuffHelper::GetPlaceholder(GameSkinSlotCore slot) {
    return MemberFor(AnchorsInSlotOrder(), slot, GameSkinSlotCore::Hat);
}

void HeroSkin::OnEnable() { Server::Get<OnSkinChanged>().AddListener(this, &HeroSkin::OnSkinNumber); }

void HeroSkin::OnDisable() { Server::Get<OnSkinChanged>().RemoveListener(this, &HeroSkin::OnSkinNumber); }

}  // namespace Veltrane
