// The module functions of Windows: the program's folder from the system, libraries loaded by
// their full path only.
#include "moduly.h"

#if defined(_WIN32)
#include <windows.h>
#endif

#include "soubory.h"

namespace tabulon {

// Elsewhere the folder's access list guards the program's libraries; nothing to check here.
std::string DuvodOdmitnutiModulu(const std::filesystem::path&) { return {}; }
std::string DuvodOdmitnutiZasuvek(const std::filesystem::path&) { return {}; }

#if defined(_WIN32)
const char* const kKnihovnaTisku = "tabulon_tisk.dll";

std::filesystem::path SlozkaProgramu() {
    std::wstring exe(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    if (n == 0 || n >= exe.size()) return {};
    exe.resize(n);
    return std::filesystem::path(exe).parent_path();
}

void* NajitFunkciKnihovny(const std::filesystem::path& cesta, const char* funkce, std::string& chyba) {
    // The full path, and its own folder for what it needs: never the working folder or PATH.
    HMODULE knihovna = LoadLibraryExW(cesta.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!knihovna) {
        chyba = "chybí knihovna „" + CestaUtf8(cesta) + "“";
        return nullptr;
    }
    void* f = reinterpret_cast<void*>(GetProcAddress(knihovna, funkce));
    if (!f) chyba = "knihovna „" + CestaUtf8(cesta) + "“ nemá funkci " + funkce;
    return f;
}
#else
const char* const kKnihovnaTisku = "libtabulon_tisk.so";
std::filesystem::path SlozkaProgramu() { return {}; }
void* NajitFunkciKnihovny(const std::filesystem::path& cesta, const char*, std::string& chyba) {
    chyba = "knihovny se v této sestavě nenačítají: „" + CestaUtf8(cesta) + "“";
    return nullptr;
}
#endif

} // namespace tabulon
