// The last level of chapter 2: the little bulb watches from a corner, and the camera pulls out further.
#pragma once

#include "game/levels/ChapterLevel.h"

namespace tindravel {

class FrameClip;

class Level_14_Chap_2 : public ChapterLevel {
public:
    using ChapterLevel::ChapterLevel;

protected:
    void createAssets() override;
    const char* ownSheet() const override;
    void createResources() override;
    void prepareGameLevel() override;
    void updateLevel(double timeDelta) override;

private:
    FrameClip* _mcBulbetta = nullptr;
    int _updates = 0;
};

} // namespace tindravel
