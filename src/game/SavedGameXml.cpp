// The saved game as a document. One walk over its fields, `transfer`, serves reading and writing.
#include <cmath>
#include <limits>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "game/SavedGame.h"
#include "runtime/Text.h"

namespace tindravel {
namespace {

constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="utf-8" ?>)";
constexpr int MOST_COINS = 3;
constexpr int NO_LIMIT = std::numeric_limits<int>::max();

/// Stands for an element's own text where an attribute's name is asked for.
constexpr const char* TEXT = nullptr;

class Writer {
public:
    pugi::xml_node child(pugi::xml_node parent, const std::string& name, std::size_t /*nth*/ = 0) {
        return parent.append_child(name.c_str());
    }
    void field(pugi::xml_node node, const char* attribute, const std::string& value) {
        if (attribute)
            node.append_attribute(attribute) = value.c_str();
        else
            node.text() = value.c_str();
    }
    void field(pugi::xml_node node, const char* attribute, bool value) {
        field(node, attribute, std::string(value ? "true" : "false"));
    }
    void field(pugi::xml_node node, const char* attribute, double value) {
        field(node, attribute, formatNumber(value));
    }
    void field(pugi::xml_node node, const char* attribute, int value, int /*most*/) {
        field(node, attribute, std::to_string(value));
    }
};

class Reader {
public:
    pugi::xml_node child(pugi::xml_node parent, const std::string& name, std::size_t nth = 0) {
        pugi::xml_node node = parent.child(name.c_str());
        for (; nth > 0; --nth)
            node = node.next_sibling(name.c_str());
        whole &= !node.empty();
        return node;
    }
    void field(pugi::xml_node node, const char* attribute, std::string& value) {
        whole &= !attribute || !node.attribute(attribute).empty();
        value = attribute ? node.attribute(attribute).value() : node.text().get();
    }
    void field(pugi::xml_node node, const char* attribute, bool& value) {
        const std::string word = text(node, attribute);
        value = word == "true";
        whole &= value || word == "false";
    }
    void field(pugi::xml_node node, const char* attribute, double& value) {
        const auto number = parseNumber(text(node, attribute));
        whole &= number.has_value();
        value = number.value_or(0);
    }
    void field(pugi::xml_node node, const char* attribute, int& value, int most) {
        double number = 0;
        field(node, attribute, number);
        whole &= number >= 0 && number <= most && number == std::floor(number);
        value = whole ? static_cast<int>(number) : 0;
    }

    bool whole = true;

private:
    std::string text(pugi::xml_node node, const char* attribute) {
        std::string value;
        field(node, attribute, value);
        return std::string(trimmed(value));
    }
};

template <class Direction, class Game>
void transfer(Direction& xml, pugi::xml_node document, Game& game) {
    const auto data = xml.child(document, "data");

    const auto powerUps = xml.child(data, "powerUp");
    for (std::size_t index = 0; auto& powerUp : game.powerUps) {
        const auto node = xml.child(powerUps, std::string(POWER_UP_NAMES[index++]));
        xml.field(xml.child(node, "available"), TEXT, powerUp.available);
        xml.field(xml.child(node, "charges"), TEXT, powerUp.charges, NO_LIMIT);
        xml.field(xml.child(node, "delay"), TEXT, powerUp.delay);
        xml.field(xml.child(node, "duration"), TEXT, powerUp.duration, NO_LIMIT);
    }

    const auto chapters = xml.child(data, "Chapters");
    for (int number = 0; auto& chapter : game.chapters) {
        const auto chapterNode = xml.child(chapters, fmt::format("Chap{}", number++));
        xml.field(chapterNode, "available", chapter.available);
        for (std::size_t index = 0; auto& level : chapter.levels) {
            const auto node = xml.child(chapterNode, "punteggio", index++);
            xml.field(node, "available", level.available);
            xml.field(node, "collectable", level.collectable, MOST_COINS);
            xml.field(node, TEXT, level.punteggio);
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
    xml.field(volume, "BG", game.volumeBG);
    xml.field(volume, "SFX", game.volumeSFX);
}

} // namespace

std::optional<SavedGame> SavedGame::fromXml(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return std::nullopt;
    SavedGame game;
    Reader reader;
    transfer(reader, document, game);
    // A timer cannot wait for less than no time.
    for (const SavedPowerUp& powerUp : game.powerUps)
        reader.whole &= powerUp.delay >= 0 && powerUp.delay <= NO_LIMIT;
    return reader.whole ? std::optional(game) : std::nullopt;
}

std::string SavedGame::toXml() const {
    pugi::xml_document document;
    Writer writer;
    transfer(writer, document, *this);
    std::ostringstream text;
    text << DECLARATION;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

} // namespace tindravel
