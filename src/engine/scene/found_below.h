#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// What `GetAllBelow<T>` finds at and below one object, kept until the tree there changes (`BelowEdition`): for a
/// search asked for every frame of an object whose parts seldom change, as when a look is swapped or a weapon drawn.
/// Those destroyed since are left out. A copy starts empty, as its object is another.
template <class T>
class FoundBelow {
public:
    FoundBelow() = default;
    FoundBelow(const FoundBelow&) {}
    FoundBelow& operator=(const FoundBelow&) {
        of = {};
        return *this;
    }

    const std::vector<Ref<T>>& In(const SceneObject& object, Search search = Search::Active) {
        if (object.Id() != of || object.BelowEdition() != edition || search != searched) {
            found = object.GetAllBelow<T>(search);
            of = object.Id();
            edition = object.BelowEdition();
            searched = search;
        } else {
            std::erase_if(found, [](const Ref<T>& one) { return !one; });
        }
        return found;
    }

private:
    std::vector<Ref<T>> found;
    EntityId of{};
    uint64_t edition = 0;
    Search searched = Search::Active;
};

}  // namespace Engine
