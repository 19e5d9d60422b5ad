// print: runs the print library that lies beside the executable (or in the installation's
// private library folder), by its full path.
#include <string>

#include "chyby.h"
#include "moduly.h"
#include "prikazy.h"
#include "soubory.h"

namespace tabulon::cli {

int PrikazPrint(Argumenty& args) {
    const std::filesystem::path cesta = NajitModul(SlozkaProgramu(), kKnihovnaTisku);
    if (const std::string duvod = DuvodOdmitnutiModulu(cesta); !duvod.empty()) throw Chyba(duvod);
    if (!std::filesystem::exists(cesta))
        throw Chyba("Tisk do PDF není k dispozici: chybí knihovna „" + CestaUtf8(cesta) + "“.");
    std::string chyba;
    using Tisk = int (*)(int, char**);
    const auto tisk = reinterpret_cast<Tisk>(NajitFunkciKnihovny(cesta, "TabulonTisk", chyba));
    if (!tisk && chyba.rfind("chybí", 0) == 0) throw Chyba("Tisk do PDF není k dispozici: " + chyba + ".");
    if (!tisk) throw Chyba("Knihovna „" + CestaUtf8(cesta) + "“ není knihovnou tisku tabulon-cli.");
    std::vector<std::string> zbytek = args.Zbytek();
    std::vector<char*> argv;
    for (std::string& a : zbytek) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The library stays loaded: Qt cannot be unloaded safely before the process ends.
    return tisk(static_cast<int>(zbytek.size()), argv.data());
}

} // namespace tabulon::cli
