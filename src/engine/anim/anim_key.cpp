#include "engine/anim/anim_key.h"

#include <deque>
#include <unordered_map>

namespace Engine {
namespace {

/// Grows for the life of the process and holds nothing of a run: keys in constants stay good.
struct NameTable {
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, unsigned> indices{{"", 0}};
};

NameTable& Names() {
    static NameTable table;
    return table;
}

}  // namespace

AnimKey::AnimKey(std::string_view name) {
    NameTable& table = Names();
    if (const auto known = table.indices.find(name); known != table.indices.end()) {
        index = known->second;
        return;
    }
    index = static_cast<unsigned>(table.names.size());
    table.indices.emplace(table.names.emplace_back(name), index);
}

const std::string& AnimKey::Name() const { return Names().names[index]; }

}  // namespace Engine
