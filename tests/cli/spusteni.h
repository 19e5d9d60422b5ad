#pragma once
// Runs tabulon-cli as a separate process and collects its exit code, stdout and stderr.
#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../core/pomocne.h"

namespace tabulon::test {

inline const std::filesystem::path kData = TABULON_TEST_DATA;

struct Beh {
    int kod = -1;
    std::string out, err;
};

/// How the process is run: stdin and stdout as files of the test's folder, or as pipes.
struct Spusteni {
    std::optional<std::string> vstupRourou;  // stdin a pipe carrying this
    bool vystupRourou = false;               // stdout a pipe, as in `tabulon-cli ... | next`
#if defined(_WIN32)
    unsigned uzivatel = 0;  // no other users to run as there
};

// A UTF-8 argument as the wide command line holds it: quoted, its quotes and the backslashes
// before them escaped, as the C runtime reads it back.
inline std::wstring ArgumentWindows(const std::string& a) {
    std::wstring w(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, a.data(), static_cast<int>(a.size()), nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, a.data(), static_cast<int>(a.size()), w.data(), static_cast<int>(w.size()));
    std::wstring q = L"\"";
    std::size_t lomitek = 0;
    for (const wchar_t c : w) {
        if (c == L'\\') {
            ++lomitek;
            continue;
        }
        q.append(c == L'"' ? 2 * lomitek + 1 : lomitek, L'\\');
        lomitek = 0;
        q += c;
    }
    q.append(2 * lomitek, L'\\');
    return q + L"\"";
}

// Stdin, stdout and stderr are files of the test's folder; a "pipe" is one too.
inline Beh Spustit(const std::vector<std::string>& args, const Spusteni& jak = {}) {
    DocasnaSlozka slozka;
    const auto in = slozka / "in", out = slozka / "out", err = slozka / "err";
    ZapsatSoubor(in, jak.vstupRourou.value_or(std::string()));
    SECURITY_ATTRIBUTES dedit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto otevrit = [&](const std::filesystem::path& p, bool zapis) {
        return CreateFileW(p.c_str(), zapis ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &dedit,
                           zapis ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = otevrit(in, false);
    si.hStdOutput = otevrit(out, true);
    si.hStdError = otevrit(err, true);
    std::wstring radek = ArgumentWindows(TABULON_CLI);
    for (const auto& a : args) radek += L" " + ArgumentWindows(a);
    PROCESS_INFORMATION pi{};
    Beh b;
    if (CreateProcessW(nullptr, radek.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD kod = 0;
        GetExitCodeProcess(pi.hProcess, &kod);
        b.kod = static_cast<int>(kod);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    for (HANDLE h : {si.hStdInput, si.hStdOutput, si.hStdError}) CloseHandle(h);
    b.out = PrecistSoubor(out);
    b.err = PrecistSoubor(err);
    return b;
}
#else
    uid_t uzivatel = 0;                      // run as this user (0: as we are)
};

inline Beh Spustit(const std::vector<std::string>& args, const Spusteni& jak = {}) {
    DocasnaSlozka slozka;
    const auto out = slozka / "out", err = slozka / "err";
    int vstup[2] = {-1, -1}, vystup[2] = {-1, -1};
    if (jak.vstupRourou && pipe(vstup) != 0) return {};
    if (jak.vystupRourou && pipe(vystup) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = jak.vystupRourou ? vystup[1] : open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (jak.vstupRourou) dup2(vstup[0], 0);
        dup2(o, 1);
        dup2(e, 2);
        for (int fd : {vstup[0], vstup[1], vystup[0], vystup[1]})
            if (fd >= 0) close(fd);
        if (jak.uzivatel && (setgid(jak.uzivatel) != 0 || setuid(jak.uzivatel) != 0)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(TABULON_CLI)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TABULON_CLI, argv.data());
        _exit(127);
    }
    Beh b;
    if (jak.vstupRourou) {
        close(vstup[0]);
        // Small inputs only: written whole before the output is read.
        const std::string& data = *jak.vstupRourou;
        for (std::size_t i = 0; i < data.size();) {
            const ssize_t n = write(vstup[1], data.data() + i, data.size() - i);
            if (n <= 0) break;
            i += static_cast<std::size_t>(n);
        }
        close(vstup[1]);
    }
    if (jak.vystupRourou) {
        close(vystup[1]);
        char kus[4096];
        for (ssize_t n; (n = read(vystup[0], kus, sizeof kus)) > 0;) b.out.append(kus, static_cast<std::size_t>(n));
        close(vystup[0]);
    }
    int stav = 0;
    waitpid(pid, &stav, 0);
    b.kod = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
    if (!jak.vystupRourou) b.out = PrecistSoubor(out);
    b.err = PrecistSoubor(err);
    return b;
}
#endif

} // namespace tabulon::test
