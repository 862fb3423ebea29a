#include "engine/physics/detail/bounds_tree.h"

namespace Engine::Dynamics {
namespace {

float Area(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

Bounds Union(Bounds a, const Bounds& b) {
    a.Include(b);
    return a;
}

}  // namespace

int BoundsTree::Insert(const Bounds& bounds, uint64_t groups, Fixture* fixture, int kin) {
    const int leaf = Allocate();
    nodes[leaf] = {.bounds = bounds, .groups = groups, .fixture = fixture, .kin = kin};
    if (root == kNone) return root = leaf;

    const int sibling = CheapestSibling(bounds);
    const int fork = Allocate();
    nodes[fork] = {.children = {sibling, leaf}};
    Replace(sibling, fork);
    nodes[sibling].parent = nodes[leaf].parent = fork;
    RepairUpwards(fork);
    return leaf;
}

void BoundsTree::Remove(int leaf) {
    freeNodes.push_back(leaf);
    const int fork = nodes[leaf].parent;
    if (fork == kNone) {
        root = kNone;
        return;
    }
    const int sibling = nodes[fork].children[nodes[fork].children[0] == leaf];
    Replace(fork, sibling);
    freeNodes.push_back(fork);
    ShrinkUpwards(nodes[sibling].parent);
}

int BoundsTree::Allocate() {
    if (freeNodes.empty()) {
        nodes.emplace_back();
        return static_cast<int>(nodes.size()) - 1;
    }
    const int index = freeNodes.back();
    freeNodes.pop_back();
    return index;
}

/// Descends towards the node whose surface grows least.
int BoundsTree::CheapestSibling(const Bounds& bounds) const {
    const auto cost = [&](int index) {
        const Node& node = nodes[index];
        return Area(Union(node.bounds, bounds)) - (node.fixture ? 0 : Area(node.bounds));
    };
    int index = root;
    while (!nodes[index].fixture) {
        const int* children = nodes[index].children;
        index = children[cost(children[1]) < cost(children[0])];
    }
    return index;
}

/// Hangs `replacement` where `child` hangs.
void BoundsTree::Replace(int child, int replacement) {
    const int parent = nodes[replacement].parent = nodes[child].parent;
    if (parent == kNone)
        root = replacement;
    else
        nodes[parent].children[nodes[parent].children[1] == child] = replacement;
}

void BoundsTree::Refit(int index) {
    Node& node = nodes[index];
    const Node &a = nodes[node.children[0]], &b = nodes[node.children[1]];
    node.bounds = Union(a.bounds, b.bounds);
    node.groups = a.groups | b.groups;
    node.height = 1 + std::max(a.height, b.height);
}

/// Lifts a child that is much taller than its sibling. Returns the node now at this place.
int BoundsTree::Balance(int index) {
    constexpr int kAllowedLean = 10;  // Only bounds the height: a closer balance makes the boxes overlap.
    int* children = nodes[index].children;
    const int lean = nodes[children[1]].height - nodes[children[0]].height;
    if (std::abs(lean) <= kAllowedLean) return index;

    int& tallSlot = children[lean > 0];
    const int tall = tallSlot;
    int* grandchildren = nodes[tall].children;
    int& shortSlot = grandchildren[nodes[grandchildren[1]].height < nodes[grandchildren[0]].height];
    Replace(index, tall);
    tallSlot = shortSlot;
    nodes[shortSlot].parent = index;
    shortSlot = index;
    nodes[index].parent = tall;
    Refit(index);
    return tall;
}

/// Swaps a child with one of its sibling's children, if that shrinks the sibling.
void BoundsTree::Tighten(int index) {
    float bestGain = 0;
    int *uncleSlot = nullptr, *nephewSlot = nullptr;
    for (const int side : {0, 1}) {
        int& uncle = nodes[index].children[side];
        Node& sibling = nodes[nodes[index].children[1 - side]];
        if (sibling.fixture) continue;
        for (const int kept : {0, 1}) {
            const float gain =
                Area(sibling.bounds) - Area(Union(nodes[sibling.children[kept]].bounds, nodes[uncle].bounds));
            if (gain <= bestGain) continue;
            bestGain = gain;
            uncleSlot = &uncle;
            nephewSlot = &sibling.children[1 - kept];
        }
    }
    if (!uncleSlot) return;
    std::swap(nodes[*uncleSlot].parent, nodes[*nephewSlot].parent);
    std::swap(*uncleSlot, *nephewSlot);
    Refit(nodes[*nephewSlot].parent);
}

/// After a removal the boxes above can only shrink, and the tree is no worse than before: each is refitted, and
/// balanced where it has come to lean, until one comes out as it was.
void BoundsTree::ShrinkUpwards(int index) {
    while (index != kNone) {
        const Node before = nodes[index];
        const int placed = Balance(index);
        Refit(placed);
        const Node& after = nodes[placed];
        if (placed == index && after.bounds.min == before.bounds.min && after.bounds.max == before.bounds.max &&
            after.groups == before.groups && after.height == before.height)
            return;
        index = after.parent;
    }
}

void BoundsTree::RepairUpwards(int index) {
    while (index != kNone) {
        Tighten(index);
        index = Balance(index);
        Refit(index);
        index = nodes[index].parent;
    }
}

}  // namespace Engine::Dynamics
