#include "alokator.h"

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

} // namespace tabulon
