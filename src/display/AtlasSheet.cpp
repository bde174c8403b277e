/*
 * Reads an atlas description into frames without pages, then ties each frame to the picture of its
 * sheet. The constructor checks the sheets and regions, so that a mismatch fails there and not at
 * a later lookup. Lookups by name or clip prefix pass through handOut, which tells the page that
 * its pixels are wanted.
 */
#include "display/AtlasSheet.h"

#include <algorithm>
#include <charconv>

#include "display/XmlDescription.h"
#include "runtime/Diagnostics.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

/// The number in what follows a clip's prefix, if that is all there is.
std::optional<unsigned> frameNumber(std::string_view suffix) {
    // After the prefix "walk", "_07" gives 7. An empty rest, "7b" and a number too large for
    // unsigned give nothing.
    if (suffix.starts_with('_'))
        suffix.remove_prefix(1);
    unsigned number = 0;
    const char* end = suffix.data() + suffix.size();
    const auto [stop, error] = std::from_chars(suffix.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

AtlasDescription AtlasDescription::parse(const std::string& path, std::string_view xml) {
    const XmlDescription file(path, xml, "TextureAtlas");
    AtlasDescription description{path, {file.root().attribute("imagePath").value()}, {}, {}};
    for (const pugi::xml_node element : file.root().children("SubTexture")) {
        Texture frame;
        frame.name = element.attribute("name").value();
        frame.region = {file.number(element, "x"), file.number(element, "y"), file.number(element, "width"),
                        file.number(element, "height")};
        // The file gives the offset with the opposite sign: a frameX of -3 becomes an offset of 3.
        // Without the frame attributes the frame is as large as its region.
        frame.trimOffset = {-file.number(element, "frameX", 0), -file.number(element, "frameY", 0)};
        frame.frameSize = {file.number(element, "frameWidth", frame.region.width),
                           file.number(element, "frameHeight", frame.region.height)};
        // Of two frames of one name, the first counts.
        const std::string_view sheet = element.attribute("imagePath").value();
        // The emplace comes first, so a repeated name leaves both the frame and its sheet
        // untouched. Frames on the first sheet get no entry in sheetOf: with "a.png" as the
        // atlas's sheet, a frame on "b.png" is entered with index 1 and one on "a.png" not at all.
        if (!description.frames.emplace(frame.name, frame).second || sheet.empty() ||
            sheet == description.sheets.front())
            continue;
        if (description.sheets.front().empty())
            throw FatalError(path + ": the frame \"" + frame.name + "\" names its sheet, and the atlas none");
        auto known = std::ranges::find(description.sheets, sheet);
        if (known == description.sheets.end()) {
            description.sheets.emplace_back(sheet);
            // Adding to the vector may have moved its elements, so the iterator is taken anew.
            known = description.sheets.end() - 1;
        }
        description.sheetOf.emplace(frame.name, known - description.sheets.begin());
    }
    return description;
}

AtlasDescription AtlasDescription::builtIn(const std::string& path) {
    return parse(path, runtime().builtInFile(path));
}

AtlasSheet::AtlasSheet(const Texture& picture, AtlasDescription description)
    : AtlasSheet(std::vector{picture}, std::move(description)) {}

AtlasSheet::AtlasSheet(const std::vector<Texture>& sheets, AtlasDescription description)
    : _description(std::move(description)) {
    // With equal counts, every index that parse has put in sheetOf has its picture below.
    if (sheets.size() != _description.sheets.size())
        throw FatalError(_description.path + ": " + std::to_string(_description.sheets.size()) +
                         " sheets, and " + std::to_string(sheets.size()) + " pictures for them");
    for (auto& [name, frame] : _description.frames) {
        const auto sheet = _description.sheetOf.find(name);
        const Texture& picture = sheets.at(sheet == _description.sheetOf.end() ? 0 : sheet->second);
        const Rect& region = frame.region;
        // Touching the edge is allowed: in a picture 128 wide, a frame at x 100 may be 28 wide,
        // but not 29.
        if (region.x < 0 || region.y < 0 || region.right() > picture.width() ||
            region.bottom() > picture.height())
            throw FatalError(_description.path + ": the frame \"" + name + "\" lies outside the picture \"" +
                             picture.name + '"');
        frame.page = picture.page;
    }
}

const Texture& AtlasSheet::texture(std::string_view name) const {
    const auto found = _description.frames.find(name);
    if (found == _description.frames.end())
        throw FatalError(_description.path + ": no frame \"" + std::string(name) + '"');
    handOut(found->second);
    return found->second;
}

std::vector<Texture> AtlasSheet::frames(std::string_view prefix) const {
    std::vector<Texture> found = findFrames(prefix);
    if (found.empty())
        throw FatalError(_description.path + ": no clip \"" + std::string(prefix) + '"');
    // Only frames that are really given to the caller are handed out; hasFrames uses the same
    // search and causes no decoding.
    for (const Texture& frame : found)
        handOut(frame);
    return found;
}

void AtlasSheet::handOut(const Texture& frame) {
    if (frame.page)
        frame.page->handOut();
}

std::vector<Texture> AtlasSheet::findFrames(std::string_view prefix) const {
    // The prefix may be cut off unchecked, as this is applied only to names that start with it.
    const auto numberOf = [prefix](const Texture& frame) {
        return frameNumber(std::string_view(frame.name).substr(prefix.size()));
    };
    std::vector<Texture> found;
    const auto& all = _description.frames;
    // The map is sorted by name, so all names with this prefix lie side by side, beginning at the
    // lower bound. Those of other clips, such as "runFast1" for "run", have no plain number after
    // it and are passed over.
    for (auto entry = all.lower_bound(prefix); entry != all.end() && entry->first.starts_with(prefix);
         ++entry)
        if (numberOf(entry->second))
            found.push_back(entry->second);
    // By name "run10" comes before "run2", hence the sort by number. Frames with equal numbers,
    // such as "run1" and "run_1", keep the order of their names.
    std::ranges::stable_sort(found, {}, numberOf);
    return found;
}

} // namespace tindravel
