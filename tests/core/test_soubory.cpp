// The file layer: failed saves leave the old file, odd targets and inputs are refused at once.
#include <gtest/gtest.h>

#include <csignal>
#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "chyby.h"
#include "csv.h"
#include "moduly.h"
#include "pomocne.h"
#include "soubory.h"

namespace tabulon {
namespace {

using test::DocasnaSlozka;
using test::PrecistSoubor;
using test::ZapsatSoubor;

std::vector<std::string> Jmena(const std::filesystem::path& slozka) {
    std::vector<std::string> jmena;
    for (const auto& z : std::filesystem::directory_iterator(slozka)) jmena.push_back(z.path().filename().string());
    std::sort(jmena.begin(), jmena.end());
    return jmena;
}

std::string ZpravaUlozeni(const std::function<void()>& ulozit) {
    try {
        ulozit();
    } catch (const ChybaSouboru& e) {
        return e.what();
    }
    return "(uloženo)";
}

Tabulka VelkaTabulka(std::size_t bajtu) {
    std::string obsah;
    while (obsah.size() < bajtu) obsah += "0123456789|abcdefghijklmnopqrstuvwxyz|ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n";
    return test::Cist(obsah);
}

KrokZapisu g_krok;
int g_chyba = 0;
bool g_bezJmena = true;
int Hak(KrokZapisu krok) {
    if (krok == KrokZapisu::BezJmena) return g_bezJmena ? 0 : EOPNOTSUPP;
    return krok == g_krok ? g_chyba : 0;
}

struct Hakovani {
    Hakovani(KrokZapisu krok, int chyba, bool bezJmena) {
        g_krok = krok;
        g_chyba = chyba;
        g_bezJmena = bezJmena;
        NastavitHakZapisu(Hak);
    }
    ~Hakovani() { NastavitHakZapisu(nullptr); }
};

TEST(Soubory, AFailedStepOfASaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Pripad {
        KrokZapisu krok;
        int chyba;
        const char* duvod;
    };
    const Pripad pripady[] = {
        {KrokZapisu::Zapis, ENOSPC, "na disku není dost místa"},
        {KrokZapisu::Zapis, EIO, "chyba vstupu nebo výstupu"},
        {KrokZapisu::Flush, EIO, "chyba vstupu nebo výstupu"},
#if defined(EDQUOT)
        {KrokZapisu::Flush, EDQUOT, "byla překročena disková kvóta"},
#endif
        {KrokZapisu::Zavreni, EIO, "chyba vstupu nebo výstupu"},
        {KrokZapisu::Prejmenovani, EACCES, "přístup byl odepřen"},
        {KrokZapisu::Prejmenovani, EROFS, "disk je jen pro čtení"},
    };
    const Tabulka t = VelkaTabulka(300000);
    // With an unnamed temporary file, and with a named one as where the file system has none.
    for (const bool bezJmena : {true, false}) {
        for (const Pripad& p : pripady) {
            DocasnaSlozka slozka;
            const auto cesta = slozka / "data.csv";
            ZapsatSoubor(cesta, "stary|obsah\r\n");
            const std::string popis = std::to_string(static_cast<int>(p.krok)) + (bezJmena ? " unnamed" : " named");
            {
                const Hakovani hak(p.krok, p.chyba, bezJmena);
                EXPECT_EQ(ZpravaUlozeni([&] { UlozitSoubor(t, cesta, '|', false); }),
                          "Soubor „" + cesta.string() + "“ nelze uložit: " + p.duvod + ".")
                    << popis;
            }
            EXPECT_EQ(PrecistSoubor(cesta), "stary|obsah\r\n") << popis;
            EXPECT_EQ(Jmena(*slozka), std::vector<std::string>{"data.csv"}) << popis;
        }
    }
    // Without the hook the same save goes through and leaves only the file.
    DocasnaSlozka slozka;
    const auto cesta = slozka / "data.csv";
    UlozitSoubor(t, cesta, '|', false);
    EXPECT_EQ(std::filesystem::file_size(cesta), test::Zapsat(t).size());
    EXPECT_EQ(Jmena(*slozka), std::vector<std::string>{"data.csv"});
}

TEST(Soubory, ALargeSaveIsWrittenWhole) {
    // Large enough that early pieces reach the disk and leave the cache while later ones are
    // still being written.
    DocasnaSlozka slozka;
    const Tabulka t = VelkaTabulka(66u << 20);
    const std::string ocekavany = test::Zapsat(t);
    const auto cesta = slozka / "velky.csv";
    UlozitSoubor(t, cesta, '|', false);
    EXPECT_TRUE(PrecistSoubor(cesta) == ocekavany);
    EXPECT_EQ(Jmena(*slozka), std::vector<std::string>{"velky.csv"});
}

#if !defined(_WIN32)
TEST(Soubory, AFullDiskKeepsTheOldFile) {
    DocasnaSlozka slozka;
    const auto disk = slozka / "disk";
    std::filesystem::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root): " << std::strerror(errno);
    struct Odpojit {
        std::filesystem::path p;
        ~Odpojit() { umount2(p.c_str(), MNT_DETACH); }
    } odpojit{disk};
    const auto cesta = disk / "data.csv";
    ZapsatSoubor(cesta, "stary|obsah\r\n");
    EXPECT_EQ(ZpravaUlozeni([&] { UlozitSoubor(VelkaTabulka(1 << 20), cesta, '|', false); }),
              "Soubor „" + cesta.string() + "“ nelze uložit: na disku není dost místa.");
    EXPECT_EQ(PrecistSoubor(cesta), "stary|obsah\r\n");
    EXPECT_EQ(Jmena(disk), std::vector<std::string>{"data.csv"});
}
#endif

#if !defined(_WIN32)
TEST(Soubory, LinksAndOddTargets) {
    DocasnaSlozka slozka;
    const Tabulka t = test::Cist("a|b\r\n");
    // A link to a file: the file is replaced, the link stays.
    ZapsatSoubor(slozka / "cil.csv", "stary\r\n");
    std::filesystem::create_symlink("cil.csv", slozka / "odkaz.csv");
    UlozitSoubor(t, slozka / "odkaz.csv", '|', false);
    EXPECT_TRUE(std::filesystem::is_symlink(slozka / "odkaz.csv"));
    EXPECT_EQ(PrecistSoubor(slozka / "cil.csv"), "a|b\r\n");
    {
        // A failure names the file as the user named it.
        const Hakovani hak(KrokZapisu::Prejmenovani, EIO, true);
        EXPECT_EQ(ZpravaUlozeni([&] { UlozitSoubor(t, slozka / "odkaz.csv", ';', false); }),
                  "Soubor „" + (slozka / "odkaz.csv").string() + "“ nelze uložit: chyba vstupu nebo výstupu.");
    }
    EXPECT_EQ(PrecistSoubor(slozka / "cil.csv"), "a|b\r\n");

    // A dangling link is refused, and nothing is created through it.
    std::filesystem::create_symlink("neni.csv", slozka / "mrtvy.csv");
    EXPECT_EQ(ZpravaUlozeni([&] { UlozitSoubor(t, slozka / "mrtvy.csv", '|', false); }),
              "Soubor „" + (slozka / "mrtvy.csv").string() + "“ nelze uložit: symbolický odkaz vede na neexistující soubor.");
    EXPECT_FALSE(std::filesystem::exists(slozka / "neni.csv"));

    // A FIFO or a folder is no file to save over; the editor (no streams) refuses without blocking.
    ASSERT_EQ(mkfifo((slozka / "fifo.csv").c_str(), 0600), 0);
    EXPECT_EQ(ZpravaUlozeni([&] { UlozitSoubor(t, slozka / "fifo.csv", '|', false); }),
              "Soubor „" + (slozka / "fifo.csv").string() + "“ nelze uložit: není to obyčejný soubor.");
    EXPECT_TRUE(std::filesystem::is_fifo(slozka / "fifo.csv"));
    EXPECT_EQ(ZpravaUlozeni([&] { UlozitSoubor(t, *slozka, '|', false); }),
              "Soubor „" + (*slozka).string() + "“ nelze uložit: je to složka, ne soubor.");
    EXPECT_EQ(Jmena(*slozka), (std::vector<std::string>{"cil.csv", "fifo.csv", "mrtvy.csv", "odkaz.csv"}));
}
#endif

#if !defined(_WIN32)
TEST(Soubory, InputsThatAreNoFilesFailAtOnce) {
    DocasnaSlozka slozka;
    ASSERT_EQ(mkfifo((slozka / "fifo.csv").c_str(), 0600), 0);
    struct Pripad {
        std::filesystem::path cesta;
        const char* duvod;
    };
    const Pripad pripady[] = {
        {slozka / "fifo.csv", "není to obyčejný soubor"},  // nobody writes into it: would block
        {*slozka, "je to složka, ne soubor"},
        {"/dev/zero", "není to obyčejný soubor"},  // endless: would fill the memory
        {slozka / "neni.csv", "soubor nebo složka neexistuje"},
    };
    for (const Pripad& p : pripady) {
        const std::string ocekavano = "Soubor „" + p.cesta.string() + "“ nelze otevřít: " + p.duvod + ".";
        EXPECT_EQ(ZpravaUlozeni([&] { NacistSoubor(p.cesta, '|', false); }), ocekavano);
        EXPECT_EQ(ZpravaUlozeni([&] { NacistCelySoubor(p.cesta); }), ocekavano);
    }
    // Templates never read streams, even where data files may.
    PovolitProudy(true);
    EXPECT_EQ(ZpravaUlozeni([&] { NacistCelySoubor(slozka / "fifo.csv"); }),
              "Soubor „" + (slozka / "fifo.csv").string() + "“ nelze otevřít: není to obyčejný soubor.");
    PovolitProudy(false);
}
#endif

#if !defined(_WIN32)
TEST(Soubory, PrivateFilesAreForTheOwnerOnly) {
    DocasnaSlozka slozka;
    const auto cesta = slozka / "soukromy";
    const mode_t maska = umask(022);
    for (const char* obsah : {"novy", "prepsany"}) {
        AtomickyZapis zapis(cesta, AtomickyZapis::Prava::Soukrome);
        zapis.Zapsat(obsah, std::strlen(obsah));
        zapis.Dokoncit();
        EXPECT_EQ(std::filesystem::status(cesta).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        chmod(cesta.c_str(), 0644);  // a file from an older version: replaced as private
    }
    umask(maska);
    EXPECT_EQ(PrecistSoubor(cesta), "prepsany");
}
#endif

#if !defined(_WIN32)
// With streams allowed, a target that is the file one of our descriptors writes to is written
// through that descriptor, however the path is spelled; a descriptor that only reads it (the
// input) leaves it to be replaced whole.
TEST(Soubory, ATargetOpenOnADescriptorIsWrittenThroughIt) {
#ifdef TABULON_STD_FILES
    GTEST_SKIP() << "the standard C++ layer knows only the standard streams by their paths";
#endif
    DocasnaSlozka slozka;
    const auto log = slozka / "log.txt";
    struct Pripad {
        int priznaky;
        const char* cesta;  // %d: the descriptor
        const char* vysledek;
        bool stejnySoubor;  // the same inode afterwards
    };
    const Pripad pripady[] = {
        {O_WRONLY | O_APPEND, "/proc/self/fd/%d", "stary\nnovy", true},
        {O_WRONLY | O_APPEND, "/proc/self/fd/../fd/%d", "stary\nnovy", true},
        {O_RDWR | O_APPEND, "/dev/fd/./%d", "stary\nnovy", true},
        {O_WRONLY | O_APPEND, "%s", "stary\nnovy", true},  // the log's own name
        {O_RDONLY, "/proc/self/fd/%d", "novy", false},
        {O_RDONLY, "%s", "novy", false},
    };
    PovolitProudy(true);
    for (const auto& p : pripady) {
        ZapsatSoubor(log, "stary\n");
        struct stat pred{};
        ASSERT_EQ(stat(log.c_str(), &pred), 0);
        const int fd = open(log.c_str(), p.priznaky | O_CLOEXEC);
        ASSERT_GE(fd, 3);
        char cesta[256];
        if (std::string_view(p.cesta) == "%s") std::snprintf(cesta, sizeof cesta, "%s", log.c_str());
        else std::snprintf(cesta, sizeof cesta, p.cesta, fd);
        {
            AtomickyZapis zapis(cesta);
            zapis.Zapsat("novy", 4);
            zapis.Dokoncit();
        }
        close(fd);
        EXPECT_EQ(PrecistSoubor(log), p.vysledek) << cesta;
        struct stat po{};
        ASSERT_EQ(stat(log.c_str(), &po), 0);
        EXPECT_EQ(po.st_ino == pred.st_ino, p.stejnySoubor) << cesta;
    }
    PovolitProudy(false);
    // The editor never writes through descriptors: its save replaces the file.
    ZapsatSoubor(log, "stary\n");
    const int fd = open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    UlozitSoubor(test::Cist("a\r\n"), log, '|', false);
    close(fd);
    EXPECT_EQ(PrecistSoubor(log), "a\r\n");
}
#endif

#if !defined(_WIN32)
TEST(Soubory, TemporaryFilesOfKilledSavesAreCleanedUp) {
#ifdef TABULON_STD_FILES
    GTEST_SKIP() << "the standard C++ layer cannot tell whether the owner still runs: only day-old files go";
#endif
    DocasnaSlozka slozka;
    // A pid that surely ended: a child that exited and was reaped.
    const pid_t mrtvy = fork();
    if (mrtvy == 0) _exit(0);
    waitpid(mrtvy, nullptr, 0);
    const std::string jmenoMrtveho = ".tabulon-" + std::to_string(mrtvy) + "-0123456789abcdef.tmp";
    const std::string jmenoZiveho = ".tabulon-" + std::to_string(getpid()) + "-0123456789abcdef.tmp";
    const std::string cizi = ".tabulon-poznamka.txt";
    for (const auto& jmeno : {jmenoMrtveho, jmenoZiveho, cizi}) {
        ZapsatSoubor(slozka / jmeno, "zbytek");
        const timespec casy[2] = {{time(nullptr) - 600, 0}, {time(nullptr) - 600, 0}};
        utimensat(AT_FDCWD, (slozka / jmeno).c_str(), casy, 0);
    }
    UlozitSoubor(test::Cist("a\r\n"), slozka / "data.csv", '|', false);
    std::vector<std::string> zbyva{cizi, jmenoZiveho, "data.csv"};
    std::sort(zbyva.begin(), zbyva.end());
    EXPECT_EQ(Jmena(*slozka), zbyva);
}
#endif

// The program's libraries: beside the executable first (a build tree, a portable folder), then
// the installation's private folder relative to it; never anywhere else.
TEST(Moduly, FoundBesideTheExecutableThenInTheInstallation) {
    namespace fs = std::filesystem;
    DocasnaSlozka slozka;
    const fs::path bin = slozka / "usr/bin";
    const fs::path soukroma = (bin / TABULON_MODULY_REL).lexically_normal();
    fs::create_directories(bin);
    ASSERT_NE(soukroma, bin);
    EXPECT_FALSE(JeInstalace(bin));
    EXPECT_EQ(NajitModul(bin, "libRexor.so"), bin / "libRexor.so");  // none: named where expected
    fs::create_directories(soukroma);
    EXPECT_TRUE(JeInstalace(bin));
    ZapsatSoubor(soukroma / "libRexor.so", "x");
    EXPECT_EQ(NajitModul(bin, "libRexor.so"), soukroma / "libRexor.so");
    ZapsatSoubor(bin / "libRexor.so", "x");
    EXPECT_EQ(NajitModul(bin, "libRexor.so"), bin / "libRexor.so");
    EXPECT_EQ(SlozkyModulu(bin), (std::vector<fs::path>{bin, soukroma}));
    // A folder named like the library is no library.
    fs::create_directories(slozka / "usr/bin/libtabulon_tisk.so");
    EXPECT_EQ(NajitModul(bin, "libtabulon_tisk.so"), bin / "libtabulon_tisk.so");
}

#if !defined(_WIN32)
// Qt's plugins beside the executable: refused where others may write the program folder, as it
// resolves, or a folder in it (Qt looks for plugins in each); the message names that folder.
TEST(Moduly, PluginsRefusedFromAFolderOthersMayWrite) {
    namespace fs = std::filesystem;
    struct Pripad {
        const char* nazev;
        fs::perms program, podslozka, soubor;
        bool odkaz;             // the program path is a link to the folder
        const char* jmenovana;  // the folder named; empty: not refused
    };
    const fs::perms vlastnik = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    const fs::perms vsichni = vlastnik | fs::perms::group_write | fs::perms::others_write;
    const fs::perms skupina = vlastnik | fs::perms::group_write;
    const Pripad pripady[] = {
        {"owner only", vlastnik, vlastnik, vlastnik, false, ""},
        {"folder writable by all", vsichni, vlastnik, vlastnik, false, "bin"},
        {"folder writable by the group", skupina, vlastnik, vlastnik, false, "bin"},
        {"sticky, still writable by all", vsichni | fs::perms::sticky_bit, vlastnik, vlastnik, false, "bin"},
        {"a plugin folder writable by all", vlastnik, vsichni, vlastnik, false, "bin/imageformats"},
        {"reached through a link", vsichni, vlastnik, vlastnik, true, "odkaz"},
        {"a file writable by all is no plugin folder", vlastnik, vlastnik, vsichni, false, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        DocasnaSlozka slozka;
        const fs::path bin = slozka / "bin";
        fs::create_directories(bin / "imageformats");
        ZapsatSoubor(bin / "Tabulon", "x");
        fs::permissions(bin / "Tabulon", p.soubor);
        fs::permissions(bin / "imageformats", p.podslozka);
        fs::permissions(bin, p.program);
        fs::path program = bin;
        if (p.odkaz) {
            program = slozka / "odkaz";
            fs::create_directory_symlink(bin, program);
        }
        const std::string duvod = DuvodOdmitnutiZasuvek(program);
        if (*p.jmenovana == 0) {
            EXPECT_EQ(duvod, "");
        } else {
            EXPECT_NE(duvod.find("Zásuvné moduly Qt ze složky „" + program.string() + "“ se z bezpečnostních důvodů nenačtou"),
                      std::string::npos) << duvod;
            EXPECT_NE(duvod.find("do složky „" + (*slozka / p.jmenovana).string() + "“ mohou zapisovat i jiní"),
                      std::string::npos) << duvod;
        }
        fs::permissions(bin, fs::perms::owner_all);
    }
}
#endif

#if defined(_WIN32)
// A target another program holds open: the save says access was denied and leaves the old file.
TEST(Soubory, ATargetHeldOpenElsewhereKeepsTheOldFile) {
    DocasnaSlozka slozka;
    const auto cesta = slozka / "data.csv";
    ZapsatSoubor(cesta, "stary|obsah\r\n");
    HANDLE drzeny = CreateFileW(cesta.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(drzeny, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ZpravaUlozeni([&] { UlozitSoubor(VelkaTabulka(10), cesta, '|', false); }),
              "Soubor „" + CestaUtf8(cesta) + "“ nelze uložit: přístup byl odepřen.");
    CloseHandle(drzeny);
    EXPECT_EQ(PrecistSoubor(cesta), "stary|obsah\r\n");
    EXPECT_EQ(Jmena(*slozka), std::vector<std::string>{"data.csv"});
}

TEST(Soubory, PosixOnly) {
    GTEST_SKIP() << "mounts, FIFOs, devices, /dev/fd, symbolic links, fork and POSIX permissions are POSIX's";
}
#endif

} // namespace
} // namespace tabulon
