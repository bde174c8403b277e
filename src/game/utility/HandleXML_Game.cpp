#include "game/utility/HandleXML_Game.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/GameData.h"
#include "runtime/Device.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

/// In the order in which they are trusted and written.
std::vector<std::string> copyPaths() {
    constexpr const char* FILE_IN_FOLDER = "/Tindravel/gameState.xml";
    const Device& device = runtime().device;
    return {device.storageFolder() + FILE_IN_FOLDER, device.documentsFolder() + FILE_IN_FOLDER};
}

struct Copy {
    std::optional<std::string> text;
    std::optional<SavedGame::Reading> reading;
};

/// A file that is no saved game at all is kept beside, as gameState.xml.bad.
Copy readCopy(const std::string& path) {
    Copy copy{readFile(path), std::nullopt};
    if (!copy.text) {
        if (fileExists(path))
            reportError(path + " cannot be read");
        return copy;
    }
    copy.reading = SavedGame::readXml(*copy.text);
    if (copy.reading) {
        for (const std::string& change : copy.reading->changes)
            reportError(path + ": " + change);
        return copy;
    }
    const std::string keptPath = path + ".bad";
    const bool kept = std::rename(path.c_str(), keptPath.c_str()) == 0;
    reportError(path + " is no saved game" + (kept ? "; it is kept as " + keptPath : ""));
    copy.text.reset();
    return copy;
}

/// The first copy that reads whole, or else the first that reads, with the progress of the others.
SavedGame newestProgress(const std::vector<Copy>& copies) {
    const auto readsWhole = [](const Copy& copy) { return copy.reading && copy.reading->changes.empty(); };
    const auto readsAtAll = [](const Copy& copy) { return copy.reading.has_value(); };
    auto base = std::ranges::find_if(copies, readsWhole);
    if (base == copies.end())
        base = std::ranges::find_if(copies, readsAtAll);
    if (base == copies.end())
        return SavedGame::firstStart();
    SavedGame game = base->reading->game;
    for (const Copy& copy : copies)
        if (copy.reading)
            game.merge(copy.reading->game, SavedGame::Records::WithHigherScore);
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
    GameData::storageXML(newestProgress(copies));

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
