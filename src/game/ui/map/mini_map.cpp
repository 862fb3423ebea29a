/*
 * Steers the map camera's rig and turns taps into rays cast down from it. On creation the layer
 * number is found first, because the map plane and the camera's layer mask both use it. Each frame
 * the rig either copies the target's position or, in full screen, reads the pan and zoom axes.
 * Taps arrive as offsets from the camera.
 */
#include "game/ui/map/mini_map.h"

#include "engine/input/named_input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/ui/rect.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/ui/map/map_marks.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {
namespace {

std::optional<CastHit> CastDown(Vec3 origin, const Camera& camera) {
    return Physics::CastRay(origin, -kUp, camera.farClip, camera.layers);
}

// An orthographic size is half the view's height, and the view is square: a camera at (100, 50)
// with size 550 gives (-450, -500).
Vec2 LowerLeftOfView(const Camera& camera) {
    return camera.Object().Position().XZ() - Vec2{1, 1} * camera.orthographicSize;
}

}  // namespace

Ref<GameCoreMiniMap> GameCoreMiniMap::Instance() {
    if (!*instance) *instance = Scenes::FindFirst<GameCoreMiniMap>();
    return *instance;
}

Ref<SceneObject> GameCoreMiniMap::firstTarget() const { return PlayerManager::Instance()->Player->Object(); }

void GameCoreMiniMap::OnCreate() {
    if (*miniMapLayerNumber == -1) *miniMapLayerNumber = Layers::Find(MiniMapLayerName);
    Init();
    CreateMapPlane();
}

void GameCoreMiniMap::Init() {
    if (!*instance) *instance = this;
    MiniMapCamera->orthographicSize = MiniMapOrthographicSize;
    PlayerMark->SetActive(false);
}

void GameCoreMiniMap::CreateMapPlane() {
    constexpr float kPlaneSide = 10, kPlaneThickness = 0.1f;
    MiniMapCamera->layers = LayerBit(*miniMapLayerNumber);
    SceneObject& plane = SceneObject::Create("MapPlane");
    plane.SetPose(WorldSpace->Object().LocalPosition(), Quat::FromYaw(180));
    // The plane is `kPlaneSide` wide at scale 1, so a map 2000 wide gets scale 200.
    plane.SetLocalScale({WorldSpace->Size().x / kPlaneSide, 0.1f, WorldSpace->Size().y / kPlaneSide});
    plane.SetLayer(*miniMapLayerNumber);
    plane.Add<MeshView>(Primitives::Plane(), CreateMaterial()).castShadows = false;
    // The scale stretches the collider too, so its size is given unscaled. Its centre lies half a
    // thickness down, which puts its top level with the picture.
    plane.Add<BoxCollider>(Vec3{kPlaneSide, kPlaneThickness, kPlaneSide}, kUp * (-kPlaneThickness / 2));
}

MaterialPtr GameCoreMiniMap::CreateMaterial() const {
    MaterialPtr material = MapPlaneShader->Copy();
    material->texture = MapTexture;
    material->color = tintColor;
    material->properties.SetColor(ShaderSpecularColorPropertyName, specularColor);
    material->properties.SetColor(ShaderEmissionPropertyName, emessiveColor);
    return material;
}

void GameCoreMiniMap::OnFrame() {
    if (!Target) return;
    if (IsFullScreen) return ControlFullMap();
    Object().SetPosition(Target->Position().Flat());
    VisibleAreaImage->SetAngles({0, GameCamera->Angles().y - 90, 0});
}

