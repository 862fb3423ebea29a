#pragma once

#include "content/art/kit/shape.h"
#include "content/content.h"
#include "content/screens/builders.h"
#include "engine/ui/text_label.h"

namespace Content {

/// Figures that a workshop shows in its corner, where scripted play can read them too.
class Readings : public Component {
public:
    Ref<UiText> label;
    /// By name: those that are asked for in each frame, and those that are counted or set.
    OrderedMap<std::string, Callback<float()>> gauges;
    OrderedMap<std::string, float> values;

private:
    void OnLateFrame() override;
};

/// What all workshops share: a camera, a title, a column of buttons on the left and the readings on the right.
struct Workshop {
    Workshop(std::string title, Vec3 eye, Vec3 lookAt);

    /// A chequered floor whose top is at height 0.
    void AddFloor(float side) const;
    /// Its name for scripted play is the label without blanks.
    void AddButton(const std::string& label, Action onClick) const;
    void AddGauge(const std::string& name, Callback<float()> read) const { readings.gauges[name] = std::move(read); }
    /// A reading that goes up by one at each call.
    Action Counter(const std::string& name) const;

    SceneObject& camera;
    SceneObject& canvas;
    SceneObject& buttons;
    Readings& readings;
};

/// Adds a child or, with no parent, a root that shows a shape.
SceneObject& AddShape(Ref<SceneObject> parent, std::string name, const Shape& shape, Vec3 position = {});
/// A solid box on the terrain layer.
SceneObject& AddBlock(Vec3 centre, Vec3 size, Color color);
/// A text in the scene that turns to the camera.
TextLabel& AddSign(SceneObject& parent, std::string text, Vec3 position, float size = 0.25f, Color color = {});

void DefineActorArena();
void DefineRagdollLab();
void DefineMenuWorkshops();
void DefineRoadWorkshop();
void DefineSandboxes();
void DefineGalleries();
void DefineSnapshotCamera();

}  // namespace Content
