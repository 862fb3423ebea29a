#include "engine/ui/stage.h"

#include <ranges>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/overlay.h"
#include "engine/ui/brush.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets/layout.h"

namespace Engine {
namespace {

constexpr int kPaintOrder = 0;
constexpr float kInvisibleAlpha = 0.004f;

RunStatic<UiStage> stage;

/// What the hit tests of a pass over the pointers share.
struct SharedPicture {
    std::optional<UiPicture> picture;
    bool reading = false;
};
RunStatic<SharedPicture> shared;

/// What a class of component is to the picture. It is worked out once for each class, as a cast for each component
/// of each object on every walk cost more than the rest of the walk.
enum class UiRole : uint8_t { Other, Element, Graphic };

RunStatic<std::unordered_map<const std::type_info*, UiRole>> roles;

UiRole RoleOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    auto known = roles->find(type);
    if (known == roles->end()) {
        const UiRole role = dynamic_cast<const UiGraphic*>(&component)   ? UiRole::Graphic
                            : dynamic_cast<const UiElement*>(&component) ? UiRole::Element
                                                                         : UiRole::Other;
        known = roles->emplace(type, role).first;
    }
    return known->second;
}

int DepthOf(const SceneObject& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

Rect ScreenArea() { return Rect::Between({}, Screen::Size()); }

}  // namespace

UiStage& UiStage::Current() { return *stage; }

UiStage::UiStage() {
    Loop::At(Phase::Pointer).Add([] {
        stage->FitCanvases();
        UiPicture::ReadingPointers(&UiPointers::ReadDevices);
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

const UiPicture& UiPicture::ForHitTests() {
    if (!shared->reading) shared->picture.reset();
    if (!shared->picture) shared->picture.emplace();
    return *shared->picture;
}

void UiPicture::ReadingPointers(const std::function<void()>& read) {
    struct Pass {
        Pass() { *shared = {.picture = {}, .reading = true}; }
        ~Pass() { *shared = {}; }
    } pass;
    read();
}

void UiPicture::Invalidate() { shared->picture.reset(); }

void UiPicture::Collect(const SceneObject& object, UiScope scope) {
    if (!object.Active()) return;
    const size_t firstOwn = items.size();
    for (const Component* component : object.Components()) {
        const UiRole role = component->IsLive() ? RoleOf(*component) : UiRole::Other;
        if (role == UiRole::Other) continue;
        const auto* element = static_cast<const UiElement*>(component);
        element->Shape(scope);
        if (role == UiRole::Graphic) items.push_back({static_cast<const UiGraphic*>(element), {}});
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
