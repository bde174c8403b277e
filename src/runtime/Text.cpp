/*
 * Turns numbers into text and back with from_chars and fmt, neither of which looks at the locale
 * here.
 */
#include "runtime/Text.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace tindravel {

// The result points into the given text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    const char* const end = text.data() + text.size();
    double value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    // "12px" fails because parsing stops before the end, and "inf" because it is not finite. Empty
    // text fails with an error code.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formatNumber(double value) {
    return fmt::format("{}", value);
}

} // namespace tindravel
