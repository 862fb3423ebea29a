/*
 * Turns the makers' tables into models, and models into scene objects, meshes and icons.
 * ModelNamed finds a maker by name and keeps what it builds; AddModel then walks the parts in
 * order, skips those the style leaves out, and has Dress give each remaining shape a MeshView.
 * Meshes are shared through a shelf, so a car's paint is a property of the view and not part of
 * the mesh. ModelMesh and ModelIcon go through Model::Whole instead, which bakes the paint in.
 */
#include "content/art/models/models.h"

#include "content/art/kit/catalogue.h"
#include "content/art/kit/picture.h"
#include "content/art/models/makers.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"

#include <algorithm>

namespace Content {
namespace {

constexpr float kGlassOpacity = 0.62f;
/// Small parts are not worth their triangles from far off: they are drawn to this many times their own size.
constexpr float kDrawDistancePerMetre = 110, kLeastDrawDistance = 70;

RunStatic<Shelf<Model>> models;
// Holds two kinds of key: ModelMesh uses the bare model name, Dress the name, part and style with
// spaces between. They stay apart as long as model names contain no spaces.
RunStatic<Shelf<MeshPtr>> meshes;
RunStatic<Shelf<SpritePtr>> icons;
RunStatic<Shelf<MaterialPtr>> materials;

const std::vector<ModelMaker>& Makers() {
    static const std::vector<ModelMaker> all =
        Joined({CarMakers(), CycleMakers(), MachineMakers(), WeaponMakers(), ItemMakers()});
    return all;
}

MaterialPtr GlassMaterial() {
    return materials->Get("Glass", [] {
        MaterialPtr glass = Material::Lit(Colors::kWhite.WithAlpha(kGlassOpacity));
        glass->blend = Blend::Alpha;
        return glass;
    });
}

bool IsWheel(const ModelPart& part) { return part.name.starts_with("Wheel"); }
// Door glass is left out here, so that StyledShape merges it into "Glass" and not into "Body".
bool IsDoor(const ModelPart& part) { return part.name.starts_with("Door") && !part.seeThrough; }
bool MergesDoors(ModelStyle style) { return style == ModelStyle::WheelsOnly || style == ModelStyle::Wreck; }

Shape& Char(Shape& shape) {
    for (Shape::Point& point : shape.points) {
        const float rust = Noise(point.position.z * 1.3f + point.position.x, point.position.y * 2);
        // The surface runs from ink towards rust, which keeps a fifth of the old colour. A noise
        // of 0.5 gives a weight of 0.12 + 0.5 * 0.25 = 0.245.
        point.surface = Mix(Palette::kInk, Mix(Palette::kRust, point.surface.color, 0.2f), 0.12f + 0.5f * Square(rust));
    }
    return shape;
}

/// What a part draws in a style, around its own pivot.
Shape StyledShape(const Model& model, const ModelPart& part, ModelStyle style) {
    // Works on a copy, since the model is shared. Doors join before charring so that they burn
    // with the body, and the move by the pivot comes last because all the shapes are in model
    // space until then.
    Shape shape = part.shape;
    for (const ModelPart& other : model.parts) {
        const bool joinsBody = part.name == "Body" && IsDoor(other);
        const bool joinsGlass = part.name == "Glass" && other.seeThrough && !other.parent.empty();
        if (MergesDoors(style) && (joinsBody || joinsGlass)) shape.Add(other.shape);
    }
    if (style == ModelStyle::Wreck) Char(shape).Roughen(IsWheel(part) ? 0 : 0.025f);
    return std::move(shape.Move(-part.pivot).Weld());
}

bool Shows(const ModelPart& part, ModelStyle style) {
    if (style == ModelStyle::NoWheels) return !IsWheel(part);
    if (style == ModelStyle::Wreck && (part.seeThrough || part.hidden)) return false;
    return !MergesDoors(style) || !part.name.starts_with("Door");
}

void Dress(SceneObject& object, std::string_view modelName, const ModelPart& part, ModelStyle style) {
    if (part.shape.Empty()) return;
    const Model& model = ModelNamed(modelName);
    // A model's wheels of one size are alike, and sharing their mesh draws them in one call.
    const std::string partKey =
        IsWheel(part) ? Format("Wheel {}", RoundInt(model.WheelRadius(part.name) * 100)) : part.name;
    // Jointed and NoWheels draw the same shapes and so share key 0; WheelsOnly and Wreck get 1 and
    // 3.
    const int styleKey = MergesDoors(style) ? static_cast<int>(style) : 0;
    // Wheels whose radii round to the same centimetre, such as 0.338 and 0.342, share the mesh of
    // whichever is dressed first.
    const MeshPtr mesh = meshes->Get(Format("{} {} {}", modelName, partKey, styleKey),
                                     [&] { return StyledShape(model, part, style).ToMesh(); });
    auto& view = object.Add<MeshView>(mesh, part.seeThrough ? GlassMaterial() : Material::Default());
    view.properties.SetColor(kPaintProperty, model.paint);
    // A part with a diagonal of 0.5 would get 55 and is raised to 70; one of 2 gets 220.
    view.drawDistance = std::max(kLeastDrawDistance, kDrawDistancePerMetre * part.shape.Extent().Size().Length());
}

PictureView ViewFor(Framing framing) {
    switch (framing) {
        case Framing::Vehicle: return {.width = 320, .height = 160, .yaw = 122, .pitch = 12};
        case Framing::Gun: return {.width = 256, .height = 128, .yaw = 100, .pitch = 8, .roll = 8};
        case Framing::Blade: return {.width = 256, .height = 128, .yaw = 100, .pitch = 0, .roll = -68};
        case Framing::Item: break;
    }
    return {.yaw = 155, .pitch = 20};
}

}  // namespace

Model& Model::Add(std::string name, Shape shape, Vec3 pivot, std::string parent) {
    parts.push_back({std::move(name), std::move(parent), pivot, std::move(shape)});
    return *this;
}

Model& Model::AddGlass(std::string name, Shape shape, Vec3 pivot, std::string parent) {
    Add(std::move(name), std::move(shape), pivot, std::move(parent)).parts.back().seeThrough = true;
    return *this;
}

Model& Model::AddHidden(std::string name, Shape shape, Vec3 pivot) {
    Add(std::move(name), std::move(shape), pivot).parts.back().hidden = true;
    return *this;
}

Model& Model::Mark(std::string name, Vec3 point, std::string parent) {
    return Add(std::move(name), {}, point, std::move(parent));
}

bool Model::Has(std::string_view part) const { return std::ranges::find(parts, part, &ModelPart::name) != parts.end(); }

const ModelPart& Model::Part(std::string_view name) const { return RowNamed(parts, name, "model part"); }

// Half the height is the radius only because wheels turn about x.
float Model::WheelRadius(std::string_view wheel) const { return Part(wheel).shape.Extent().HalfSize().y; }

Shape Model::Whole() const {
    Shape whole;
    for (const ModelPart& part : parts) {
        if (!part.hidden) whole.Add(part.shape);
    }
    for (Shape::Point& point : whole.points) {
        // A paint weight of 0 keeps the colour and 1 multiplies it fully by the model's paint. The
        // weight is then cleared, so that a view's paint can't tint the result again.
        point.surface.color = Mix(point.surface.color, point.surface.color * paint, point.surface.paint);
        point.surface.paint = 0;
    }
    return whole;
}

Bounds Model::Extent() const {
    Bounds extent = Bounds::Empty();
    for (const ModelPart& part : parts) {
        if (!part.shape.Empty()) extent.Include(part.shape.Extent());
    }
    return extent;
}

// The maker is looked up on every call, before the shelf is asked, so an unknown name never
// reaches the shelf.
const Model& ModelNamed(std::string_view name) { return models->Get(name, RowNamed(Makers(), name, "model").make); }

std::vector<std::string_view> ModelNames() { return NamesIn(Makers()); }

void AddModel(SceneObject& root, std::string_view name, ModelStyle style) {
    const Model& model = ModelNamed(name);
    std::map<std::string_view, SceneObject*> objects = {{"", &root}};
    for (const ModelPart& part : model.parts) {
        if (!Shows(part, style)) continue;
        const Vec3 origin = part.parent.empty() ? Vec3{} : model.Point(part.parent);
        // Pivots are in model space but a child is placed relative to its parent: a pivot at y =
        // 1.5 under one at y = 1 gives 0.5. The parent must come earlier in the list and be shown
        // in this style, or at() throws.
        SceneObject& object = objects.at(part.parent)->AddChild(part.name, part.pivot - origin);
        objects[part.name] = &object;
        Dress(object, name, part, style);
        object.SetActive(!part.hidden);
    }
}

SceneObject& AddModelPart(SceneObject& parent, std::string_view model, std::string_view part) {
    SceneObject& object = parent.AddChild(std::string(part));
    Dress(object, model, ModelNamed(model).Part(part), ModelStyle::Jointed);
    return object;
}

void Repaint(SceneObject& root, Color paint) {
    for (const Ref<MeshView>& view : root.GetAllBelow<MeshView>(Search::All))
        view->properties.SetColor(kPaintProperty, paint);
}

MeshPtr ModelMesh(std::string_view name) {
    return meshes->Get(name, [name] { return ModelNamed(name).Whole().Weld().ToMesh(); });
}

SpritePtr ModelIcon(std::string_view name) {
    return icons->Get(name, [name] {
        // The picture may be drawn after this call returns, so the inner function owns a copy of
        // the name rather than a view of it.
        return Sprite::Whole(DrawPictureWhenShown([name = std::string(name)] { return ModelNamed(name).Whole(); },
                                                  ViewFor(RowNamed(Makers(), name, "model").framing)),
                             std::string(name));
    });
}

}  // namespace Content
