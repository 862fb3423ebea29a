#pragma once

#include "engine/render/debug_draw.h"
#include "game/game.h"

namespace Veltrane {

/// Stands in for an editor's view: while it is enabled, components draw their gizmos and debug lines show.
class DeveloperView : public Component {
public:
    static inline RunStatic<Ref<SceneObject>> selected;

private:
    void OnEnable() override { DebugDraw::SetShown(true); }
    void OnDisable() override { DebugDraw::SetShown(false); }
    void OnLateFrame() override {
        Loop::ForEach(Hook::Gizmos, [](Component& component) { component.OnGizmos(*selected == &component.Object()); });
    }
};

}  // namespace Veltrane
