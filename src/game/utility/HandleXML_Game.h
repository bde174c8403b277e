// Keeps the saved game: one copy under the application-storage folder, one under the documents folder,
// and one in the cloud while the player has that switched on.
#pragma once

#include <string_view>

#include "game/SavedGame.h"

namespace tindravel {

class CloudKeyValueStore;

class HandleXML_Game {
public:
    /// Installs in GameData the newest progress that either copy holds, with the settings of the copy
    /// written last, and mends the files. A value that does not read is reported by name and taken from
    /// the other copy or a first start. A file that is no saved game at all is kept beside
    /// them as gameState.xml.bad; with neither copy the game starts afresh.
    static void load();

    /// The files are written on a thread of their own, in the order of the saves, the storage copy
    /// before the documents copy. A copy that cannot be written is reported, keeps its old contents,
    /// and is written again at the next save and at finishSaving.
    static void saveXML_GAME(const SavedGame& game);
    /// Returns once the files hold the last save, or have failed once more. The game waits for them
    /// before it ends, and before it goes to the background, where it may be ended without a word.
    static void finishSaving();

    /// Merges the cloud's value into `local` and saves it. A value that is not a whole saved game is
    /// reported, and changes nothing here or in the cloud.
    static void synchronizeXml(std::string_view cloudText, SavedGame& local);

    /// Null where there is no cloud.
    static CloudKeyValueStore* iCloud() { return _iCloud; }

private:
    static inline CloudKeyValueStore* _iCloud = nullptr;
};

} // namespace tindravel
