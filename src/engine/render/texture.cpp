/*
 * Keeps pictures in main memory for drawing, reading and saving. What a texture is follows from
 * which of `pixels`, `coverage` and `paint` is filled; with all three empty it is a render target.
 * Edits raise `revision`, `Uploaded` lets go of pixels that a painter can make again, and `Held`
 * brings them back for whoever reads next. Between uploads, `changes` and `coverageChanged` record
 * what a device still has to copy, counted from `changedFrom`.
 */
#include "engine/render/texture.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>

#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

// Refusing empty sizes also keeps a coverage texture's bytes from being empty, which `IsCoverage`
// relies on. Both sides are widened before multiplying, as 65536 x 65536 would overflow an int.
std::size_t Area(int width, int height) {
    if (width <= 0 || height <= 0) Fail(Format("A texture cannot be {} x {} pixels", width, height));
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

Texture::Texture(int width, int height, Rgba8 fill) : width(width), height(height), pixels(Area(width, height), fill) {}

Texture::Texture(int width, int height, std::vector<Rgba8> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {
    // `this->` matters: the parameter of the same name has been moved from.
    if (this->pixels.size() != Area(width, height)) Fail("A texture's pixels do not match its size");
    // Pixels pushed one at a time leave up to as much room again, which the texture would keep for its whole life.
    this->pixels.shrink_to_fit();
}

TexturePtr Texture::RenderTarget(int width, int height) {
    Area(width, height);
    // The default constructor is private and out of reach of `make_shared`, so a local one is
    // filled and moved in.
    Texture target;
    target.width = width;
    target.height = height;
    return std::make_shared<Texture>(std::move(target));
}

TexturePtr Texture::PaintedWhenAsked(int width, int height, std::function<TexturePtr()> paint) {
    Area(width, height);
    if (!paint) Fail("A picture painted when asked needs a painter");
    Texture unpainted;
    unpainted.width = width;
    unpainted.height = height;
    // The painter is what tells this from a render target, as neither holds pixels.
    unpainted.paint = std::move(paint);
    return std::make_shared<Texture>(std::move(unpainted));
}

TexturePtr Texture::Coverage(int width, int height) {
    Texture page;
    page.width = width;
    page.height = height;
    page.coverage.assign(Area(width, height), 0);
    return std::make_shared<Texture>(std::move(page));
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = std::make_shared<Texture>(1, 1, Rgba8{});
    return white;
}

std::span<Rgba8> Texture::EditPixels() {
    // Pixels that were let go must come back before the painter is dropped. The painter goes
    // because it would make the picture without this edit.
    Held();
    paint = nullptr;
    ++revision;
    return pixels;
}

void Texture::RepaintWhenAsked(std::function<TexturePtr()> painter) { paint = std::move(painter); }

void Texture::ChangeInBlocks(std::function<TexturePtr()> painter) {
    if (IsCoverage() || IsRenderTarget()) Fail("Only a picture of colours changes in blocks");
    paint = std::move(painter);
    inBlocks = true;
}

std::span<const Texture::Change> Texture::ChangesSince(std::uint32_t since) const {
    // While pixels are held, `SetBlock` writes into them and records no block, so the list would
    // be incomplete. After an upload at revision 5 and two blocks set, asking since 5 gives both
    // and asking since 4 gives none.
    if (!pixels.empty() || changedFrom != since) return {};
    return changes;
}

std::optional<Texture::Region> Texture::CoverageChangedSince(std::uint32_t since) const {
    // No value means the caller's copy is of another revision; a region of zero width means
    // nothing has changed.
    if (!IsCoverage() || changedFrom != since) return {};
    return coverageChanged;
}

void Texture::Uploaded() {
    if (IsCoverage()) {
        coverageChanged = {};
        changedFrom = revision;
    }
    // Without a painter the pixels stay, since nothing could make them again.
    if (!paint) return;
    // Swapping with an empty vector frees the memory, which `clear` would keep reserved.
    std::vector<Rgba8>().swap(pixels);
    changes.clear();
    changedFrom = revision;
}

// Works on a const texture because the pixels are mutable. `revision` stays as it was, since the
// painter makes the same picture and copies made from it remain current.
const std::vector<Rgba8>& Texture::Held() const {
    if (IsCoverage()) Fail("A coverage texture holds no colours");
    if (pixels.empty() && paint) {
        const TexturePtr again = paint();
        if (again->width != width || again->height != height) Fail("A texture was painted at another size");
        // The painter may itself return a texture that is painted when asked. Its pixels are then
        // moved out, so it should be one that nobody else goes on using.
        again->Held();
        pixels = std::move(again->pixels);
        changes.clear();  // The painter has painted them too.
    }
    return pixels;
}

std::size_t Texture::BlockStart(int x, int y, int blockWidth, int blockHeight) const {
    if (IsRenderTarget()) Fail("A render target holds no pixels");
    // Subtracting from the size, once x and y are known not to be negative, avoids the overflow
    // that `x + blockWidth` could run into. Empty blocks pass, even at the far edge.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || blockWidth > width - x || blockHeight > height - y) {
        Fail(Format("{} x {} pixels at ({}, {}) lie outside a texture of {} x {}", blockWidth, blockHeight, x, y, width,
                    height));
    }
    return static_cast<std::size_t>(y) * width + x;
}

Rgba8 Texture::Pixel(int x, int y) const {
    if (IsCoverage()) return {255, 255, 255, coverage[BlockStart(x, y, 1, 1)]};
    return Held()[BlockStart(x, y, 1, 1)];
}

// Each call counts as an edit: it raises the revision and drops any painter. For many pixels, one
// `EditPixels` does the same once.
void Texture::SetPixel(int x, int y, Rgba8 color) { EditPixels()[BlockStart(x, y, 1, 1)] = color; }

std::vector<Rgba8> Texture::Block(int x, int y, int blockWidth, int blockHeight) const {
    const Rgba8* start = Held().data() + BlockStart(x, y, blockWidth, blockHeight);
    std::vector<Rgba8> block;
    for (std::ptrdiff_t row = 0; row < blockHeight; ++row) {
        block.insert(block.end(), start + row * width, start + row * width + blockWidth);
    }
    return block;
}

void Texture::SetBlock(int x, int y, int blockWidth, int blockHeight, std::span<const Rgba8> block) {
    const std::size_t first = BlockStart(x, y, blockWidth, blockHeight);
    if (block.size() != static_cast<std::size_t>(blockWidth) * blockHeight) Fail("A block does not match its size");
    // With the pixels gone, the block is just noted for the device, and nothing is painted. The
    // painter has to know of this block by the time `Held` next calls it.
    if (inBlocks && pixels.empty()) {
        changes.push_back({x, y, blockWidth, blockHeight, {block.begin(), block.end()}});
        ++revision;
        return;
    }
    std::span<Rgba8> edited = pixels;
    if (inBlocks) {
        ++revision;  // Its painter paints this block too, so it keeps it.
    } else {
        // Here the painter does not know of the block, so `EditPixels` drops it and the pixels
        // stay.
        edited = EditPixels();
    }
    Rgba8* start = edited.data() + first;
    for (std::ptrdiff_t row = 0; row < blockHeight; ++row) {
        std::copy_n(block.data() + row * blockWidth, blockWidth, start + row * width);
    }
}

void Texture::SetCoverage(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block) {
    if (!IsCoverage()) Fail("Only a coverage texture takes coverage");
    const std::size_t start = BlockStart(x, y, blockWidth, blockHeight);
    if (block.size() != static_cast<std::size_t>(blockWidth) * blockHeight) Fail("A block does not match its size");
    for (std::ptrdiff_t row = 0; row < blockHeight; ++row) {
        std::copy_n(block.data() + row * blockWidth, blockWidth, coverage.begin() + start + row * width);
    }
    ++revision;
    // An empty block must not reach the bounds, where zero width stands for no change yet.
    if (blockWidth == 0 || blockHeight == 0) return;
    Region& bounds = coverageChanged;
    if (bounds.width == 0) {
        bounds = {x, y, blockWidth, blockHeight};
        return;
    }
    // The far edges are worked out before x and y move, since they depend on the old ones. Bounds
    // of 4 x 4 at (0, 0) joined with 2 x 4 at (6, 2) become 8 x 6 at (0, 0), taking in pixels
    // between them that did not change.
    const int right = std::max(bounds.x + bounds.width, x + blockWidth);
    const int top = std::max(bounds.y + bounds.height, y + blockHeight);
    bounds.x = std::min(bounds.x, x);
    bounds.y = std::min(bounds.y, y);
    bounds.width = right - bounds.x;
    bounds.height = top - bounds.y;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    std::vector<std::uint8_t> file;
    const auto append = [](void* context, void* data, int size) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    // A PNG starts with its top row.
    const Rgba8* topRow = &Held()[BlockStart(0, height - 1, width, 1)];
    constexpr int kChannels = sizeof(Rgba8);
    // The negative stride walks down from the last row in memory. For 2 x 3 pixels it starts at
    // pixel 4 and steps back 8 bytes a row.
    if (!stbi_write_png_to_func(append, &file, width, height, kChannels, topRow, -width * kChannels)) {
        Fail("The picture could not be encoded");
    }
    return file;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> bytes = EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show up only here; the stream is
    // tested afterwards. A file that failed to open ends in the same test.
    out.close();
    if (!out) Log::Error("The picture {} could not be written", file.string());
    return static_cast<bool>(out);
}

SpritePtr Sprite::Whole(TexturePtr texture, std::string name, SpriteBorder border) {
    // Needs a texture, and reads its size before the pointer is moved into the sprite.
    const Rect region{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), region, border});
}

// Pixels 16 to 32 of a texture 64 wide become 0.25 to 0.5. Without a texture the whole 0..1 range
// is returned.
Rect Sprite::Uv() const {
    if (!texture) return {0, 0, 1, 1};
    const Vec2 texel{1.f / static_cast<float>(texture->Width()), 1.f / static_cast<float>(texture->Height())};
    return Rect::Between(region.Min() * texel, region.Max() * texel);
}

// 200 pixels at 100 to the metre make 2 metres; `pixelsPerUnit` must not be 0.
Vec2 Sprite::WorldSize() const { return region.Size() / pixelsPerUnit; }

}  // namespace Engine
