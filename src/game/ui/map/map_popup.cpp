/*
 * Draws the walking route on the map while it is active, and lets a press on the city picture pick
 * a destination. `Show` stores the callbacks before `Open` runs `Init`. A press goes to
 * `onClickToMinimap`, and `OnSelectPoint` switches the route line on.
 */
#include "game/ui/map/map_popup.h"

#include "engine/nav/nav_agent.h"
#include "engine/render/lines.h"
#include "engine/ui/rect.h"

namespace Veltrane {

void LineMinimap::OnLateFrame() {
    constexpr float kArrivedWithin = 50;
    if (!active) return;
    Object().SetPosition(player->Position().WithY(Object().Position().y));
    _lineRenderer->points = _navMeshAgent->PlanTo(target->Position()).corners;
    for (Vec3& point : _lineRenderer->points) point += offset;
    if (Distance(player->Position(), target->Position()) > kArrivedWithin) return;
    // Once `active` is false the early return skips all drawing, so the last route is wiped here.
    _lineRenderer->points.clear();
    active = false;
}

void PopupMiniMap::Show(Ref<LineMinimap> _lineMinimap, Action onClose, MapTap onClickToMinimap) {
    PopupMiniMap& popup = Fetch();
    popup._lineMinimap = _lineMinimap;
    popup.onClose = std::move(onClose);
    popup.onClickToMinimap = std::move(onClickToMinimap);
    Open();
}

void PopupMiniMap::Init() {
    BasePopup::Init();
    Update_Pin();
}

void PopupMiniMap::ButtonClose() {
    Dismiss();
    onClose();
}

void PopupMiniMap::OnSelectPoint(Vec2) {
    _lineMinimap->active = true;
    Update_Pin();
}

void PopupMiniMap::Update_Pin() { pin->Object().SetActive(false); }

void PopupMiniMap::OnPointerDown(Vec2 position) {
    if (IsClosing()) return;
    // Subtracting the rectangle's minimum moves the origin to its corner: with a minimum of -500,
    // a press at -200 becomes 300.
    const Vec2 onPicture = content->FromScreen(position) - content->Local().Min();
    onClickToMinimap(aimTap ? aimTap(onPicture) : onPicture);
}

}  // namespace Veltrane
