#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <memory>
#include <span>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/fwd.h"

namespace Engine::Gl {

/// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &name); }
    ~Object() { Delete(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;

/// The texture units, as the shaders' samplers are set.
enum Unit : GLint { kSurfaceUnit, kNoiseUnit, kShadowUnit, kUploadUnit };

/// The vertex inputs, as the shaders number them.
enum Input : GLuint {
    kPosition,
    kNormal,
    kShineCoordinate = kNormal,
    kUv,
    kColor,
    kFinish,
    kFirstInstanceInput,  ///< Three rows of the world matrix, tint and paint.
};

struct Size {
    int width = 0, height = 0;

    auto operator<=>(const Size&) const = default;
};

/// Binds `buffer` and replaces its contents.
template <class T>
void Fill(GLenum target, const Buffer& buffer, std::span<const T> contents, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(contents.size_bytes()), contents.data(), usage);
}

/// Binds `buffer` to `target` and maps `bytes` of it from `offset` for writing, whatever they held, with `flags`
/// besides. The caller unmaps it. Throws `GraphicsError` if the driver cannot.
void* MapForWriting(GLenum target, const Buffer& buffer, std::size_t offset, std::size_t bytes, GLbitfield flags = 0);

/// Reads `input` from the bound array buffer. Bytes count as 0..1.
void PointInput(GLuint input, GLint components, GLenum type, GLsizei stride, std::size_t offset);

void Switch(GLenum capability, bool on);
/// These clear the bound target, inside the scissor.
void Clear(Color color);
void ClearDepth();
void BindTexture(Unit unit, GLuint texture);
/// Sets the filters and the wrapping of the texture bound to the active unit.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap);

/// A colour picture that can be drawn into and then sampled. It has no depth.
/// Where pixels are drawn: a framebuffer and its size. Framebuffer 0 is the window's.
struct Surface {
    GLuint framebuffer = 0;
    Size size;

    void Bind() const;
};

class Canvas {
public:
    explicit Canvas(Size size);

    void Bind() const;
    Surface AsSurface() const { return {framebuffer, size}; }
    /// Stretches the picture over a framebuffer of the given size.
    void CopyTo(GLuint destination, Size destinationSize) const;
    TexturePtr Read() const;

    const Size size;
    const TextureObject texture;
    const Framebuffer framebuffer;
};

/// How the steps of slanted edges are smoothed.
enum class Smoothing {
    None,
    Samples,  ///< Several samples to a pixel.
    /// A filter over the finished picture. For software rasterisers, which with several samples shade even what is
    /// hidden: a street took three times as long.
    Filter,
};

/// Where 3D is drawn: colour and depth.
class Stage {
public:
    Stage(Size size, Smoothing smoothing);

    void Bind() const;
    /// Copies the colour, merging the samples. `surface` has the same size. Honours the scissor.
    void CopyTo(const Surface& surface) const;
    /// Draws into `canvas`, which has the same size, with this stage's depth.
    void BindOver(const Canvas& canvas) const;

    const Size size;
    const Smoothing smoothing;
    const TextureObject texture;  ///< The colour, unless there are several samples.

private:
    Renderbuffer samples, depth;
    Framebuffer framebuffer, overCanvas;
};

/// A square depth picture, sampled by comparison. Several may lie side by side in one texture, so that a shader can
/// pick whichever covers a place and look it up once.
class DepthMap {
public:
    /// A map whose depths are read as they are, to be copied into a compared map.
    explicit DepthMap(int side);
    /// Two maps in one texture, the first at its corner and the second to its right, whose depths are read compared
    /// with a surface's, as shadows.
    static std::pair<DepthMap, DepthMap> SideBySide(int firstSide, int secondSide);

    /// The first `side` texels of it on each axis, as a map of their own.
    DepthMap Corner(int side) const;

    /// Binds it to be drawn into.
    void Bind() const;
    void BindAndClear() const;
    /// Binds it to be drawn into only within `width` by `height` texels from (x, y), and clears them. The scissor
    /// stays on.
    void BindAndClear(int x, int y, int width, int height) const;
    /// Binds it to be drawn into only within `width` by `height` texels from (x, y). The scissor stays on.
    void BindWithin(int x, int y, int width, int height) const;
    GLuint Texture() const { return held->texture; }
    /// Its first texel in its texture.
    std::array<int, 2> Origin() const { return {x, y}; }
    /// Where it lies in its texture, for a place on it from 0 to 1: the scale, then the offset, on each axis.
    Vec4 Placement() const;

    const int side;

private:
    struct Held {
        Held(Size size, bool compared);

        const Size size;
        const TextureObject texture;
        const Framebuffer framebuffer;
    };
    DepthMap(std::shared_ptr<const Held> held, int side, int x, int y);

    std::shared_ptr<const Held> held;
    int x = 0, y = 0;  ///< Its first texel in the texture.
};

}  // namespace Engine::Gl
