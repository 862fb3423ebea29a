#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

class UiBrush;

/// The floats that a graphic reads from its material, beside the material's colour.
namespace UiProperty {
inline constexpr std::string_view kGreyMix = "_MixFactor";  ///< 0 is full colour, 1 is grey.
/// A slanted band of light: where it is (0..1 across the rect), how wide, and how bright.
inline constexpr std::string_view kShineLocation = "_ShineLocation", kShineWidth = "_ShineWidth",
                                  kShineGain = "_EmissionGain";
/// Above 0, an image draws the material's texture in its rect and its plain colour over the rest of the screen.
inline constexpr std::string_view kHole = "_Hole";
}  // namespace UiProperty

/// Something drawn in a rect. Disable the component to hide it and leave its children.
class UiGraphic : public UiElement {
public:
    static constexpr ComponentFamily kFamily = ComponentFamily::UiGraphic;

    Color color;
    /// Whether pointers stop here, even where it is clear. They go to the nearest handler on or above the object.
    bool catchesPointers = false;
    float renderAlpha = 1;  ///< Multiplies the colour's alpha.
    MaterialPtr material;   ///< Optional; see `UiProperty`.

    void SetAlpha(float alpha) { color.a = alpha; }
    /// Moves `renderAlpha` evenly, in game time, and ends an earlier cross-fade.
    Tween CrossFade(float toAlpha, float seconds);

    virtual void Draw(UiBrush& brush) const = 0;
    /// A graphic only takes the scope of its object: the picture shapes no scope with it.
    void Shape(UiScope&) const final {}

private:
    Tween crossFade;
};

/// A sprite, or a plain rectangle if it has none. A sprite's border keeps its size while the middle stretches.
class UiImage : public UiGraphic {
public:
    /// Where the shown share of the image starts. The last two sweep round from the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    SpritePtr sprite;
    bool keepAspect = false;
    Fill fill = Fill::FromLeft;

    float FillAmount() const { return fillAmount; }
    /// Clamps to 0..1; not-a-number counts as 0.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
    /// Sizes the rect to the sprite: one unit to a pixel at 100 pixels per unit.
    void UseNativeSize();

    void Draw(UiBrush& brush) const override;

private:
    float fillAmount = 1;
};

/// A texture, such as the one a camera draws into.
class UiRawImage : public UiGraphic {
public:
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
    bool round = false;  ///< Shows only the ellipse inside the rect.

    void Draw(UiBrush& brush) const override;
};

/// Text, with the tags that `LayOutText` reads.
class UiText : public UiGraphic {
public:
    std::string text;
    TextFormat format;
    float outline = 0;  ///< Its thickness, in the rect's units.
    float shadow = 0;   ///< How far the outline is repeated below the text.
    Color outlineColor = Colors::kBlack;

    /// What the text takes up at its full size, wrapped to `width` if the format wraps.
    Vec2 PreferredSize(float width = kInfinity) const;
    const TextBlock& Block() const;

    void Draw(UiBrush& brush) const override;

private:
    struct Setting {
        std::string text;
        TextFormat format;
        Vec2 box;
        TextBlock block;

        const TextBlock& Of(const std::string& newText, const TextFormat& newFormat, Vec2 newBox);
    };
    mutable Setting shown, measured;
};

/// Draws the 3D models below its object as part of the UI, without perspective: a metre is one unit, so scale them up.
/// It moves them to the UI layer, which cameras leave out.
class UiModel : public UiGraphic {
public:
    void Draw(UiBrush& brush) const override;

private:
    void OnLateFrame() override { Object().SetLayerOfTree(Layers::kUi); }
};

}  // namespace Engine
