/*
 * Parses the text in the constructor and checks the root element's name, so an object that exists
 * holds a readable document with the expected root. The lookups then return a usable value or end
 * in fail(), which puts the path before the reason.
 */
#include "display/XmlDescription.h"

#include "runtime/Diagnostics.h"
#include "runtime/Text.h"

namespace tindravel {

XmlDescription::XmlDescription(std::string path, std::string_view text, const char* rootName)
    : _path(std::move(path)) {
    if (const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size()); !result)
        fail(result.description());
    if (std::string_view(root().name()) != rootName)
        fail(std::string("the root element is not <") + rootName + ">");
}

double XmlDescription::number(pugi::xml_node element, const char* attribute,
                              std::optional<double> fallback) const {
    const pugi::xml_attribute found = element.attribute(attribute);
    // The fallback stands in for an absent attribute only; one that is present but does not parse
    // ends in the error.
    if (const std::optional<double> value = found ? parseNumber(found.value()) : fallback)
        return *value;
    fail(std::string("<") + element.name() + "> needs a number as its " + attribute);
}

pugi::xml_node XmlDescription::section(const char* name) const {
    if (const pugi::xml_node found = root().child(name))
        return found;
    fail(std::string("<") + name + "> is missing");
}

void XmlDescription::fail(const std::string& reason) const {
    throw FatalError(_path + ": " + reason);
}

} // namespace tindravel
