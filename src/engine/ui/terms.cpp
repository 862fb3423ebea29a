/*
 * Keeps one map from term to text for the whole run, in which defining a term again replaces its
 * text; `std::less<>` lets lookups take a `string_view` without building a string.
 */
#include "engine/ui/terms.h"

#include <map>

#include "engine/base/run_static.h"

namespace Engine::Terms {
namespace {

RunStatic<std::map<std::string, std::string, std::less<>>> table;

}  // namespace

void Define(std::string_view term, std::string_view text) { (*table)[std::string(term)] = text; }

bool Has(std::string_view term) { return table->contains(term); }

std::string Text(std::string_view term) {
    const auto found = table->find(term);
    return found == table->end() ? std::string(term) : found->second;
}

}  // namespace Engine::Terms
