/*
 * Sorts the process's resident memory by the file behind each mapping, and asks the kernel for the
 * peak. readResidentMemory walks smaps line by line: a mapping's first line sets the path, and the
 * Rss line after it is charged to that path, so the order of the lines matters.
 */
#include "ResidentMemory.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>

namespace {

/// The libraries that make up Mesa's GL and what it alone needs.
constexpr std::array GL_DRIVER_PARTS = {"/dri/",  "libLLVM", "libgallium", "libGL", "libEGL", "libglapi",
                                        "libdrm", "libgbm",  "libvulkan",  "libz3", "libelf", "libsensors"};

bool isGlDriver(const std::string& path) {
    for (const char* part : GL_DRIVER_PARTS)
        if (path.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace

ResidentMemory readResidentMemory() {
    constexpr double KIB_PER_MIB = 1024;
    ResidentMemory memory;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, path;
    while (std::getline(smaps, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Rss:") {
            double kib = 0;
            words >> kib;
            const double mib = kib / KIB_PER_MIB;
            // Names such as [heap] and [stack] lack the leading slash and count as anonymous.
            memory.totalMiB += mib;
            (path.starts_with('/') ? isGlDriver(path) ? memory.glDriverCodeMiB : memory.otherCodeMiB
                                   : memory.anonymousMiB) += mib;
        } else if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            // A mapping's first line: range, permissions, offset, device, inode, path.
            std::string skip;
            words >> skip >> skip >> skip >> skip;
            // getline leaves the path untouched when nothing remains on the line, and an unnamed
            // mapping would then inherit the previous one's.
            path.clear();
            std::getline(words >> std::ws, path);
        }
    }
    return memory;
}

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
