// POSIX implementation of the file layer (Linux here; Windows builds use soubory_win.cpp).
#include "soubory.h"
#include "soubory_vnitrni.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>
#include <string>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <time.h>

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

namespace {

struct Zavrit {
    int fd;
    ~Zavrit() {
        if (fd >= 0) close(fd);
    }
};

// Opens for reading without waiting on a FIFO or a device, then reads blocking again.
int OtevritBezBlokovani(const std::filesystem::path& cesta, struct stat& st) {
    const int fd = open(cesta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) Selhani("otevřít", cesta, errno);
    if (fstat(fd, &st) != 0) {
        const int e = errno;
        close(fd);
        Selhani("otevřít", cesta, e);
    }
    const int priznaky = fcntl(fd, F_GETFL);
    if (priznaky != -1) fcntl(fd, F_SETFL, priznaky & ~O_NONBLOCK);
    return fd;
}

Buffer CistObycejny(int fd, const struct stat& st, const std::filesystem::path& cesta) {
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

// A pipe has no size: read to its end, then copy once into a buffer of the final size.
Buffer CistProud(int fd, const std::filesystem::path& cesta) {
    std::string data;
    try {
        char kus[1 << 16];
        for (;;) {
            const ssize_t n = read(fd, kus, sizeof kus);
            if (n < 0) {
                if (errno == EINTR) continue;
                Selhani("přečíst", cesta, errno);
            }
            if (n == 0) break;
            data.append(kus, static_cast<std::size_t>(n));
        }
        Buffer buffer(data.size());
        if (!data.empty()) std::memcpy(buffer.data(), data.data(), data.size());
        return buffer;
    } catch (const std::bad_alloc&) {
        Selhani("načíst", cesta, ENOMEM);
    } catch (const std::length_error&) {
        Selhani("načíst", cesta, ENOMEM);
    }
}

[[noreturn]] void NeniSoubor(const char* co, const std::filesystem::path& cesta, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) Selhani(co, cesta, EISDIR);
    SelhaniSouboru(co, cesta, "není to obyčejný soubor");
}

bool JeStandardni(const std::filesystem::path& cesta) { return vnitrni::ProudyPovoleny() && cesta == "-"; }

// Whether descriptor fd is open for writing on the file st describes.
bool ZapisujeDo(int fd, const struct stat& st) {
    struct stat o{};
    if (fstat(fd, &o) != 0 || o.st_dev != st.st_dev || o.st_ino != st.st_ino) return false;
    const int priznaky = fcntl(fd, F_GETFL);
    return priznaky != -1 && (priznaky & O_ACCMODE) != O_RDONLY;
}

// The descriptor of ours that writes to the file st describes, the standard ones first, or -1.
// A path such as /dev/stdout, /dev/./stdout or /proc/thread-self/fd/1 leads to whatever that
// descriptor is open on, perhaps a log opened for appending: it is told by the file's identity,
// however it is spelled, and written through the descriptor, never replaced or truncated. A
// read-only descriptor (the input redirected from the same file) does not count: that file is
// replaced as any other.
int PopisovacSouboru(const struct stat& st) {
    for (const int fd : {1, 2, 0})
        if (ZapisujeDo(fd, st)) return fd;
    int nalez = -1;
    if (DIR* d = opendir("/dev/fd")) {
        const int vlastni = dirfd(d);
        while (const dirent* z = readdir(d)) {
            char* konec = nullptr;
            const long n = std::strtol(z->d_name, &konec, 10);
            if (konec == z->d_name || *konec != 0 || n <= 2 || n == vlastni || n > INT32_MAX) continue;
            if ((nalez < 0 || n < nalez) && ZapisujeDo(static_cast<int>(n), st)) nalez = static_cast<int>(n);
        }
        closedir(d);
    } else {
        for (int fd = 3; fd < 1024 && nalez < 0; ++fd)
            if (ZapisujeDo(fd, st)) nalez = fd;
    }
    return nalez;
}

} // namespace

Buffer NacistCelySoubor(const std::filesystem::path& cesta) {
    struct stat st{};
    const Zavrit fd{OtevritBezBlokovani(cesta, st)};
    if (!S_ISREG(st.st_mode)) NeniSoubor("otevřít", cesta, st);
    return CistObycejny(fd.fd, st, cesta);
}

