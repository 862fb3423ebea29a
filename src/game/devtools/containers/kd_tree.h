#pragma once

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/devtools/fwd.h"

namespace Quenfel::Framework {

/// Finds the component nearest to a point. Positions are read on insertion: call `UpdatePositions` after items move.
/// Items keep the order in which they were added, which every walk, removal and rebuild follows.
template <class T>
class KdTree {
    struct KdNode {
        Ref<T> component;
        int level = 0;              ///< Depth, 0 at the root.
        KdNode* left = nullptr;     ///< A smaller split coordinate.
        KdNode* right = nullptr;    ///< An equal or larger one.
        KdNode* next = nullptr;     ///< In the order of adding.
        KdNode* _oldRef = nullptr;  ///< The next one while rebuilding.
    };

public:
    using Match = std::function<bool(const Ref<T>&)>;

    /// A flat tree splits on x and z only, and ignores heights.
    explicit KdTree(bool just2D = false) : _just2D(just2D) {}

    int Count() const { return _count; }
    bool IsReadOnly() const { return false; }

    /// By walking the items in order.
    const Ref<T>& operator[](int key) const {
        if (key < 0 || key >= _count) throw std::out_of_range("The tree has no such item");
        KdNode* node = _root;
        for (int i = 0; i < key; ++i) node = node->next;
        return node->component;
    }

    class Iterator {
    public:
        explicit Iterator(const KdNode* node) : node(node) {}
        const Ref<T>& operator*() const { return node->component; }
        Iterator& operator++() {
            node = node->next;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const KdNode* node;
    };
    Iterator begin() const { return Iterator(_root); }
    Iterator end() const { return Iterator(nullptr); }

    std::vector<Ref<T>> ToList() const {
        std::vector<Ref<T>> items;
        for (const Ref<T>& item : *this) items.push_back(item);
        return items;
    }

    /// Running averages of the nodes visited and of the depth of the answer: they grow as the tree goes stale.
    float AverageSearchLength() const { return averageSearchLength; }
    float AverageSearchDeep() const { return averageSearchDeep; }

    void Add(Ref<T> item) {
        owned.push_back(std::make_unique<KdNode>());
        owned.back()->component = std::move(item);
        _add(owned.back().get());
    }

    void AddAll(const std::vector<Ref<T>>& items) {
        for (const Ref<T>& item : items) Add(item);
    }

    /// Empty for an empty tree. Of equally near items the first visited wins.
    Ref<T> FindClosest(Vec3 position) { return _findClosest(position, nullptr); }

    /// The items that the search for the closest visits, in that order.
    std::vector<Ref<T>> FindClose(Vec3 position) {
        std::vector<Ref<T>> traversed;
        _findClosest(position, &traversed);
        return traversed;
    }

    Ref<T> Find(const Match& match) const {
        for (const Ref<T>& item : *this) {
            if (match(item)) return item;
        }
        return nullptr;
    }

    KdTree FindAll(const Match& match) const {
        KdTree matching(_just2D);
        for (const Ref<T>& item : *this) {
            if (match(item)) matching.Add(item);
        }
        return matching;
    }

    int CountAll(const Match& match) const {
        int count = 0;
        for (const Ref<T>& item : *this) count += match(item);
        return count;
    }

    void RemoveAt(int i) {
        if (i < 0 || i >= _count) throw std::out_of_range("The tree has no such item");
        int index = 0;
        Rebuild([&](const KdNode&) { return index++ == i; });
    }

    void RemoveAll(const Match& match) {
        Rebuild([&](const KdNode& node) { return match(node.component); });
    }

    /// Forgets the items; the search's work queue stays.
    void Clear() {
        _root = _last = nullptr;
        _count = 0;
    }

    /// Puts every item in again where it is now, in the same order.
    void UpdatePositions() {
        for (KdNode* node = _root; node; node = node->next) node->_oldRef = node->next;
        KdNode* first = _root;
        Clear();
        for (KdNode* node = first; node; node = node->_oldRef) _add(node);
    }

