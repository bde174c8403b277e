/*
 * Stores named values in a flat list and converts them on reading. The typed `read` overloads look
 * the name up with `find`, and those for `int`, `optional` and lists build on the `double` and
 * text ones, so conversion and range checks sit in one place. A missing name leaves the member at
 * its default, while a value of the wrong kind ends in `refuse`, which throws.
 */
#include "framework/Params.h"

#include "runtime/Diagnostics.h"
#include "runtime/Text.h"

#include <algorithm>
#include <sstream>

namespace tindravel {

namespace {

[[noreturn]] void refuse(std::string_view key, std::string_view wanted) {
    throw FatalError("\"" + std::string(key) + "\" must be " + std::string(wanted));
}

} // namespace

Params::Params(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        set(entry.key, entry.value);
}

// A known name keeps its place in the list and gets the new value, so names stay unique and `find`
// has one match.
void Params::set(std::string_view key, Value value) {
    if (const auto found = std::ranges::find(_entries, key, &Entry::key); found != _entries.end())
        found->value = std::move(value);
    else
        _entries.emplace_back(std::string(key), std::move(value));
}

// Values from `other` win over those already here. The range flag is not merged: this object keeps
// its own.
void Params::merge(const Params& other) {
    for (const Entry& entry : other._entries)
        set(entry.key, entry.value);
}

const Params::Value* Params::find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? nullptr : &found->value;
}

bool Params::read(std::string_view key, double& member, Range range) const {
    const Value* value = find(key);
    if (!value)
        return false;
    std::optional<double> number;
    if (const auto* given = std::get_if<double>(value))
        number = *given;
    else if (const auto* text = std::get_if<std::string>(value))
        number = parseNumber(*text);
    if (!number)
        refuse(key, "a number");
    // Both ends pass. Without `holdToRanges` the range is ignored, so a list in code may go beyond
    // it.
    if (_heldToRanges && (*number < range.least || *number > range.most))
        refuse(key, "from " + formatNumber(range.least) + " to " + formatNumber(range.most));
    // Written after all checks, so a refused value leaves the member untouched.
    member = *number;
    return true;
}

bool Params::read(std::string_view key, int& member, Range range) const {
    constexpr double limit = 1e9;
    double number = 0;
    if (!read(key, number, range))
        return false;
    // Converting a double that `int` cannot hold is undefined, and ranges may be off, hence the
    // clamp. The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    member = static_cast<int>(std::clamp(number, -limit, limit));
    return true;
}

bool Params::read(std::string_view key, bool& member) const {
    const Value* value = find(key);
    if (!value)
        return false;
    const auto* text = std::get_if<std::string>(value);
    if (const auto* flag = std::get_if<bool>(value))
        member = *flag;
    else if (text && (*text == "true" || *text == "false"))
        member = *text == "true";
    else
        refuse(key, "true or false");
    return true;
}

bool Params::read(std::string_view key, std::string& member) const {
    const Value* value = find(key);
    if (!value)
        return false;
    if (!std::holds_alternative<std::string>(*value))
        refuse(key, "a text");
    member = std::get<std::string>(*value);
    return true;
}

bool Params::read(std::string_view key, std::vector<std::string>& member) const {
    std::string list;
    if (!read(key, list))
        return false;
    // Cleared once the key is known to be there, so a given list replaces the default instead of
    // extending it. "a, ,b" yields "a" and "b"; an empty text yields an empty list and still
    // answers true.
    member.clear();
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');)
        if (!trimmed(item).empty())
            member.emplace_back(trimmed(item));
    return true;
}

bool Params::read(std::string_view key, std::optional<double>& member, Range range) const {
    double number = 0;
    if (!read(key, number, range))
        return false;
    member = number;
    return true;
}

} // namespace tindravel
