#include "game/utility/HandleXML_Game.h"

#include <cstdio>

#include <pthread.h>

#include <nlohmann/json.hpp>

#include "game/GameData.h"
#include "runtime/Device.h"
#include "runtime/Diagnostics.h"
#include "runtime/FileWriter.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

/// In the order in which they are trusted and written.
std::array<std::string, 2> copyPaths() {
    constexpr const char* FILE_IN_FOLDER = "/Tindravel/gameState.xml";
    const Device& device = runtime().device;
    return {device.storageFolder() + FILE_IN_FOLDER, device.documentsFolder() + FILE_IN_FOLDER};
}

std::optional<SavedGame> readCopy(const std::string& path) {
    if (!fileExists(path))
        return std::nullopt;
    if (auto game = SavedGame::fromXml(readFile(path).value_or("")))
        return game;
    const std::string keptPath = path + ".bad";
    const bool kept = std::rename(path.c_str(), keptPath.c_str()) == 0;
    reportError(path + " is damaged" + (kept ? "; it is kept as " + keptPath : ""));
    return std::nullopt;
}

void reportFailure(const std::string& path, std::error_code error) {
    reportError("cannot save " + path + ": " + error.message());
}

/// A copy of the process would have none of the writer's thread, so the writes are made before it forks.
class CopyWriter : public FileWriter {
public:
    CopyWriter() : FileWriter(reportFailure) {
        pthread_atfork([] { HandleXML_Game::finishSaving(); }, nullptr, nullptr);
    }
};

FileWriter& writer() {
    static CopyWriter files;
    return files;
}

} // namespace

void HandleXML_Game::load() {
    _iCloud = Constants::IOS && !Constants::DEBUG_SBLOCCO_LEVELS ? &runtime().device.cloudStore() : nullptr;
    if (_iCloud)
        _iCloud->initialise();

    finishSaving();
    const auto paths = copyPaths();
    std::optional<SavedGame> game = readCopy(paths[0]);
    if (!game)
        game = readCopy(paths[1]);
    GameData::storageXML(game.value_or(SavedGame::firstStart()));

    for (const std::string& path : paths)
        if (!fileExists(path))
            writer().write(path, GameData::XML_GAME.toXml());
    finishSaving();
}

void HandleXML_Game::saveXML_GAME(const SavedGame& game) {
    const std::string text = game.toXml();
    if (_iCloud && Constants::ICLOUD_ENABLED)
        _iCloud->store(std::string(Constants::NOME_FILE_CLOUD_IOS),
                       nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    for (const std::string& path : copyPaths())
        writer().write(path, text);
}

void HandleXML_Game::finishSaving() {
    writer().finish();
}

void HandleXML_Game::synchronizeXml(std::string_view cloudText, SavedGame& local) {
    const auto value = nlohmann::json::parse(cloudText, nullptr, false);
    const auto cloud = value.is_string() ? SavedGame::fromXml(value.get<std::string>()) : std::nullopt;
    if (!cloud) {
        reportError("the cloud holds no whole saved game; nothing was merged");
        return;
    }
    local.merge(*cloud);
    GameData::storageXML(local);
    saveXML_GAME(local);
}

} // namespace tindravel
