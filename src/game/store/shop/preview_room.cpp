/*
 * Runs the room where the store previews an item, either on a dummy dressed from PreviewLoadout or
 * as a cloned model. The store's opening and closing events switch the room on and off, and the
 * hero's cameras the opposite way. ShowItem is the main path: it places the dummy, gives the
 * camera a target, removes the last model, resets the loadout, applies the item, and only then
 * dresses the dummy. The camera glides rather than jumps: MoveCameraTo sets needToMove, and
 * OnFrame works until it clears, with the backdrop fade reading the same flag.
 */
#include "game/store/shop/preview_room.h"

#include "engine/render/camera.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/ui.h"
#include "game/hero/camera/cam_manager.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/abilities.h"
#include "game/store/items/items.h"
#include "game/store/items/skins.h"
#include "game/store/shop/store_control.h"

namespace Veltrane {
namespace {

using Slot = GameSkinSlotCore;

constexpr float kOrderWhileOpen = 2, kOrderWhileClosed = -2;
// Easing covers only a share of the remaining way each frame, so a glide needs a tolerance at
// which it counts as finished.
constexpr float kArrivedMetres = 0.01f, kArrivedDegrees = 1;
constexpr float kDarkestAlpha = 0.95f, kClearAlpha = 0.05f;
constexpr Slot kCopiedAnchors[] = {Slot::LeftBracelet, Slot::RightBracelet, Slot::LeftHuckle, Slot::RightHuckle,
                                   Slot::Glass,        Slot::Hat,           Slot::Mask};
constexpr const char* kPreviewWeaponKeys[] = {"MeleeWeaponID", "AdditionalWeaponID", "MainWeaponID",
                                              "HeavyWeaponID", "UniversalWeaponID",  "SpecialWeaponID"};

template <class Entry, class Position>
Ref<SceneObject> LookUp(const std::vector<Entry>& table, Position wanted) {
    // The first entry for a position wins; later duplicates are ignored.
    for (const auto& [position, transform] : table) {
        if (position == wanted) return transform;
    }
    Log::Error("Для выбранной позиции не задан соответствующий трансформ!");
    return nullptr;
}

template <class T>
Ref<T> Previewing(const Ref<HeroGameItemCore>& item, std::string_view what) {
    return ExpectItem<T>(item, "preview", what);
}

}  // namespace

void GamePreviewControl::OnCreate() {
    if (!Register()) return;
    animController = PreviewDummy->Get<PrevewAnimationController>();
    previewHelper = PreviewDummy->Get<PreviewStuffHelper>();
    rotator = Get<PreviewRotator>();

    // The hero's helper and the store are used unchecked below, so both must exist before this
    // component is created.
    StuffHelper& hero = *GameStuffControl::CurrentHelper();
    previewHelper->DefaultClotheses = hero.DefaultClotheses;
    CopyAnchorsFrom(hero);
    // These entries stay 0 here even for a weapon preview, because SetNewWeapon shows a cloned
    // model instead of filling the loadout.
    for (const char* key : kPreviewWeaponKeys) PreviewLoadout.Weapons[key] = 0;
    ResetPreviewLoadout();

    GameStoreControl& store = *GameStoreControl::Instance();
    store.ShopOpeningEvent.Add(this, &GamePreviewControl::OnShopOpening);
    store.ShopCloseningEvent.Add(this, &GamePreviewControl::OnShopClosed);
    background = store.Links.Background;
    ShopObject->SetActive(false);
}

void GamePreviewControl::CopyAnchorsFrom(StuffHelper& hero) const {
    // Gives the dummy's anchors the hero's local pose and scale, so that accessories sit on it as
    // they do on the hero. This happens once, at creation; later changes to the hero's anchors are
    // not followed.
    for (const Slot slot : kCopiedAnchors) {
        const SceneObject& from = *hero.GetPlaceholder(slot);
        SceneObject& to = *previewHelper->GetPlaceholder(slot);
        to.SetLocalPose(from.LocalPose());
        to.SetLocalScale(from.LocalScale());
    }
}

void GamePreviewControl::OnShopOpening() {
    ShowRoom(true);
    ResetRotators();
}

void GamePreviewControl::OnShopClosed() { ShowRoom(false); }

void GamePreviewControl::ShowRoom(bool shown) const {
    ShopObject->SetActive(shown);
    PreviewCamera->order = shown ? kOrderWhileOpen : kOrderWhileClosed;
    CamManager::Instance()->SetCameraStatus(!shown);
}

void GamePreviewControl::ShowItem(const Ref<GameStoreItem>& item, bool showOrigin) {
    const GamePreviewVariablesCore& preview = item->GameItem->PreviewVariables;
    MoveDummyTo(preview.DummyPosition, preview.PositionOffset);
    MoveCameraTo(preview.CameraPosition, preview.AdditionalCameraDistance);
    // At once, so that the old weapon lets go of the dummy's hand before the new one takes it.
    if (currentPreviewObject) currentPreviewObject->DestroyNow();
    // Starts again from the player's own skin, so nothing tried on for the previous item carries
    // over. With showOrigin set this is what stays on show, though the dummy's place, the camera
    // and the animation still come from the item.
    ResetPreviewLoadout();
    if (!showOrigin) SetNewItem(item->GameItem);
    const GameStuffControl& stuff = *GameStuffControl::Instance();
    // The loadout only holds ids until these two calls put them on the dummy, so they must follow
    // SetNewItem.
    stuff.UpdateAllAccesories(previewHelper, &PreviewLoadout);
    stuff.UpdateClothes(previewHelper, &PreviewLoadout);
    AnimateDummy(item->GameItem);
}

void GamePreviewControl::MoveDummyTo(GamePreviewDummyPos position, Vec3 offset) const {
    PreviewDummy->SetParent(GetTransform(position), Keep::LocalPose);
    PreviewDummy->SetLocalPose({offset});
}

void GamePreviewControl::MoveCameraTo(GamePreviewCamPos position, float addDistance) {
    const Ref<SceneObject> target = GetTransform(position);
    // Choosing an item with the same view starts no new glide, and so no new fade. A position
    // missing from the table leaves the camera with its earlier goal.
    if (!target || (target == cameraTargetTransform && addDistance == currentAddCameraDistance)) return;
    cameraTargetTransform = target;
    currentAddCameraDistance = addDistance;
    needToMove = true;
    // Lets the backdrop darken again for this glide, even if the previous one had already passed
    // its darkest point.
    faded = false;
}

void GamePreviewControl::AnimateDummy(const ItemRef& item) {
    currentPreviewAnim = item->PreviewVariables.PreviewAnimation;
    animController->SetAnimation(currentPreviewAnim);
}

// Takes over the skin part alone; the weapon entries are left as OnCreate set them.
void GamePreviewControl::ResetPreviewLoadout() { PreviewLoadout.Skin = GameCharrStoreProfile::CurrentLoadout->Skin; }

void GamePreviewControl::SetNewItem(const ItemRef& item) {
    // Types with their own case change the loadout or place a model their own way. The rest need a
    // PreviewModel, and without one only a log line results.
    switch (item->Type) {
        case HeroItemsTypesCore::Weapon: return SetNewWeapon(item);
        case HeroItemsTypesCore::Clothes: return SetNewClothes(item);
        case HeroItemsTypesCore::Accessory: return SetNewAccessory(item);
        case HeroItemsTypesCore::Ability: return SetNewAbility(item);
        default: break;
    }
    if (item->PreviewVariables.PreviewModel)
        ShowDefaultPreview(item);
    else
        Log::Info("Невозможно отобразить предмет, т.к не задана превью модель!");
}

void GamePreviewControl::SetNewWeapon(const ItemRef& item) {
    // The cast serves only as a type check. The model sits at the placeholder's origin; the item's
    // PositionOffset is not applied to it.
    if (Previewing<HeroGameItemHeroWeapon>(item, "weapon"))
        ShowModel(item, previewHelper->PreviewWeaponPlaceholder, {});
}

void GamePreviewControl::SetNewClothes(const ItemRef& item) { Wear(Previewing<GameItemClothes>(item, "skin")); }

void GamePreviewControl::SetNewAccessory(const ItemRef& item) {
    Wear(Previewing<HeroGameItemAccessoryCore>(item, "accessory"));
}

void GamePreviewControl::SetNewAbility(const ItemRef& item) {
    const auto ability = Previewing<HeroGameItemAbility>(item, "ability");
    if (!ability) return;
    for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) {
        skin->Type == HeroItemsTypesCore::Accessory ? SetNewAccessory(skin) : SetNewClothes(skin);
    }
    // A model is optional for an ability, since its related skins may be the whole preview; its
    // absence is not logged.
    if (item->PreviewVariables.PreviewModel) ShowDefaultPreview(item);
}

