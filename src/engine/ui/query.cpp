/*
 * Answers what a player could see and reach right now. Each public call builds a `UiPicture` of
 * its own, walked afresh from the live tree, and filters its items, which run from the bottom of
 * the painting order to the top. Reach is judged by the hit tests and `UiPointers::PressTarget`
 * that fingers use.
 */
#include "engine/ui/query.h"

#include <ranges>

#include "engine/ui/stage.h"
#include "engine/ui/widgets/controls.h"

namespace Engine::UiQuery {
namespace {

bool OnScreen(const UiPicture::Item& item) {
    const Rect area = item.graphic->Box().ScreenRect();
    // An item too clear to see still counts if it catches pointers at its middle. A graphic whose
    // own colour is clear passes, but one whose scope has faded to a tint of zero does not.
    return item.IsVisible() || (item.scope.tint.a > 0 && item.Catches(area.Center()));
}

bool IsNamed(const SceneObject& object, std::string_view name) {
    return object.Name() == name || (object.Name().starts_with(name) && object.Name().substr(name.size()) == "(Clone)");
}

bool Matches(const SceneObject& object, std::span<const std::string> steps) {
    if (!IsNamed(object, steps.back())) return false;
    // Steps are matched from the inside out, each ancestor using up one at most. For
    // "PopupPause/Close", a `Close` below `Panel` below `PopupPause(Clone)` starts with `left` 1,
    // passes `Panel` by and reaches 0 at the popup.
    size_t left = steps.size() - 1;
    for (Ref<SceneObject> above = object.Parent(); above && left > 0; above = above->Parent())
        if (IsNamed(*above, steps[left - 1])) --left;
    return left == 0;
}

Rect Joined(const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

Rect LettersOf(const UiText& label) {
    const UiRect& box = label.Box();
    // The alignment shares out the space that the letters leave: a block 80 wide in a box of 200,
    // aligned at 0.5, starts 60 from the left edge.
    const Vec2 size = label.Block().size, low = box.Local().Min() + (box.Size() - size) * label.format.alignment;
    return Rect::Between(box.ToScreen(low), box.ToScreen(low + size));
}

std::vector<Text> TextsOf(const UiPicture& picture) {
    std::vector<Text> texts;
    for (const UiPicture::Item& item : picture.Items()) {
        const auto* label = dynamic_cast<const UiText*>(item.graphic);
        if (!label || label->text.empty() || !item.IsVisible()) continue;
        texts.push_back({label->Object(), WithoutTags(label->text), LettersOf(*label)});
    }
    return texts;
}

Control Describe(SceneObject& object, const UiPicture& picture, const std::vector<Text>& texts) {
    std::vector<std::string> captions;
    // Texts count by where a press on them would go, so the label of an inner button that handles
    // presses itself belongs to that button.
    for (const Text& text : texts)
        if (UiPointers::PressTarget(text.object) == &object) captions.push_back(text.text);
    const Ref<UiControl> control = object.Get<UiControl>();
    return {object, Join(captions, " "), picture.PointHitting(object), !control || control->IsInteractable()};
}

}  // namespace

std::vector<Control> Controls() {
    const UiPicture picture;
    const std::vector<Text> texts = TextsOf(picture);
    std::vector<Control> controls;
    for (const UiPicture::Item& item : picture.Items()) {
        if (!item.graphic->catchesPointers || !OnScreen(item)) continue;
        Ref<SceneObject> object = item.graphic->Object();
        // An object that handles drags itself is listed as it is; any other stands for the control
        // that a press on it would reach, which several graphics may share.
        if (!object->Get<DragHandler>()) object = UiPointers::PressTarget(object);
        if (object && std::ranges::find(controls, object, &Control::object) == controls.end())
            controls.push_back(Describe(*object, picture, texts));
    }
    return controls;
}

std::vector<Text> Texts() { return TextsOf(UiPicture()); }

Ref<SceneObject> Find(std::string_view name) {
    const UiPicture picture;
    const std::vector<std::string> steps = Split(name, '/');
    std::vector<Ref<SceneObject>> found;
    // Going backwards puts the topmost match first in `found`, which is the answer if no match can
    // be reached.
    for (const UiPicture::Item& item : picture.Items() | std::views::reverse) {
        if (!OnScreen(item)) continue;
        for (Ref<SceneObject> object = item.graphic->Object(); object; object = object->Parent())
            if (Matches(*object, steps) && std::ranges::find(found, object) == found.end()) found.push_back(object);
    }
    for (const Ref<SceneObject>& object : found)
        if (picture.PointHitting(*object)) return object;
    return found.empty() ? nullptr : found.front();
}

bool IsShown(const SceneObject& object) {
    return std::ranges::any_of(UiPicture().Items(), [&](const UiPicture::Item& item) {
        return item.graphic->Object().IsWithin(object) && OnScreen(item);
    });
}

std::optional<Rect> Footprint(const SceneObject& object) {
    const UiPicture picture;
    std::optional<Rect> around;
    for (const UiPicture::Item& item : picture.Items()) {
        if (!item.IsVisible() || !item.graphic->Object().IsWithin(object)) continue;
        const auto* label = dynamic_cast<const UiText*>(item.graphic);
        if (label && label->text.empty()) continue;
        const Rect area = label ? LettersOf(*label) : item.graphic->Box().ScreenRect();
        around = around ? Joined(*around, area) : area;
    }
    return around;
}

std::optional<Vec2> PointHitting(const SceneObject& object) { return UiPicture().PointHitting(object); }

bool IsCovered(const SceneObject& object) {
    constexpr float kOpaque = 0.99f;
    const UiPicture picture;
    const std::vector<UiPicture::Item>& items = picture.Items();
    const auto opaqueOver = [&](Vec2 point) {
        return [&object, point](const UiPicture::Item& over) {
            return !over.graphic->Object().IsWithin(object) && over.IsVisible() &&
                   over.scope.tint.a * over.graphic->color.a * over.graphic->renderAlpha >= kOpaque &&
                   over.graphic->Box().Covers(point);
        };
    };
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (!item->graphic->Object().IsWithin(object) || !item->IsVisible()) continue;
        // Only later items are painted over this one, hence `item + 1`. A single uncovered middle
        // settles the answer, and an object without visible items falls through to true.
        if (std::none_of(item + 1, items.end(), opaqueOver(item->graphic->Box().ScreenRect().Center()))) return false;
    }
    return true;
}

}  // namespace Engine::UiQuery
