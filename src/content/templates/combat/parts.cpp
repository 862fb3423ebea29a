/*
 * Adds ready-configured speakers, idle effects and trails to the objects of combat templates, and
 * returns the new component so that the caller can adjust it further.
 */
#include "content/templates/combat/parts.h"

#include "content/art/effects/effects.h"
#include "content/sound/speakers.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"

namespace Content {

Speaker& AddWorldSpeaker(SceneObject& object, float maxDistance) {
    Speaker& speaker = object.Add<Speaker>();
    speaker.minDistance = 7;  // The camera hangs about this far behind the hero.
    speaker.maxDistance = maxDistance;
    speaker.pitchJitter = 0.05f;  // Automatic fire and repeated shouts.
    FollowGameSound(speaker);
    return speaker;
}

ParticleEmitter& AddIdleEffect(SceneObject& parent, std::string_view name) {
    SceneObject& object = parent.AddChild(std::string(name));
    ParticleEmitter& first = AddEffect(object, name);
    // An effect can consist of several emitters. All of them are held back, though only the first
    // is returned.
    for (const auto& emitter : object.GetAllBelow<ParticleEmitter>()) emitter->settings.playOnEnable = false;
    return first;
}

MaterialPtr SolidBeamMaterial() {
    // Made on the first call and then shared, so a change to this material shows on all trails and
    // lasers that use it. Copying first leaves the blend of BeamMaterial() as it is for its other
    // users.
    static const MaterialPtr material = [] {
        auto copy = std::make_shared<Material>(*BeamMaterial());
        copy->blend = Blend::Alpha;
        return copy;
    }();
    return material;
}

TrailView& AddTrail(SceneObject& object, Color color, float width, float seconds) {
    TrailView& trail = object.Add<TrailView>();
    trail.SetMaterial(SolidBeamMaterial());
    trail.startColor = color;
    trail.endColor = color.WithAlpha(0);
    trail.startWidth = width;
    trail.endWidth = width / 3;
    trail.seconds = seconds;
    return trail;
}

}  // namespace Content
