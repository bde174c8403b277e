// Numbers as they stand in data files, whatever the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tindravel {

std::string_view trimmed(std::string_view text);

/// Nothing unless the whole text, white space around it aside, is one finite number.
std::optional<double> parseNumber(std::string_view text);

/// The shortest text that reads back as the same number: "1", "0.85".
std::string formatNumber(double value);

} // namespace tindravel
