// The body that all 98 level classes share: it loads the chapter's pictures, reads the layout, assembles
// the play field and hands it to `ALevel`. The chapter is `CURRENT_CHAPTER` of `GameData`.
// A level with more to it overrides a step and calls the base; a plain level is just a name for this class.
#pragma once

#include "game/levels/ALevel.h"

namespace tindravel {

class ChapterLevel : public ALevel {
public:
    explicit ChapterLevel(Layout layout) : ALevel(std::move(layout)) {}

    /// On a replay (`CACHE`) nothing is loaded, and the level is built when this returns.
    void initialize() override;
    void destroy() override;

protected:
    /// Queues the background and the level sheet. Not called on a replay.
    void createAssets() override;
    /// The whole build, once the queued pictures are there. It ends with `prepareGameLevel`.
    virtual void createResources();
    /// Scales the world's gravity, which is given for scale factor 3, to the running one.
    virtual void handleGravity();

    /// Whether the weather is drawn beneath the bulb's trail instead of over it.
    virtual bool hasWeatherFirst() const { return false; }

private:
    /// The chapter's number is the next level's by the time this one is destroyed.
    int _chapter = 0;
};

class WeatherFirstLevel : public ChapterLevel {
public:
    using ChapterLevel::ChapterLevel;

protected:
    bool hasWeatherFirst() const override { return true; }
};

} // namespace tindravel
