#pragma once

#include "content/art/kit/shape.h"

// The shapes to start from. All are white, in metres, and centred on the origin unless they are given places. Boxes,
// extrusions and lofts are faceted; round solids are smooth (Facet them for a cut look).
namespace Content {

// Outlines, centred on the origin

Outline Rectangle(float width, float height);
Outline RectangleBetween(Vec2 corner, Vec2 opposite);
Outline Chamfered(float width, float height, float corner);
/// `squareness` 0 is an ellipse, towards 1 a rounded rectangle. With a multiple of four sides it has a corner on each
/// axis.
Outline Oval(float radiusX, float radiusY, int sides = 12, float squareness = 0);
Outline Star(float outerRadius, float innerRadius, int spikes = 5);  ///< One spike points up. Not convex.
Outline Shifted(Outline outline, Vec2 offset);
Outline Mirrored(Outline outline);  ///< Across x = 0.
/// A whole figure from its right half, listed from one end of the axis to the other.
Outline Symmetric(const Outline& rightHalf);
/// Cuts every corner back by `distance` along both its edges.
Outline Rounded(const Outline& outline, float distance);
/// The part of a convex outline above the level `y`, or below it.
Outline CutLevel(const Outline& outline, float y, bool keepAbove);

// Outlines placed in space, for Loft

Ring RingAtX(const Outline& zy, float x);
Ring RingAtY(const Outline& xz, float y);
Ring RingAtZ(const Outline& xy, float z);
Vec3 CentreOf(const Ring& ring);

// Boxes

Shape Box(Vec3 size);  ///< 12 triangles.
Shape BoxBetween(Vec3 corner, Vec3 opposite);
Shape BevelBox(Vec3 size, float bevel);  ///< 60 triangles.
/// A box whose top has another width and depth (x, z), and may be shifted. A top of no width makes a ridge.
Shape TaperBox(Vec3 size, Vec2 topSize, Vec2 topShift = {});
/// A bar of rectangular section between two points.
Shape Beam(Vec3 from, Vec3 to, float width, float height);

// Round solids, about the y axis

/// Spins a profile of (radius, height) about y. Ends with a radius above 0 are capped.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12);
Shape Cylinder(float radius, float height, int sides = 10);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 10);
Shape Sphere(float radius, int sides = 10);
Shape Ellipsoid(Vec3 radii, int sides = 10);
Shape Dome(float radius, int sides = 12);  ///< The upper half of a sphere, closed below.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
Shape Gem(float radius);  ///< A faceted ball of 20 triangles: foliage, rocks.

// Sweeps

/// Skins rings of equal point count, in order, and caps both ends. Faces look outward whichever way the rings wind.
Shape Loft(const std::vector<Ring>& rings, bool capped = true);
/// Any simple outline, convex or not, given depth along one axis. `bevel` chamfers both ends.
Shape ExtrudeX(const Outline& zy, float width, float bevel = 0);
Shape ExtrudeY(const Outline& xz, float height, float bevel = 0);
Shape ExtrudeZ(const Outline& xy, float depth, float bevel = 0);
/// A round tube along a path, with one radius or one for each point.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
Shape TaperTube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6);
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);

// Flat shapes, with uv from 0 to 1 across their extent

Shape Plate(const Outline& xy);  ///< Faces +z.
Shape Floor(const Outline& xz);  ///< Faces up.

}  // namespace Content
