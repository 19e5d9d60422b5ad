#include "Pamet.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tabulon {

void VratitUvolnenouPamet() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace tabulon
