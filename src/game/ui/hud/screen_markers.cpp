/*
 * Places markers and target indicators on the screen so that they keep off HUD panels and each
 * other. Each frame GameUIMarkControl clears its list of taken rectangles, then places the quest
 * marker and the dynamic ones in turn. OffScreenIndicator later adds its indicators through the
 * same PlaceView, so they share that list. A world point is projected to the viewport, pulled to
 * the edge if markers are held there, turned into pixels and handed to SpotSearch, which picks a
 * free spot. Whoever is placed earlier has the better choice.
 */
#include "game/ui/hud/screen_markers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "game/core/util/fast_math.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

std::string DistanceText(int metres) { return Format("{} M", metres); }

Rect Moved(const Rect& rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

/// What the view and its parts (icon, label, arrow) take up, around the view's own position.
Rect FootprintOf(const SceneObject& view) {
    // Gathers the view and its direct children, skipping inactive parts, and subtracts the view's
    // position, so the result does not depend on where the view stands now. A view at (400, 300)
    // whose parts span 380 to 420 across and 290 to 340 up gives x -20, y -10, width 40, height
    // 50. With no active rectangle it is empty.
    Bounds around = Bounds::Empty();
    const auto include = [&](const SceneObject& part) {
        if (const Ref<UiRect> rect = part.Get<UiRect>(); rect && part.Active()) {
            const Rect screen = rect->ScreenRect();
            around.Include(Vec3{screen.Min().x, screen.Min().y, 0});
            around.Include(Vec3{screen.Max().x, screen.Max().y, 0});
        }
    };
    include(view);
    for (const SceneObject* part : view.Children()) include(*part);
    if (around.IsEmpty()) return {};
    return Moved(Rect::Between(around.min.XY(), around.max.XY()), -view.Position().XY());
}

/// Where a marker goes: the spot nearest `wanted` at which its footprint, laid around the spot, meets nothing taken.
/// Spots other than `wanted` lie in `area` (its edges included) and within `reach` of it. The candidates put the
/// footprint flush against the sides of what is taken.
struct SpotSearch {
    Vec2 wanted;
    Rect footprint;
    std::span<const Rect> taken;
    Rect area;
    float reach = kInfinity;

    bool IsFree(Vec2 spot) const {
        const Rect at = Moved(footprint, spot);
        return std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(at); });
    }

    /// The wanted coordinate and those that put the footprint beside something taken: across, or up and down.
    std::vector<float> Flush(bool across) const {
        // Each taken rectangle adds two values, one for either side. With a footprint from -20 to
        // 20 and a rectangle from 100 to 180, they are 80 and 200: the marker then covers 60 to
        // 100 or 180 to 220. This relies on Overlaps not counting edges that merely touch.
        std::vector<float> values{across ? wanted.x : wanted.y};
        for (const Rect& other : taken) {
            if (across)
                values.insert(values.end(), {other.x - footprint.Max().x, other.Max().x - footprint.x});
            else
                values.insert(values.end(), {other.y - footprint.Max().y, other.Max().y - footprint.y});
        }
        return values;
    }

    /// The nearest free spot among those of these coordinates; nothing when none is free.
    std::optional<Vec2> Nearest(std::span<const float> xs, std::span<const float> ys) const {
        // A free `wanted` wins at once, even outside `area`, and whatever coordinates were passed.
        if (IsFree(wanted)) return wanted;
        std::vector<Vec2> spots;
        for (const float x : xs)
            for (const float y : ys)
                if (GameFastMathCore::PointInRect({x, y, 0}, area) &&
                    (Vec2{x, y} - wanted).LengthSquared() <= reach * reach)
                    spots.push_back({x, y});
        // Sorting by distance first means that the first free spot is the nearest, and that the
        // overlap test stops there. This matters because the candidates multiply: 10 taken
        // rectangles give 21 values each way and up to 441 spots.
        std::ranges::sort(spots, {}, [&](Vec2 spot) { return (spot - wanted).LengthSquared(); });
        const auto found = std::ranges::find_if(spots, [&](Vec2 spot) { return IsFree(spot); });
        return found == spots.end() ? std::nullopt : std::optional(*found);
    }

    /// For a marker held on the edge of `area`: first along its own side, then along any side, so that it does not
    /// settle among the buttons.
    std::optional<Vec2> OnEdge() const {
        const std::vector<float> xs = Flush(true), ys = Flush(false);
        const float sidesX[] = {area.x, area.Max().x}, sidesY[] = {area.y, area.Max().y};
        // Within a pixel of the left or right side the marker keeps its x and slides up or down;
        // otherwise it keeps its y and slides across. A corner counts as the left or right side.
        const bool onSide = std::ranges::any_of(sidesX, [&](float x) { return std::abs(wanted.x - x) < 1; });
        if (const auto alongOwn = onSide ? Nearest(std::span(&wanted.x, 1), ys) : Nearest(xs, std::span(&wanted.y, 1)))
            return alongOwn;
        // Its own side is full, so all four are tried: `upright` on the left and right, `level` on
        // the top and bottom. The nearer one wins, and nothing is returned when both fail.
        const auto upright = Nearest(sidesX, ys), level = Nearest(xs, sidesY);
        if (!upright || !level) return upright ? upright : level;
        const auto away = [&](Vec2 spot) { return (spot - wanted).LengthSquared(); };
        return away(*upright) < away(*level) ? upright : level;
    }

    std::optional<Vec2> Anywhere() const { return Nearest(Flush(true), Flush(false)); }
};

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
    // The text is rewritten only when the whole number of metres changes. Fractions are cut off,
    // so 12.9 reads as 12.
    if (std::exchange(lastDistance, metres) != metres) m_DistanceLabel->text = DistanceText(metres);
}

