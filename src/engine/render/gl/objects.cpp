/*
 * Holds the GL side of the renderer's targets: colour canvases, stages that pair colour with
 * depth, and depth maps that may share one texture. Their storage is made in the constructors,
 * which throw `GraphicsError` when the driver finds the framebuffer incomplete. Binding a target
 * sets the framebuffer and the viewport together. The small helpers work on whatever is bound at
 * the time, so the order of calls matters.
 */
#include "engine/render/gl/objects.h"

#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace Engine::Gl {
namespace {

constexpr GLsizei kSmoothSamples = 4;  ///< The least that OpenGL ES 3.0 guarantees.

void CheckComplete(Size size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw GraphicsError(Format("The graphics driver cannot draw a picture of {} x {}", size.width, size.height));
}

void BindForDrawing(GLuint framebuffer, Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.width, size.height);
}

// Copies colour only, texel for texel between equal sizes and filtered otherwise. Leaves `source`
// bound for reading and `destination` for drawing.
void Blit(GLuint source, Size from, GLuint destination, Size to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT,
                      from == to ? GL_NEAREST : GL_LINEAR);
}

// Leaves the texture bound on the active unit and the framebuffer bound, which the constructors
// build on. `glTexStorage2D` fixes the storage for good, so a texture can pass through here only
// once.
void AttachTexture(GLuint framebuffer, GLenum attachment, GLuint texture, GLenum format, Size size) {
    BindTexture(kUploadUnit, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.width, size.height);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    CheckComplete(size);
}

}  // namespace

void PointInput(GLuint input, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
    // Packed integers reach the shader as fractions, so a byte of 255 arrives as 1.0; floats pass
    // unchanged.
    const bool normalised = type == GL_UNSIGNED_BYTE || type == GL_INT_2_10_10_10_REV;
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, components, type, normalised, stride, reinterpret_cast<const void*>(offset));
}

// The range's old contents are dropped, so the caller must write all of it. The buffer stays bound
// to `target`, where the caller unmaps it. GL refuses a length of zero, which ends in the throw.
void* MapForWriting(GLenum target, const Buffer& buffer, std::size_t offset, std::size_t bytes, GLbitfield flags) {
    glBindBuffer(target, buffer);
    void* mapped = glMapBufferRange(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | flags);
    if (!mapped) throw GraphicsError(Format("The graphics driver cannot hand out {} bytes of a buffer", bytes));
    return mapped;
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // `glClear` leaves depth untouched while depth writes are off, as an earlier blend state may
    // have left them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void BindTexture(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Canvas::Canvas(Size size) : size(size) {
    GLint bound = 0;  // A render target's canvas may be made in the middle of a pass that shows it.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    AttachTexture(framebuffer, GL_COLOR_ATTACHMENT0, texture, GL_RGBA8, size);
    // New storage has undefined contents, and the canvas may be sampled before anything is drawn
    // into it.
    Clear(Colors::kClear);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void Surface::Bind() const { BindForDrawing(framebuffer, size); }

void Canvas::Bind() const { BindForDrawing(framebuffer, size); }

void Canvas::CopyTo(GLuint destination, Size destinationSize) const {
    Blit(framebuffer, size, destination, destinationSize);
}

TexturePtr Canvas::Read() const {
    auto picture = std::make_shared<Texture>(size.width, size.height);
    Bind();
    // Waits for pending draws to finish. Four bytes a pixel suit GL's default row alignment of 4,
    // so rows come without padding.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditPixels().data());
    return picture;
}

Stage::Stage(Size size, Smoothing smoothing) : size(size), smoothing(smoothing) {
    // Colour and depth must have equal sample counts for the framebuffer to be complete; 0 makes
    // plain storage.
    const GLsizei sampleCount = smoothing == Smoothing::Samples ? kSmoothSamples : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum attachment, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (sampleCount > 0)
        attach(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    else
        AttachTexture(framebuffer, GL_COLOR_ATTACHMENT0, texture, GL_RGBA8, size);
    attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    CheckComplete(size);
}

void Stage::Bind() const { BindForDrawing(framebuffer, size); }

// Passes the same size twice because OpenGL ES resolves multisampled colour only between equal
// rectangles.
void Stage::CopyTo(const Surface& surface) const { Blit(framebuffer, size, surface.framebuffer, size); }

// Draws into the canvas while testing against the stage's own depth. The stage must not be
// multisampled: its depth would not match the canvas's texture, and the check would throw.
void Stage::BindOver(const Canvas& canvas) const {
    BindForDrawing(overCanvas, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    CheckComplete(size);
}

DepthMap::Held::Held(Size size, bool compared) : size(size) {
    AttachTexture(framebuffer, GL_DEPTH_ATTACHMENT, texture, GL_DEPTH_COMPONENT16, size);
    // Sampling then yields the result of a depth comparison instead of the depth. Relies on
    // `AttachTexture` having left the texture bound.
    if (compared) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

DepthMap::DepthMap(std::shared_ptr<const Held> held, int side, int x, int y)
    : side(side), held(std::move(held)), x(x), y(y) {}

DepthMap::DepthMap(int side) : DepthMap(std::make_shared<Held>(Size{side, side}, false), side, 0, 0) {}

// Sides of 2048 and 1024 share a texture of 3072 x 2048, with the second map starting at x = 2048.
// It lives until the last map holding it is gone.
std::pair<DepthMap, DepthMap> DepthMap::SideBySide(int firstSide, int secondSide) {
    const auto held = std::make_shared<Held>(Size{firstSide + secondSide, std::max(firstSide, secondSide)}, true);
    return {DepthMap(held, firstSide, 0, 0), DepthMap(held, secondSide, firstSide, 0)};
}

DepthMap DepthMap::Corner(int cornerSide) const { return {held, std::min(cornerSide, side), x, y}; }

void DepthMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, held->framebuffer);
    glViewport(x, y, side, side);
}

void DepthMap::BindAndClear() const {
    BindAndClear(0, 0, side, side);
    // The other overload leaves the scissor on, which would clip later draws into other targets.
    glDisable(GL_SCISSOR_TEST);
}

void DepthMap::BindAndClear(int fromX, int fromY, int width, int height) const {
    BindWithin(fromX, fromY, width, height);
    ClearDepth();
}

void DepthMap::BindWithin(int fromX, int fromY, int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, held->framebuffer);
    glViewport(x + fromX, y + fromY, width, height);
    // `glClear` ignores the viewport, so only the scissor keeps a clear from wiping the
    // neighbouring map.
    glScissor(x + fromX, y + fromY, width, height);
    glEnable(GL_SCISSOR_TEST);
}

// Scale in the first two members and offset in the last two, taking 0 to 1 across this map to its
// place in the shared texture. The 1024 map beside one of 2048 gives (1/3, 1/2, 2/3, 0).
Vec4 DepthMap::Placement() const {
    const auto width = static_cast<float>(held->size.width), height = static_cast<float>(held->size.height);
    const auto texels = static_cast<float>(side);
    return {texels / width, texels / height, static_cast<float>(x) / width, static_cast<float>(y) / height};
}

}  // namespace Engine::Gl
