#include "game/ui/hud/screen_markers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/core/util/fast_math.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

void PlaceOnScreen(SceneObject& view, const Camera& camera, Vec3 viewport) {
    const Vec2 pixels = camera.ViewportToScreen(viewport.XY());
    view.SetPosition({pixels.x, pixels.y, 0});
}

std::string DistanceText(int metres) { return Format("{} M", metres); }

}  // namespace

int GameMarkListBaseCore::GetIndexByType(std::string_view type) const {
    const auto found = std::ranges::find(m_Details, type, &GameIconMarkDetails::markType);
    return found == m_Details.end() ? -1 : static_cast<int>(found - m_Details.begin());
}

Ref<UiRect> GameUIMarkShowBase::Rect() {
    if (!m_Rect) m_Rect = Get<UiRect>();
    return m_Rect;
}

Color GameUIMarkShowBase::IconColor() const { return m_Image->color; }
void GameUIMarkShowBase::SetIconColor(Color color) { m_Image->color = color; }
void GameUIMarkShowBase::SetIconSprite(SpritePtr pic) { m_Image->sprite = std::move(pic); }
void GameUIMarkShowBase::Hide(bool value) { m_CanvasGroup->alpha = value ? 0 : 1; }

void GameUIMarkShow::UpdateDistanceLabel(float dist) {
    const int metres = static_cast<int>(dist);
    if (std::exchange(lastDistance, metres) != metres) m_DistanceLabel->text = DistanceText(metres);
}

void GameUIMarkShow::OnFrame() { SetIconColor(Lerp(m_ColorA, m_ColorB, m_Curve.At(Clock::RealNow()))); }

GameMarkContainerOk::GameMarkContainerOk(Ref<GameUIMarkShowBase> markView, Ref<SceneObject> targetTransform,
                                         const GameIconMarkDetails& details)
    : mark(markView), target(targetTransform) {
    SetupMark(details);
}

void GameMarkContainerOk::SetupMark(const GameIconMarkDetails& details) {
    if (!mark) return;
    mark->SetIconSprite(details.icon);
    mark->SetIconColor(details.color);
    mark->Object().SetLocalScale(details.scale);
    MinDistanceView = details.hideDistance;
    offset = {details.offset.x, details.offset.y, 0};
}

void GameMarkContainerOk::FreeResources() {
    target = nullptr;
    if (mark) mark->Object().Destroy();
}

void GameUIMarkControl::OnFrame() {
    if (Show(m_StaticMark, IsCanViewMark())) UpdateMarkDistanceLabel(m_StaticMark, GetDistance(m_StaticMark));
    for (const GameMarkHandle& marker : m_DinamicMarks)
        if (marker) Show(*marker, IsCanViewMark() && marker->target && marker->target->Active());
    RemoveNullMarks();
}

bool GameUIMarkControl::Show(const GameMarkContainerOk& markContainer, bool allowed) {
    const float nearest = markContainer.MinDistanceView;
    const bool shown = allowed && !(nearest > 0 && GetDistance(markContainer) < nearest);
    HideMark(markContainer, !shown);
    if (shown) UpdateMarkPosition(markContainer);
    return shown;
}

GameMarkHandle GameUIMarkControl::AddDinamicMark(Ref<SceneObject> target, std::string_view typeMark) {
    const GameIconMarkDetails& details = m_MarksData->GetMarkByType(typeMark);
    const Ref<GameUIMarkShowBase> view = m_UIMarkSimplePrefab->Object().Clone(m_MarkParent).Get<GameUIMarkShowBase>();
    return m_DinamicMarks.emplace_back(std::make_shared<GameMarkContainerOk>(view, target, details));
}

void GameUIMarkControl::RemoveDinamicMarks(const GameMarkHandle& mark) {
    const auto slot = std::ranges::find(m_DinamicMarks, mark);
    if (!mark || slot == m_DinamicMarks.end()) return;
    mark->FreeResources();
    *slot = nullptr;
}

void GameUIMarkControl::UpdateMarkDistanceLabel(const GameMarkContainerOk& markContainer, float dist) {
    if (const Ref<GameUIMarkShow> view = markContainer.mark.As<GameUIMarkShow>()) view->UpdateDistanceLabel(dist);
}

void GameUIMarkControl::UpdateMarkPosition(const GameMarkContainerOk& markContainer) {
    if (!markContainer.target) return;
    const Vec3 position = markContainer.target->Position();
    PlaceOnScreen(markContainer.mark->Object(), *m_Camera, ViewportPlaceOf(position + markContainer.offset, position));
}

Vec3 GameUIMarkControl::ViewportPlaceOf(Vec3 point, Vec3 unshifted) const {
    constexpr float kFarOffScreen = 20;
    Vec3 place = m_Camera->WorldToViewport(point);
    if (place.z < 0) {
        const Vec3 away = (CenterViewPort - m_Camera->WorldToViewport(unshifted)).WithZ(CenterViewPort.z);
        place = CenterViewPort + GameFastMathCore::SetVectorLength(away, kFarOffScreen);
    }
    place.z = 0;
    if (!holdOnEdge || GameFastMathCore::PointInRect(place, m_RectView)) return place;
    return GameFastMathCore::LineIntersectionRect(CenterViewPort, place, m_RectView);
}

float GameUIMarkControl::GetDistance(const GameMarkContainerOk& markContainer) const {
    constexpr float kInFrontOfCamera = 0.5f;
    if (!markContainer.target) return 0;
    const Ref<CharacterInteractionController> hero = CharacterInteractionController::Instance();
    const Vec3 from =
        hero ? hero->GetPlayerPosition() : m_Camera->ViewportToWorld(CenterViewPort.WithZ(kInFrontOfCamera));
    return Distance(from, markContainer.target->Position());
}

void OffScreenIndicator::OnLateFrame() {
    size_t used = 0;
    for (const Ref<Veltrane::Target>& target : Target::Shown()) {
        if (used == indicators.size())
            indicators.push_back(indicatorPrefab->Object().Clone(Object()).Get<TargetIndicator>());
        if (Show(*target, *indicators[used])) ++used;
    }
    for (size_t index = 0; index < indicators.size(); ++index) indicators[index]->Object().SetActive(index < used);
}

bool OffScreenIndicator::Show(const Veltrane::Target& target, TargetIndicator& indicator) const {
    const GameUIMarkControl& markers = *GameUIMarkControl::Instance();
    GameMarkContainerOk measured;
    measured.target = target.Object();
    const float metres = markers.GetDistance(measured);
    if (metres > target.range || metres < measured.MinDistanceView) return false;

    const Vec3 point = target.Object().Position() + kUp * target.height;
    const Vec3 seen = markers.m_Camera->WorldToViewport(point), place = markers.ViewportPlaceOf(point, point);
    const bool inView = seen.z > 0 && markers.m_RectView.Contains(seen.XY());
    if (!(inView ? target.needBoxIndicator : target.needArrowIndicator)) return false;

    PlaceOnScreen(indicator.Object(), *markers.m_Camera, place);
    const Vec2 outward = (place - GameUIMarkControl::CenterViewPort).XY() * Screen::Size();
    indicator.arrow->Object().SetLocalAngles({0, 0, Degrees(std::atan2(-outward.x, outward.y))});
    indicator.box->SetEnabled(inView);
    indicator.arrow->SetEnabled(!inView);
    indicator.box->color = indicator.arrow->color = target.targetColor;
    indicator.distance->text = target.needDistanceText ? DistanceText(static_cast<int>(metres)) : "";
    return true;
}

}  // namespace Veltrane
