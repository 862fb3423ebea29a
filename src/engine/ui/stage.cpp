/*
 * Keeps the canvases and layouts of the run and the picture that hit tests and painting share. The
 * `UiStage` constructor hooks in three steps: reading the pointers once the canvases are fitted,
 * arranging the layouts, and painting to the overlay. A picture is built in two stages: `Walk`
 * records graphics and scope-changing elements in tree order, and `ShapeScopes` turns them into
 * sorted items. `Current` repeats the walk only when the tree has changed.
 */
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

/// The run's picture, and the tree as it was when it was walked.
struct SharedPicture {
    std::optional<UiPicture> picture;
    uint64_t walkedAt = 0;
    bool reading = false, shaped = false;
};
RunStatic<SharedPicture> shared;
RunStatic<int> walks;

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
    Overlay::AddPainter(kPaintOrder, [](Overlay& overlay) { UiPicture::Current().Paint(overlay); });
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
    // With layouts at depths 2 and 5 the order is 5, 2, then 2, 5.
    for (const auto& entry : byDepth | std::views::reverse) entry.second->Arrange();
    for (const auto& entry : byDepth) entry.second->Arrange();
}

bool UiPicture::Item::IsVisible() const {
    const Vec3 scale = graphic->Object().WorldScale();
    // The three alphas multiply, so 0.05 by 0.05 by 1 gives 0.0025 and counts as invisible.
    // Without a clip the screen is the limit.
    return scope.tint.a * graphic->color.a * graphic->renderAlpha > kInvisibleAlpha && scale.x != 0 && scale.y != 0 &&
           graphic->Box().ScreenRect().Grown(1).Overlaps(scope.clip.value_or(ScreenArea()));
}

bool UiPicture::Item::Catches(Vec2 screenPoint) const {
    // Alpha plays no part here: a fully clear graphic can still take the pointer.
    return graphic->catchesPointers && scope.hitTested && scope.catchesPointers &&
           (!scope.clip || scope.clip->Contains(screenPoint)) && graphic->Box().Covers(screenPoint);
}

UiPicture::UiPicture() {
    Walk();
    ShapeScopes();
}

const UiPicture& UiPicture::Current() {
    SharedPicture& state = *shared;
    // A changed revision calls for a new walk, which shapes too. With the same tree, the scopes
    // are shaped at each look outside a pass, because members of elements can change without
    // notice; inside one they are reused until `Invalidate`.
    if (!state.picture || state.walkedAt != Component::FamilyRevision()) {
        if (!state.picture)
            state.picture.emplace();
        else
            state.picture->Walk();
        state.walkedAt = Component::FamilyRevision();
    } else if (!state.reading || !state.shaped) {
        state.picture->ShapeScopes();
    }
    state.shaped = true;
    return *state.picture;
}

void UiPicture::ReadingPointers(const std::function<void()>& read) {
    struct Pass {
        Pass() { shared->reading = true, shared->shaped = false; }
        ~Pass() { shared->reading = false; }
    } pass;
    read();
}

void UiPicture::Invalidate() { shared->shaped = false; }

int UiPicture::Walks() { return *walks; }

void UiPicture::Walk() {
    ++*walks;
    shapings.clear();
    shapers.clear();
    graphics.clear();
    // Canvases that are not roots are reached by `Collect` from above, so starting at them too
    // would list their graphics twice.
    for (const Ref<UiCanvas>& canvas : stage->canvases)
        if (canvas->IsRoot()) Collect(canvas->Object(), -1);
    ShapeScopes();
}

void UiPicture::Collect(const SceneObject& object, int shaping) {
    if (!object.Active()) return;
    const std::size_t firstShaper = shapers.size(), firstGraphic = graphics.size();
    for (const Component* component : object.Components()) {
        if (!component->IsLive()) continue;
        const ComponentFamily family = component->Family();
        if (family == ComponentFamily::UiElement) shapers.push_back(static_cast<const UiElement*>(component));
        if (family == ComponentFamily::UiGraphic) graphics.push_back({static_cast<const UiGraphic*>(component), 0});
    }
    if (shapers.size() > firstShaper) {
        shapings.push_back({shaping, firstShaper, shapers.size()});
        shaping = static_cast<int>(shapings.size()) - 1;
    }
    // Set only after all components are seen, so an element also shapes graphics that come before
    // it on the same object. An object with no live elements of its own passes its parent's index
    // on.
    for (std::size_t i = firstGraphic; i < graphics.size(); ++i) graphics[i].shaping = shaping;
    for (const SceneObject* child : object.Children()) Collect(*child, shaping);
}

// A shaping comes after that of its parent, so one pass in order shapes each from its parent's finished scope.
void UiPicture::ShapeScopes() {
    scopes.resize(shapings.size());
    for (std::size_t i = 0; i < shapings.size(); ++i) {
        const Shaping& shaping = shapings[i];
        scopes[i] = shaping.parent < 0 ? UiScope{} : scopes[shaping.parent];
        for (std::size_t at = shaping.firstShaper; at < shaping.endShaper; ++at) shapers[at]->Shape(scopes[i]);
    }
    items.resize(graphics.size());
    for (std::size_t i = 0; i < graphics.size(); ++i)
        items[i] = {graphics[i].graphic, graphics[i].shaping < 0 ? UiScope{} : scopes[graphics[i].shaping]};
    // Being stable, the sort keeps tree order among equals, so children stay above their parents.
    // Layer counts before order: layer 0 with order 9 lies below layer 1 with order 0.
    std::ranges::stable_sort(
        items, {}, [](const Item& item) { return std::pair(item.scope.sortingLayer, item.scope.sortingOrder); });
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
    // Tried as a grid of 25 points, the middle row first and the middle of each row first.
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
                // A point whose press would go to a control inside this one is kept only as a
                // fallback. A row with a button in its middle thus gives a point beside the
                // button, if one is found.
                if (!taker || control.IsWithin(*taker)) return point;
                if (!onInnerControl) onInnerControl = point;
            }
        }
    }
    return onInnerControl;
}

void UiPicture::Paint(Overlay& overlay) const {
    // Items run from bottom to top, so later ones are drawn over earlier ones.
    for (const Item& item : items) {
        if (!item.IsVisible()) continue;
        UiBrush brush(overlay, *item.graphic, item.scope);
        Guarded(item.graphic, [&] { item.graphic->Draw(brush); });
    }
}

}  // namespace Engine