    /// At most `rate` times a second of level time.
    void UpdatePositions(float rate) {
        if (Clock::SceneNow() - _LastUpdate < 1 / rate) return;
        _LastUpdate = Clock::SceneNow();
        UpdatePositions();
    }

private:
    static constexpr float kSearchesAveraged = 100;

    static Vec3 PositionOf(const KdNode& node) { return node.component->Object().Position(); }
    float Split(int level, Vec3 position) const { return position[_just2D ? level % 2 * 2 : level % 3]; }
    float _distance(Vec3 a, Vec3 b) const { return (_just2D ? (a - b).Flat() : a - b).LengthSquared(); }

    void _add(KdNode* node) {
        ++_count;
        node->left = node->right = node->next = nullptr;
        node->level = 0;
        KdNode* parent = _findParent(PositionOf(*node));
        if (_last) _last->next = node;
        _last = node;
        if (!parent) {
            _root = node;
            return;
        }
        node->level = parent->level + 1;
        const bool smaller = Split(parent->level, PositionOf(*parent)) > Split(parent->level, PositionOf(*node));
        (smaller ? parent->left : parent->right) = node;
    }

    KdNode* _findParent(Vec3 position) const {
        KdNode* parent = nullptr;
        for (KdNode* node = _root; node;) {
            parent = node;
            node = Split(node->level, position) < Split(node->level, PositionOf(*node)) ? node->left : node->right;
        }
        return parent;
    }

    /// Breadth first, into the far side only where the splitting plane is nearer than the best so far.
    Ref<T> _findClosest(Vec3 position, std::vector<Ref<T>>* traversed) {
        if (!_root) return nullptr;
        if (Engine::Count(_open) < _count) _open.resize(_count);
        std::ranges::fill(_open, nullptr);
        _open[0] = _root;
        int filled = 1;
        float best = std::numeric_limits<float>::max();
        KdNode* found = nullptr;
        int i = 0;
        for (; i < Engine::Count(_open) && _open[i]; ++i) {
            KdNode& node = *_open[i];
            if (traversed) traversed->push_back(node.component);
            if (const float d = _distance(position, PositionOf(node)); d < best) {
                best = d;
                found = &node;
            }
            const float s = Split(node.level, PositionOf(node)), v = Split(node.level, position);
            KdNode* const near = v < s ? node.left : node.right;
            KdNode* const far = v < s ? node.right : node.left;
            if (near) _open[filled++] = near;
            if (Square(s - v) < best && far) _open[filled++] = far;
        }
        Average(averageSearchLength, i);
        Average(averageSearchDeep, found->level);
        return found->component;
    }

    /// Puts back, in order, every item but those that `removed` picks.
    template <class Picker>
    void Rebuild(Picker removed) {
        std::vector<KdNode*> kept, dropped;
        for (KdNode* node = _root; node; node = node->next) (removed(*node) ? dropped : kept).push_back(node);
        std::erase_if(owned, [&](const std::unique_ptr<KdNode>& node) { return Has(dropped, node.get()); });
        Clear();
        for (KdNode* node : kept) node->next = node->_oldRef = nullptr;
        for (KdNode* node : kept) _add(node);
    }

    static void Average(float& average, int latest) {
        average = (average * (kSearchesAveraged - 1) + static_cast<float>(latest)) / kSearchesAveraged;
    }

    KdNode* _root = nullptr;
    KdNode* _last = nullptr;
    int _count = 0;
    bool _just2D;
    float _LastUpdate = -1;
    std::vector<KdNode*> _open;  ///< The search's queue: it grows to the number of items and never shrinks.
    std::vector<std::unique_ptr<KdNode>> owned;
    float averageSearchLength = 0, averageSearchDeep = 0;
};

}  // namespace Quenfel::Framework
