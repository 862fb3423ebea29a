#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/fwd.h"

namespace Engine {

/// Copies the small pictures that the UI draws into a few shared pages, so that the overlay can draw most of a screen
/// in a handful of calls rather than one or more for each picture. Each picture is framed by a mirror of its edge
/// pixels, which filtering next to its edges reads as its own texture's clamping would; one filtered with mipmaps lies
/// on a multiple of 8 pixels with a frame as wide, so that the page's first four mipmaps hold it as its own would.
/// Render targets, coverage pages, repeating or nearest-filtered pictures, large ones and those that have changed since
/// they were copied draw from their own textures.
class PictureAtlas {
public:
    struct Place {
        TexturePtr page;  ///< The picture's own texture when it is not in the atlas.
        Rect uv;          ///< Where the picture's unit square lies on the page.

        Vec2 Of(Vec2 pictureUv) const { return uv.Min() + pictureUv * uv.Size(); }
    };

    /// Copies `picture` in on first use. Its pixels go again afterwards if it can paint them anew.
    static Place Of(const TexturePtr& picture);

private:
    /// Rows of pictures from the bottom up, each as high as its tallest, on a texture as high as they need.
    struct Page {
        /// The bottom-left corner of room for a picture of that size, if there is any left below the height that
        /// makes the page square.
        std::optional<std::pair<int, int>> Take(int width, int height);

        TexturePtr texture;
        int x = 0, y = 0, rowHeight = 0;
    };
    struct Entry {
        std::weak_ptr<Texture> picture;
        std::uint32_t revision = 0;
        Place place;
    };

    Place Find(const TexturePtr& picture);
    std::optional<Place> Copy(const Texture& picture);
    std::optional<Place> CopyInto(Page& page, const Texture& picture);
    /// Doubles the page's height, moving what it holds to the new texture.
    void Grow(Page& page);
    void ChangeInBlocksOnceSquare(Page& page);
    /// The page with every picture that is still copied on it, for a device that has not drawn it or a reader.
    TexturePtr Repaint(const Texture& page) const;
    void StartAnew();

    std::vector<Page> mipmapped, linear;
    std::unordered_map<const Texture*, Entry> entries;
    std::int64_t startedOnFrame = -1;
};

}  // namespace Engine
