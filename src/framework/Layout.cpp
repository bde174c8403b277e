/*
 * Turns a Tiled map into a list of entries in document order. For each object readLayout() starts
 * from a copy of its template, if it names one, and readObject() lays the object's own values over
 * it. The two sets of properties stay apart, in params and parameters. A FatalError from below is
 * thrown again with the map's file and the piece.
 */
#include "framework/Layout.h"

#include "runtime/Diagnostics.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>

namespace tindravel {

namespace {

pugi::xml_document parse(const std::string& file, const char* root, const LayoutSource& source) {
    const std::optional<std::string> text = source(file);
    if (!text)
        throw FatalError(file + ": the file cannot be read");
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text->data(), text->size()); !result)
        throw FatalError(file + ": malformed XML at byte " + std::to_string(result.offset) + ": " +
                         result.description());
    if (!document.child(root))
        throw FatalError(file + ": not a Tiled " + root);
    return document;
}

/// Lays what one `<object>` says over the entry; its properties go to `values`.
void readObject(pugi::xml_node object, LayoutEntry& entry, Params& values) {
    Params attributes;
    for (const pugi::xml_attribute attribute : object.attributes())
        attributes.set(attribute.name(), std::string(attribute.value()));
    attributes.read("name", entry.name);
    attributes.read("x", entry.x);
    attributes.read("y", entry.y);
    attributes.read("rotation", entry.rotation);
    // Like the editor, which would otherwise show another size than the game.
    if (attributes.find("width") && attributes.find("height")) {
        // Size counts only as a pair: an object with a width but no height keeps both numbers of
        // its template.
        attributes.read("width", entry.width);
        attributes.read("height", entry.height);
    }

    for (const pugi::xml_node property : object.child("properties").children("property")) {
        const std::string key = property.attribute("name").value();
        // Tiled writes a value of several lines as the element's text, which is read when there is
        // no value attribute.
        std::string value = property.attribute("value").as_string(property.text().get());
        if (key == "className")
            entry.className = std::move(value);
        else
            values.set(key, std::move(value));
    }
}

LayoutEntry readTemplate(const std::string& file, const LayoutSource& source) {
    LayoutEntry entry;
    // The parsed document is a temporary that lives to the end of this statement, just long enough
    // for the node taken from it.
    readObject(parse(file, "template", source).child("template").child("object"), entry, entry.params);
    return entry;
}

} // namespace

void Layout::fail(const LayoutEntry& entry, const std::string& problem) const {
    const std::string piece =
        entry.name.empty() ? "with id " + std::to_string(entry.id) : '"' + entry.name + '"';
    throw FatalError(file + ": piece " + piece + ": " + problem);
}

Layout readLayout(const std::string& file, const LayoutSource& source) {
    const pugi::xml_document document = parse(file, "map", source);
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    Layout layout{file, {}};
    std::map<std::string, LayoutEntry> templates;

    // Only object groups directly under the map are visited, not those nested in a layer group.
    for (const pugi::xml_node layer : document.child("map").children("objectgroup")) {
        for (const pugi::xml_node object : layer.children("object")) {
            LayoutEntry entry;
            // Set before the template is read, so that a failure there can name the piece.
            entry.name = object.attribute("name").value();
            entry.id = object.attribute("id").as_int();
            try {
                if (const std::string name = object.attribute("template").value(); !name.empty()) {
                    // Each template is read once per map. Its path is relative to the map's
                    // folder: levels/one.tmx naming ../parts/box.tx reads parts/box.tx.
                    if (!templates.contains(name))
                        templates[name] =
                            readTemplate((folder / name).lexically_normal().generic_string(), source);
                    entry = templates[name];
                    // The copy has overwritten the id with the template's 0, as readObject() does
                    // not read ids.
                    entry.id = object.attribute("id").as_int();
                }
                readObject(object, entry, entry.parameters);
            } catch (const FatalError& error) {
                layout.fail(entry, error.what());
            }
            layout.entries.push_back(std::move(entry));
        }
    }
    return layout;
}

} // namespace tindravel
