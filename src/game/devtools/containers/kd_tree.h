#pragma once

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "game/devtools/fwd.h"

namespace Quenfel::Framework {

/// Finds the component nearest to a point. Positions are read on insertion: call `UpdatePositions` after items move.
/// Items keep the order in which they were added.
template <class T>
class KdTree {
public:
    using Match = std::function<bool(const Ref<T>&)>;

    /// A flat tree ignores heights.
    explicit KdTree(bool just2D = false) : _just2D(just2D) {}

    int Count() const { return Engine::Count(items); }
    bool IsReadOnly() const { return false; }
    const Ref<T>& operator[](int key) const { return items.at(static_cast<size_t>(key)); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    std::vector<Ref<T>> ToList() const { return items; }

    /// Running averages of the nodes visited and of the depth of the answer: they grow as the tree goes stale.
    float AverageSearchLength() const { return averageSearchLength; }
    float AverageSearchDeep() const { return averageSearchDeep; }

    void Add(Ref<T> item) {
        const Vec3 position = item->Object().Position();
        int level = 0;
        for (int parent = nodes.empty() ? kNone : 0; parent != kNone; ++level) {
            KdNode& node = nodes[parent];
            int& child = Split(level, position) < Split(level, PositionOf(parent)) ? node.left : node.right;
            parent = child;
            if (child == kNone) child = Count();
        }
        items.push_back(std::move(item));
        nodes.push_back({level});
    }

    void AddAll(const std::vector<Ref<T>>& added) {
        for (const Ref<T>& item : added) Add(item);
    }

    /// Empty for an empty tree. Of equally near items the first visited wins.
    Ref<T> FindClosest(Vec3 position) {
        const int found = Search(position);
        return found == kNone ? nullptr : items[found];
    }

    /// The items that the search for the closest visits, in that order.
    std::vector<Ref<T>> FindClose(Vec3 position) {
        Search(position);
        std::vector<Ref<T>> visited;
        for (int node : _open) visited.push_back(items[node]);
        return visited;
    }

    Ref<T> Find(const Match& match) const {
        const auto found = std::ranges::find_if(items, match);
        return found == items.end() ? nullptr : *found;
    }

    KdTree FindAll(const Match& match) const {
        KdTree matching(_just2D);
        for (const Ref<T>& item : items) {
            if (match(item)) matching.Add(item);
        }
        return matching;
    }

    int CountAll(const Match& match) const { return static_cast<int>(std::ranges::count_if(items, match)); }

    void RemoveAt(int i) {
        if (i < 0 || i >= Count()) throw std::out_of_range("The tree has no such item");
        items.erase(items.begin() + i);
        UpdatePositions();
    }

    void RemoveAll(const Match& match) {
        std::erase_if(items, match);
        UpdatePositions();
    }

    void Clear() {
        items.clear();
        nodes.clear();
    }

    void UpdatePositions() {
        const std::vector<Ref<T>> kept = std::move(items);
        Clear();
        AddAll(kept);
    }

    /// At most `rate` times a second.
    void UpdatePositions(float rate) {
        if (Clock::SceneNow() - _LastUpdate < 1 / rate) return;
        _LastUpdate = Clock::SceneNow();
        UpdatePositions();
    }

private:
    static constexpr int kNone = -1;
    static constexpr float kSearchesAveraged = 100;

    /// Node i holds item i, and node 0 is the root.
    struct KdNode {
        int level = 0;
        int left = kNone, right = kNone;
    };

    Vec3 PositionOf(int node) const { return items[node]->Object().Position(); }
    float Split(int level, Vec3 position) const { return position[_just2D ? level % 2 * 2 : level % 3]; }
    float SquaredDistance(Vec3 a, Vec3 b) const { return (_just2D ? (a - b).Flat() : a - b).LengthSquared(); }

    /// Leaves the visited nodes in `_open`.
    int Search(Vec3 position) {
        _open.clear();
        if (items.empty()) return kNone;
        _open.reserve(items.size());
        _open.push_back(0);
        float best = std::numeric_limits<float>::max();
        int found = 0;
        for (size_t i = 0; i < _open.size(); ++i) {
            const KdNode& node = nodes[_open[i]];
            const Vec3 here = PositionOf(_open[i]);
            if (const float distance = SquaredDistance(position, here); distance < best) {
                best = distance;
                found = _open[i];
            }
            const float beyond = Split(node.level, position) - Split(node.level, here);
            const int near = beyond < 0 ? node.left : node.right, far = beyond < 0 ? node.right : node.left;
            if (near != kNone) _open.push_back(near);
            if (far != kNone && Square(beyond) < best) _open.push_back(far);
        }
        Average(averageSearchLength, Engine::Count(_open));
        Average(averageSearchDeep, nodes[found].level);
        return found;
    }

    static void Average(float& average, int latest) {
        average = (average * (kSearchesAveraged - 1) + static_cast<float>(latest)) / kSearchesAveraged;
    }

    std::vector<Ref<T>> items;
    std::vector<KdNode> nodes;
    bool _just2D;
    float _LastUpdate = -1;
    std::vector<int> _open;
    float averageSearchLength = 0, averageSearchDeep = 0;
};

}  // namespace Quenfel::Framework
