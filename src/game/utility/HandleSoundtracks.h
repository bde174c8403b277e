// The chapters' music. Five tracks serve the seven chapters, and at most one is registered at a time:
// the current one, on which all but addSoundtrack act.
#pragma once

#include <string>

namespace tindravel {

class HandleSoundtracks {
public:
    static void reset() { _index = 0; }

    /// Makes the chapter's track the current one and lets it play.
    static void addSoundtrack(int chapt);
    /// Fades out to the given volume, or resumes the track and fades it in to 1.
    static void tweenSoundTrack(bool fadeOut, double volumeFinFadeOut = 0, double tweenDuration = 1);
    static void playSoundtrack();

    static std::string currentKey() { return "soundtrack" + std::to_string(_index); }

private:
    static inline int _index = 0; ///< 1 to 5; 0 before the first level.
};

} // namespace tindravel
