// The two volume settings. The saved game keeps each slider's position, from 0 to 1; the group that it
// governs ("BGM" for the music, "SFX" for the effects) plays at the volume that this turns it into.
#pragma once

namespace tindravel {

class HandleVolumes {
public:
    /// The slider's position to the power 1.5, clamped to 0..1; a position that is not a number is 0.
    static double groupVolume(double sliderPosition);
    /// Both groups from the positions in the saved game.
    static void applySaved();
};

} // namespace tindravel