Buffer NacistZacatek(const std::filesystem::path& cesta, std::size_t nejvic) {
    struct stat st{};
    const Zavrit fd{OtevritBezBlokovani(cesta, st)};
    if (!S_ISREG(st.st_mode)) NeniSoubor("otevřít", cesta, st);
    if (static_cast<std::uintmax_t>(st.st_size) > nejvic) st.st_size = static_cast<off_t>(nejvic);
    return CistObycejny(fd.fd, st, cesta);
}

Buffer NacistVstup(const std::filesystem::path& cesta) {
    if (JeStandardni(cesta)) {
        const std::filesystem::path jmeno = CestaZUtf8("standardní vstup");
        struct stat st{};
        if (fstat(0, &st) != 0) Selhani("otevřít", jmeno, errno);
        if (S_ISDIR(st.st_mode)) Selhani("otevřít", jmeno, EISDIR);
        return S_ISREG(st.st_mode) ? CistObycejny(0, st, jmeno) : CistProud(0, jmeno);
    }
    struct stat st{};
    const Zavrit fd{OtevritBezBlokovani(cesta, st)};
    if (S_ISREG(st.st_mode)) return CistObycejny(fd.fd, st, cesta);
    if (!vnitrni::ProudyPovoleny() || !S_ISFIFO(st.st_mode)) NeniSoubor("otevřít", cesta, st);
    // A FIFO: wait for its writer as the shell does, then read to the end. The descriptor opened
    // already is kept, so what a writer puts in meanwhile is not lost; poll waits for data or for a
    // writer that came and left (read alone would see no writer yet as the end).
    pollfd cekani{fd.fd, POLLIN, 0};
    while (poll(&cekani, 1, -1) < 0)
        if (errno != EINTR) Selhani("přečíst", cesta, errno);
    return CistProud(fd.fd, cesta);
}

