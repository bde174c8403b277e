// A spring's two arches and the lightning between them. Unturned, it shoots to the right.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class FrameClip;

class MollaView : public MySceneSprite {
public:
    double rotation() const override { return _degrees; }
    void setRotation(double degrees) override { _degrees = degrees; }
    /// Swings round clockwise, with a slight overshoot.
    void turnBy(double degrees);

    void applyGlow(bool glowing) { _glow->visible = glowing; }
    /// Shows or hides the lightning.
    void visibleFulmine(bool shown);
    /// Tints the lightning.
    void upadateFulmini(Color color);

protected:
    void initialize() override;

private:
    void addArches(DisplaySprite& parent, std::string_view picture) const;

    double _degrees = 0;
    FrameClip* _lightning = nullptr;
    DisplaySprite* _glow = nullptr;
};

} // namespace tindravel
