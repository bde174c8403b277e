/*
 * Reads whole files into memory and replaces them by way of a temporary one. writeFileAtomically
 * chains the two halves of a lasting write: replaceFile puts the bytes on the disk and renames,
 * then syncFolder makes the new name last. Failures travel as std::error_code values, most of them
 * built from errno, and a code of 0 means success.
 */
#include "runtime/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace tindravel {
namespace fs = std::filesystem;
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Must run before any other call can change errno. An errno of 0 would read as success, so it
// becomes EIO.
std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code writeThroughToDisk(const std::string& path, std::string_view contents) {
    File file(std::fopen(path.c_str(), "wb"));
    // The chain stops at the first failure. fflush has to come before fsync, which sees what the
    // kernel holds but not stdio's own buffer. release() hands the file to fclose, so that
    // CloseFile does not close it a second time.
    const bool written =
        file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
    return written ? std::error_code() : lastError();
}

} // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string contents;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        contents.append(block.data(), count);
    // fread returns 0 at the end and on an error alike, so a file read halfway is told apart here.
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

std::error_code replaceFile(const std::string& path, std::string_view contents) {
    std::error_code error;
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        fs::create_directories(folder, error);
    // Standing in the same folder, the temporary file can be renamed over the old one without a
    // copy.
    const std::string temporary = path + ".tmp";
    if (!error)
        error = writeThroughToDisk(temporary, contents);
    if (!error)
        fs::rename(temporary, path, error);
    if (error)
        std::remove(temporary.c_str());
    return error;
}

std::error_code syncFolder(const std::string& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    const bool synced = fsync(descriptor) == 0;
    // Taken before close, which may set errno itself.
    const std::error_code error = synced ? std::error_code() : lastError();
    close(descriptor);
    return error;
}

std::error_code writeFileAtomically(const std::string& path, std::string_view contents) {
    if (const std::error_code error = replaceFile(path, contents))
        return error;
    return syncFolder(fs::path(path).parent_path());
}

std::string fileStem(std::string_view path) {
    return fs::path(path).stem().string();
}

} // namespace tindravel
