#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/fwd.h"
#include "engine/render/rgba8.h"

namespace Engine {

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter {
    Nearest,
    Linear,
    Mipmapped,  ///< For anything seen much smaller than it is: the world's surfaces, large icons.
};

/// An RGBA picture. Rows run from the bottom up, so pixel (0, 0) is the bottom-left one.
class Texture {
public:
    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Linear;

    Texture(int width, int height, Rgba8 fill = {0, 0, 0, 0});
    /// Fails unless there are `width` x `height` pixels.
    Texture(int width, int height, std::vector<Rgba8> pixels);

    /// A texture for a camera to draw into (`Camera::target`). It holds no pixels in memory; `Capture::Read` gets them.
    static TexturePtr RenderTarget(int width, int height);
    /// White ink of one byte a pixel, its coverage, all clear to begin with; drawn as white of that alpha. For pages
    /// of glyphs, a quarter of the memory of full colour. Its pixels are set with `SetCoverage` and read with `Pixel`.
    static TexturePtr Coverage(int width, int height);
    /// From the bytes of a PNG or JPEG file; null if they are neither, or too large a picture.
    static TexturePtr Decode(std::string_view file);
    /// One shared white pixel.
    static const TexturePtr& White();

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsRenderTarget() const { return pixels.empty() && !paint && coverage.empty(); }
    bool IsCoverage() const { return !coverage.empty(); }
    std::uint32_t Revision() const { return revision; }

    /// Fail for a coverage texture, as do `EditPixels`, `Block`, `SetBlock` and the PNG.
    std::span<const Rgba8> Pixels() const { return Held(); }
    /// The pixels for writing. Ask again for each edit: asking is what marks the texture as changed.
    std::span<Rgba8> EditPixels();

    /// These fail for pixels outside the picture.
    Rgba8 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 color);
    std::vector<Rgba8> Block(int x, int y, int blockWidth, int blockHeight) const;
    void SetBlock(int x, int y, int blockWidth, int blockHeight, std::span<const Rgba8> block);
    /// The coverage of a block of a coverage texture, a byte a pixel, row by row from the bottom.
    void SetCoverage(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block);
    std::span<const std::uint8_t> CoverageBytes() const { return coverage; }
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };
    /// The block of a coverage texture that holds all that changed since `revision`, if that is the revision it was
    /// last uploaded at; none otherwise.
    std::optional<Region> CoverageChangedSince(std::uint32_t revision) const;

    /// A picture that holds no pixels until they are first asked for, by a device that draws it or by a reader;
    /// `paint` then makes them, at this size. Like one given `RepaintWhenAsked`, it lets them go again once the device
    /// holds its own copy. For pictures that may never be shown, such as the store's icons.
    static TexturePtr PaintedWhenAsked(int width, int height, std::function<TexturePtr()> paint);
    /// Lets the graphics device drop the pixels once it holds its own copy. `paint` makes the same picture again when
    /// they are asked for later, by another device or by a reader. For large pictures that are made once and never
    /// change; an edit keeps the pixels for good. The device and the readers share the drawing thread.
    void RepaintWhenAsked(std::function<TexturePtr()> paint);
    /// For a large picture that changes a block at a time, such as a page of small pictures: like `RepaintWhenAsked`,
    /// it lets its pixels go once the device holds them, and from then on `SetBlock` keeps only the block, which the
    /// device lays over its own copy; any other reader gets the whole painted anew by `paint`, which must paint every
    /// block set so far.
    void ChangeInBlocks(std::function<TexturePtr()> paint);
    struct Change {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<Rgba8> pixels;
    };
    /// The blocks set since its pixels went, if all that changed since `revision` lies in them; empty otherwise.
    std::span<const Change> ChangesSince(std::uint32_t revision) const;
    /// Called by the graphics device, or whoever else keeps a copy of the pixels for drawing, once it holds them: they
    /// go if they can be painted again.
    void Uploaded();
    bool HoldsPixels() const { return !pixels.empty() || !coverage.empty(); }

    /// The bytes of a PNG file of the picture.
    std::vector<std::uint8_t> EncodePng() const;
    /// Returns false, after logging why, when the file could not be written whole.
    bool SavePng(const std::filesystem::path& file) const;

private:
    Texture() = default;
    std::size_t BlockStart(int x, int y, int blockWidth, int blockHeight) const;
    /// The pixels, painted again first if they were let go.
    const std::vector<Rgba8>& Held() const;

    int width = 0, height = 0;
    mutable std::vector<Rgba8> pixels;
    std::vector<std::uint8_t> coverage;
    std::function<TexturePtr()> paint;
    std::uint32_t revision = 0;
    bool inBlocks = false;
    mutable std::vector<Change> changes;  ///< Set since the pixels went, in a texture changed in blocks.
    std::uint32_t changedFrom = 0;        ///< The revision that `changes` and `coverageChanged` apply to.
    Region coverageChanged;               ///< Bounds every `SetCoverage` since the coverage was uploaded.
};

}  // namespace Engine
