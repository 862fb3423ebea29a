#pragma once

#include "content/content.h"
#include "engine/audio/speaker.h"
#include "engine/render/fwd.h"

// Small pieces that several of the combat templates share.
namespace Content {

/// A positional speaker that follows the in-game sound volume and varies the pitch of its one-shots.
Speaker& AddWorldSpeaker(SceneObject& object, float maxDistance = 90);

/// An effect of the art kit on a new child, which waits to be played.
ParticleEmitter& AddIdleEffect(SceneObject& parent, std::string_view name);

/// A beam that covers what lies behind it: one that only adds light is lost on a sunlit street.
MaterialPtr SolidBeamMaterial();

TrailView& AddTrail(SceneObject& object, Color color, float width, float seconds);

}  // namespace Content
