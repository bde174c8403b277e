// Whole files, read and written at once. Paths and contents are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tindravel {

bool fileExists(const std::string& path);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Makes the folder if need be, writes beside the file, flushes and renames: whatever happens, the
/// path holds either its old contents or all of the new ones. The file is on the disk then, but until
/// its folder is synced a power cut may still take the new name with it.
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view contents);
/// Puts the folder's names on the disk.
[[nodiscard]] std::error_code syncFolder(const std::string& folder);
/// replaceFile, then syncFolder: after a power cut the path holds the new contents.
[[nodiscard]] std::error_code writeFileAtomically(const std::string& path, std::string_view contents);

/// "ui/menu/BgMenu16.jpg" gives "BgMenu16".
std::string fileStem(std::string_view path);

} // namespace tindravel
