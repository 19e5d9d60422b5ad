// print: runs the print library that lies beside the executable, by its full path.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "chyby.h"
#include "moduly.h"
#include "prikazy.h"

namespace tabulon::cli {

int PrikazPrint(Argumenty& args) {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string cesta = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
    cesta = cesta.substr(0, cesta.rfind('/') + 1) + "libtabulon_tisk.so";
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
