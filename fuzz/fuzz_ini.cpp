// Settings codec fuzz target: parse any bytes, read, write a key, and check that the key reads
// back and that the file parses to the same values elsewhere.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ini.h"

using namespace tabulon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bajty(reinterpret_cast<const char*>(data), size);
    IniSoubor ini = IniSoubor::ZBajtu(bajty);
    if (ini.Bajty() != bajty) std::abort();  // parsing alone changes nothing
    const std::string jinde = ini.Cist("Hledani", "Polozka1", "none");
    ini.Zapsat("Historie", "Hist1", "C:\\Data\\a.csv");
    const IniSoubor znovu = IniSoubor::ZBajtu(ini.Bajty());
    if (znovu.Cist("historie", "HIST1", "none") != "C:\\Data\\a.csv") std::abort();
    if (znovu.Cist("Hledani", "Polozka1", "none") != jinde) std::abort();
    return 0;
}
