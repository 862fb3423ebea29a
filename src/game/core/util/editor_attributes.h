#pragma once

#include <string_view>

/// Marks by which an editor could be told how to draw a field. They have no effect on the running game.
namespace Veltrane {

/// The field holds one of the texts of the named list, such as `SelectiveStringTagsContainer::MarkType`.
struct SelectiveStringAttribute {
    std::string_view ValidTagsContainerName;
};

struct SeparatorAttribute {
    std::string_view title;
};

struct ShowOnlyAttribute {};
struct SceneAttribute {};
struct UniqueIdentifierAttribute {};

}  // namespace Veltrane
