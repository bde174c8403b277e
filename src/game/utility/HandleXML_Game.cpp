#include "game/utility/HandleXML_Game.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/GameData.h"
#include "runtime/Device.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

/// In the order in which they are written, and trusted when both were written at once.
std::vector<std::string> copyPaths() {
    constexpr const char* FILE_IN_FOLDER = "/Tindravel/gameState.xml";
    const Device& device = runtime().device;
    return {device.storageFolder() + FILE_IN_FOLDER, device.documentsFolder() + FILE_IN_FOLDER};
}

struct Copy {
    std::string path;
    std::optional<std::string> text;
    std::optional<SavedGame::Reading> reading; ///< On its own, over a first start.
    std::filesystem::file_time_type written;

    bool readsWhole() const { return reading && reading->changes.empty(); }
};

/// A file that is no saved game at all is kept beside, as gameState.xml.bad.
Copy readCopy(const std::string& path) {
    Copy copy{path, readFile(path), std::nullopt, {}};
    if (!copy.text) {
        if (fileExists(path))
            reportError(path + " cannot be read");
        return copy;
    }
    std::error_code unknown;
    copy.written = std::filesystem::last_write_time(path, unknown);
    copy.reading = SavedGame::readXml(*copy.text);
    if (copy.reading)
        return copy;
    const std::string keptPath = path + ".bad";
    const bool kept = std::rename(path.c_str(), keptPath.c_str()) == 0;
    reportError(path + " is no saved game" + (kept ? "; it is kept as " + keptPath : ""));
    copy.text.reset();
    return copy;
}

void reportChanges(const std::string& path, const SavedGame::Reading& reading) {
    for (const std::string& change : reading.changes)
        reportError(path + ": " + change);
}

/// Whether `one` is to be read over `other`: the one written last, or at the same time the one that
/// reads whole, or else the first.
bool isBase(const Copy& one, const Copy& other) {
    if (one.written != other.written)
        return one.written > other.written;
    return one.readsWhole() || !other.readsWhole();
}

/// The settings of the copy written last, each value that it does not hold taken from the other, with
/// the progress of both.
SavedGame newestProgress(const Copy& first, const Copy& second) {
    if (!first.reading || !second.reading) {
        const Copy& only = first.reading ? first : second;
        if (!only.reading)
            return SavedGame::firstStart();
        reportChanges(only.path, *only.reading);
        return only.reading->game;
    }
    const bool firstIsBase = isBase(first, second);
    const Copy& base = firstIsBase ? first : second;
    const Copy& other = firstIsBase ? second : first;
    reportChanges(other.path, *other.reading);
    const SavedGame::Reading over = SavedGame::readXml(*base.text, other.reading->game).value();
    reportChanges(base.path, over);
    SavedGame game = over.game;
    game.merge(other.reading->game, SavedGame::Records::BetterInBoth);
    return game;
}

} // namespace

void HandleXML_Game::load() {
    _iCloud = Constants::IOS && !Constants::DEBUG_SBLOCCO_LEVELS ? &runtime().device.cloudStore() : nullptr;
    if (_iCloud)
        _iCloud->initialise();

    finishSaving();
    const std::vector<std::string> paths = copyPaths();
    std::vector<Copy> copies;
    for (const std::string& path : paths)
        copies.push_back(readCopy(path));
    GameData::storageXML(newestProgress(copies[0], copies[1]));

    // A save may have reached one copy and not the other, or a copy may have been damaged.
    const std::string text = GameData::XML_GAME.toXml();
    std::vector<std::string> behind;
    for (std::size_t index = 0; index < paths.size(); ++index)
        if (copies[index].text != text)
            behind.push_back(paths[index]);
    if (!behind.empty())
        runtime().files.write(behind, text);
    finishSaving();
}

void HandleXML_Game::saveXML_GAME(const SavedGame& game) {
    std::string text = game.toXml();
    if (_iCloud && Constants::ICLOUD_ENABLED)
        _iCloud->store(std::string(Constants::NOME_FILE_CLOUD_IOS),
                       nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    runtime().files.write(copyPaths(), std::move(text));
}

void HandleXML_Game::finishSaving() {
    runtime().files.finish();
}

void HandleXML_Game::synchronizeXml(std::string_view cloudText, SavedGame& local) {
    const auto value = nlohmann::json::parse(cloudText, nullptr, false);
    const auto cloud = value.is_string() ? SavedGame::fromXml(value.get<std::string>()) : std::nullopt;
    if (!cloud) {
        reportError("the cloud holds no whole saved game; nothing was merged");
        return;
    }
    local.merge(*cloud, SavedGame::Records::WithMoreCoins);
    GameData::storageXML(local);
    saveXML_GAME(local);
}

} // namespace tindravel
