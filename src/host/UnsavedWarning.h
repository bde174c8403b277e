// Tells the player, once in a run, that progress cannot be saved and in which folders. The game keeps
// it and tries again, so the player may make room and play on.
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
    /// Between frames: shows what has been noted, if it has not shown before.
    void showOnce();

private:
    Show _show;
    std::mutex _lock;
    std::vector<std::string> _folders;
    std::string _why;
    bool _shown = false;
};

} // namespace tindravel
