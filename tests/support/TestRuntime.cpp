/*
 * Holds the helpers that tie a temporary folder and the capture of reported errors to the life of
 * an object.
 */
#include "support/TestRuntime.h"

#include <cstdlib>
#include <filesystem>

#include "runtime/Diagnostics.h"

namespace tindravel {

std::string sourceFolder() {
    return TINDRAVEL_SOURCE_DIR;
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "tindravel-test-XXXXXX") {
    // mkdtemp replaces the X's inside `_path`, which then names the new folder.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

CapturedErrors::CapturedErrors() {
    redirectErrors([this](std::string_view line) { lines.emplace_back(line); });
}

CapturedErrors::~CapturedErrors() {
    redirectErrors({});
}

std::optional<std::string> FakeDevice::read(const std::string& key) {
    const auto found = cloud.find(key);
    return found == cloud.end() ? std::nullopt : std::optional(found->second);
}

} // namespace tindravel
