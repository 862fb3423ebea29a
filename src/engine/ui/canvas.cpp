/*
 * Fits root canvases to the screen and narrows the scope that everything below an object is drawn
 * and hit with. Each `Shape` edits the scope it is handed, so an object's result builds on what
 * the objects above it left there. Canvases are on the stage's list only while enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/stage.h"

namespace Engine {

bool UiCanvas::IsRoot() const {
    const Ref<SceneObject> parent = Object().Parent();
    return !parent || !parent->GetAbove<UiCanvas>(Search::All);
}

void UiCanvas::FitScreen() {
    if (!IsRoot()) return;
    const Ref<UiScaler> scaler = Get<UiScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->PixelsPerUnit() : 1;
    const Vec3 middle{Screen::Size().x / 2, Screen::Size().y / 2, 0};
    if (Box().Size() != Screen::Size() / scale) Box().SetSize(Screen::Size() / scale);
    if (Object().LocalScale() != kOne * scale) Object().SetLocalScale(kOne * scale);
    if (Object().Position() != middle) Object().SetPosition(middle);
}

void UiCanvas::Shape(UiScope& scope) const {
    const Ref<UiHitTester> tester = Get<UiHitTester>();
    scope.hitTested = tester && tester->IsLive();
    const bool root = IsRoot();
    if (root) scope.pixelsPerUnit = Object().WorldScale().y;
    if (!root && !overrideSorting) return;
    scope.sortingLayer = static_cast<int>(sortingLayer);
    scope.sortingOrder = sortingOrder;
    // A part sorted on its own also escapes the clips above it.
    scope.clip.reset();
}

void UiCanvas::OnEnable() {
    UiStage::Current().canvases.emplace_back(this);
    FitScreen();
}

void UiCanvas::OnDisable() { std::erase(UiStage::Current().canvases, this); }

std::vector<Ref<SceneObject>> UiHitTester::HitsAt(Vec2 screenPoint) const {
    std::vector<Ref<SceneObject>> hits = UiPicture::Current().HitsAt(screenPoint);
    // A nested canvas with its own tester answers for its own hits.
    std::erase_if(hits, [this](const Ref<SceneObject>& hit) { return hit->GetAbove<UiHitTester>() != this; });
    return hits;
}

float UiScaler::PixelsPerUnit() const {
    // The weights sum to 1: twice the reference's width at its own height gives 1.41 for a `match`
    // of 0.5.
    return std::pow(Screen::Size().x / reference.x, 1 - match) * std::pow(Screen::Size().y / reference.y, match);
}

void UiGroup::Shape(UiScope& scope) const {
    scope.tint.a *= Saturate(alpha);
    scope.catchesPointers &= catchesPointers;
}

void UiClip::Shape(UiScope& scope) const {
    const Rect own = Box().ScreenRect(), outer = scope.clip.value_or(own);
    const Vec2 low{std::max(own.x, outer.x), std::max(own.y, outer.y)};
    // Clips that do not meet leave an empty rect, not an inverted one: 0..10 within 20..30 becomes
    // 20..20.
    scope.clip = Rect::Between(low, {std::max(low.x, std::min(own.Max().x, outer.Max().x)),
                                     std::max(low.y, std::min(own.Max().y, outer.Max().y))});
}

}  // namespace Engine
