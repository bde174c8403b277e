// An XML file that describes an atlas, a font or a particle fountain, read so that whatever is wrong
// with it ends in a FatalError that names the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace tindravel {

class XmlDescription {
public:
    XmlDescription(std::string path, std::string_view text, const char* rootName);

    pugi::xml_node root() const { return _document.document_element(); }
    /// An attribute that must be a number; without a fallback it must also be there.
    double number(pugi::xml_node element, const char* attribute, std::optional<double> fallback = {}) const;
    /// A child of the root that must be there.
    pugi::xml_node section(const char* name) const;
    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::string _path;
    pugi::xml_document _document;
};

} // namespace tindravel