void GamePreviewControl::Wear(const Ref<GameItemSkin>& skin) {
    if (!skin) return;
    // Clears the whole of each worn item that the new skin overlaps, so that none stays on in
    // part. If a worn item fills Hat and Mask and the new skin needs only Hat, both become 0 and
    // then Hat gets the new ID. Filling waits for a second loop because clearing for a later slot
    // could wipe one just filled.
    for (const Slot slot : skin->OccupiedSlots) {
        const Ref<GameItemSkin> worn = GameStuffControl::Instance()->ItemInSkinSlot(slot).As<GameItemSkin>();
        if (!worn) continue;
        for (const Slot freed : worn->OccupiedSlots) PreviewLoadout.InSkinSlot(freed) = 0;
    }
    for (const Slot slot : skin->OccupiedSlots) PreviewLoadout.InSkinSlot(slot) = skin->ID;
}

void GamePreviewControl::ShowDefaultPreview(const ItemRef& item) {
    ShowModel(item, GetTransform(item->PreviewVariables.ItemPosition), item->PreviewVariables.PositionOffset);
}

void GamePreviewControl::ShowModel(const ItemRef& item, const Ref<SceneObject>& parent, Vec3 offset) {
    // The reference is replaced without destroying an earlier clone, so ShowItem removes that one
    // first; it also needs this reference to remove the new clone next time.
    currentPreviewObject = item->PreviewVariables.PreviewModel->Clone(parent);
    currentPreviewObject->SetLocalPose({offset});
}

