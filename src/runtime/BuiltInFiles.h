// The files that are compiled into the program: everything under assets/builtin/ and the layouts
// under Levels/. The game reads them through Device::builtInFile.
#pragma once

#include <optional>
#include <string_view>

namespace tindravel {

/// By the path in the source tree, as "assets/builtin/sd/ui.xml" or "Levels/Level1_Chap_1.tmx".
std::optional<std::string_view> findBuiltInFile(std::string_view path);

} // namespace tindravel
