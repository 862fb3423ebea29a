#include "engine/base/enum_names.h"

namespace Engine::Detail {

std::vector<EnumEntry> ParseSpelledEnum(std::string_view signature) {
    signature.remove_prefix(signature.find('<') + 1);
    std::vector<EnumEntry> entries;
    for (int offset = 0; offset < kNamedValueCount; ++offset) {
        const size_t end = signature.find_first_of(",>");
        const std::string_view spelled = signature.substr(0, end);
        // A value without a name is spelled as a cast or a bare number.
        const std::string_view last = spelled.substr(spelled.find_last_of(":) ") + 1);
        if (last.find_first_not_of("-0123456789") != std::string_view::npos)
            entries.push_back({kLowestNamedValue + offset, last});
        signature.remove_prefix(end + 1);
    }
    return entries;
}

}  // namespace Engine::Detail
