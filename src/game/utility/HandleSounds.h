// Which sound files the game registers, and under which keys.
#pragma once

#include <string>
#include <vector>

namespace tindravel {

struct HandleSounds {
    /// The menu music and the effects that stay for the whole run.
    static void addGlobalSounds();

    /// Registers the effects of the running level's types of piece, unless a replay has kept them.
    /// Returns the key of every effect that the level needs; a key may stand in it twice.
    static std::vector<std::string> addSounds(const std::vector<std::string>& types);

    /// The effects' files whose keys are registered now, each once, in the application folder.
    static std::vector<std::string> registeredEffectFiles();
};

} // namespace tindravel
