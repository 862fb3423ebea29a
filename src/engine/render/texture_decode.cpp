/*
 * Turns PNG or JPEG bytes into a four-channel texture whose row 0 is the bottom of the picture;
 * any other data gives null.
 */
#include <stb/stb_image.h>

#include <cstring>

#include "engine/render/texture.h"

namespace Engine {

TexturePtr Texture::Decode(std::string_view file) {
    constexpr int kMaxSide = 8192;
    if (!file.starts_with("\x89PNG") && !file.starts_with("\xff\xd8")) return nullptr;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0;
    // The header alone gives the size, so an oversized picture is refused before memory is taken
    // for its pixels.
    if (!stbi_info_from_memory(bytes, size, &width, &height, nullptr) || std::max(width, height) > kMaxSide)
        return nullptr;
    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(bytes, size, &width, &height, nullptr, sizeof(Rgba8)), stbi_image_free);
    if (!topDown) return nullptr;

    auto texture = std::make_shared<Texture>(width, height);
    const size_t rowBytes = sizeof(Rgba8) * width;
    for (int y = 0; y < height; ++y)
        std::memcpy(&texture->EditPixels()[y * width], topDown.get() + rowBytes * (height - 1 - y), rowBytes);
    return texture;
}

}  // namespace Engine