// Accepts a pan only while the view's size still fits between the rig and `limit`. A map 2000 wide
// has a limit of 2000, so at size 550 the rig may pan up to 1450 from the centre. Scaling the pan
// by the size shifts the picture by the same share of the view at any zoom.
void GameCoreMiniMap::ControlFullMap() {
    const Vec3 pan{VirtualInput::Axis(HorizontalScrollAxis), 0, VirtualInput::Axis(VerticalScrollAxis)};
    const float zoom = VirtualInput::Axis(ZoomAxis) * ZoomSpeed;
    const float size = MiniMapCamera->orthographicSize;
    const float limit = WorldSpace->Size().x / 2 + AdditionalBorderSize;
    const Vec3 centre = WorldSpace->Object().Position().Flat();
    const float newSize = Clamp(size + zoom, MinOrthographicSize, limit);
    const Vec3 candidate = Object().Position().Flat() - pan * (ScrollSpeed * size);

    // Zooming out shrinks the allowed distance by as much as the size grows, so the rig then steps
    // that far towards the centre to keep up.
    if (Distance(candidate, centre) <= limit - newSize)
        Object().SetPosition(candidate);
    else if (zoom > 0 && newSize != limit)
        Object().SetPosition(Approach(Object().Position(), centre, zoom));
    MiniMapCamera->orthographicSize = newSize;
}

void GameCoreMiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    MiniMapCamera->orthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    if (fullScreen) {
        // `Target` must be set by now. The mark is placed once, at the opening; nothing in this
        // class moves it while the full map is up.
        PlayerMark->SetPosition(Target->Position());
        PlayerMark->Get<GameMarkMiniMap>()->RotateIcon(Target->Angles());
    }
    PlayerMark->SetActive(fullScreen);
}

void GameCoreMiniMap::LocateUserMark(Vec3 pointerPosition) {
    constexpr float kRemoveWithin = 64;
    if (CharacterInteractionController::Instance()->IsPlayerInMetro()) return;
    const Vec3 origin = FindClosestTrafficPoint(MiniMapCamera->Object().Position() + pointerPosition);
    const std::optional<CastHit> hit = CastDown(origin, *MiniMapCamera);
    if (!hit) return;
    // A hidden mark's old place does not count. The distance is taken from the snapped point, not
    // from the finger: a hit 50 away removes the mark, and one 80 away moves it.
    const bool removes =
        UserMark->ActiveSelf() && (hit->point - UserMark->Position()).LengthSquared() < Square(kRemoveWithin);
    if (!removes) UserMark->SetPosition(hit->point);
    UserMark->SetActive(!removes);
}

Vec3 GameCoreMiniMap::FindClosestTrafficPoint(Vec3 location) const {
    const Ref<GameTrafficControl> traffic = GameTrafficControl::Instance();
    if (!traffic->Awaked()) return location;
    const auto* road = traffic->FindClosestRoadPointFullSearch(location);
    const auto* walkway = traffic->FindClosestPedestrianPointFullSearch(location);
    // A lone find wins, a tie goes to the walkway, and with neither the location comes back
    // unchanged.
    if (road && (!walkway || Distance(road->Point, location) < Distance(walkway->Point, location))) return road->Point;
    return walkway ? walkway->Point : location;
}

void GameCoreMiniMap::MarkOnClick(Vec3 pointerPosition) {
    const std::optional<CastHit> hit = CastDown(MiniMapCamera->Object().Position() + pointerPosition, *MiniMapCamera);
    if (const Ref<GameMarkBtn> button = hit ? hit->Object().Get<GameMarkBtn>() : nullptr) button->OnMarkClick();
}

void GameWorldSpaceMiniMap::OnGizmos(bool) {
    constexpr float kHeight = 2;
    const Vec2 size = Get<UiRect>()->Size();
    DebugDraw::Box(Object().LocalPosition(), {size.x, kHeight, size.y}, GizmoColor);
}

// With the camera at (100, 50), size 550 and `multiply` 2.92, the point under the camera lands at
// (1606, 1606), the middle of the picture.
Vec2 MiniMapHelper::ConvertWorldPointPosToUIPos(Vec3 worldPointPos, const Ref<Camera>& camera, float multiply) {
    return (worldPointPos.XZ() - LowerLeftOfView(*camera)) * multiply;
}

Vec3 MiniMapHelper::ConvertUIPosToWorldPointPos(Vec2 uiPos, const Ref<Camera>& camera, float multiply) {
    const Vec2 point = uiPos / multiply + LowerLeftOfView(*camera);
    return {point.x, 0, point.y};
}

}  // namespace Veltrane
