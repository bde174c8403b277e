/*
 * Turns the command line into Options, with a parser for each kind of value. The parsers throw
 * CLI11's ValidationError, which passes through app.parse() and ends in parseCommandLine() as one
 * reported line and an exit status. No error of usage leaves this code as an exception.
 */
#include "host/Options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "runtime/Diagnostics.h"

namespace tindravel {
namespace {

constexpr int USAGE_ERROR = 2;
constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;

// Takes the text only if all of it is one number that fits the type. "12a" stops early, an empty
// text has no digits, and a number too large is out of range: all three give nothing.
template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

ScreenSize parseScreen(std::string_view text) {
    const auto side = [text](std::string_view digits) {
        // Text that is no number becomes 0, which lies below SMALLEST_SIDE, so one check and one
        // message cover both mistakes.
        const int pixels = parseWhole<int>(digits).value_or(0);
        if (pixels < SMALLEST_SIDE || pixels > LARGEST_SIDE)
            throw CLI::ValidationError("--screen", fmt::format("{} is not WxH with both from {} to {}", text,
                                                               SMALLEST_SIDE, LARGEST_SIDE));
        return pixels;
    };
    const std::size_t cross = text.find('x');
    // "1280x720" is cut at index 4 into 1280 and 720. Without an x the second side is empty and so
    // refused, and in "1280x720x2" the second side is "720x2", which is no whole number.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

Platform parsePlatform(const std::string& name) {
    if (name == "ios")
        return Platform::Ios;
    if (name == "android")
        return Platform::Android;
    if (name != "desktop")
        throw CLI::ValidationError("--platform", name + " is not ios, android or desktop");
    return Platform::Desktop;
}

// The type is unsigned, so a minus sign is refused and does not wrap round to a huge seed.
std::uint64_t parseSeed(const std::string& text) {
    if (const auto seed = parseWhole<std::uint64_t>(text))
        return *seed;
    throw CLI::ValidationError("--seed", text + " is not a whole number of 0 or more");
}

} // namespace

CommandLine parseCommandLine(const Program& program, std::span<const char* const> arguments) {
    CommandLine result;
    Options& options = result.options;

    CLI::App app(program.description, program.name);
    // Ties an option to the field it fills. The field is held by reference and written while
    // app.parse() runs, so `result` has to outlive that call. An option that is not given leaves
    // its field at the default.
    const auto add = [&app](const char* name, const char* value, const char* help, auto& target, auto parse) {
        const auto store = [&target, parse](const std::string& text) { target = parse(text); };
        app.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    app.set_version_flag("--version", program.name + " " TINDRAVEL_VERSION);
    add("--platform", "NAME", "Behave as on ios, android or desktop (the default)", options.platform,
        parsePlatform);
    add("--screen", "WxH", "The device's screen in pixels (default 1280x720)", options.screen, parseScreen);
    add("--data-dir", "DIR", "Keep the saved game in DIR/storage and DIR/documents", options.dataDir,
        std::identity());
    add("--cloud-dir", "DIR", "The folder that stands for the cloud", options.cloudDir, std::identity());
    add("--app-dir", "DIR", "The folder that holds assets, video and Levels", options.appDir,
        std::identity());
    add("--seed", "N", "Seed of the random numbers", options.seed, parseSeed);
    app.add_flag("--verbose", options.verbose, "Show diagnostic lines");
    if (program.takesScript)
        add("script", "FILE", "The commands; without it they are read from standard input", result.script,
            std::identity());

    // CLI11 derives Success from ParseError, so it has to be caught first, or --help would be
    // reported as an error. After either one some fields may not have been filled: look at
    // exitStatus before using the options.
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& helpOrVersion) {
        result.exitStatus = app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        reportError(fmt::format("{} (try --help)", error.what()));
        result.exitStatus = USAGE_ERROR;
    }
    return result;
}

} // namespace tindravel
