// What of a process lies in memory now, from /proc/self/smaps, in MiB: the GL driver's code, the other
// libraries' and the program's code, and the rest (heap, stacks, textures where Mesa draws in software).
#pragma once

struct ResidentMemory {
    double totalMiB = 0;
    double glDriverCodeMiB = 0;
    double otherCodeMiB = 0;
    double anonymousMiB = 0;
};

ResidentMemory readResidentMemory();
double peakResidentMiB();
