/*
 * Builds tweens by handing `TweenProperty` a way to read and a way to write one value, along with
 * the object that owns it. Plain fields go through `TweenMember`, and values with a setter through
 * `TweenAccessors`, so that the setter's work happens at each step.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/ui.h"

namespace Engine {
namespace {

template <class Owner, class T>
Tween TweenAccessors(const Ref<Owner>& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to, float seconds) {
    // The lambdas hold a plain pointer, which is good only while the owner lives.
    Owner* target = &*owner;
    return TweenProperty(owner, [=] { return (target->*get)(); }, [=](T value) { (target->*set)(value); }, to, seconds);
}

// `member` must lie inside `owner`, since the lambdas keep a reference to it.
template <class T>
Tween TweenMember(const Ref<Entity>& owner, T& member, T to, float seconds) {
    return TweenProperty(owner, [&member] { return member; }, [&member](T value) { member = value; }, to, seconds);
}

}  // namespace

Tween TweenAlpha(const Ref<UiGraphic>& graphic, float to, float seconds) {
    return TweenMember(graphic, graphic->color.a, to, seconds);
}

Tween TweenAlpha(const Ref<UiGroup>& group, float to, float seconds) {
    return TweenMember(group, group->alpha, to, seconds);
}

Tween TweenColor(const Ref<UiGraphic>& graphic, Color to, float seconds) {
    return TweenMember(graphic, graphic->color, to, seconds);
}

Tween TweenFill(const Ref<UiImage>& image, float to, float seconds) {
    return TweenAccessors(image, &UiImage::FillAmount, &UiImage::SetFillAmount, to, seconds);
}

// Steps go through `SetValue`, so they are clamped, rounded if the slider asks for whole numbers,
// and raise `changed` whenever the value differs.
Tween TweenValue(const Ref<UiSlider>& slider, float to, float seconds) {
    return TweenAccessors(slider, &UiSlider::Value, &UiSlider::SetValue, to, seconds);
}

Tween TweenAnchoredPosition(const Ref<UiRect>& rect, Vec2 to, float seconds) {
    return TweenAccessors(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween TweenTyping(const Ref<UiText>& label, std::string to, float seconds) {
    // Holds the byte offset after each character, so a cut never falls inside a UTF-8 sequence.
    // "né" gives 0, 1, 3 and a length of 2.
    std::vector<size_t> ends{0};
    for (size_t at = 0; at < to.size(); ends.push_back(at)) NextCharacter(to, at);
    const int length = Count(ends) - 1;
    return TweenInt(label, 0, length, seconds, [label, length, to = std::move(to), ends = std::move(ends)](int typed) {
        // The clamp keeps the index inside `ends` whatever number the tween passes.
        label->text = to.substr(0, ends[static_cast<size_t>(Clamp(typed, 0, length))]);
    });
}

}  // namespace Engine
