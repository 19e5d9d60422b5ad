// POSIX implementation of the file layer (Linux here; Windows builds use soubory_win.cpp).
#include "soubory.h"


#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulon {
namespace {

constexpr std::size_t kVelkyBuffer = 4u << 20;  // below this, plain malloc is cheaper

std::string DuvodChyby(int e) {
    switch (e) {
    case ENOENT: return "soubor nebo složka neexistuje";
    case EACCES:
    case EPERM: return "přístup byl odepřen";
    case EISDIR: return "je to složka, ne soubor";
    case ENOTDIR: return "část cesty není složka";
    case ENOSPC: return "na disku není dost místa";
#ifdef EDQUOT
    case EDQUOT: return "byla překročena disková kvóta";
#endif
    case EROFS: return "disk je jen pro čtení";
    case ENAMETOOLONG: return "cesta je příliš dlouhá";
    case EIO: return "chyba vstupu nebo výstupu";
    case EMFILE:
    case ENFILE: return "je otevřeno příliš mnoho souborů";
    case EFBIG: return "soubor je příliš velký";
    case ELOOP: return "příliš mnoho symbolických odkazů";
    case EBUSY:
    case ETXTBSY: return "soubor je používán";
    case ENOMEM: return "není dost paměti";
    default: return "systémová chyba č. " + std::to_string(e);
    }
}

[[noreturn]] void Selhani(const char* co, const std::filesystem::path& cesta, int e) {
    SelhaniSouboru(co, cesta, DuvodChyby(e));
}

} // namespace

Buffer::Buffer(std::size_t velikost) {
    if (velikost >= kVelkyBuffer) {
        const std::size_t stranka = 2u << 20;
        const std::size_t zaokrouhleno = (velikost + stranka - 1) / stranka * stranka;
        void* p = mmap(nullptr, zaokrouhleno, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(p, zaokrouhleno, MADV_HUGEPAGE);
#endif
        data_ = static_cast<char*>(p);
        alokovano_ = zaokrouhleno;
        mapovano_ = true;
    } else if (velikost > 0) {
        data_ = static_cast<char*>(std::malloc(velikost));
        if (!data_) throw std::bad_alloc();
        alokovano_ = velikost;
    }
    velikost_ = velikost;
}

void Buffer::Uvolnit() {
    if (!data_) return;
    if (mapovano_) munmap(data_, alokovano_);
    else std::free(data_);
    data_ = nullptr;
}

Buffer NacistCelySoubor(const std::filesystem::path& cesta) {
    const int fd = open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Selhani("otevřít", cesta, errno);
    struct Zavrit {
        int fd;
        ~Zavrit() { close(fd); }
    } zavrit{fd};

    struct stat st{};
    if (fstat(fd, &st) != 0) Selhani("otevřít", cesta, errno);
    if (S_ISDIR(st.st_mode)) Selhani("otevřít", cesta, EISDIR);
    if (!S_ISREG(st.st_mode))
        SelhaniSouboru("otevřít", cesta, "není to obyčejný soubor");

    Buffer buffer;
    try {
        buffer = Buffer(static_cast<std::size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
        Selhani("načíst", cesta, ENOMEM);
    }
    std::size_t precteno = 0;
    while (precteno < buffer.size()) {
        const ssize_t n = read(fd, buffer.data() + precteno, buffer.size() - precteno);
        if (n < 0) {
            if (errno == EINTR) continue;
            Selhani("přečíst", cesta, errno);
        }
        if (n == 0) break;  // the file shrank meanwhile: take what is there
        precteno += static_cast<std::size_t>(n);
    }
    buffer.Zkratit(precteno);
    return buffer;
}

struct AtomickyZapis::Stav {
    std::filesystem::path cil;
    std::filesystem::path docasny;
    int fd = -1;
    bool hotovo = false;
};

AtomickyZapis::AtomickyZapis(const std::filesystem::path& cil) : stav_(std::make_unique<Stav>()) {
    std::filesystem::path skutecny = cil;
    std::error_code ec;
    if (std::filesystem::is_symlink(cil, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(cil, ec);
        if (!ec) skutecny = resolved;
    }
    stav_->cil = skutecny;

    struct stat st{};
    const bool existuje = stat(skutecny.c_str(), &st) == 0;
    if (existuje && S_ISDIR(st.st_mode)) Selhani("uložit", cil, EISDIR);

    std::filesystem::path slozka = skutecny.parent_path();
    if (slozka.empty()) slozka = ".";
    std::random_device zdroj;
    std::mt19937_64 nahoda(zdroj() ^ (static_cast<std::uint64_t>(getpid()) << 32));
    int e = 0;
    for (int pokus = 0; pokus < 100; ++pokus) {
        char jmeno[64];
        std::snprintf(jmeno, sizeof jmeno, ".tabulon-%016llx.tmp",
                      static_cast<unsigned long long>(nahoda()));
        auto docasny = slozka / jmeno;
        const int fd = open(docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            stav_->fd = fd;
            stav_->docasny = std::move(docasny);
            break;
        }
        e = errno;
        if (e != EEXIST) break;
    }
    if (stav_->fd < 0) Selhani("uložit", cil, e);
    if (existuje) {
        // Keep the old file's permissions and, where allowed, its owner.
        fchmod(stav_->fd, st.st_mode & 07777);
        if (fchown(stav_->fd, st.st_uid, st.st_gid) != 0) { /* not owner: keep ours */ }
    }
}

AtomickyZapis::~AtomickyZapis() {
    if (!stav_->hotovo) {
        if (stav_->fd >= 0) close(stav_->fd);
        if (!stav_->docasny.empty()) unlink(stav_->docasny.c_str());
    }
}

void AtomickyZapis::Zapsat(const char* data, std::size_t delka) {
    while (delka > 0) {
        const ssize_t n = write(stav_->fd, data, delka);
        if (n < 0) {
            if (errno == EINTR) continue;
            Selhani("uložit", stav_->cil, errno);
        }
        data += n;
        delka -= static_cast<std::size_t>(n);
    }
}

void AtomickyZapis::Dokoncit() {
    if (fdatasync(stav_->fd) != 0) Selhani("uložit", stav_->cil, errno);
    const int fd = stav_->fd;
    stav_->fd = -1;
    if (close(fd) != 0) Selhani("uložit", stav_->cil, errno);
    if (rename(stav_->docasny.c_str(), stav_->cil.c_str()) != 0) Selhani("uložit", stav_->cil, errno);
    stav_->hotovo = true;
}

} // namespace tabulon
