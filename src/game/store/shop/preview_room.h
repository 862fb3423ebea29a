#pragma once

#include "engine/ui/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/store/equip/loadout.h"
#include "game/store/shop/preview_dummy.h"

namespace Veltrane {

struct GameCamPosToTransform {
    GamePreviewCamPos CamPosition{};
    Ref<SceneObject> CamTransform;
};
struct GameDummyPosToTransform {
    GamePreviewDummyPos DummyPosition{};
    Ref<SceneObject> DummyTransform;
};
struct GameItemPosToTransform {
    GamePreviewItemPos ItemPosition{};
    Ref<SceneObject> ItemTransform;
};

/// The room behind the category store that shows the selected item, in place of the game's camera.
class GamePreviewControl : public SingletonNormal<GamePreviewControl> {
public:
    static constexpr int kOrder = StoreOrder::kAfterStore;
    using ItemRef = Ref<HeroGameItemCore>;

    Ref<SceneObject> ShopObject;  ///< All that shows.
    Ref<SceneObject> PreviewDummy;
    Ref<Camera> PreviewCamera;
    /// Both rates are per physics step's length, but applied once a frame.
    float CameraLerpMult = 0;
    int FadeOutSpeedMultipler = 0;
    bool UseFadeOut = false;  ///< Darkens the store's backdrop during a glide.
    std::vector<GameCamPosToTransform> CamPositionsToTransforms;
    std::vector<GameDummyPosToTransform> DummyPositionsToTransforms;
    std::vector<GameItemPosToTransform> ItemPositionsToTransforms;
    GameLoadout PreviewLoadout;

    /// `showOrigin` leaves the item out and shows what the player wears.
    void ShowItem(const Ref<GameStoreItem>& item, bool showOrigin);
    void ResetRotators() const { rotator->ResetRotators(); }
    void OnShopOpening();
    void OnShopClosed();

    void MoveDummyTo(GamePreviewDummyPos position, Vec3 offset) const;
    void MoveCameraTo(GamePreviewCamPos position, float addDistance);
    void SetNewItem(const ItemRef& item);
    void SetNewWeapon(const ItemRef& item);
    void SetNewClothes(const ItemRef& item);
    void SetNewAccessory(const ItemRef& item);
    void SetNewAbility(const ItemRef& item);
    void ShowDefaultPreview(const ItemRef& item);
    void AnimateDummy(const ItemRef& item);
    void ResetPreviewLoadout();
    void ControllBackgroundAlpha(float toAlpha) const;

    /// A position that its table lacks is logged and gives nothing.
    Ref<SceneObject> GetTransform(GamePreviewCamPos position) const;
    Ref<SceneObject> GetTransform(GamePreviewDummyPos position) const;
    Ref<SceneObject> GetTransform(GamePreviewItemPos position) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void CopyAnchorsFrom(StuffHelper& hero) const;
    void ShowRoom(bool shown) const;
    void Wear(const Ref<GameItemSkin>& skin);
    void ShowModel(const ItemRef& item, const Ref<SceneObject>& parent, Vec3 offset);
    void Glide();
    void FadeBackground();

    Ref<PrevewAnimationController> animController;
    Ref<PreviewStuffHelper> previewHelper;
    Ref<PreviewRotator> rotator;
    Ref<UiImage> background;
    PreviewAnimType currentPreviewAnim = PreviewAnimType::Idle;
    Ref<SceneObject> currentPreviewObject, cameraTargetTransform;
    float currentAddCameraDistance = 0;
    bool needToMove = false, faded = false;
};

}  // namespace Veltrane