namespace {

// Our temporary files left behind by a process that was killed: the name holds the owner's pid.
// One of a live process, or one less than a minute old (a save on another computer sharing the
// folder), stays; anything older than a day goes regardless.
void UklidDocasnych(const std::filesystem::path& slozka) {
    DIR* d = opendir(slozka.c_str());
    if (!d) return;
    const time_t ted = time(nullptr);
    while (const dirent* z = readdir(d)) {
        const std::string jmeno = z->d_name;
        if (!vnitrni::JeDocasneJmeno(jmeno)) continue;
        const auto cesta = slozka / jmeno;
        struct stat st{};
        if (lstat(cesta.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
        const double stari = difftime(ted, st.st_mtime);
        char* konec = nullptr;
        const long pid = std::strtol(jmeno.c_str() + 9, &konec, 10);
        const bool mrtvy = konec && *konec == '-' && pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        if ((mrtvy && stari > 60) || stari > 24 * 3600) unlink(cesta.c_str());
    }
    closedir(d);
}

std::mt19937_64 Nahoda() {
    std::uint64_t semeno = static_cast<std::uint64_t>(getpid()) << 32;
    try {
        std::random_device zdroj;
        semeno ^= zdroj();
    } catch (...) {
        // No entropy source: the clock and the pid still make clashes rare, and O_EXCL catches them.
    }
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    semeno ^= static_cast<std::uint64_t>(ts.tv_nsec) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(ts.tv_sec);
    return std::mt19937_64(semeno);
}

std::filesystem::path DocasneJmeno(const std::filesystem::path& slozka, std::mt19937_64& nahoda) {
    char jmeno[64];
    std::snprintf(jmeno, sizeof jmeno, ".tabulon-%ld-%016llx.tmp", static_cast<long>(getpid()),
                  static_cast<unsigned long long>(nahoda()));
    return slozka / jmeno;
}

} // namespace

struct AtomickyZapis::Stav {
    std::filesystem::path jmeno;    // as the user named it, for messages
    std::filesystem::path cil;      // the file replaced, links resolved
    std::filesystem::path slozka;
    std::filesystem::path docasny;  // the temporary file's name while it has one
    std::mt19937_64 nahoda;
    int fd = -1;
    bool bezJmena = false;  // an O_TMPFILE file, named only when complete
    bool primo = false;     // a pipe or device written directly
    bool standardni = false;
    bool hotovo = false;
    // Bytes written, handed to the disk's writeback, and dropped from the page cache.
    std::uint64_t zapsano = 0, odeslano = 0;
    bool proudem = true;

    // Here, not in the writer's destructor: a constructor that throws must clean up too.
    ~Stav() {
        if (fd >= 0 && !standardni) close(fd);
        if (!hotovo && !docasny.empty()) unlink(docasny.c_str());
    }
};

AtomickyZapis::AtomickyZapis(const std::filesystem::path& cil, Prava prava) : stav_(std::make_unique<Stav>()) {
    Stav& s = *stav_;
    s.cil = s.jmeno = cil;
    if (JeStandardni(cil)) {
        s.cil = s.jmeno = CestaZUtf8("standardní výstup");
        s.fd = 1;
        s.primo = s.standardni = true;
        return;
    }
    struct stat st{};
    bool existuje = stat(cil.c_str(), &st) == 0;
    if (existuje && vnitrni::ProudyPovoleny()) {
        if (const int n = PopisovacSouboru(st); n >= 0) {
            s.fd = fcntl(n, F_DUPFD_CLOEXEC, 3);
            if (s.fd < 0) Selhani("uložit", cil, errno);
            s.primo = true;
            return;
        }
    }
    if (!existuje) {
        const int e = errno;
        struct stat odkaz{};
        if (e == ENOENT && lstat(cil.c_str(), &odkaz) == 0 && S_ISLNK(odkaz.st_mode))
            SelhaniSouboru("uložit", cil, "symbolický odkaz vede na neexistující soubor");
        if (e != ENOENT) Selhani("uložit", cil, e);
    }
    if (existuje && S_ISDIR(st.st_mode)) Selhani("uložit", cil, EISDIR);
    if (existuje && !S_ISREG(st.st_mode)) {
        if (!vnitrni::ProudyPovoleny()) NeniSoubor("uložit", cil, st);
        // A pipe or a device is written in place: a renamed file would replace it.
        do s.fd = open(cil.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        while (s.fd < 0 && errno == EINTR);
        if (s.fd < 0) Selhani("uložit", cil, errno);
        s.primo = true;
        return;
    }
    if (existuje) {
        // Saving replaces the file the link points to; we must be allowed to write it, as the
        // shell requires, even though the folder would let us replace it.
        if (char* skutecna = realpath(cil.c_str(), nullptr)) {
            s.cil = skutecna;
            std::free(skutecna);
        }
        if (access(s.cil.c_str(), W_OK) != 0) Selhani("uložit", cil, errno);
    }
    s.slozka = s.cil.parent_path();
    if (s.slozka.empty()) s.slozka = ".";
    s.nahoda = Nahoda();

    UklidDocasnych(s.slozka);
    int e = 0;
#ifdef O_TMPFILE
    // An unnamed file leaves nothing behind when the process dies mid-write.
    if (vnitrni::Selhat(KrokZapisu::BezJmena) == 0 && access("/proc/self/fd", X_OK) == 0) {
        s.fd = open(s.slozka.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        s.bezJmena = s.fd >= 0;
    }
#endif
    if (s.fd < 0) {
        for (int pokus = 0; pokus < 100; ++pokus) {
            auto docasny = DocasneJmeno(s.slozka, s.nahoda);
            s.fd = open(docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (s.fd >= 0) {
                s.docasny = std::move(docasny);
                break;
            }
            e = errno;
            if (e != EEXIST) break;
        }
    }
    if (s.fd < 0) Selhani("uložit", cil, e);
    if (prava == Prava::Soukrome) {
        if (fchmod(s.fd, 0600) != 0) Selhani("uložit", cil, errno);
    } else if (existuje) {
        // Keep the old file's permissions and, where allowed, its owner.
        fchmod(s.fd, st.st_mode & 07777);
        if (fchown(s.fd, st.st_uid, st.st_gid) != 0) { /* not owner: keep ours */ }
    }
}

AtomickyZapis::~AtomickyZapis() = default;

void AtomickyZapis::Zapsat(const char* data, std::size_t delka) {
    if (const int e = vnitrni::Selhat(KrokZapisu::Zapis)) Selhani("uložit", stav_->jmeno, e);
    while (delka > 0) {
        const ssize_t n = write(stav_->fd, data, delka);
        if (n < 0) {
            if (errno == EINTR) continue;
            Selhani("uložit", stav_->jmeno, errno);
        }
        data += n;
        delka -= static_cast<std::size_t>(n);
        stav_->zapsano += static_cast<std::uint64_t>(n);
    }
    // A large file goes to the disk while it is written, and what is on the disk leaves the page
    // cache: the final flush has little left to wait for, and the cache reuses the same few pages
    // instead of taking fresh memory for every megabyte (which costs more the more there is).
#if defined(SYNC_FILE_RANGE_WRITE) && defined(POSIX_FADV_DONTNEED)
    Stav& s = *stav_;
    constexpr std::uint64_t kKus = 32u << 20;
    while (!s.primo && s.proudem && s.zapsano - s.odeslano >= kKus) {
        if (sync_file_range(s.fd, static_cast<off_t>(s.odeslano), kKus, SYNC_FILE_RANGE_WRITE) != 0) {
            s.proudem = false;  // not supported here: the final flush does it all
            break;
        }
        s.odeslano += kKus;
        if (s.odeslano < 2 * kKus) continue;
        // The piece before the one just started: wait until it is written, then let it go. A
        // write error is reported here and no longer by the final flush.
        const auto od = static_cast<off_t>(s.odeslano - 2 * kKus);
        if (sync_file_range(s.fd, od, kKus, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                                SYNC_FILE_RANGE_WAIT_AFTER) != 0)
            Selhani("uložit", s.jmeno, errno);
        posix_fadvise(s.fd, od, kKus, POSIX_FADV_DONTNEED);
    }
#endif
}

void AtomickyZapis::Dokoncit() {
    Stav& s = *stav_;
    if (s.primo) {
        // A pipe or device: nothing to flush to a disk, but a failed close is still a failure.
        if (const int e = vnitrni::Selhat(KrokZapisu::Zavreni)) Selhani("uložit", s.jmeno, e);
        const int fd = s.fd;
        s.fd = -1;
        if (!s.standardni && close(fd) != 0 && errno != EINTR) Selhani("uložit", s.jmeno, errno);
        s.hotovo = true;
        return;
    }
    int e = vnitrni::Selhat(KrokZapisu::Flush);
    if (e == 0 && fdatasync(s.fd) != 0) e = errno;
    if (e) Selhani("uložit", s.jmeno, e);
    if (s.bezJmena) {
        // linkat cannot replace a name: link under a fresh temporary name, then rename that.
        const std::string proc = "/proc/self/fd/" + std::to_string(s.fd);
        for (int pokus = 0; pokus < 100 && s.docasny.empty(); ++pokus) {
            auto docasny = DocasneJmeno(s.slozka, s.nahoda);
            if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, docasny.c_str(), AT_SYMLINK_FOLLOW) == 0)
                s.docasny = std::move(docasny);
            else if ((e = errno) != EEXIST)
                break;
        }
        if (s.docasny.empty()) Selhani("uložit", s.jmeno, e);
    }
    e = vnitrni::Selhat(KrokZapisu::Zavreni);
    const int fd = s.fd;
    s.fd = -1;
    if (close(fd) != 0 && e == 0 && errno != EINTR) e = errno;
    if (e) Selhani("uložit", s.jmeno, e);
    e = vnitrni::Selhat(KrokZapisu::Prejmenovani);
    if (e == 0 && rename(s.docasny.c_str(), s.cil.c_str()) != 0) e = errno;
    if (e) Selhani("uložit", s.jmeno, e);
    s.hotovo = true;
    // The new name must reach the disk too, or a power cut may bring the old file back.
    const int slozka = open(s.slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (slozka >= 0) {
        e = fsync(slozka) != 0 && errno != EINVAL ? errno : 0;
        close(slozka);
        if (e) Selhani("uložit", s.jmeno, e);
    }
}

} // namespace tabulon
