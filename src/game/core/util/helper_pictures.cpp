// The helpers that need the UI, the renderer or the network.

#include "engine/render/capture.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "engine/ui/tweens.h"
#include "game/core/util/helper.h"
#include "services/web.h"

namespace Veltrane {

Tween Helper::DoText(const Ref<UiText>& label, const std::string& text, float speed, bool ignoreTimeScale) {
    if (!label || text.empty()) return {};
    // Counts characters rather than bytes by skipping UTF-8 continuation bytes, so accented text
    // types at the same pace: 20 characters at 0.05 take one second.
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
    label->text.clear();
    return TweenTyping(label, text, static_cast<float>(characters) * speed).InRealTime(ignoreTimeScale);
}

void Helper::LoadTextureFromWeb(const std::string& url, Callback<void(TexturePtr)> answer) {
    // The address and the callback are captured by value, because the reply may come after the
    // caller's own have gone.
    Services::Web::Get().Fetch({url}, [url, answer](const Services::Web::Reply& reply) {
        // The body is decoded only when the transfer succeeded; a null here covers both kinds of
        // failure, and the callback runs either way.
        const TexturePtr texture = reply.error.empty() ? Texture::Decode(reply.body) : nullptr;
        if (!texture) Log::Error("{}, URL:{}", reply.error.empty() ? "Not a picture" : reply.error, url);
        answer(texture);
    });
}

TexturePtr Helper::GetTextureReadable(const TexturePtr& source) { return Capture::Read(*source); }

TexturePtr Helper::ToTexture2D(const TexturePtr& texture) {
    return std::make_shared<Texture>(texture->Width(), texture->Height());
}

}  // namespace Veltrane
