#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

/// A list's length as the int that game code counts in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The position of the first element equal to `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool Has(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first element equal to `value`, and says whether there was one.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

/// A member that a copy does not take along but starts afresh: for what a component holds of a library or a cache.
/// It also lets a component with a `std::unique_ptr` be cloned.
template <class T>
struct NotCloned {
    T value{};

    NotCloned() = default;
    NotCloned(const NotCloned&) {}
    NotCloned& operator=(const NotCloned&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace Engine