// Overwrites the icon's colour every frame, including the one that SetupMark gave it.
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
    placed.clear();
    // The quest marker goes first and so has first choice of place. It is also the only one here
    // whose distance label is updated.
    if (Show(m_StaticMark, IsCanViewMark())) UpdateMarkDistanceLabel(m_StaticMark, GetDistance(m_StaticMark));
    for (const GameMarkHandle& marker : m_DinamicMarks)
        if (marker) Show(*marker, IsCanViewMark() && marker->target && marker->target->Active());
    // Sweeps out the slots that RemoveDinamicMarks set to null. That method does not erase them
    // itself, so the other handles keep their places until the loop is over.
    RemoveNullMarks();
}

bool GameUIMarkControl::Show(const GameMarkContainerOk& markContainer, bool allowed) {
    const float nearest = markContainer.MinDistanceView;
    // Without a target the distance is 0, so any `MinDistanceView` above 0 hides the marker. A
    // hidden one is only made transparent, and it reserves no room because it is not placed.
    const bool shown = allowed && !(nearest > 0 && GetDistance(markContainer) < nearest);
    HideMark(markContainer, !shown);
    if (shown) UpdateMarkPosition(markContainer);
    return shown;
}

GameMarkHandle GameUIMarkControl::AddDinamicMark(Ref<SceneObject> target, std::string_view typeMark) {
    // Looked up before cloning, so an unknown type fails before a view has been made.
    const GameIconMarkDetails& details = m_MarksData->GetMarkByType(typeMark);
    const Ref<GameUIMarkShowBase> view = m_UIMarkSimplePrefab->Object().Clone(m_MarkParent).Get<GameUIMarkShowBase>();
    return m_DinamicMarks.emplace_back(std::make_shared<GameMarkContainerOk>(view, target, details));
}

void GameUIMarkControl::RemoveDinamicMarks(const GameMarkHandle& mark) {
    const auto slot = std::ranges::find(m_DinamicMarks, mark);
    // The handle is tested as well because a null one could match a slot that has already been
    // emptied.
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
    PlaceView(markContainer.mark->Object(), position + markContainer.offset, position);
}

Vec3 GameUIMarkControl::ProjectedPlaceOf(Vec3 point, Vec3 unshifted) const {
    constexpr float kFarOffScreen = 20;
    Vec3 place = m_Camera->WorldToViewport(point);
    if (place.z < 0) {
        // A point behind the camera projects mirrored through the centre, so the direction is
        // reversed, and the length of 20 puts it far outside the view. A point seen at (0.7, 0.5)
        // from behind becomes (-19.5, 0.5). The point without its offset sets the direction, and z
        // is levelled so that depth does not count towards the length.
        const Vec3 away = (CenterViewPort - m_Camera->WorldToViewport(unshifted)).WithZ(CenterViewPort.z);
        place = CenterViewPort + GameFastMathCore::SetVectorLength(away, kFarOffScreen);
    }
    place.z = 0;
    return place;
}

bool GameUIMarkControl::IsHeld(Vec3 projected) const {
    return holdOnEdge && !GameFastMathCore::PointInRect(projected, m_RectView);
}

Vec3 GameUIMarkControl::ViewportPlaceOf(Vec3 point, Vec3 unshifted) const {
    const Vec3 place = ProjectedPlaceOf(point, unshifted);
    return IsHeld(place) ? GameFastMathCore::LineIntersectionRect(CenterViewPort, place, m_RectView) : place;
}

