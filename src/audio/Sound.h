// One registered sound and the group that it belongs to. Volumes run from 0 to 1 and are clamped to
// that. Whether a sound still plays, and how far a fade has come, follow the game's clock and not the
// speakers, so they are the same in every run.
#pragma once

#include <bitset>
#include <vector>

#include "audio/AudioOutput.h"
#include "runtime/Clock.h"
#include "runtime/EventSignal.h"

namespace tindravel {

class SoundGroup {
public:
    double volume() const { return _volume; }
    void setVolume(double volume);

private:
    friend class Sound;
    friend class SoundManager;

    void setMuted(bool muted);

    double _volume = 1;
    bool _muted = false;
    EventSignal<> _changed;
};

class Sound : public Owner {
public:
    /// `path` is a full path.
    Sound(AudioOutput& output, std::string path, SoundGroup& group, bool looping);

    /// A file that cannot be loaded is reported, and counts as loaded and silent.
    bool loaded() const { return _loaded; }
    /// A held sound does not play. One that was started while its file loads does.
    bool isPlaying() const;

    double volume() const { return _volume; }
    /// Ends a running fade.
    void setVolume(double volume);

private:
    friend class SoundManager;

    /// Why a playing is silent: held by its own name, or with all sounds. Each kind is put on and lifted
    /// by its own calls alone; while either is on, the playing is held.
    enum class Hold { ByName, WithAll, COUNT };
    using Holds = std::bitset<static_cast<std::size_t>(Hold::COUNT)>;

    struct Playing {
        std::unique_ptr<Voice> voice; ///< Null while the file loads, and if it failed to.
        Holds holds;
        ClockTime played{}; ///< Before `since`.
        ClockTime since{};
    };

    /// A looping sound that has a playing goes on with it, its holds lifted.
    void start();
    void halt() { _playings.clear(); }
    /// On every playing.
    void setHold(Hold kind, bool on);
    void fadeTo(double volume, double seconds);

    void pollLoad();
    void giveVoice(Playing& playing);
    /// The one place where a playing's holds change; its voice and its count of time follow them.
    void setHolds(Playing& playing, Holds holds);
    bool isOver(const Playing& playing) const;
    void stepFade(double from, double to, ClockTime began, double seconds);
    double gain() const { return _group._muted ? 0 : _volume * _group._volume; }
    void applyGain();

    std::string _path;
    SoundGroup& _group;
    bool _looping;
    std::unique_ptr<SoundClip> _clip; ///< Null once it has failed.
    std::vector<Playing> _playings;
    bool _loaded = false;
    double _volume = 1;
    Clock::Alarm _fadeStep;
};

} // namespace tindravel
