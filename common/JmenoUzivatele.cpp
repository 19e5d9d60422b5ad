/*
 * Asks the system for the account name, through GetUserNameW on Windows and the effective user's
 * passwd entry elsewhere, with "---" as the fallback.
 */
#include "JmenoUzivatele.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace tabulon {

QString JmenoUzivatele() {
#ifdef _WIN32
    wchar_t jmeno[257 + 1];
    DWORD delka = 257 + 1;
    // On success delka includes the terminating null: "Jana" gives 5, an empty name 1.
    if (GetUserNameW(jmeno, &delka) && delka > 1) return QString::fromWCharArray(jmeno, int(delka - 1));
    return QStringLiteral("---");
#else
    long velikost = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (velikost <= 0) velikost = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(velikost));
    passwd zaznam{};
    passwd* vysledek = nullptr;
    // getpwuid_r also returns 0 when no entry exists, leaving vysledek null.
    if (getpwuid_r(geteuid(), &zaznam, buffer.data(), buffer.size(), &vysledek) == 0 && vysledek &&
        vysledek->pw_name && *vysledek->pw_name)
        return QString::fromLocal8Bit(vysledek->pw_name);
    return QStringLiteral("---");
#endif
}

} // namespace tabulon
