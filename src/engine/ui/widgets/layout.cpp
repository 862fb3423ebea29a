/*
 * Sizes and places interface rectangles by rule. Stacks and grids collect their `Members` in child
 * order, resize their own box first if `fitContent` is set, then work out areas from the top-left
 * corner with y down, which `Seat` turns into anchors and positions. The two fitters change only
 * their own box. A layout is listed with the current stage while it is enabled.
 */
#include "engine/ui/widgets/layout.h"

#include "engine/ui/stage.h"

namespace Engine {
namespace {

Vec2 PreferredSizeOf(const UiRect& member) {
    const Ref<UiLayoutItem> item = member.Get<UiLayoutItem>();
    // A negative preferred size means none is set, so that axis keeps the member's present size.
    return {item && item->preferredWidth >= 0 ? item->preferredWidth : member.Size().x,
            item && item->preferredHeight >= 0 ? item->preferredHeight : member.Size().y};
}

float WeightOf(const UiRect& member) {
    const Ref<UiLayoutItem> item = member.Get<UiLayoutItem>();
    return item ? item->weight : 0;
}

/// Where a block starts in the room that `padding` leaves of `size`, from the top-left corner with y down.
Vec2 StartOf(Vec2 block, Vec2 size, const Insets& padding, Vec2 alignment) {
    // Alignment has y up, hence the `1 - alignment.y`: with 60 to spare, top alignment adds 0 and
    // bottom alignment 60.
    return Vec2{padding.left, padding.top} + (size - padding.Total() - block) * Vec2{alignment.x, 1 - alignment.y};
}

}  // namespace

std::vector<UiRect*> UiLayout::Members() const {
    std::vector<UiRect*> members;
    for (SceneObject* child : Object().Children()) {
        // Children that are inactive or about to be destroyed take no room.
        const Ref<UiRect> rect = child->ActiveSelf() && !child->IsDoomed() ? child->Get<UiRect>() : nullptr;
        const Ref<UiLayoutItem> item = child->Get<UiLayoutItem>();
        if (rect && !(item && item->ignored)) members.push_back(rect.Ptr());
    }
    return members;
}

void UiLayout::Seat(UiRect& member, const Rect& area) {
    // Each value is written only if it differs, so a settled layout changes nothing.
    if (member.AnchorMin() != Side::kTopLeft || member.AnchorMax() != Side::kTopLeft)
        member.SetAnchors(Side::kTopLeft, Side::kTopLeft);
    if (member.ExtraSize() != area.Size()) member.SetExtraSize(area.Size());
    // Goes from y down to y up, then from the bottom-left corner to the pivot. An area at y 10, 20
    // high, with a middle pivot gives -30 + 10 = -20.
    const Vec2 position = Vec2{area.x, -area.Max().y} + area.Size() * member.Pivot();
    if (member.AnchoredPosition() != position) member.SetAnchoredPosition(position);
}

void UiLayout::OnEnable() { UiStage::Current().layouts.emplace_back(this); }
void UiLayout::OnDisable() { std::erase(UiStage::Current().layouts, this); }

void UiStack::Arrange() {
    // These three let one routine serve both directions: `along` is the stacking axis, `across`
    // the other, and `both` puts a pair back into x and y.
    const auto along = [this](Vec2 v) { return vertical ? v.y : v.x; };
    const auto across = [this](Vec2 v) { return vertical ? v.x : v.y; };
    const auto both = [this](float a, float b) { return vertical ? Vec2{b, a} : Vec2{a, b}; };

    const std::vector<UiRect*> members = Members();
    // `fixed` is the gaps plus the lengths of members without weight; weighted ones share what is
    // left. In a room of 310 with gaps of 10, one member of 80 and weights 1 and 2, `fixed` is 100
    // and the other 210 splits into 70 and 140.
    float fixed = spacing * static_cast<float>(std::max(0, Count(members) - 1)), weights = 0;
    for (const UiRect* member : members) {
        weights += WeightOf(*member);
        if (WeightOf(*member) <= 0) fixed += along(PreferredSizeOf(*member));
    }
    // This must precede reading `room`. The box then has just the fixed length, so weighted
    // members get nothing to share.
    if (fitContent) Box().SetSize(both(fixed + along(padding.Total()), across(Box().Size())));

    const Vec2 room = Box().Size() - padding.Total();
    const float shared = weights > 0 ? std::max(0.f, along(room) - fixed) : 0;
    float done = 0;
    for (UiRect* member : members) {
        const Vec2 preferred = PreferredSizeOf(*member);
        const float length = WeightOf(*member) > 0 ? shared * WeightOf(*member) / weights : along(preferred);
        const float breadth = across(stretchAcross ? room : preferred);
        // Each member is aligned across by its own breadth, but along the stack the block is
        // aligned as a whole, which has no effect once weights fill the room.
        const Vec2 start = StartOf(both(fixed + shared, breadth), Box().Size(), padding, alignment) + both(done, 0);
        const Vec2 size = both(length, breadth);
        Seat(*member, {start.x, start.y, size.x, size.y});
        done += length + spacing;
    }
}

void UiGrid::Arrange() {
    const std::vector<UiRect*> members = Members();
    const Vec2 pitch = cellSize + spacing;
    // The last cell needs no gap after it, so one spacing is added: 320 of room with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small addend keeps an exact fit from rounding down.
    const int fitting = std::max(1, FloorInt((Box().Size().x - padding.Total().x + spacing.x) / pitch.x + 0.001f));
    const int perLine = rows > 0 ? rows : columns > 0 ? columns : fitting;
    const auto cell = [this](int inLine, int line) {
        const Vec2 place{static_cast<float>(inLine), static_cast<float>(line)};
        // With `rows` set, a line is a column filled downwards, so the axes swap: with 3 to a
        // line, member 5 goes to column 1, row 2 instead of column 2, row 1.
        return rows > 0 ? Vec2{place.y, place.x} : place;
    };
    const Vec2 block =
        cell(std::min(perLine, Count(members)), (Count(members) + perLine - 1) / perLine) * pitch - spacing;
    const Vec2 fitted = block + padding.Total();
    // Only the axis along which lines are added is resized, so the width that decided `fitting`
    // stays put.
    if (fitContent) Box().SetSize(rows > 0 ? Vec2{fitted.x, Box().Size().y} : Vec2{Box().Size().x, fitted.y});

    const Vec2 start = StartOf(block, Box().Size(), padding, alignment);
    for (int i = 0; UiRect * member : members) {
        const Vec2 corner = start + cell(i % perLine, i / perLine) * pitch;
        Seat(*member, {corner.x, corner.y, cellSize.x, cellSize.y});
        ++i;
    }
}

void UiAspectFitter::Arrange() {
    // Also keeps the division below from meeting zero.
    if (aspect <= 0) return;
    const Vec2 size = Box().Size();
    Box().SetSize(widthFollows ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect});
}

void UiTextFitter::Arrange() {
    const Ref<UiText> label = Get<UiText>();
    if (!label) return;
    const Vec2 size = Box().Size();
    // A height that follows is measured at the present width, so it allows for wrapped lines.
    Box().SetSize(widthFollows ? Vec2{label->PreferredSize().x, size.y} : Vec2{size.x, label->PreferredSize(size.x).y});
}

}  // namespace Engine
