// Whether the file of an open document is still the one it read or last saved, as another
// program may change, replace or delete it meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "chyby.h"
#include "dokument.h"
#include "pomocne.h"

namespace {

using namespace tabulon;
using Stav = Dokument::StavSouboru;
namespace fs = std::filesystem;

void Zapsat(const fs::path& cesta, const std::string& obsah) { std::ofstream(cesta, std::ios::binary) << obsah; }

TEST(ZmenaSouboru, TellsAChangedReplacedOrDeletedFileFromATouchedOne) {
    const test::DocasnaSlozka slozka;
    const fs::path cesta = slozka / "a.csv";
    struct Pripad {
        const char* nazev;
        std::function<void()> jinyProgram;
        Stav stav;
    } pripady[] = {
        {"nothing", [] {}, Stav::Stejny},
        {"the same bytes written again, a new time", [&] {
             Zapsat(cesta, "a|b\r\nc|d\r\n");
             fs::last_write_time(cesta, fs::last_write_time(cesta) + std::chrono::hours(1));
         },
         Stav::Stejny},
        {"other bytes of the same size, the time kept", [&] {
             const auto cas = fs::last_write_time(cesta);
             Zapsat(cesta, "a|b\r\nc|X\r\n");
             fs::last_write_time(cesta, cas);
         },
         Stav::Zmeneny},
        {"a longer file", [&] { Zapsat(cesta, "a|b\r\nc|d\r\ne|f\r\n"); }, Stav::Zmeneny},
        {"replaced by a rename", [&] {
             Zapsat(slozka / "novy.csv", "x|y\r\n");
             fs::rename(slozka / "novy.csv", cesta);
         },
         Stav::Zmeneny},
        {"deleted", [&] { fs::remove(cesta); }, Stav::Odstraneny},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Zapsat(cesta, "a|b\r\nc|d\r\n");
        Dokument d;
        d.Otevrit(cesta);
        p.jinyProgram();
        EXPECT_EQ(d.ZkontrolovatSoubor(), p.stav);
        EXPECT_EQ(d.ZkontrolovatSoubor(), p.stav);  // a touch is taken once and stays the same
    }
}

TEST(ZmenaSouboru, ASaveOrAReloadMakesTheFileTheDocumentsAgain) {
    const test::DocasnaSlozka slozka;
    const fs::path cesta = slozka / "a.csv";
    Zapsat(cesta, "a|b\r\nc|d\r\n");
    Dokument d;
    d.Otevrit(cesta);
    d.UpravitBunku(1, 1, "A");
    Zapsat(cesta, "jiny|program\r\n");
    EXPECT_EQ(d.ZkontrolovatSoubor(), Stav::Zmeneny);
    // A copy saved elsewhere is not the document's file.
    d.Ulozit(slozka / "kopie.csv");
    EXPECT_EQ(d.ZkontrolovatSoubor(), Stav::Zmeneny);
    d.Ulozit(cesta);
    EXPECT_EQ(d.ZkontrolovatSoubor(), Stav::Stejny);

    // Read again with the document's separator and header flag; no step leads back.
    Zapsat(cesta, "x|y\r\nz|w\r\n");
    d.NacistZnovu();
    EXPECT_EQ(d.Data().Pole(2, 2), "w");
    EXPECT_FALSE(d.MuzeZpet());
    EXPECT_FALSE(d.Zmeneno());
    EXPECT_EQ(d.ZkontrolovatSoubor(), Stav::Stejny);
    // A reload that fails leaves the table.
    fs::remove(cesta);
    EXPECT_THROW(d.NacistZnovu(), Chyba);
    EXPECT_EQ(d.Data().Pole(2, 2), "w");
}

// The hash of a file read in pieces is the hash of its bytes whole, and it tells one byte apart.
TEST(ZmenaSouboru, AFileHashIsItsBytesHash) {
    const test::DocasnaSlozka slozka;
    for (const std::size_t n : {std::size_t(0), std::size_t(7), std::size_t(8), std::size_t(9), (std::size_t(1) << 20) + 3}) {
        SCOPED_TRACE(n);
        std::string obsah(n, 'a');
        for (std::size_t i = 0; i < n; ++i) obsah[i] = static_cast<char>('a' + i % 23);
        Zapsat(slozka / "h.bin", obsah);
        const PodpisSouboru p = PodepsatSoubor(slozka / "h.bin");
        ASSERT_TRUE(p.existuje);
        EXPECT_EQ(p.velikost, n);
        EXPECT_EQ(p.otisk, OtiskBajtu(obsah.data(), obsah.size()));
        if (n == 0) continue;
        obsah[n / 2] ^= 1;
        EXPECT_NE(p.otisk, OtiskBajtu(obsah.data(), obsah.size()));
    }
    EXPECT_FALSE(PodepsatSoubor(slozka / "neni.bin").existuje);
    EXPECT_FALSE(PodepsatSoubor(*slozka).existuje);  // a folder is no file
}

} // namespace
