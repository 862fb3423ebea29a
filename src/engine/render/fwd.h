#pragma once

#include <memory>

namespace Engine {

class Mesh;
class Texture;
class Material;
struct Sprite;

/// Drawing data is plain memory behind shared pointers. It may be built on any thread; once a view holds it, only the
/// main thread may change it. The renderer copies it to the graphics device when it is first drawn.
using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;
using MaterialPtr = std::shared_ptr<Material>;
using SpritePtr = std::shared_ptr<const Sprite>;

class Camera;
class View;
class MeshView;
class SkinnedView;
class SpriteView;
class LineView;
class TrailView;
class BoltView;
class DecalView;
class ParticleEmitter;
class Horizon;
class Cloth;
class ClothMotion;

}  // namespace Engine
