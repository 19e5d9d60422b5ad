#include "alokator.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tabulon {

void NastavitAlokator() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it after each large free.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void VratitPamet() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace tabulon
