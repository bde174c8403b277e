"""Plays ABC scores with the General MIDI sound font.

A score is a header followed by one block per voice, each opened by a `V:` line. Every voice is
played alone and brought to the loudness that its `%%mix` line asks for, so the balance is the
score's and does not depend on how loud the sound font's instruments happen to be:

    %%room 1.8                          in the header: seconds of reverberation
    %%mix level=-6 pan=0.3 echo=-10     in a voice: LU against the others, side, reverb in dB
"""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import dsp
from .project import BakeError

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
# As loud as phone apps are asked to be. The encoders overshoot the peaks a little: TRUE_PEAK leaves room
# for that below HIGHEST_TRUE_PEAK, which the decoded files must keep to.
LOUDNESS = -16.0
TRUE_PEAK = -2.0
HIGHEST_TRUE_PEAK = -1.0

_DEFAULT_MIX = {"level": 0.0, "pan": 0.0, "echo": -9.0}
_DEFAULT_ROOM = 1.6
_RING_OUT_BEATS = 8


class ScoreError(BakeError):
    """A score that cannot be played as it is written."""


def render(abc, loop=False):
    """Returns ABC text as a stereo signal at LOUDNESS and TRUE_PEAK: with its tail, or wrapped into a loop."""
    header, *voices = re.split(r"^(?=V:)", abc, flags=re.MULTILINE)
    if not voices:
        raise ScoreError("the score has no V: line")
    midis = [to_midi(header + re.sub(r"^V:\S+", "V:1", voice)) for voice in voices]
    lengths = {voice.split()[0]: duration(midi) for voice, midi in zip(voices, midis)}
    if loop and len(set(lengths.values())) > 1:
        raise ScoreError(f"the voices of a loop differ in seconds: {lengths}")

    dry, sends = [], []
    for voice, midi in zip(voices, midis):
        settings = _mix_settings(voice)
        played = play(midi)
        played *= dsp.amplitude(settings["level"] - dsp.loudness(played))
        dry.append((0, dsp.stereo(played, settings["pan"])))
        sends.append((0, played * dsp.amplitude(settings["echo"])))

    room = re.search(r"^%%room (\S+)", header, flags=re.MULTILINE)
    seconds = float(room[1]) if room else _DEFAULT_ROOM
    send = dsp.mix(sends)
    echo = np.column_stack([dsp.reverb(send, seconds, ear) for ear in range(2)])
    music = dsp.filtered(dsp.mix([*dry, (0, echo)]), "highpass", 35)
    music = dsp.wrap(music, dsp.samples(max(lengths.values()))) if loop else dsp.trim_tail(music)
    return dsp.mastered(music, LOUDNESS, TRUE_PEAK, loop)


def render_file(path, loop=False):
    """Like `render`, for the score in a file."""
    try:
        return render(Path(path).read_text(encoding="utf-8"), loop)
    except ScoreError as error:
        raise ScoreError(f"{path}: {error}") from None


def phrase(notes, program, tempo):
    """Returns ABC notes on one instrument as a dry mono signal; `tempo` counts unit notes."""
    abc = f"X:1\nM:none\nL:1/4\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n!f!{notes}\n"
    return play(to_midi(abc))


def to_midi(abc):
    """Converts one voice. Any complaint, such as a bar of the wrong length, is an error."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "voice.abc").write_text(re.sub(r"(?m)^%%(mix|room) .*\n", "", abc), "utf-8")
        command = ["abc2midi", "voice.abc", "-NGUI", "-o", "voice.mid"]
        log = subprocess.run(command, cwd=folder, capture_output=True, text=True, check=True).stdout
        complaints = re.findall(r"(?m)^(?:Error|Warning).*", log)
        if complaints:
            voice = re.findall(r"(?m)^V:.*", abc)
            raise ScoreError("\n".join(voice + complaints))
        return Path(folder, "voice.mid").read_bytes()


def duration(midi):
    """Written length in seconds of a voice in one tempo, closing rests included."""
    ticks_per_beat = int.from_bytes(midi[12:14], "big")
    tempo = midi.index(b"\xff\x51\x03") + 3
    seconds_per_beat = int.from_bytes(midi[tempo : tempo + 3], "big") / 1e6
    # abc2midi closes a track a few ticks late, so round to a semiquaver.
    return round(_ticks(_last_track(midi)) / ticks_per_beat * 4) / 4 * seconds_per_beat


def play(midi):
    """Returns a voice as a dry mono signal."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "voice.mid").write_bytes(_with_ring_out(midi))
        command = ["fluidsynth", "-niq", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1"]
        command += ["-r", str(dsp.RATE), "-T", "raw", "-O", "float", "-F", "voice.raw"]
        subprocess.run(
            [*command, SOUND_FONT, "voice.mid"], cwd=folder, capture_output=True, check=True
        )
        played = np.fromfile(Path(folder, "voice.raw"), np.float32).reshape(-1, 2)
    if np.abs(played).max() < 1e-5:
        raise ScoreError(f"a voice is silent; is {SOUND_FONT} installed?")
    return dsp.trim_tail(played.mean(axis=1, dtype=float), floor=-70)


def _mix_settings(voice):
    line = re.search(r"^%%mix (.*)", voice, flags=re.MULTILINE)
    given = dict(pair.split("=") for pair in line[1].split()) if line else {}
    if unknown := given.keys() - _DEFAULT_MIX.keys():
        raise ScoreError(f"unknown %%mix settings: {sorted(unknown)}")
    return _DEFAULT_MIX | {name: float(value) for name, value in given.items()}


def _last_track(midi):
    return midi[midi.rindex(b"MTrk") + 8 :]


def _with_ring_out(midi):
    """Makes the track wait before it ends, since FluidSynth stops at the last event."""
    track = _last_track(midi)
    wait = _RING_OUT_BEATS * int.from_bytes(midi[12:14], "big")
    empty_text, end_of_track = b"\xff\x01\x00", b"\xff\x2f\x00"
    longer = track[:-3] + empty_text + bytes([0x80 | wait >> 7, wait & 0x7F]) + end_of_track
    return midi[: -len(track) - 4] + len(longer).to_bytes(4, "big") + longer


def _ticks(track):
    """Adds up a track's delta times. abc2midi writes every event with its status byte."""
    stream = iter(track)

    def number():
        value = 0
        for byte in stream:
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                break
        return value

    total = 0
    while True:
        total += number()
        status = next(stream)
        if status == 0xFF:
            if next(stream) == 0x2F:
                return total
            size = number()
        else:
            size = 1 if status >> 4 in (0xC, 0xD) else 2
        for _ in range(size):
            next(stream)
