#pragma once

#include "engine/rig/orbit_rig.h"

namespace Engine {

class Camera;

/// Puts the camera on its object where the live rig wants it, and blends when another rig takes over. While no rig is
/// enabled it leaves the camera alone. It runs before the late-frame hooks of ordinary components, which may thus
/// overrule it.
class RigBrain : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    enum class Timing {
        LateFrame,
        /// The rig moves on in whole physics steps, and is shown between its last two shots as bodies are.
        PhysicsStep,
    };

    Timing timing = Timing::LateFrame;
    bool realTime = false;  ///< Keeps moving and blending while the game is paused.
    float blendSeconds = 0.7f;
    /// Metres by which the near plane of the camera stays inside the live rig's wall clearance, or inside the room
    /// that the rig left about the camera where that is less. The plane is brought in from where it was set for as
    /// long as its corners would reach further.
    float nearPlaneSkin = 0.02f;

    bool IsBlending() const { return blendLeft > 0; }
    /// Cuts, in the next frame, to the live rig's shot as it settles where what it follows stands then: with no blend
    /// from what the camera showed, no view taken over from the rig that was live before, and no lag or ease left in
    /// the rig. For what code puts in a place rather than moves there, as a hero brought back to life or woken up
    /// elsewhere, whom a blend or a chase would sweep through or across the city to.
    void Cut() { cutting = true; }

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void TakeUp(Ref<OrbitRig> next);
    /// Moves the live rig on, for the picture that the camera shows.
    const Shot& AdvanceRig(float seconds);
    void Show(const Shot& shot);
    void FitNearPlane(Camera& camera);

    Ref<OrbitRig> rig;
    bool shownAny = false;
    Shot blendStart, earlier, latest;
    Vec3 blendStartTarget;
    Vec3 blendStartAim;  ///< Where the view that the blend started from looked.
    float blendLeft = 0;
    bool cutting = false;
    float setNearClip = 0, fittedNearClip = 0;  ///< The near plane as set on the camera, and as this brought it in.
};

}  // namespace Engine