Ref<SceneObject> GamePreviewControl::GetTransform(GamePreviewCamPos position) const {
    return LookUp(CamPositionsToTransforms, position);
}

Ref<SceneObject> GamePreviewControl::GetTransform(GamePreviewDummyPos position) const {
    return LookUp(DummyPositionsToTransforms, position);
}

Ref<SceneObject> GamePreviewControl::GetTransform(GamePreviewItemPos position) const {
    return LookUp(ItemPositionsToTransforms, position);
}

void GamePreviewControl::OnFrame() {
    // The glide goes first, so that the fade sees in the same frame whether the camera has
    // arrived.
    if (needToMove) Glide();
    if (UseFadeOut) FadeBackground();
}

void GamePreviewControl::Glide() {
    SceneObject& camera = PreviewCamera->Object();
    // Stands back from the target along the camera's current view: with the target at (0, 1, 5), a
    // forward of (0, 0, 1) and a distance of 2, the goal is (0, 1, 3). The goal shifts while the
    // camera turns, so it is worked out anew each frame.
    const Vec3 goal = cameraTargetTransform->Position() - camera.Forward() * currentAddCameraDistance;
    const bool turning = AngleBetween(camera.Rotation(), cameraTargetTransform->Rotation()) > kArrivedDegrees;
    const bool moving = Distance(camera.Position(), goal) > kArrivedMetres;
    const float share = Clock::EaseShare(Clock::kStep * CameraLerpMult, Clock::RealDelta());
    if (moving) camera.SetPosition(Lerp(camera.Position(), goal, share));
    if (turning) camera.SetRotation(Slerp(camera.Rotation(), cameraTargetTransform->Rotation(), share));
    // Both tests were made before this frame's step, so the glide ends on a frame that finds the
    // camera already within both tolerances.
    needToMove = turning || moving;
}

void GamePreviewControl::FadeBackground() {
    const bool darkening = needToMove && !faded;
    ControllBackgroundAlpha(darkening ? 1 : 0);
    const float alpha = background->color.a;
    // While darkening, faded turns true at 0.95 alpha, and the next frame starts to clear the
    // backdrop even if the camera is still moving. It then stays true until the glide is over and
    // alpha is below 0.05; without the needToMove part, a long glide would darken the backdrop
    // again and again.
    faded = darkening ? alpha >= kDarkestAlpha : alpha >= kClearAlpha || needToMove;
}

void GamePreviewControl::ControllBackgroundAlpha(float toAlpha) const {
    const float share = Clock::EaseShare(Clock::kStep * static_cast<float>(FadeOutSpeedMultipler), Clock::RealDelta());
    background->SetAlpha(Lerp(background->color.a, toAlpha, share));
}

}  // namespace Veltrane
