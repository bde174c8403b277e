// An output without speakers. It decodes nothing, yet its clips have their files' real lengths, so
// the game runs as it does with sound.
#pragma once

#include "audio/AudioOutput.h"

namespace tindravel {

class SilentOutput : public AudioOutput {
public:
    std::unique_ptr<SoundClip> load(const std::string& path) override;
};

} // namespace tindravel
