#pragma once

#include <string>
#include <string_view>

/// The table of localised texts, by names such as "Content/loading_0". It lasts for the run.
namespace Engine::Terms {

void Define(std::string_view term, std::string_view text);
bool Has(std::string_view term);
/// A term that nobody defined reads as its own name, so that the gap shows on screen.
std::string Text(std::string_view term);

}  // namespace Engine::Terms
