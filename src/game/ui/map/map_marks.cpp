/*
 * Draws a mark on the minimap as a flat sprite and swaps it for an arrow near the rim while its
 * place lies out of range. Setup copies the look, Init works out range and height and draws the
 * icon, and OnFrame then keeps its place and scale. If there is an arrow image, a routine decides
 * at the end of each frame which of the two shows. The sprites hang under the map's object, not
 * under the mark, so the mark hides and destroys them itself. The metro variant adds presses and
 * selection colours.
 */
#include "game/ui/map/map_marks.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/ui/rect.h"
#include "game/quests/metro/metro.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/popups/tutorial_aids.h"

namespace Veltrane {
namespace {

constexpr float kFacingUp = 90;

}  // namespace

void GameMarkMiniMap::Setup(const GameMarkMiniMapSetup& config) {
    IconImage = config.Icon();
    ArrowImage = config.ArrowIcon();
    RotateArrow = config.RotateArrow();
    FullMapArrow = config.FullMapArrow();
    NotFullMapVisibleRange = config.NotFullMapVisibleRange();
    Color = config.IconColor();
    IconScale = config.IconScale();
    ArrowScale = config.ArrowScale();
    SortLayer = config.SortLayer();
    highLight = config.HighLight();
    highLightScale = config.HighLightScale();
    ScaleCounterReduction = config.ScaleCounterReduction();
}

void GameMarkMiniMap::Init() {
    constexpr float kArrowInset = 33;
    miniMap = GameCoreMiniMap::Instance();
    parent = miniMap->WorldSpace->Object();
    // With an orthographic size of 100 the arrow takes over beyond 67 units and sits at that
    // distance.
    visibleRange = miniMap->MiniMapOrthographicSize - kArrowInset;
    iconY = SortLayer + (parent->Position().y + 1);
    DrawIcon();
}

void GameMarkMiniMap::DrawIcon() {
    if (drawedIcon) return;
    drawedIconSprite = CreateSprite("MapIcon", IconImage, IconPlace(), kFacingUp, IconScale);
    drawedIcon = drawedIconSprite->Object();
    drawing = true;
}

SpriteView& GameMarkMiniMap::CreateSprite(std::string name, const SpritePtr& sprite, Vec3 position, float pitch,
                                          float scale) const {
    SceneObject& object = parent->AddChild(std::move(name));
    object.SetPose(position, Quat::FromAngles(pitch, 0, 0));
    object.SetLocalScale(kOne * scale);
    object.SetLayer(MMLayer);
    auto& view = object.Add<SpriteView>();
    view.sprite = sprite;
    view.color = Color;
    view.sortingOrder = 1;
    // Applies to the arrow as well, since both sprites are made here.
    if (highLight) {
        SceneObject& circle = miniMap->m_HighLightPrefab->Object().Clone(object);
        circle.SetLocalScale(kOne * highLightScale);
        circle.Get<CircleHighlight>()->m_ControlSpriteRender = view;
    }
    return view;
}

void GameMarkMiniMap::MakeIconPressable(float colliderScaleRate) {
    constexpr float kDepth = 0.01f;
    if (drawedIcon->Get<GameMarkBtn>()) return;
    const Bounds picture = drawedIconSprite->LocalBounds();
    // WithZ comes after the scaling: a 2 by 2 picture at a rate of 1.5 gets a box of 3 by 3 by
    // 0.01.
    drawedIcon->Add<BoxCollider>((picture.Size() * colliderScaleRate).WithZ(kDepth), picture.Center());
    drawedIcon->Add<GameMarkBtn>().Init(this);
}

void GameMarkMiniMap::OnEnable() {
    if (ArrowImage) StartRoutine(CheckVisibility());
    ShowIcon();
}

void GameMarkMiniMap::OnFrame() {
    constexpr float kLift = 100;
    if (drawing) drawedIcon->SetLocalPosition(parent->ToLocal(IconPlace()) - kForward * kLift);
    const float zoom = miniMap->IsFullScreen ? miniMap->MiniMapCamera->orthographicSize : 0;
    // On the full map an IconScale of 1, a camera size of 200 and a reduction of 100 give 1 + 2 =
    // 3, so icons grow as the view widens. On the small map the second term is 0.
    const Vec3 scale = kOne * (IconScale + zoom / static_cast<float>(ScaleCounterReduction));
    if (drawedIcon->LocalScale() != scale) drawedIcon->SetLocalScale(scale);
}

void GameMarkMiniMap::OnDisable() {
    HideIcon();
    StopRoutines();
}

void GameMarkMiniMap::OnDestroy() {
    if (drawedIcon) drawedIcon->Destroy();
    if (drawedArrow) drawedArrow->Destroy();
}

Routine GameMarkMiniMap::CheckVisibility() {
    for (;; co_await EndOfFrame()) {
        // The loop's co_await still runs after continue, so a missing target means waiting for a
        // frame, not spinning.
        if (!miniMap->Target) continue;
        const Vec3 centre = miniMap->Target->Position().WithY(iconY), toMark = IconPlace() - centre;
        // Take a visibleRange of 67, a NotFullMapVisibleRange of 200 and FullMapArrow off: a mark
        // at 50 units shows its icon, one at 150 the arrow, and one at 250 gets no arrow.
        const bool wanted = toMark.LengthSquared() > Square(visibleRange) && !miniMap->IsFullScreen &&
                            (FullMapArrow || toMark.LengthSquared() < Square(NotFullMapVisibleRange));
        DrawArrow(wanted ? centre + toMark.Normalized() * visibleRange : Vec3{}, wanted);
    }
}

void GameMarkMiniMap::DrawArrow(Vec3 position, bool draw) {
    if (!drawing) return;
    if (!drawedArrow) {
        drawedArrowSprite = CreateSprite("ArrowIcon", ArrowImage, {}, -kFacingUp, ArrowScale);
        drawedArrow = drawedArrowSprite->Object();
    }
    if (draw) {
        drawedArrow->SetPosition(position.WithY(iconY));
        if (RotateArrow) drawedArrow->FacePoint(IconPlace());
        // Set after FacePoint, which may tilt the arrow, so that it lies flat again.
        drawedArrow->SetAngles(drawedArrow->Angles().WithX(kFacingUp));
    }
    drawedArrow->SetActive(draw);
    drawedIcon->SetActive(!draw);
}

void GameMarkMiniMap::ShowIcon() { SetDrawing(true); }
void GameMarkMiniMap::HideIcon() { SetDrawing(false); }

// Hiding works through alpha and leaves the choice between icon and arrow to DrawArrow. Both ways
// write Color over any other tint.
void GameMarkMiniMap::SetDrawing(bool value) {
    drawing = value;
    for (const Ref<SpriteView>& sprite : {drawedIconSprite, drawedArrowSprite})
        if (sprite) sprite->color = Color.WithAlpha(value ? 1 : 0);
}

void GameMarkMiniMap::RotateIcon(Vec3 eulerRotation) {
    if (!drawedIcon) Init();
    // The icon lies flat, so a heading about Y becomes a turn about its own Z.
    drawedIcon->SetLocalAngles({0, 180, eulerRotation.y});
}

void GameMetroMarkMiniMap::DrawIcon() {
    GameMarkMiniMap::DrawIcon();
    MakeIconPressable(ColliderScaleRate);
}

void GameMetroMarkMiniMap::MarckOnClick() {
    const Ref<GameMetroControl> metro = GameMetroControl::Instance();
    if (!metro->InMetro) return;
    // The first press picks this station as the terminus, and a second one on it starts the ride.
    if (metro->TerminusMetro == MainMetro)
        metro->TakeTheSubway();
    else
        metro->TerminusMetro = MainMetro;
    if (const Ref<GameMetroPopup> popup = GameMetroPopup::Instance()) popup->CheckSelected();
}

void GameMetroMarkMiniMap::Select() { drawedIconSprite->color = Colors::kGreen; }
void GameMetroMarkMiniMap::SetCurrent() { drawedIconSprite->color = {2, 0.922f, 0.016f, 2}; }
void GameMetroMarkMiniMap::DisableSelected() { drawedIconSprite->color = Colors::kWhite; }

// Puts back the mark's own image, scale and a white tint; the argument is not used.
void GameMetroMarkMiniMap::SetNormalSprite(const SpritePtr&) {
    SetMetroSprite(IconImage);
    drawedIcon->SetLocalScale(kOne * IconScale);
    DisableSelected();
}

void GameMetroMarkMiniMap::SetMetroSprite(SpritePtr sprite) { drawedIconSprite->sprite = std::move(sprite); }

}  // namespace Veltrane
