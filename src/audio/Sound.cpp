/*
 * Turns starts, holds, volumes and fades into calls on the voices of one clip. Each start adds a
 * playing, which gets its voice at once or, while the clip loads, from pollLoad. Changes of a hold
 * go through setHolds and changes of gain through applyGain. Whether a playing is over is worked
 * out from the clock and the clip's length, without asking its voice.
 */
#include "audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "runtime/Diagnostics.h"
#include "runtime/Runtime.h"

namespace tindravel {

void SoundGroup::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    _changed.dispatch();
}

void SoundGroup::setMuted(bool muted) {
    _muted = muted;
    _changed.dispatch();
}

Sound::Sound(AudioOutput& output, std::string path, SoundGroup& group, bool looping)
    : _path(std::move(path)), _group(group), _looping(looping), _clip(output.load(_path)) {
    group._changed.add(*this, [this] { applyGain(); });
    runtime().clock.after(0, *this, [this] { pollLoad(); });
}

void Sound::pollLoad() {
    const SoundClip::State state = _clip->state();
    if (state == SoundClip::State::Loading) {
        runtime().clock.after(0, *this, [this] { pollLoad(); });
        return;
    }
    if (state == SoundClip::State::Failed) {
        reportError(_path + ": cannot load this sound");
        _clip.reset();
    }
    _loaded = true;
    // What was started during the load gets its voice now. giveVoice counts its time from here, so
    // the wait does not shorten it.
    for (Playing& playing : _playings)
        giveVoice(playing);
}

void Sound::start() {
    if (_looping && !_playings.empty()) {
        setHolds(_playings.front(), {});
        return;
    }
    std::erase_if(_playings, [this](const Playing& playing) { return isOver(playing); });
    giveVoice(_playings.emplace_back());
}

void Sound::giveVoice(Playing& playing) {
    playing.played = {};
    playing.since = runtime().clock.now();
    if (!_loaded || !_clip)
        return;
    // A held playing begins silent, so that nothing of it is heard before its pause takes hold, and
    // is given its gain for when it goes on.
    const bool held = playing.holds.any();
    playing.voice = _clip->play(held ? 0 : gain(), _looping);
    playing.voice->setPaused(held);
    playing.voice->setGain(gain());
}

void Sound::setHold(Hold kind, bool on) {
    for (Playing& playing : _playings)
        setHolds(playing, Holds(playing.holds).set(static_cast<std::size_t>(kind), on));
}

// Time counts only while no hold is on. A playing begun at 1000 ms and held at 1400 has played
// 400; a second hold at 1500 adds nothing. With both lifted at 2000, it has played 700 at 2300.
void Sound::setHolds(Playing& playing, Holds holds) {
    const ClockTime now = runtime().clock.now();
    if (playing.holds.none())
        playing.played += now - playing.since;
    playing.since = now;
    playing.holds = holds;
    if (playing.voice)
        playing.voice->setPaused(holds.any());
}

bool Sound::isOver(const Playing& playing) const {
    // A loop does not end by itself, and before the load is done there is no length to compare
    // with.
    if (_looping || !_loaded)
        return false;
    const ClockTime running = playing.holds.none() ? runtime().clock.now() - playing.since : ClockTime();
    return !_clip || toMs(playing.played + running) >= _clip->seconds() * 1000;
}

bool Sound::isPlaying() const {
    return std::ranges::any_of(
        _playings, [this](const Playing& playing) { return playing.holds.none() && !isOver(playing); });
}

void Sound::setVolume(double volume) {
    fadeTo(volume, 0);
}

void Sound::fadeTo(double volume, double seconds) {
    // Without this the pending step of an earlier fade would go on writing the volume against the
    // new one.
    runtime().clock.cancel(_fadeStep);
    stepFade(_volume, std::clamp(volume, 0.0, 1.0), runtime().clock.now(), seconds);
}

void Sound::stepFade(double from, double to, ClockTime began, double seconds) {
    // Fading from 1 to 0 over 2 seconds, 500 ms give a progress of 0.25 and a volume of 0.75. A
    // length of 0 counts as done, so setVolume takes effect within the call.
    const double progress = seconds > 0 ? runtime().clock.msSince(began) / (seconds * 1000) : 1;
    _volume = std::lerp(from, to, std::min(progress, 1.0));
    applyGain();
    if (progress < 1)
        _fadeStep = runtime().clock.after(0, *this, [=, this] { stepFade(from, to, began, seconds); });
}

void Sound::applyGain() {
    for (const Playing& playing : _playings)
        if (playing.voice)
            playing.voice->setGain(gain());
}

} // namespace tindravel
