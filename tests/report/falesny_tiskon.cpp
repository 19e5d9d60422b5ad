// A print library that only writes the title it was given, byte by byte in hex, so a test can
// see what a host hands over.
#include <cstdio>

#include "Tiskon.h"

extern "C" TISKON_API void SpustitNahled(std::uintptr_t, const char* titulek, const char*) {
    for (const char* z = titulek; *z; ++z) std::printf("%02X ", static_cast<unsigned>(static_cast<unsigned char>(*z)));
    std::printf("\n");
}
