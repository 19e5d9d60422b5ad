// A report module with the text entry point alone: it writes the title and the body it was
// given, up to the first byte 0, to the file named by TABULON_TEXTOVY_REXOR.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Rexor.h"

extern "C" REXOR_API void SestavaText(void*, const char* titulek, const char* telo) {
    const char* cesta = std::getenv("TABULON_TEXTOVY_REXOR");
    if (!cesta) return;
    if (FILE* f = std::fopen(cesta, "wb")) {
        std::fwrite(titulek, 1, std::strlen(titulek), f);
        std::fputc('\n', f);
        std::fwrite(telo, 1, std::strlen(telo), f);
        std::fclose(f);
    }
}

extern "C" REXOR_API const char* OznaceniVerzeDLL(void) { return "textový"; }
