/*
 * Takes a screen through one video, from `play` to `finish`, which both the player's end event and
 * a tap on the stage lead to. The request is kept in between, because it says what to unlock and
 * how the music returns. `adaptVolume` and `restoreVolume` form a pair around the playback, and
 * `Constants::PLAYING_VIDEO` keeps a second one from starting meanwhile.
 */
#include "game/screens/StoryVideo.h"

#include "audio/SoundManager.h"
#include "display/Stage.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/ScreenVideo.h"
#include "game/utility/HandleXML_Game.h"
#include "runtime/Device.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr double MUSIC_FADE_OUT_SECONDS = 0.5;
constexpr double MUSIC_FADE_IN_SECONDS = 1;

std::string videoPath(int number) {
    const std::string file = "video" + std::to_string(number) + ".mp4";
    if (Constants::ANDROID && !Constants::DEBUG_VIDEO)
        return runtime().device.documentsFolder() + std::string(Constants::DIRECTORY_EXPANSION_FILES) + file;
    return Constants::ROOT_VIDEOS_IOS_AND_DEBUG + file;
}

} // namespace

StoryVideo::StoryVideo() = default;
StoryVideo::~StoryVideo() = default;

void StoryVideo::play(Request request) {
    // A refused request is dropped whole, so its `then` does not run either.
    if (Constants::PLAYING_VIDEO)
        return;
    _request = std::move(request);
    _request.locked->touchable = false;
    if (SoundManager& sound = engine().soundManager(); sound.hasSound(_request.music))
        sound.fadeSoundTo(_request.music, 0, MUSIC_FADE_OUT_SECONDS);
    adaptVolume();
    // Saved before playback, so the video stays open in the gallery even if the game is closed
    // halfway.
    if (_request.marksPlayed) {
        auto& video = GameData::XML_GAME.videos.at(_request.number);
        video.played = video.available = true;
        HandleXML_Game::saveXML_GAME(GameData::XML_GAME);
    }

    _screenVideo = makeOwned<ScreenVideo>();
    Constants::PLAYING_VIDEO = true;
    _screenVideo->playVideo(videoPath(_request.number));
    _screenVideo->playerVideo()->addEventListener("fineVideo", *this, [this] { finish(); });
    stage().touched.add(*this, [this](const TouchEvent& event) {
        if (event.isRelease() && event.target() == &stage())
            finish();
    });
}

// A muted game counts as loudness 0. On iOS the system volume is touched just when the loudness is
// below the threshold; otherwise `_volumeIOS` stays empty, and `restoreVolume` then has nothing to
// put back.
void StoryVideo::adaptVolume() {
    SoundManager& sound = engine().soundManager();
    const double loudness = sound.muteAll() ? 0 : sound.soundGroup("BGM").volume();
    if (!Constants::IOS) {
        sound.setVolumeRuntimeSound(loudness / Constants::VOLUME_RUNTIME_SOUND);
    } else if (loudness < Constants::SOGLIA_VOLUME_IOS) {
        _volumeIOS = Constants::controllerVolumeIOS->volume();
        Constants::controllerVolumeIOS->setVolume(loudness);
    }
}

void StoryVideo::restoreVolume() {
    if (!Constants::IOS)
        engine().soundManager().setVolumeRuntimeSound(Constants::VOLUME_RUNTIME_SOUND);
    else if (const auto before = std::exchange(_volumeIOS, std::nullopt))
        Constants::controllerVolumeIOS->setVolume(*before);
}

void StoryVideo::finish() {
    // Moved into a local, because `then` may release this object and the callback must outlive it.
    const Request request = std::exchange(_request, {});
    stage().touched.remove(*this);
    if (request.locked)
        request.locked->touchable = true;
    // This also clears `PLAYING_VIDEO`, so that `then` can already start another video.
    _screenVideo->recoveryGpuLayer();
    _screenVideo.reset();
    restoreVolume();

    SoundManager& sound = engine().soundManager();
    if (request.musicAfter != MusicAfter::LeftSilent && sound.hasSound(request.music)) {
        sound.continueSound(request.music);
        if (request.musicAfter == MusicAfter::FadedIn)
            sound.fadeSoundTo(request.music, 1, MUSIC_FADE_IN_SECONDS);
    }
    if (request.then)
        request.then();
}

} // namespace tindravel
