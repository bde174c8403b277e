// The speakers, as the sound manager sees them. The host implements them; SilentOutput stands in
// where there are none. Gains are factors from 0 to 1.
#pragma once

#include <memory>
#include <string>

namespace tindravel {

/// One playing of a clip. Destroying it stops the sound; it must go before its clip does.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void setGain(double /*gain*/) {}
    virtual void setPaused(bool /*paused*/) {}
};

/// The contents of a sound file.
class SoundClip {
public:
    enum class State { Loading, Ready, Failed };

    virtual ~SoundClip() = default;
    virtual State state() = 0;

    // Only for a clip that is ready.
    virtual double seconds() const = 0;
    virtual std::unique_ptr<Voice> play(double gain, bool looping) = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Takes a full path. A file that is missing or no sound gives a clip that fails.
    virtual std::unique_ptr<SoundClip> load(const std::string& path) = 0;
    /// On everything that the game plays, the sound of videos included.
    virtual void setRuntimeGain(double /*gain*/) {}
};

} // namespace tindravel
