#include "moduly.h"

#include <system_error>

namespace tabulon {

namespace fs = std::filesystem;

namespace {

// The private library folder relative to the executable's, as the install rules place it.
fs::path SoukromeKnihovny(const fs::path& slozkaProgramu) {
#if defined(TABULON_MODULY_REL)
    const fs::path relativni(TABULON_MODULY_REL);
    if (!relativni.empty() && relativni != ".") return (slozkaProgramu / relativni).lexically_normal();
#endif
    (void)slozkaProgramu;
    return {};
}

} // namespace

std::vector<fs::path> SlozkyModulu(const fs::path& slozkaProgramu) {
    std::vector<fs::path> slozky{slozkaProgramu};
    if (const fs::path soukroma = SoukromeKnihovny(slozkaProgramu); !soukroma.empty() && soukroma != slozkaProgramu)
        slozky.push_back(soukroma);
    return slozky;
}

fs::path NajitModul(const fs::path& slozkaProgramu, const std::string& jmeno) {
    for (const fs::path& slozka : SlozkyModulu(slozkaProgramu)) {
        std::error_code chyba;
        if (fs::is_regular_file(slozka / jmeno, chyba)) return slozka / jmeno;
    }
    return slozkaProgramu / jmeno;
}

bool JeInstalace(const fs::path& slozkaProgramu) {
    const fs::path soukroma = SoukromeKnihovny(slozkaProgramu);
    std::error_code chyba;
    return !soukroma.empty() && soukroma != slozkaProgramu && fs::is_directory(soukroma, chyba);
}

} // namespace tabulon
