#pragma once

#include "engine/kernel.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// Text in the 3D scene, upright in its object's x-y plane and readable from the -z side.
class TextLabel final : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    std::string text;
    float size = 1;  ///< Metres.
    Color color;
    Vec2 alignment = Side::kMiddle;  ///< The point of the text that sits on the object.
    bool facesCamera = false;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void Rebuild();

    Ref<SceneObject> letters;
    std::tuple<std::string, Color, Vec2> built;
};

}  // namespace Engine
