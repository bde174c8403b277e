// The saved game as a document. One walk over its fields, `transfer`, serves reading and writing.
#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "game/SavedGame.h"
#include "runtime/Text.h"

namespace tindravel {
namespace {

constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="utf-8" ?>)";

/// Stands for an element's own text where an attribute's name is asked for.
constexpr const char* TEXT = nullptr;

/// The numbers that the game writes in a field: from `least` to `most`, in steps of `step` from `least`
/// (of any size where it is 0).
struct Span {
    double least;
    double most;
    double step;

    // Clamps first, then rounds to a step. For SCORES, which ends at 24000, 7400 becomes 7000 and
    // 30000 becomes 24000. The outer min keeps rounding from passing most where the range is not a
    // whole number of steps.
    double nearest(double value) const {
        value = std::clamp(value, least, most);
        return step > 0 ? std::min(most, least + std::round((value - least) / step) * step) : value;
    }
};

constexpr int MOST_COINS = 3;
/// The bulb of every level starts with six (Levels/pieces/bulb.tx), and no catapult gives back more.
constexpr int MOST_SHIELDS = 6;
/// The portal gun's, the longest effect that a power-up is given.
constexpr double LONGEST_EFFECT_MS = 30000;

// Steps are whole for the fields held as int, so the cast in Reader::field cuts nothing off.
constexpr Span COINS{0, MOST_COINS, 1};
// Coins and shields both count in thousands.
constexpr Span SCORES{
    0, MOST_COINS* Constants::COINS_POINTS_VALUE + MOST_SHIELDS* Constants::RIMBALZI_POINTS_VALUE,
    Constants::RIMBALZI_POINTS_VALUE};
/// With one, letting go fires the power-up; the game gives none any other number.
constexpr Span CHARGES{0, 1, 1};
// A delay is held as a double and may have any fraction.
constexpr Span DELAYS{0, LONGEST_EFFECT_MS, 0};
constexpr Span DURATIONS{0, LONGEST_EFFECT_MS, 1};
constexpr Span VOLUMES{0, 1, 0};

// Builds the document by appending. Its member names and argument order match Reader's, which lets
// transfer work with either.
class Writer {
public:
    using Place = pugi::xml_node;

    // The index is not needed, since siblings of one name are appended in the order in which
    // transfer visits them.
    Place child(Place parent, const std::string& name, std::optional<std::size_t> /*nth*/ = {}) {
        return parent.append_child(name.c_str());
    }
    void field(Place node, const char* attribute, const std::string& value) {
        if (attribute)
            node.append_attribute(attribute) = value.c_str();
        else
            node.text() = value.c_str();
    }
    void field(Place node, const char* attribute, bool value) {
        // The explicit std::string matters: a bare const char* would rather convert to bool, and
        // this overload would call itself without end.
        field(node, attribute, std::string(value ? "true" : "false"));
    }
    template <class Number>
    void field(Place node, const char* attribute, Number value, Span /*span*/) {
        field(node, attribute, fmt::format("{}", value));
    }
};

/// Leaves a field that it cannot read as it was, and says so.
class Reader {
public:
    struct Place {
        pugi::xml_node node;
        std::string where; ///< As "data/Chapters/Chap0/punteggio[3]".
    };

    // nth counts from 0, while the path in messages counts from 1: index 2 of "punteggio" is
    // reported as "punteggio[3]".
    Place child(const Place& parent, const std::string& name, std::optional<std::size_t> nth = {}) {
        Place place{parent.node.child(name.c_str()), (parent.where.empty() ? "" : parent.where + '/') + name +
                                                         (nth ? fmt::format("[{}]", *nth + 1) : "")};
        // Stops early when the siblings run out, which leaves the node null.
        for (std::size_t count = nth.value_or(0); count > 0 && place.node; --count)
            place.node = place.node.next_sibling(name.c_str());
        // Reported only where the parent exists. A missing chapter thus gives one line, not
        // another for each of its levels.
        if (!place.node && parent.node)
            changes.push_back(place.where + " is missing; the values that it holds are taken as they stood");
        return place;
    }
    // text serves here to notice a missing attribute. The value itself is taken untrimmed, so
    // spaces around a path survive.
    void field(const Place& place, const char* attribute, std::string& value) {
        if (text(place, attribute, value))
            value = place.node.attribute(attribute).value();
    }
    // The words have to match exactly; "True" or "1" leaves the value as it stood and is reported.
    void field(const Place& place, const char* attribute, bool& value) {
        const auto word = text(place, attribute, value ? "true" : "false");
        if (!word)
            return;
        if (*word == "true" || *word == "false")
            value = *word == "true";
        else
            change(place, attribute, *word, value ? "true" : "false");
    }
    template <class Number>
    void field(const Place& place, const char* attribute, Number& value, Span span) {
        // The standing value is formatted before anything is assigned, because a message about a
        // missing attribute names it.
        const auto word = text(place, attribute, fmt::format("{}", value));
        if (!word)
            return;
        const auto number = parseNumber(*word);
        if (!number) {
            change(place, attribute, *word, fmt::format("{}", value));
            return;
        }
        // Charges of 2 become 1 here, and the comparison below then reports the change.
        value = static_cast<Number>(span.nearest(*number));
        // Numbers are compared and not their spelling, so another way to write the same number is
        // no change.
        if (value != *number)
            change(place, attribute, *word, fmt::format("{}", value));
    }

