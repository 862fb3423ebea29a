#include "game/camerakit/collision/transparency.h"

#include "engine/render/view.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::inline GameCollision {
namespace {

RunStatic<Ref<GameTransparencyControl>> instance;

MaterialPtr MaterialOf(const SceneObject& object) {
    const Ref<MeshView> view = object.Get<MeshView>();
    return view ? view->SharedMaterial() : nullptr;
}

}  // namespace

Ref<GameTransparencyControl> GameTransparencyControl::Instance() {
    if (!*instance) *instance = GameCamInstance::CreateInstance<GameTransparencyControl>("TransparencyManager");
    return *instance;
}

void GameTransparencyControl::OnCreate() { *instance = this; }

float GameTransparencyControl::GetAlpha(const SceneObject& obj) {
    const MaterialPtr material = MaterialOf(obj);
    return material ? material->color.a : 1;
}

void GameTransparencyControl::SetAlpha(const SceneObject& obj, float alpha) {
    if (const MaterialPtr material = MaterialOf(obj)) material->color.a = alpha;
}

// Another object may already have faded the material.
float GameTransparencyControl::UnfadedAlpha(const SceneObject& obj) const {
    for (const auto& [other, state] : objects)
        if (other && MaterialOf(*other) == MaterialOf(obj)) return state.originalAlpha;
    return GetAlpha(obj);
}

void GameTransparencyControl::UpdateObject(const Ref<SceneObject>& obj) {
    const float originalAlpha = IsTracked(obj) ? objects.at(obj).originalAlpha : UnfadedAlpha(*obj);
    objects[obj] = {originalAlpha};
}

void GameTransparencyControl::OnFrame() {
    constexpr float kArrived = 0.001f;
    for (auto& [object, state] : objects) {
        if (object) {
            state.fadeoutTimer += Clock::Delta();
            if (state.fadeoutTimer > fadeoutTimerMax) state.fadeIn = false;
            const float alpha =
                Damp(GetAlpha(*object), state.fadeIn ? TransparencyMax : state.originalAlpha, fadeVelocity,
                     state.fadeIn ? TransparencyFadeIn : TransparencyFadeOut, Clock::Delta());
            const bool restored = !state.fadeIn && std::abs(alpha - state.originalAlpha) < kArrived;
            SetAlpha(*object, restored ? state.originalAlpha : alpha);
            if (!restored) continue;
        }
        objects.erase(object);
        return;
    }
}

void GameTransparencyControl::OnQuit() {
    for (const auto& [object, state] : objects)
        if (object) SetAlpha(*object, state.originalAlpha);
}

}  // namespace Veltrane::inline Hero::inline GameCollision
