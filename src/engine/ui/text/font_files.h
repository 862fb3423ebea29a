#pragma once

namespace Engine {

/// Where Debian's font packages put the four faces.
inline constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/play/Play-Regular.ttf";
inline constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/play/Play-Bold.ttf";
inline constexpr const char* kChineseFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kIconFontFile =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";

}  // namespace Engine
