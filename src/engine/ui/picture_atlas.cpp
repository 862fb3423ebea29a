#include "engine/ui/picture_atlas.h"

#include "engine/base/run_static.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"

namespace Engine {
namespace {

// A page starts as a strip of its width and doubles in height as it fills, up to a square.
constexpr int kMipmappedPageWidth = 1024, kLinearPageWidth = 512, kFirstPageHeight = 64;
constexpr int kLargestSide = 256;  // Larger pictures are few, and would crowd the pages out.
constexpr int kMostPages = 3;      // Of each kind. When they are full, all start anew.
// A screen that shows more than the pages hold would otherwise have its pictures copied again in every frame.
constexpr std::int64_t kFramesBetweenStarts = 120;

RunStatic<PictureAtlas> atlas;

/// The pixels mirrored round a picture, which sampling next to its edges reads as its own texture's clamping would,
/// and the step that its place on the page keeps to. A mipmapped picture's frame is as wide as the step, so that the
/// page's first four mipmaps, which are all that the UI's pictures are seen at, hold it as its own would, each framed
/// so.
struct Framing {
    int frame, step;
};
constexpr Framing kLinearFraming{1, 1}, kMipmappedFraming{8, 8};

Framing FramingOf(const Texture& picture) {
    return picture.filter == TextureFilter::Mipmapped ? kMipmappedFraming : kLinearFraming;
}

bool Fits(const Texture& picture) {
    const int step = FramingOf(picture).step;
    const auto fits = [&](int side) { return side <= kLargestSide && side % step == 0; };
    return !picture.IsRenderTarget() && !picture.IsCoverage() && picture.wrap == TextureWrap::Clamp &&
           picture.filter != TextureFilter::Nearest && fits(picture.Width()) && fits(picture.Height());
}

PictureAtlas::Place Alone(const TexturePtr& picture) { return {picture, {0, 0, 1, 1}}; }

/// The index of a pixel `at` from the start of a line of `length`, beyond it mirrored at the ends: the pixel next to
/// an edge on the far side is the edge's own at every mipmap.
int Mirrored(int at, int length) { return at < 0 ? -at - 1 : at >= length ? 2 * length - 1 - at : at; }

/// The pixels of `picture` with `frame` of them mirrored round them.
std::vector<Rgba8> Framed(const Texture& picture, int frame) {
    const int width = picture.Width(), height = picture.Height();
    const std::span<const Rgba8> pixels = picture.Pixels();
    std::vector<Rgba8> framed;
    framed.reserve(static_cast<std::size_t>(width + 2 * frame) * static_cast<std::size_t>(height + 2 * frame));
    for (int y = -frame; y < height + frame; ++y) {
        const auto row = static_cast<std::size_t>(Mirrored(y, height)) * static_cast<std::size_t>(width);
        for (int x = -frame; x < width + frame; ++x)
            framed.push_back(pixels[row + static_cast<std::size_t>(Mirrored(x, width))]);
    }
    return framed;
}

}  // namespace

std::optional<std::pair<int, int>> PictureAtlas::Page::Take(int width, int height) {
    const int side = texture->Width();
    if (x + width > side) {
        y += std::exchange(rowHeight, 0);
        x = 0;
    }
    if (width > side || y + height > side) return {};
    rowHeight = std::max(rowHeight, height);
    return std::pair{std::exchange(x, x + width), y};
}

PictureAtlas::Place PictureAtlas::Of(const TexturePtr& picture) { return atlas->Find(picture); }

PictureAtlas::Place PictureAtlas::Find(const TexturePtr& picture) {
    if (!Fits(*picture)) return Alone(picture);
    if (const auto found = entries.find(picture.get()); found != entries.end()) {
        Entry& entry = found->second;
        if (entry.picture.lock() == picture) {
            // A picture that changes would be copied again each time: it draws on its own from then on.
            if (entry.revision != picture->Revision()) entry.place = Alone(picture);
            return entry.place;
        }
    }
    std::optional<Place> place = Copy(*picture);
    if (!place) {
        StartAnew();
        place = Copy(*picture);
    }
    if (!place) return Alone(picture);
    entries[picture.get()] = {picture, picture->Revision(), *place};
    picture->Uploaded();
    return *place;
}

std::optional<PictureAtlas::Place> PictureAtlas::Copy(const Texture& picture) {
    const bool mipmapped = picture.filter == TextureFilter::Mipmapped;
    std::vector<Page>& pages = mipmapped ? this->mipmapped : linear;
    for (Page& page : pages) {
        if (std::optional<Place> place = CopyInto(page, picture)) return place;
    }
    if (pages.size() >= kMostPages) return {};
    const int width = mipmapped ? kMipmappedPageWidth : kLinearPageWidth;
    Page& page = pages.emplace_back(Page{.texture = std::make_shared<Texture>(width, kFirstPageHeight)});
    page.texture->filter = picture.filter;
    ChangeInBlocksOnceSquare(page);
    return CopyInto(page, picture);
}

std::optional<PictureAtlas::Place> PictureAtlas::CopyInto(Page& page, const Texture& picture) {
    const int width = picture.Width(), height = picture.Height(), frame = FramingOf(picture).frame;
    const std::optional<std::pair<int, int>> corner = page.Take(width + 2 * frame, height + 2 * frame);
    if (!corner) return {};
    const auto [x, y] = *corner;
    while (page.texture->Height() < y + height + 2 * frame) Grow(page);
    page.texture->SetBlock(x, y, width + 2 * frame, height + 2 * frame, Framed(picture, frame));
    const Vec2 texel{1.f / static_cast<float>(page.texture->Width()), 1.f / static_cast<float>(page.texture->Height())};
    const auto at = [&](int across, int up) {
        return Vec2{static_cast<float>(across), static_cast<float>(up)} * texel;
    };
    return Place{page.texture, Rect::Between(at(x + frame, y + frame), at(x + frame + width, y + frame + height))};
}

void PictureAtlas::Grow(Page& page) {
    const TexturePtr old = page.texture;
    page.texture = std::make_shared<Texture>(old->Width(), old->Height() * 2);
    page.texture->filter = old->filter;
    page.texture->SetBlock(0, 0, old->Width(), old->Height(), old->Pixels());
    for (auto& [picture, entry] : entries) {
        if (entry.place.page != old) continue;
        entry.place.page = page.texture;
        entry.place.uv.y /= 2;
        entry.place.uv.height /= 2;
    }
    ChangeInBlocksOnceSquare(page);
}

// A square page grows no more, so the device's copy is all it needs once it has one: each picture copied in later
// goes to the device alone.
void PictureAtlas::ChangeInBlocksOnceSquare(Page& page) {
    if (page.texture->Height() < page.texture->Width()) return;
    page.texture->ChangeInBlocks([texture = page.texture.get()] { return atlas->Repaint(*texture); });
}

TexturePtr PictureAtlas::Repaint(const Texture& page) const {
    auto whole = std::make_shared<Texture>(page.Width(), page.Height());
    whole->filter = page.filter;
    for (const auto& [key, entry] : entries) {
        const TexturePtr picture = entry.picture.lock();
        if (!picture || entry.place.page.get() != &page) continue;
        // Page sides are powers of two, so the corner comes back exactly from where its picture lies.
        const int frame = FramingOf(*picture).frame;
        const int x = RoundInt(entry.place.uv.x * static_cast<float>(page.Width())) - frame;
        const int y = RoundInt(entry.place.uv.y * static_cast<float>(page.Height())) - frame;
        whole->SetBlock(x, y, picture->Width() + 2 * frame, picture->Height() + 2 * frame, Framed(*picture, frame));
        picture->Uploaded();
    }
    return whole;
}

void PictureAtlas::StartAnew() {
    const std::int64_t frame = Clock::FrameNumber();
    if (startedOnFrame >= 0 && frame - startedOnFrame < kFramesBetweenStarts) return;
    startedOnFrame = frame;
    mipmapped.clear();
    linear.clear();
    entries.clear();
}

}  // namespace Engine