    std::vector<std::string> changes;

private:
    static std::string name(const Place& place, const char* attribute) {
        return attribute ? place.where + '@' + attribute : place.where;
    }
    void change(const Place& place, const char* attribute, std::string_view word, std::string_view taken) {
        changes.push_back(fmt::format("{} is \"{}\", which the game does not write; {} is taken",
                                      name(place, attribute), word, taken));
    }
    /// Nothing where the value is missing.
    std::optional<std::string> text(const Place& place, const char* attribute, std::string_view standing) {
        // No message here: child has already reported this element or one above it.
        if (!place.node)
            return std::nullopt;
        // An element without text gives an empty word and not nothing, so a flag left empty is
        // reported as a word that the game does not write.
        if (!attribute)
            return std::string(trimmed(place.node.text().get()));
        const pugi::xml_attribute found = place.node.attribute(attribute);
        if (found.empty()) {
            changes.push_back(fmt::format("{} is missing; {} is taken", name(place, attribute), standing));
            return std::nullopt;
        }
        return std::string(trimmed(found.value()));
    }
};

// Visits the fields in document order, which is also the order in which they are written. Game is
// const when writing and mutable when reading, and the auto& loops follow suit. A new field added
// here is both written and expected, so fromXml then refuses documents that lack it.
template <class Direction, class Game>
void transfer(Direction& xml, typename Direction::Place root, Game& game) {
    const auto data = xml.child(root, "data");

    const auto powerUps = xml.child(data, "powerUp");
    for (std::size_t index = 0; auto& powerUp : game.powerUps) {
        // Power-ups are matched by element name, so POWER_UP_NAMES has to keep the order of
        // game.powerUps.
        const auto node = xml.child(powerUps, std::string(POWER_UP_NAMES[index++]));
        xml.field(xml.child(node, "available"), TEXT, powerUp.available);
        xml.field(xml.child(node, "charges"), TEXT, powerUp.charges, CHARGES);
        xml.field(xml.child(node, "delay"), TEXT, powerUp.delay, DELAYS);
        xml.field(xml.child(node, "duration"), TEXT, powerUp.duration, DURATIONS);
    }

    const auto chapters = xml.child(data, "Chapters");
    for (int number = 0; auto& chapter : game.chapters) {
        const auto chapterNode = xml.child(chapters, fmt::format("Chap{}", number++));
        xml.field(chapterNode, "available", chapter.available);
        for (std::size_t index = 0; auto& level : chapter.levels) {
            // A chapter's levels share one element name and are told apart by position alone.
            // Level 15 across the game is the first punteggio in Chap1.
            const auto node = xml.child(chapterNode, "punteggio", index++);
            xml.field(node, "available", level.available);
            xml.field(node, "collectable", level.collectable, COINS);
            // The score is the element's own text; the coins beside it are an attribute.
            xml.field(node, TEXT, level.punteggio, SCORES);
        }
    }

    const auto videos = xml.child(data, "Videos");
    for (int number = 0; auto& video : game.videos) {
        const auto node = xml.child(videos, fmt::format("video{}", number++));
        xml.field(node, "available", video.available);
        xml.field(node, "played", video.played);
    }

    xml.field(xml.child(data, "iCloudEnable"), "value", game.iCloudEnable);
    xml.field(xml.child(data, "path"), "url", game.path);
    xml.field(xml.child(data, "version"), "value", game.version);
    const auto volume = xml.child(data, "Volume");
    xml.field(volume, "BG", game.volumeBG, VOLUMES);
    xml.field(volume, "SFX", game.volumeSFX, VOLUMES);
}

} // namespace

std::optional<SavedGame::Reading> SavedGame::readXml(std::string_view text, const SavedGame& start) {
    pugi::xml_document document;
    // Tells a text that is no saved game at all from one with bad values, which is still read and
    // has its changes listed.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) ||
        !document.child("data"))
        return std::nullopt;
    // Begins as a copy of start, so a field that the reader leaves alone holds start's value.
    Reading reading{start, {}};
    Reader reader;
    // The empty path makes messages begin at "data", without a leading slash.
    transfer(reader, {document, ""}, reading.game);
    reading.changes = std::move(reader.changes);
    return reading;
}

std::optional<SavedGame> SavedGame::fromXml(std::string_view text) {
    auto reading = readXml(text);
    // One change is enough to refuse the text, so no value from the default start gets through
    // unnoticed.
    if (!reading || !reading->changes.empty())
        return std::nullopt;
    return std::move(reading->game);
}

std::string SavedGame::toXml() const {
    pugi::xml_document document;
    Writer writer;
    // *this is const here, so transfer cannot alter the game while writing it.
    transfer(writer, document, *this);
    std::ostringstream text;
    // The declaration is put in by hand, and format_no_declaration keeps pugixml from adding its
    // own.
    text << DECLARATION;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

} // namespace tindravel
