// Loads what every screen and level shares, from the scale set in use, and then sends
// "resourcesMenuReady". The static getters may be used from then on, for as long as it exists.
#pragma once

#include <array>

#include "display/AtlasSheet.h"
#include "display/ParticleSettings.h"
#include "game/Constants.h"
#include "game/load/LoadMultipleJSON.h"
#include "runtime/EventSource.h"

namespace tindravel {

class AssetsInit : public EventSource {
public:
    AssetsInit();
    ~AssetsInit() override;

    /// The menus' background.
    static const Texture& backgroundTexture() { return _current->_backgroundTexture; }
    /// The common atlas: the bulb, and the pieces that every chapter has. Its sheets are decoded when a
    /// level hands out their frames, and given back when no screen has shown them for a while.
    static const AtlasSheet& animBulbTextureAtlas() { return _current->_animBulbTextureAtlas; }
    /// The menus' few frames of the common atlas, on a small sheet of their own.
    static const AtlasSheet& menuCommonAtlas() { return _current->_menuCommonAtlas; }
    /// Has the registry's next load give back those of the common and the interface's sheets that its
    /// screen hands out nothing of.
    static void queueSharedSheets();
    static const AtlasSheet& uiTextureAtlas() { return _current->_uiTextureAtlas; }
    /// The won level's gauge and happy bulb: empty but from a frame after a win (`loadWinSheet`) until its
    /// end screen closes or the level ends (`dropWinSheet`).
    static const AtlasSheet& winTextureAtlas() { return _current->_winTextureAtlas; }
    /// Registers the win's sheet; the atlas fills a frame or two later, unless `owner` retires first, and
    /// its pixels then begin to decode if `decodeAtOnce`.
    static void loadWinSheet(Owner& owner, bool decodeAtOnce);
    /// Begins to decode its pixels, which its first draw waits for.
    static void decodeWinSheet();
    static bool hasWinSheet();
    static void dropWinSheet();
    /// Empty except while the boss level, which fills it, exists.
    static AtlasSheet& teslaTextureAtlas() { return _current->_teslaTextureAtlas; }
    /// Describes the level sheet of chapter 1 to 7.
    static const AtlasDescription& xmlChap(int chapter) { return _current->_xmlChap.at(chapter - 1); }

    static const ParticleSettings& xmlParticleBulb() { return _current->_xmlParticleBulb; }
    static const ParticleSettings& xmlParticleWaterBulb() { return _current->_xmlParticleWaterBulb; }
    static const ParticleSettings& xmlParticleSteam() { return _current->_xmlParticleSteam; }
    static const ParticleSettings& xmlParticlePowerUp() { return _current->_xmlParticlePowerUp; }

    static const LoadMultipleJSON& JSON_Objects() { return _current->_jsonObjects; }

private:
    void build(const std::string& backgroundName);
    void queueOwnSheets() const;

    static inline AssetsInit* _current = nullptr;

    /// Of the atlases whose sheets every level queues again.
    AtlasDescription _commonDescription;
    AtlasDescription _uiDescription;
    Texture _backgroundTexture;
    AtlasSheet _animBulbTextureAtlas;
    AtlasSheet _menuCommonAtlas;
    AtlasSheet _uiTextureAtlas;
    AtlasSheet _winTextureAtlas;
    AtlasSheet _teslaTextureAtlas;
    std::array<AtlasDescription, Constants::NUM_TOT_CHAP> _xmlChap;
    ParticleSettings _xmlParticleBulb;
    ParticleSettings _xmlParticleWaterBulb;
    ParticleSettings _xmlParticleSteam;
    ParticleSettings _xmlParticlePowerUp;
    LoadMultipleJSON _jsonObjects;
};

} // namespace tindravel
