#pragma once

#include "engine/render/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// The base of the effects that give the graphic on their object a material of its own while they are enabled.
class UISpriteColorBase : public Component {
public:
    /// The pattern of that material. The UI can only draw unlit ones.
    MaterialPtr m_Shader;

protected:
    virtual void Initialize() {}
    /// Writes the effect's values; the graphic and its material exist.
    virtual void UpdateShader() = 0;

    Ref<UiGraphic> uispriteRenderer;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    bool CreateMaterial();
};

/// A band of light across the graphic.
class UIColorShine : public UISpriteColorBase {
public:
    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    float shinePositon = 0;
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

private:
    void UpdateShader() override;
};

class UIColorBlackWhite : public UISpriteColorBase {
public:
    std::string m_MixColorPropertyName = "_MixFactor";
    float mixFactor = 0;  ///< 0 is full colour, 1 is grey.

private:
    void UpdateShader() override;
};

/// Moves the shine on its object along a curve, in real time.
class ShineAnimation : public Component {
public:
    Curve animCurve;
    float speed = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<UIColorShine> shine;
    float t = 0;
};

/// Eases the graphic on its object to grey or back, in real time.
class BlackWhiteAmimation : public Component {
public:
    float speed = 1;
    float targetFactor = 0;

    void SetBlackWhite(bool value) { targetFactor = value ? 1 : 0; }

private:
    void OnEnable() override { effect = Get<UIColorBlackWhite>(); }
    void OnFrame() override;

    Ref<UIColorBlackWhite> effect;
};

}  // namespace Veltrane
