// The player's progress and settings, and their form as the XML document gameState.xml. A default-made
// one has nothing open; firstStart is what a new player gets. Indices count from 0.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Constants.h"

namespace tindravel {

/// In the order of the power-up index.
inline constexpr std::array<std::string_view, Constants::NUM_TOT_POWERUP> POWER_UP_NAMES{
    "TrajectoryProjector", "InvertGravity", "FireBall", "PortalGun"};

struct SavedPowerUp {
    bool available = false;
    int charges = 0;  ///< With one, letting go fires the power-up in place of the bulb.
    double delay = 0; ///< Milliseconds from its use to its effect.
    int duration = 0; ///< Milliseconds.
    bool operator==(const SavedPowerUp&) const = default;
};

struct SavedLevel {
    bool available = false;
    int collectable = 0;  ///< The coins of the run that set the best score.
    double punteggio = 0; ///< The best score.
    bool operator==(const SavedLevel&) const = default;
};

struct SavedChapter {
    bool available = false;
    std::array<SavedLevel, Constants::NUM_TOT_LIVEL_FOR_CHAP> levels;
    bool operator==(const SavedChapter&) const = default;
};

struct SavedVideo {
    bool available = false; ///< In the gallery.
    bool played = false;
    bool operator==(const SavedVideo&) const = default;
};

struct SavedGame {
    struct Reading;
    /// Which of two records of a level is kept.
    enum class Records {
        WithMoreCoins, ///< Another device's record.
        /// One of this device's own, from a copy older than this one: taken only where it has more of one
        /// and no less of the other, so that the older copy never takes away coins or score.
        BetterInBoth,
    };

    static SavedGame firstStart();
    /// Nothing unless the text is XML whose root is `data`. A value that does not read, or is missing,
    /// is `start`'s; a number beyond what the game writes is the nearest that it does write.
    static std::optional<Reading> readXml(std::string_view text, const SavedGame& start = firstStart());
    /// Nothing unless the text is a whole saved game, every value as the game writes it.
    static std::optional<SavedGame> fromXml(std::string_view text);
    std::string toXml() const;

    /// Null for a name that is not one of POWER_UP_NAMES.
    SavedPowerUp* powerUp(std::string_view name);
    /// By its number across the game, 1 to 98.
    SavedLevel& level(int number);
    const SavedLevel& level(int number) const;

    /// Adds the other game's progress to this one's, and leaves the settings alone.
    void merge(const SavedGame& other, Records keep);

    bool operator==(const SavedGame&) const = default;

    std::array<SavedPowerUp, Constants::NUM_TOT_POWERUP> powerUps;
    std::array<SavedChapter, Constants::NUM_TOT_CHAP> chapters;
    std::array<SavedVideo, Constants::NUM_TOT_VIDEO> videos;
    bool iCloudEnable = false;
    std::string path;
    std::string version; ///< Of the game that made the document.
    double volumeBG = 0.7;
    double volumeSFX = 0.7;
};

struct SavedGame::Reading {
    SavedGame game;
    /// One line for each value that was not taken as it stands, naming it and what was taken instead.
    std::vector<std::string> changes;
};

} // namespace tindravel
