#pragma once
// Memory figures of this process for the benchmarks (Linux).

#include <cstdio>
#include <sys/resource.h>

namespace tabulon::bench {

/// Resident memory now, in MB.
inline double Rezidentni() {
    long stranek = 0, rezidentnich = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &stranek, &rezidentnich) != 2) rezidentnich = 0;
        std::fclose(f);
    }
    return static_cast<double>(rezidentnich) * 4096 / 1e6;
}

/// The peak resident memory so far, in KiB.
inline long SpickaKiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

} // namespace tabulon::bench
