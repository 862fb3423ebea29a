#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/log.h"

namespace Playtest {

/// A new empty folder, removed with all it holds when this ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(path.data())) Engine::Fail("cannot make a temporary folder");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "brasslune-playtest-XXXXXX";
};

}  // namespace Playtest
