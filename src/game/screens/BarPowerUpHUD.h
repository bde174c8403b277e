// The HUD's power-up bar. An icon shows the choice and opens a fan to change it; a confirm button arms
// it, disarms it, or ends its running effect. The level locks the bar while the bulb flies, and a spent
// power-up kills it: there is one to a level. In a tutorial a finger leads through all that.
#pragma once

#include "display/ValueTween.h"
#include "game/screens/BarPowerUp.h"

namespace tindravel {

class BarPowerUpHUD : public BarPowerUp {
public:
    BarPowerUpHUD();

    /// For a new level: nothing confirmed, neither locked nor killed.
    void reset();
    /// Shows that power-up on the icon; -1 for none.
    void setPU(int id);
    /// Drops the choice.
    void hideButtonConferm();

    void disableBarPU_HUD();
    /// Refused once the level's power-up has been put to use.
    void enableBarPU_HUD();
    void killBarPU_HUD();

    void showFinger();
    void hideFinger();

    bool enabled() const { return _enabled; }
    bool puConfermated() const { return _puConfermated; }
    DisplayNode& curPU_Icon() { return _curPU_Icon; }

protected:
    void selectPowerUp(int indexPowerUp) override;

private:
    struct FingerPath;

    void onPressIcon();
    void onPressConferm();
    void confirm();
    void unconfirm();
    void choose(int indexPowerUp);
    void setFanOpen(bool open);
    void showConferm(bool on);
    void setUsable(bool usable);
    void pointFinger(const FingerPath& path);
    bool isPowerUpInUse() const;

    TouchButton& _buttonConferm;
    TouchButton& _curPU_Icon;
    DisplayImage& _imageFingerPU;
    ValueTween _tweenFinger;

    bool _isOpen = false;
    bool _puConfermated = false;
    bool _PU_Activated = false; ///< A confirmed effect runs, and the confirm button is its stop button.
    bool _killed = false;
    bool _enabled = true;
    bool _showTutorialPU = true; ///< The tutorial's drag hint is still to come.
};

} // namespace tindravel
