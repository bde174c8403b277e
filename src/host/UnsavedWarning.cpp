/*
 * Collects the folders whose saves failed and shows them in one message. `note` only records,
 * under the lock; `showNewFolders` compares the list's length with the count last shown.
 */
#include "host/UnsavedWarning.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

namespace tindravel {

void UnsavedWarning::note(const std::string& path, std::error_code error) {
    const std::scoped_lock hold(_lock);
    const std::string folder = std::filesystem::path(path).parent_path();
    if (std::ranges::find(_folders, folder) == _folders.end())
        _folders.push_back(folder);
    if (_why.empty())
        _why = error.message();
}

void UnsavedWarning::showNewFolders() {
    std::string words;
    {
        const std::scoped_lock hold(_lock);
        if (_shown == _folders.size())
            return;
        _shown = _folders.size();
        words = fmt::format("Your progress cannot be saved ({}) in\n\n{}\n\nThe game keeps it while it runs, "
                            "and saves it as soon as there is room:\nat your next win, or when you quit.",
                            _why, fmt::join(_folders, "\n"));
    }
    // Called after the lock is released: `_show` returns only once the words are read, and a
    // `note` from another thread would wait as long.
    _show(words);
}

} // namespace tindravel
