#pragma once

#include "engine/render/fwd.h"
#include "game/camerakit/fwd.h"

namespace Veltrane::inline Hero::inline GameCollision {

/// Fades what stands between the camera and its target, for as long as it is reported. A faded object is drawn with a
/// copy of its material, so that the others of that material stay as they are, and gets the shared one back once it
/// has come back whole.
class GameTransparencyControl : public Component {
public:
    static constexpr float fadeoutTimerMax = 0.1f;

    float TransparencyMax = 0.5f;
    float TransparencyFadeOut = 0.2f, TransparencyFadeIn = 0.1f;

    /// Made under the camera root on first use.
    static Ref<GameTransparencyControl> Instance();

    /// Reports that `obj` is in the way now.
    void UpdateObject(const Ref<SceneObject>& obj);
    bool IsTracked(const Ref<SceneObject>& obj) const { return objects.contains(obj); }

    /// An object with no mesh or no material reads 1 and is never written.
    static float GetAlpha(const SceneObject& obj);
    static void SetAlpha(const SceneObject& obj, float alpha);

private:
    struct TransObject {
        float originalAlpha = 1;
        bool fadeIn = true;
        float fadeoutTimer = 0;
        MaterialPtr shared, own;  ///< What the object had, and the copy that it is faded in.
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;
    static TransObject Track(SceneObject& obj);
    static void Release(SceneObject& obj, const TransObject& state);

    float fadeVelocity = 0;
    OrderedMap<Ref<SceneObject>, TransObject> objects;
};

}  // namespace Veltrane::inline Hero::inline GameCollision
