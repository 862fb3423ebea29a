#include "engine/ui/stage.h"

#include <ranges>

#include "engine/render/overlay.h"
#include "engine/ui/brush.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets/layout.h"

namespace Engine {
namespace {

constexpr int kPaintOrder = 0;
constexpr float kInvisibleAlpha = 0.004f;

RunStatic<UiStage> stage;

int DepthOf(const SceneObject& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

Rect ScreenArea() { return Rect::Between({}, Screen::Size()); }

}  // namespace

UiStage& UiStage::Current() { return *stage; }

UiStage::UiStage() {
    Loop::At(Phase::Pointer).Add([] {
        stage->FitCanvases();
        UiPointers::ReadDevices();
    });
    Loop::At(Phase::Layout).Add([] { stage->Arrange(); });
    Overlay::AddPainter(kPaintOrder, [](Overlay& overlay) { UiPicture().Paint(overlay); });
}

void UiStage::FitCanvases() const {
    for (const Ref<UiCanvas>& canvas : canvases) canvas->FitScreen();
}

// Sizes rise from the innermost layouts; then places, and the sizes that depend on them, come down again.
void UiStage::Arrange() const {
    FitCanvases();
    std::vector<std::pair<int, UiLayout*>> byDepth;
    byDepth.reserve(layouts.size());
    for (const Ref<UiLayout>& layout : layouts) byDepth.emplace_back(DepthOf(layout->Object()), layout.Ptr());
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : byDepth | std::views::reverse) entry.second->Arrange();
    for (const auto& entry : byDepth) entry.second->Arrange();
}

bool UiPicture::Item::IsVisible() const {
    const Vec3 scale = graphic->Object().WorldScale();
    return scope.tint.a * graphic->color.a * graphic->renderAlpha > kInvisibleAlpha && scale.x != 0 && scale.y != 0 &&
           graphic->Box().ScreenRect().Grown(1).Overlaps(scope.clip.value_or(ScreenArea()));
}

bool UiPicture::Item::Catches(Vec2 screenPoint) const {
    return graphic->catchesPointers && scope.hitTested && scope.catchesPointers &&
           (!scope.clip || scope.clip->Contains(screenPoint)) && graphic->Box().Covers(screenPoint);
}

UiPicture::UiPicture() {
    for (const Ref<UiCanvas>& canvas : stage->canvases)
        if (canvas->IsRoot()) Collect(canvas->Object(), {});
    std::ranges::stable_sort(
        items, {}, [](const Item& item) { return std::pair(item.scope.sortingLayer, item.scope.sortingOrder); });
}

void UiPicture::Collect(const SceneObject& object, UiScope scope) {
    if (!object.Active()) return;
    const size_t firstOwn = items.size();
    for (const Component* component : object.Components()) {
        const auto* element = component->IsLive() ? dynamic_cast<const UiElement*>(component) : nullptr;
        if (!element) continue;
        element->Shape(scope);
        if (const auto* graphic = dynamic_cast<const UiGraphic*>(element)) items.push_back({graphic, {}});
    }
    for (size_t i = firstOwn; i < items.size(); ++i) items[i].scope = scope;
    for (const SceneObject* child : object.Children()) Collect(*child, scope);
}

Ref<SceneObject> UiPicture::TopAt(Vec2 screenPoint) const {
    for (const Item& item : items | std::views::reverse)
        if (item.Catches(screenPoint)) return item.graphic->Object();
    return nullptr;
}

std::vector<Ref<SceneObject>> UiPicture::HitsAt(Vec2 screenPoint) const {
    std::vector<Ref<SceneObject>> hits;
    for (const Item& item : items | std::views::reverse)
        if (item.Catches(screenPoint)) hits.emplace_back(item.graphic->Object());
    return hits;
}

std::optional<Vec2> UiPicture::PointHitting(const SceneObject& control) const {
    constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    std::optional<Vec2> onInnerControl;
    for (const Item& item : items) {
        if (!item.graphic->catchesPointers || !item.graphic->Object().IsWithin(control)) continue;
        const UiRect& box = item.graphic->Box();
        for (const float y : kShares) {
            for (const float x : kShares) {
                const Vec2 point = box.ToScreen(box.Local().Min() + box.Size() * Vec2{x, y});
                const Ref<SceneObject> top = ScreenArea().Contains(point) ? TopAt(point) : nullptr;
                if (!top || !top->IsWithin(control)) continue;
                const Ref<SceneObject> taker = UiPointers::PressTarget(top);
                if (!taker || control.IsWithin(*taker)) return point;
                if (!onInnerControl) onInnerControl = point;
            }
        }
    }
    return onInnerControl;
}

void UiPicture::Paint(Overlay& overlay) const {
    for (const Item& item : items) {
        if (!item.IsVisible()) continue;
        UiBrush brush(overlay, *item.graphic, item.scope);
        Guarded(item.graphic, [&] { item.graphic->Draw(brush); });
    }
}

}  // namespace Engine