void GameUIMarkControl::PlaceView(SceneObject& view, Vec3 point, Vec3 unshifted) {
    constexpr float kGap = 6;  // Pixels between a marker and what it keeps off.
    std::vector<Rect> taken = placed;
    for (const Ref<MarkerKeepClear>& panel : MarkerKeepClear::Shown())
        if (const Ref<UiRect> rect = panel->Get<UiRect>()) taken.push_back(rect->ScreenRect().Grown(kGap));
    // One held on the edge may go anywhere in the view; one over its target moves off it no further than its own size.
    const bool held = IsHeld(ProjectedPlaceOf(point, unshifted));
    // `held` is judged on the projected place, before it is pulled to the edge. On a 1000 by 500
    // view the default `m_RectView` gives an area from 100 to 900 across and 50 to 450 up. The
    // area limits the spot itself, so the footprint may stick out of it.
    const Rect area =
        held ? Rect::Between(m_Camera->ViewportToScreen(m_RectView.Min()), m_Camera->ViewportToScreen(m_RectView.Max()))
             : Rect::Between({}, Screen::Size());
    const Rect footprint = FootprintOf(view);
    const float reach = held ? kInfinity : std::max(footprint.width, footprint.height);
    const Vec2 wanted = m_Camera->ViewportToScreen(ViewportPlaceOf(point, unshifted).XY());
    SpotSearch search{wanted, footprint, taken, area, reach};
    std::optional<Vec2> found = held ? search.OnEdge() : std::nullopt;
    // Reached by a held marker when no side has room, and by every marker that is not held.
    if (!found) found = search.Anywhere();
    // Under a panel larger than itself, one over its target goes to the panel's nearest side rather than stay on it.
    if (!found && !held) found = (search.reach = kInfinity, search.Anywhere());
    // With no free spot at all the marker goes where it was wanted, overlapping or not. Its
    // rectangle is still recorded for those placed after it.
    const Vec2 spot = found.value_or(wanted);
    view.SetPosition({spot.x, spot.y, 0});
    placed.push_back(Moved(footprint, spot).Grown(kGap / 2));
}

float GameUIMarkControl::GetDistance(const GameMarkContainerOk& markContainer) const {
    constexpr float kInFrontOfCamera = 0.5f;
    if (!markContainer.target) return 0;
    const Ref<CharacterInteractionController> hero = CharacterInteractionController::Instance();
    // Without a hero the distance is measured from half a unit in front of the camera.
    const Vec3 from =
        hero ? hero->GetPlayerPosition() : m_Camera->ViewportToWorld(CenterViewPort.WithZ(kInFrontOfCamera));
    return Distance(from, markContainer.target->Position());
}

void OffScreenIndicator::OnLateFrame() {
    // Indicators are reused in order and are not tied to a target. A target that shows nothing
    // leaves its indicator to the next one, so 5 targets with 2 out of range need 3. Spare
    // indicators are switched off rather than destroyed.
    size_t used = 0;
    for (const Ref<Veltrane::Target>& target : Target::Shown()) {
        if (used == indicators.size())
            indicators.push_back(indicatorPrefab->Object().Clone(Object()).Get<TargetIndicator>());
        if (Show(*target, *indicators[used])) ++used;
    }
    for (size_t index = 0; index < indicators.size(); ++index) indicators[index]->Object().SetActive(index < used);
}

bool OffScreenIndicator::Show(const Veltrane::Target& target, TargetIndicator& indicator) const {
    GameUIMarkControl& markers = *GameUIMarkControl::Instance();
    // Carries only the target, which is all that GetDistance reads. Its default `MinDistanceView`
    // of 3 serves as the near limit, so with the default range a target shows from 3 to 90 metres.
    GameMarkContainerOk measured;
    measured.target = target.Object();
    const float metres = markers.GetDistance(measured);
    if (metres > target.range || metres < measured.MinDistanceView) return false;

    const Vec3 point = target.Object().Position() + kUp * target.height;
    const Vec3 seen = markers.m_Camera->WorldToViewport(point), place = markers.ViewportPlaceOf(point, point);
    // In view means inside `m_RectView`, not the whole screen: with the default margins a target
    // at 0.95 across gets the arrow although it is on the screen.
    const bool inView = seen.z > 0 && markers.m_RectView.Contains(seen.XY());
    if (!(inView ? target.needBoxIndicator : target.needArrowIndicator)) return false;

    markers.PlaceView(indicator.Object(), point, point);
    // Scaling by the screen size turns the direction into pixels, as viewport units differ in
    // width and height. The picture points up, so straight up gives 0 degrees, right gives -90 and
    // left gives 90. The direction comes from the wanted place, not from the spot that PlaceView
    // settled on.
    const Vec2 outward = (place - GameUIMarkControl::CenterViewPort).XY() * Screen::Size();
    indicator.arrow->Object().SetLocalAngles({0, 0, Degrees(std::atan2(-outward.x, outward.y))});
    indicator.box->SetEnabled(inView);
    indicator.arrow->SetEnabled(!inView);
    indicator.box->color = indicator.arrow->color = target.targetColor;
    indicator.distance->text = target.needDistanceText ? DistanceText(static_cast<int>(metres)) : "";
    return true;
}

}  // namespace Veltrane
