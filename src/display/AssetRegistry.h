// Loads picture files through the stage's texture loader and keeps each under its file name without
// folder and extension until it is dropped. A file that is missing or broken is a FatalError.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "display/AtlasSheet.h"
#include "display/Texture.h"

namespace tindravel {

class AssetRegistry : public Owner {
public:
    enum class Decoding {
        AtOnce,
        WhenDrawn, ///< Counts as loaded at once; the pixels are decoded when first drawn or queued again.
        /// A sheet of an atlas: counts as loaded at once, and is decoded once a frame of it is handed out.
        /// Queued again, it gives back its pixels once the new screen is built if it handed out none.
        WhenHandedOut,
    };

    /// Takes a path relative to the application folder. A file that is registered already is decoded
    /// again if it has given back its pixels, or for a sheet, once the next screen hands out a frame of it.
    void queueFile(std::string_view path, Decoding decoding = Decoding::AtOnce);
    /// Queues the sheets of an atlas, which lie in `folder`, to be decoded when handed out.
    void queueSheets(std::string_view folder, const AtlasDescription& atlas);

    /// What a load waits for.
    enum class Arrival {
        Decoded,
        /// Each picture's decoding to have begun. For what is built behind a cover: the first draw of a
        /// picture waits for the rest of its pixels, with nothing else to do but hand them to the GPU.
        Begun,
    };

    /// Loads what has been queued since the last call; several loads may be under way at once. Progress
    /// is reported between frames, and is 1 exactly once, when all the textures are registered. They
    /// replace those of the same name, except that a file which is already there is not loaded again.
    /// The load is abandoned when `owner` retires.
    void loadQueuedFiles(Owner& owner, std::function<void(double progress)> onProgress,
                         Arrival arrival = Arrival::Decoded);

    /// Gives back the sheets queued again that the new screen has handed out nothing of, and returns once
    /// every picture is decoded, having had nothing else to do but hand them to the GPU.
    void waitForPixels() const;

    bool hasTexture(std::string_view name) const { return _pages.contains(name); }
    /// Throws FatalError when there is none.
    Texture textureByName(std::string_view name) const;
    /// Those of an atlas's sheets, for an AtlasSheet.
    std::vector<Texture> sheets(const AtlasDescription& atlas) const;
    /// Its pixels go at once, while nothing shows it, and are decoded again when it is next drawn. An
    /// unknown name is ignored.
    void giveBackPixels(std::string_view name) const;
    /// Frees the picture at the next safe point, after which whatever still shows it draws nothing. An
    /// unknown name is ignored. A load of the same file before then takes the picture back as it is, and
    /// frees at once the others that were dropped: so a level keeps what it shares with the one before.
    void dropTexture(std::string_view name);
    /// The same, of each of an atlas's sheets.
    void dropSheets(const AtlasDescription& atlas);

    /// Writes a diagnostic line for each file loaded.
    bool logLoading = false;

private:
    struct File {
        std::string path;
        Owned<TexturePage> page;
        Decoding decoding = Decoding::AtOnce;
        bool prefetched = false;
    };
    struct Load {
        Watch<Owner> owner;
        std::function<void(double)> onProgress;
        std::vector<File> files;
        Arrival arrival = Arrival::Decoded;
        double reported = 0;
    };

    /// Starts the file if need be.
    bool hasArrived(File& file, Arrival arrival);
    /// The page of the file at this full path, if it is registered.
    TexturePage* registered(const std::string& path) const;
    void pollLater(int loadId);
    void poll(int loadId);

    class DropSweep;

    /// Takes back the dropped pictures of the files in `files`, and frees the others.
    void takeBackDropped(const std::vector<File>& files);

    std::vector<File> _queue;
    std::map<int, Load> _loads;
    int _lastLoadId = 0;
    std::map<std::string, Owned<TexturePage>, std::less<>> _pages;
    std::vector<Owned<TexturePage>> _dropped;
};

} // namespace tindravel
