#pragma once

#include "engine/kernel.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// The row of a table that has this `name`. `kind` words the failure when there is none.
template <class Table>
const auto& RowNamed(const Table& table, std::string_view name, std::string_view kind) {
    for (const auto& row : table) {
        if (row.name == name) return row;
    }
    Fail("There is no " + std::string(kind) + " named \"" + std::string(name) + "\"");
}

template <class Table>
std::vector<std::string_view> NamesIn(const Table& table) {
    std::vector<std::string_view> names;
    for (const auto& row : table) names.push_back(row.name);
    return names;
}

/// The rows of several tables as one.
template <class Row>
std::vector<Row> Joined(std::initializer_list<std::vector<Row>> tables) {
    std::vector<Row> rows;
    for (const std::vector<Row>& table : tables) rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

/// Things that are made at first use and kept. Main thread only.
template <class T>
class Shelf {
public:
    template <class Make>
    const T& Get(std::string_view key, Make make) {
        const auto found = things.find(key);
        return found != things.end() ? found->second : things.emplace(key, make()).first->second;
    }

private:
    std::map<std::string, T, std::less<>> things;
};

}  // namespace Content
