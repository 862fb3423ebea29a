/*
 * Provides the fittings that the workshop scenes share: a camera, a canvas with title, buttons and
 * readings, and helpers for floors, blocks, shapes and signs. Gauges are polled late in each frame
 * and written into the same table that counters add to, and the text in the corner is rebuilt from
 * that table.
 */
#include "content/scenes/workshops/workshop.h"

#include "content/art/kit/solids.h"
#include "content/scenes/workshops/workshops.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "game/core/keys.h"

namespace Content {
namespace {

constexpr Vec2 kWorkshopButton{340, 84};
constexpr float kMargin = 24;
constexpr int kTilesPerSide = 20;

SceneObject& AddCamera(Vec3 eye, Vec3 lookAt) {
    SceneObject& object = SceneObject::Create("Camera");
    // The difference is the viewing direction, so `eye` and `lookAt` must not be the same point.
    object.SetPose(eye, Quat::Facing(lookAt - eye));
    Camera& camera = object.Add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 40;
    return object;
}

}  // namespace

void Readings::OnLateFrame() {
    // A gauge overwrites the value of its name in each frame, so a counter must not share a name
    // with one.
    for (const auto& [name, read] : gauges) values[name] = read();
    label->text.clear();
    // Only the text is rounded, the stored value is not: 3.14159 shows as 3.14 and 2.0 as 2. From
    // a million on, the format switches to an exponent.
    for (const auto& [name, value] : values) label->text += Format("{}  {:g}\n", name, std::round(value * 100) / 100);
}

// Members are set up in the order of their declaration, and the last two use `canvas`, so it must
// stay declared before them.
Workshop::Workshop(std::string title, Vec3 eye, Vec3 lookAt)
    : camera(AddCamera(eye, lookAt)),
      canvas(Ui::Canvas(SceneObject::Create("Canvas"))),
      buttons(Ui::Grid(canvas, "Buttons", Ui::At(Side::kTopLeft, {kMargin, -kMargin}, {kWorkshopButton.x, 1000}),
                       kWorkshopButton, 12)
                  .Object()),
      readings(canvas.Add<Readings>()) {
    Ui::Text(canvas, "Title", Ui::AlongTop(90, kMargin, 420), std::move(title), {.size = Theme::kTitleType});
    readings.label = Ui::Text(canvas, "Readings", Ui::At(Side::kTopRight, {-kMargin, -kMargin}, {400, 700}), "",
                              {.size = Theme::kSmallType, .align = Side::kTopRight});
}

void Workshop::AddFloor(float side) const {
    const float tile = side / kTilesPerSide;
    // The slab's top is at -0.01, just below the tiles, so the surfaces do not flicker through
    // each other. The collider further down is centred at -0.5 and so ends exactly at 0.
    Shape floor = Box({side, 1, side}).Move({0, -0.51f, 0}).Paint(Palette::kSlate);
    for (int i = 0; i < kTilesPerSide * kTilesPerSide; ++i) {
        const int column = i % kTilesPerSide, row = i / kTilesPerSide;
        // With a side of 80 a tile measures 4; tile 21 is column 1, row 1, and its corner is at
        // (-36, -36).
        const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * tile - Vec2{side, side} / 2;
        floor.Add(Floor(RectangleBetween(corner, corner + Vec2{tile, tile}))
                      .Paint(Darker(Palette::kPavement, (column + row) % 2 == 0 ? 0.12f : 0.2f)));
    }
    SceneObject& object = AddShape({}, "Floor", floor);
    object.SetLayer(GameLayers::kTerrain);
    object.Add<BoxCollider>(Vec3{side, 1, side}, Vec3{0, -0.5f, 0});
}

void Workshop::AddButton(const std::string& label, Action onClick) const {
    Ui::Button(buttons, ReplaceAll(label, " ", ""), Ui::Centered(kWorkshopButton), label, Theme::kBlue,
               std::move(onClick));
}

Action Workshop::Counter(const std::string& name) const {
    // Set at once, so the counter shows 0 before its first call. Asking again for the same name
    // starts it over.
    readings.values[name] = 0;
    return {&readings, [shown = Self(&readings), name] { ++shown->values[name]; }};
}

SceneObject& AddShape(Ref<SceneObject> parent, std::string name, const Shape& shape, Vec3 position) {
    // Without a parent the object is a root, and the local position is then its place in the
    // scene.
    SceneObject& object = parent ? parent->AddChild(std::move(name)) : SceneObject::Create(std::move(name));
    object.SetLocalPosition(position);
    object.Add<MeshView>(shape.ToMesh());
    return object;
}

SceneObject& AddBlock(Vec3 centre, Vec3 size, Color color) {
    SceneObject& block = AddShape({}, "Block", BevelBox(size, 0.06f).Paint(color), centre);
    block.SetLayer(GameLayers::kTerrain);
    // The collider is the full box; the bevel is only in the mesh.
    block.Add<BoxCollider>(size);
    return block;
}

TextLabel& AddSign(SceneObject& parent, std::string text, Vec3 position, float size, Color color) {
    auto& sign = parent.AddChild("Sign", position).Add<TextLabel>();
    sign.text = std::move(text);
    sign.size = size;
    sign.color = color;
    sign.facesCamera = true;
    return sign;
}

void DefineWorkshops() {
    DefineActorArena();
    DefineRagdollLab();
    DefineMenuWorkshops();
    DefineRoadWorkshop();
    DefineSandboxes();
    DefineGalleries();
    DefineSnapshotCamera();
}

}  // namespace Content
