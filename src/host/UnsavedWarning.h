// Tells the player that progress cannot be saved and in which folders: once in a run, and once more for
// each folder that fails after. The game keeps it and tries again, so the player may make room and play on.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace tindravel {

class UnsavedWarning {
public:
    /// Puts the words in front of the player, and returns once they have been read.
    using Show = std::function<void(const std::string& words)>;

    explicit UnsavedWarning(Show show) : _show(std::move(show)) {}

    /// From any thread.
    void note(const std::string& path, std::error_code error);
    /// Between frames: names every folder noted, if one of them has not been named before.
    void showNewFolders();

private:
    Show _show;
    std::mutex _lock;
    std::vector<std::string> _folders;
    std::string _why;
    std::size_t _shown = 0; ///< Of the folders, the first that have been named.
};

} // namespace tindravel
