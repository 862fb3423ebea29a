/*
 * Objects reported through UpdateObject are kept in a map and faded step by step in OnFrame, then
 * get their first material back once the reports stop. Track puts the copied material on the mesh
 * view before an alpha is written, and GetAlpha and SetAlpha then reach that copy, because they go
 * through whatever material the view holds. OnQuit restores what is still tracked.
 */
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

GameTransparencyControl::TransObject GameTransparencyControl::Track(SceneObject& obj) {
    TransObject state{GetAlpha(obj)};
    const Ref<MeshView> view = obj.Get<MeshView>();
    if (!view || !view->SharedMaterial()) return state;
    state.shared = view->SharedMaterial();
    state.own = state.shared->Copy();
    view->SetMaterial(state.own);
    return state;
}

// The object may have been given another material meanwhile: that one stays.
void GameTransparencyControl::Release(SceneObject& obj, const TransObject& state) {
    SetAlpha(obj, state.originalAlpha);
    const Ref<MeshView> view = obj.Get<MeshView>();
    if (view && state.own && view->SharedMaterial() == state.own) view->SetMaterial(state.shared);
}

void GameTransparencyControl::UpdateObject(const Ref<SceneObject>& obj) {
    if (!IsTracked(obj)) {
        objects[obj] = Track(*obj);
        return;
    }
    TransObject& state = objects.at(obj);
    state.fadeIn = true;
    state.fadeoutTimer = 0;
}

void GameTransparencyControl::OnFrame() {
    constexpr float kArrived = 0.001f;
    for (auto& [object, state] : objects) {
        if (object) {
            state.fadeoutTimer += Clock::Delta();
            // With frames of 0.03 s the timer reads 0.12 on the fourth step after the last report,
            // so the goal turns from TransparencyMax back to the original alpha.
            if (state.fadeoutTimer > fadeoutTimerMax) state.fadeIn = false;
            const float alpha =
                Damp(GetAlpha(*object), state.fadeIn ? TransparencyMax : state.originalAlpha, fadeVelocity,
                     state.fadeIn ? TransparencyFadeIn : TransparencyFadeOut, Clock::Delta());
            // An original alpha of 1 counts as reached at 0.9995; Release then writes the exact
            // value.
            if (state.fadeIn || std::abs(alpha - state.originalAlpha) >= kArrived) {
                SetAlpha(*object, alpha);
                continue;
            }
            Release(*object, state);
        }
        // Entries whose object is gone come here without a Release. The loop ends after an erase,
        // as the map it walks has changed, and later entries wait for the next frame.
        objects.erase(object);
        return;
    }
}

void GameTransparencyControl::OnQuit() {
    for (const auto& [object, state] : objects)
        if (object) Release(*object, state);
}

}  // namespace Veltrane::inline Hero::inline GameCollision
