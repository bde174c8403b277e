/*
 * Moves picture files from a queue into loads, and from there into the map of registered pages.
 * Each load is polled through the clock until all its files have arrived; only then are its new
 * pages registered together and its last progress reported. Dropped pages wait in a list of their
 * own until a sweep frees them or the next load takes them back.
 */
#include "display/AssetRegistry.h"

#include <algorithm>

#include "display/Stage.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace tindravel {

/// Freed at the next safe point, where it frees the pictures that no load has taken back.
class AssetRegistry::DropSweep : public Owner {
public:
    explicit DropSweep(AssetRegistry& registry) : _registry(&registry) {}
    DropSweep(const DropSweep&) = delete;
    DropSweep& operator=(const DropSweep&) = delete;
    ~DropSweep() override {
        // The registry may be gone before the sweep is freed, so it is watched and not simply
        // referred to.
        if (AssetRegistry* registry = _registry)
            registry->_dropped.clear();
    }

private:
    Watch<AssetRegistry> _registry;
};

void AssetRegistry::queueFile(std::string_view path, Decoding decoding) {
    _queue.push_back({runtime().applicationFile(path), nullptr, decoding});
}

void AssetRegistry::queueSheets(std::string_view folder, const AtlasDescription& atlas) {
    // The folder is put in front as it stands, so it must end with its slash.
    for (const std::string& sheet : atlas.sheets)
        queueFile(std::string(folder) + sheet, Decoding::WhenHandedOut);
}

void AssetRegistry::loadQueuedFiles(Owner& owner, std::function<void(double)> onProgress, Arrival arrival) {
    Load load{&owner, std::move(onProgress), std::exchange(_queue, {}), arrival};
    // Must come before the loop: a page still in the dropped list is not found by registered, and
    // its file would be loaded a second time.
    takeBackDropped(load.files);
    for (File& file : load.files) {
        if (TexturePage* kept = registered(file.path); kept && file.decoding == Decoding::WhenHandedOut)
            kept->awaitHandOuts();
        // Called for its effect, which is to start the file; poll asks again for the answer.
        hasArrived(file, arrival);
    }
    _loads.emplace(++_lastLoadId, std::move(load));
    pollLater(_lastLoadId);
}

// A file without a page of its own relies on the registered one. Should that be dropped while the
// load is under way, the next poll finds none and starts the file afresh.
bool AssetRegistry::hasArrived(File& file, Arrival arrival) {
    if (!file.page) {
        if (TexturePage* kept = registered(file.path)) {
            if (file.decoding != Decoding::AtOnce)
                return true;
            // Polls repeat this call, but each load asks for the pixels just once.
            if (!std::exchange(file.prefetched, true))
                kept->prefetch();
            return arrival == Arrival::Begun || kept->isReady();
        }
        TextureLoader& loader = stage().textureLoader;
        file.page = file.decoding == Decoding::AtOnce ? loader.loadFile(file.path)
                                                      : loader.loadFileWhenDrawn(file.path);
    }
    return arrival == Arrival::Begun || file.page->isReady();
}

TexturePage* AssetRegistry::registered(const std::string& path) const {
    const auto found = _pages.find(fileStem(path));
    // Two files in different folders can share a name, so the full path decides. With "a/sky.png"
    // registered, "b/sky.png" is not found here; it is loaded and then takes over the key "sky".
    return found != _pages.end() && found->second->source == path ? found->second.get() : nullptr;
}

void AssetRegistry::pollLater(int loadId) {
    runtime().clock.after(0, *this, [this, loadId] { poll(loadId); });
}

void AssetRegistry::poll(int loadId) {
    // The extracted entry owns the load, so returning without putting it back discards the load
    // and the pages it has started.
    auto entry = _loads.extract(loadId);
    Load& load = entry.mapped();
    if (!load.owner)
        return;

    const auto arrived = std::ranges::count_if(
        load.files, [this, &load](File& file) { return hasArrived(file, load.arrival); });
    // Three of four files give 0.75, reported only when it differs from the last value; as that
    // begins at 0, a progress of 0 is not reported. A load without files skips this branch and so
    // does not divide by zero.
    if (arrived < std::ssize(load.files)) {
        const double progress = static_cast<double>(arrived) / static_cast<double>(load.files.size());
        if (std::exchange(load.reported, progress) != progress)
            load.onProgress(progress);
        _loads.insert(std::move(entry));
        pollLater(loadId);
        return;
    }

    for (File& file : load.files) {
        // These were registered before and stay as they are.
        if (!file.page)
            continue;
        if (logLoading)
            diagnostic("Loaded " + file.path);
        _pages[fileStem(file.path)] = std::move(file.page);
    }
    // Comes after the loop, so the callback can already look up every picture of this load.
    load.onProgress(1);
}

void AssetRegistry::waitForPixels() const {
    for (const auto& [name, page] : _pages)
        page->giveBackUnlessHandedOut();
    for (const auto& [name, page] : _pages)
        page->waitUntilReady();
}

Texture AssetRegistry::textureByName(std::string_view name) const {
    const auto found = _pages.find(name);
    if (found == _pages.end())
        throw FatalError("the picture \"" + std::string(name) + "\" is not loaded");
    return Texture::whole(*found->second, found->first);
}

std::vector<Texture> AssetRegistry::sheets(const AtlasDescription& atlas) const {
    std::vector<Texture> pictures;
    for (const std::string& sheet : atlas.sheets)
        pictures.push_back(textureByName(fileStem(sheet)));
    return pictures;
}

void AssetRegistry::giveBackPixels(std::string_view name) const {
    if (const auto found = _pages.find(name); found != _pages.end())
        found->second->giveBack();
}

void AssetRegistry::dropTexture(std::string_view name) {
    const auto found = _pages.find(name);
    if (found == _pages.end())
        return;
    _dropped.push_back(std::move(found->second));
    _pages.erase(found);
    // One sweep clears the whole list, so only the first drop into an empty list has to schedule
    // it.
    if (_dropped.size() == 1)
        runtime().freeLater(std::make_unique<DropSweep>(*this));
}

void AssetRegistry::dropSheets(const AtlasDescription& atlas) {
    for (const std::string& sheet : atlas.sheets)
        dropTexture(fileStem(sheet));
}

void AssetRegistry::takeBackDropped(const std::vector<File>& files) {
    for (Owned<TexturePage>& page : _dropped)
        if (std::ranges::find(files, page->source, &File::path) != files.end())
            _pages[fileStem(page->source)] = std::move(page);
    // Pages taken back have been moved out and left empty entries; clearing frees just the others.
    _dropped.clear();
}

} // namespace tindravel
