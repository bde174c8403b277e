// The named values that a scene object is made with: a layout's record, or a list written in code.
//
//     make<PhysicsObject>("ball", {{"x", 300}, {"y", 150}, {"radius", 10}})
#pragma once

#include "runtime/Owner.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tindravel {

class DisplayNode;

/// How a picture travels as a parameter: the object that gets it makes the picture and owns it.
using ViewMaker = std::function<Owned<DisplayNode>()>;

/// The numbers that a parameter accepts, both ends included.
struct Range {
    double least;
    double most;
};
/// Beyond these the physics engine's single precision fails, or a rule divides by nothing.
inline constexpr Range ANY_NUMBER{-1e6, 1e6};
inline constexpr Range NOT_NEGATIVE{0, ANY_NUMBER.most};

class Params {
public:
    using Value = std::variant<double, bool, std::string, ViewMaker>;

    struct Entry {
        Entry(std::string name, Value given) : key(std::move(name)), value(std::move(given)) {}
        Entry(std::string name, std::same_as<int> auto number)
            : Entry(std::move(name), static_cast<double>(number)) {}

        std::string key;
        Value value;
    };

    Params() = default;
    Params(std::initializer_list<Entry> entries);

    /// Both replace a value of the same name.
    void set(std::string_view key, Value value);
    void merge(const Params& other);
    const Value* find(std::string_view key) const;
    const std::vector<Entry>& entries() const { return _entries; }

    /// A level designer's record: a number read from it outside its range throws `FatalError`. A list
    /// written in code is trusted.
    void holdToRanges() { _heldToRanges = true; }

    /// Copies the value of that name into `member` and answers true, or leaves it alone and answers false.
    /// A text serves as a number, a flag or a list (separated by commas) if it reads as one; any other
    /// mismatch throws `FatalError`.
    bool read(std::string_view key, double& member, Range range = ANY_NUMBER) const;
    bool read(std::string_view key, int& member, Range range = ANY_NUMBER) const;
    bool read(std::string_view key, bool& member) const;
    bool read(std::string_view key, std::string& member) const;
    bool read(std::string_view key, std::vector<std::string>& member) const;
    bool read(std::string_view key, std::optional<double>& member, Range range = ANY_NUMBER) const;

    template <class T>
    T valueOr(std::string_view key, T fallback) const {
        read(key, fallback);
        return fallback;
    }
    /// Empty when there is none.
    std::string text(std::string_view key) const { return valueOr(key, std::string()); }

private:
    std::vector<Entry> _entries;
    bool _heldToRanges = false;
};

} // namespace tindravel
