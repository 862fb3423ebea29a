/*
 * Makes small painted solids for models to be put together from, and wraps a shape function as a
 * maker that builds nothing until it runs. The solids are turned or moved into place along the
 * model's axes. WheelShape mixes surfaces, so it paints its pieces before joining them.
 */
#include "content/art/models/makers.h"

namespace Content {

ModelMaker Simple(std::string_view name, Framing framing, std::function<Shape()> shape) {
    return {name, framing, [shape = std::move(shape)] { return Model().Add("Body", shape()); }};
}

Shape Drum(float radius, float width, Surface surface, int sides) {
    return std::move(Cylinder(radius, width, sides).Turn({0, 0, 90}).Paint(surface));
}

Shape Pipe(float radius, float fromZ, float toZ, Surface surface, int sides) {
    return std::move(Rod({0, 0, fromZ}, {0, 0, toZ}, radius, sides).Paint(surface));
}

Shape Block(Vec3 centre, Vec3 size, Surface surface, float bevel) {
    return std::move((bevel > 0 ? BevelBox(size, bevel) : Box(size)).Move(centre).Paint(surface));
}

Shape Fairing(const std::vector<Vec4>& slices, Surface surface) {
    std::vector<Ring> rings;
    // A slice of (0.5, 0.2, 1.0, z) becomes an oval of half height 0.4 centred on y = 0.6.
    for (auto [half, bottom, top, z] : slices)
        rings.push_back(RingAtZ(Shifted(Oval(half, (top - bottom) / 2, 8, 0.35f), {0, (top + bottom) / 2}), z));
    return std::move(Loft(rings).Smooth(40).Paint(surface));
}

Shape WheelShape(float radius, float width, Surface rim) {
    const float half = width / 2;
    Shape wheel =
        Lathe({{radius * 0.86f, -half}, {radius, -half * 0.6f}, {radius, half * 0.6f}, {radius * 0.86f, half}}, 12);
    wheel.Paint(Palette::kRubber).Turn({0, 0, 90});
    Shape face = Floor(Oval(radius * 0.62f, radius * 0.62f, 12)).Paint(rim);
    for (int gap = 0; gap < 5; ++gap) {
        // The five windows lie 0.004 above the rim so that the two never share a plane; the rim
        // left between them forms the spokes.
        const Shape window = Floor({{0, 0.2f}, {0.17f, 0.5f}, {-0.17f, 0.5f}}).Scale(radius).Paint(Palette::kInk);
        face.Add(window, {0, 0.004f, 0}, 72.f * static_cast<float>(gap));
    }
    return std::move(wheel.AddPair(face.Move({0, half + 0.004f, 0}).Turn({0, 0, -90})));
}

}  // namespace Content
