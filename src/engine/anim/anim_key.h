#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The name of a parameter, state or bone as a small number. Making one costs a hash look-up, so code that writes a
/// parameter every step keeps its key in a constant.
class AnimKey {
public:
    AnimKey() = default;  ///< The empty name.
    AnimKey(std::string_view name);
    AnimKey(const char* name) : AnimKey(std::string_view(name)) {}
    AnimKey(const std::string& name) : AnimKey(std::string_view(name)) {}

    const std::string& Name() const;
    bool Empty() const { return index == 0; }

    /// Dense from 0, for tables by name.
    std::size_t Index() const { return index; }

    bool operator==(const AnimKey&) const = default;

private:
    unsigned index = 0;
};

}  // namespace Engine
