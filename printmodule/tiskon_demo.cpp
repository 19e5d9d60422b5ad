// A host program for the print library: loads it by its full path, looks SpustitNahled up by
// name and calls it with a title and the lines of a text file (windows-1250). The title comes
// from the command line in UTF-8 and is handed over in windows-1250, as the library expects.
//
//   tiskon-demo [--library PATH] FILE [TITLE]

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "Tiskon.h"
#include "kodovani.h"

int main(int argc, char* argv[]) {
    std::string knihovna = TISKON_CESTA;
    int i = 1;
    if (i + 1 < argc && std::strcmp(argv[i], "--library") == 0) {
        knihovna = argv[i + 1];
        i += 2;
    }
    if (i >= argc) {
        std::fprintf(stderr, "Použití: tiskon-demo [--library CESTA] SOUBOR [NADPIS]\n");
        return 2;
    }
    std::ifstream soubor(argv[i], std::ios::binary);
    if (!soubor) {
        std::fprintf(stderr, "Soubor %s nelze otevřít.\n", argv[i]);
        return 1;
    }
    std::ostringstream obsah;
    obsah << soubor.rdbuf();
    const std::string nadpisUtf8 = i + 1 < argc ? argv[i + 1] : argv[i];
    std::string nadpis;
    char32_t chybny = 0;
    if (!tabulon::cp1250::ZUtf8(nadpisUtf8, nadpis, &chybny)) {
        if (chybny == 0xFFFD)
            std::fprintf(stderr, "Nadpis „%s“ není platný text v UTF-8.\n", nadpisUtf8.c_str());
        else
            std::fprintf(stderr, "Nadpis „%s“ obsahuje znak U+%04X, který kódování windows-1250 neumí zapsat.\n",
                         nadpisUtf8.c_str(), static_cast<unsigned>(chybny));
        return 2;
    }

#if defined(_WIN32)
    HMODULE modul = LoadLibraryA(knihovna.c_str());
    auto spustit = modul ? reinterpret_cast<SpustitNahledFn>(GetProcAddress(modul, "SpustitNahled")) : nullptr;
#else
    void* modul = dlopen(knihovna.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto spustit = modul ? reinterpret_cast<SpustitNahledFn>(dlsym(modul, "SpustitNahled")) : nullptr;
#endif
    if (!spustit) {
        std::fprintf(stderr, "Knihovnu %s nelze načíst nebo jí chybí SpustitNahled.\n", knihovna.c_str());
        return 1;
    }
    // The library takes a zero-terminated text: a byte 0 of the file would end the lines there,
    // so it is handed over as the mark the editor prints for it.
    std::string telo = obsah.str();
    std::replace(telo.begin(), telo.end(), '\0', '\xA4');
    spustit(0, nadpis.c_str(), telo.c_str());
#if defined(_WIN32)
    FreeLibrary(modul);
#else
    dlclose(modul);
#endif
    return 0;
}
