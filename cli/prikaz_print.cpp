// print: runs the print library that lies beside the executable (or in the installation's
// private library folder), by its full path.
#include <dlfcn.h>

#include <string>

#include "chyby.h"
#include "moduly.h"
#include "prikazy.h"

namespace tabulon::cli {

int PrikazPrint(Argumenty& args) {
    const std::string cesta = NajitModul(SlozkaProgramu(), "libtabulon_tisk.so").string();
    if (const std::string duvod = DuvodOdmitnutiModulu(cesta); !duvod.empty()) throw Chyba(duvod);
    void* knihovna = dlopen(cesta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!knihovna) throw Chyba("Tisk do PDF není k dispozici: chybí knihovna „" + cesta + "“.");
    using Tisk = int (*)(int, char**);
    const auto tisk = reinterpret_cast<Tisk>(dlsym(knihovna, "TabulonTisk"));
    if (!tisk) throw Chyba("Knihovna „" + cesta + "“ není knihovnou tisku tabulon-cli.");
    std::vector<std::string> zbytek = args.Zbytek();
    std::vector<char*> argv;
    for (std::string& a : zbytek) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The library stays loaded: Qt cannot be unloaded safely before the process ends.
    return tisk(static_cast<int>(zbytek.size()), argv.data());
}

} // namespace tabulon::cli
