/*
 * Gives a graphic a material of its own while an effect is enabled, and writes the effect's
 * current values into it every frame. The base class handles the swap and the checks, and its
 * subclasses supply the values through UpdateShader. The two animation components do not touch the
 * material: they change a field of the effect, which passes it on at its own next update.
 */
#include "game/ui/effects/shader_effects.h"

#include "engine/render/material.h"
#include "engine/ui/graphics.h"

namespace Veltrane {
namespace {

constexpr std::string_view kDefaultMaterialName = "UI/Default", kPixelSnap = "PixelSnap";

}  // namespace

void UISpriteColorBase::OnEnable() {
    uispriteRenderer = Get<UiGraphic>();
    if (!uispriteRenderer) Log::Warning("'{0}' without UISpriteRenderer, disabled.", ClassName(typeid(*this)));
    if (uispriteRenderer && CreateMaterial())
        Initialize();
    else
        SetEnabled(false);
}

bool UISpriteColorBase::CreateMaterial() {
    const std::string& typeName = ClassName(typeid(*this));
    if (!m_Shader || m_Shader->shading != Shading::Unlit) {
        Log::Warning(m_Shader ? "Shader '{0}' not supported, {1} disabled." : "Failed to load '{0}', {1} disabled.",
                     "Shader", typeName);
        return false;
    }
    // Copied by value, because the next statement replaces the material that these settings come
    // from.
    const Material before = uispriteRenderer->material ? *uispriteRenderer->material : Material{};
    Material& material = *(uispriteRenderer->material = m_Shader->Copy());
    material.name = Format("UISprite/{0}", typeName);
    if (before.properties.FloatOr(kPixelSnap) != 0) material.properties.SetFloat(kPixelSnap, 1);
    material.color = before.color;
    material.uvOffset = before.uvOffset;
    material.uvScale = before.uvScale;
    return true;
}

void UISpriteColorBase::OnFrame() {
    if (!uispriteRenderer) uispriteRenderer = Get<UiGraphic>();
    if (uispriteRenderer && uispriteRenderer->material) UpdateShader();
}

void UISpriteColorBase::OnDisable() {
    // The graphic's material is cleared, not put back: the earlier one was not kept, only its
    // colour, UV offset and scale, and pixel snapping were carried over.
    if (uispriteRenderer && uispriteRenderer->material && uispriteRenderer->material->name != kDefaultMaterialName)
        uispriteRenderer->material = nullptr;
}

void UIColorShine::UpdateShader() {
    ShadingProperties& values = uispriteRenderer->material->properties;
    values.SetFloat(m_LocationPropertyName, shinePositon);
    values.SetFloat(m_ShineWidthPropertyName, shineWidth);
    values.SetFloat(m_EmissionPropertyName, shineEmission);
}

void UIColorBlackWhite::UpdateShader() {
    uispriteRenderer->material->properties.SetFloat(m_MixColorPropertyName, mixFactor);
}

void ShineAnimation::OnEnable() {
    t = 0;
    shine = Get<UIColorShine>();
}

void ShineAnimation::OnFrame() {
    t += speed * Clock::RealDelta();
    shine->shinePositon = animCurve.At(t);
}

void BlackWhiteAmimation::OnFrame() {
    // Covers a share of the remaining distance each frame, so it slows down near the target: at
    // speed 1 and 0.02 seconds a frame, going from 0 to 1 gives 0.02 and then 0.0396.
    effect->mixFactor = Lerp(effect->mixFactor, targetFactor, Clock::RealDelta() * speed);
}

}  // namespace Veltrane
