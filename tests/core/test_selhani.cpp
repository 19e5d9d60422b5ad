// When memory runs out part way through a change or an undo, the table is as it was before or as
// it is after, never a mix: each case is run with the k-th allocation failing, for every k until
// one passes. Its own program, as it replaces the allocation functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <numeric>

#include "dokument.h"
#include "hledani.h"
#include "pomocne.h"
#include "upravy.h"
#include "zaznamy.h"

namespace {
long gOdpocet = -1;  // allocations left until one fails; -1: none fails
}  // namespace

void* operator new(std::size_t n) {
    if (gOdpocet >= 0 && gOdpocet-- == 0) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tabulon {
namespace {

test::Mrizka Bunky(const Tabulka& t) {
    const long odpocet = std::exchange(gOdpocet, -1);
    test::Mrizka m = test::Bunky(t);
    gOdpocet = odpocet;
    return m;
}

// Runs `akce` with the k-th allocation failing: true when it ran through.
bool SelhaniPo(long k, const std::function<void()>& akce) {
    gOdpocet = k;
    bool probehlo = false;
    try {
        akce();
        probehlo = true;
    } catch (const std::bad_alloc&) {
    }
    gOdpocet = -1;
    return probehlo;
}

// Twenty records, field 1 rewritten as a field (values kept apart) in most of them.
void Priprava(Dokument& d) {
    std::string soubor;
    for (int r = 0; r < 20; ++r) soubor += "a" + std::to_string(r % 7) + "|b" + std::to_string(r) + "|c\r\n";
    d.OtevritTabulku("a.txt", test::Cist(soubor));
    d.ZmenitTabulku("v", 1, [](Tabulka& t) {
        t.PrepsatPole(1, [](std::size_t r, std::string_view, std::string& nova) {
            if (r % 5 == 0) return false;
            nova = "v" + std::to_string(r);
            return true;
        });
    });
}

TEST(Selhani, AChangeOrUndoThatRunsOutOfMemoryLeavesOneWholeState) {
    struct Pripad {
        const char* nazev;
        std::function<void(Dokument&)> priprava;  // after Priprava, allocations not counted
        std::function<void(Dokument&)> akce;
    };
    const auto nic = [](Dokument&) {};
    const Pripad pripady[] = {
        {"sort", nic, [](Dokument& d) { d.Setridit(2); }},
        {"undo of a sort", [](Dokument& d) { d.Setridit(2); }, [](Dokument& d) { d.Zpet(); }},
        {"rewrite of a field kept apart", nic,
         [](Dokument& d) { d.ZmenitTabulku("k", 1, [](Tabulka& t) { GenerovatKody(t, 1, "K", 3, 1); }); }},
        {"rewrite of another field", nic, [](Dokument& d) { d.VyplnitSloupec(2, "x"); }},
        {"a few values", nic, [](Dokument& d) { d.NahraditVse(Hledac("b1", false), 2, "q"); }},
        {"undo of a field rewrite", nic, [](Dokument& d) { d.Zpet(); }},
        {"undo of a cell edit over it", [](Dokument& d) { d.UpravitBunku(1, 3, "z"); }, [](Dokument& d) { d.Zpet(); }},
        {"undo of the field rewrite after undone cell edits",
         [](Dokument& d) {
             d.UpravitBunku(1, 3, "z");
             d.UpravitBunku(2, 3, "y");
             d.Zpet();
             d.Zpet();
         },
         [](Dokument& d) { d.Zpet(); }},
        {"trimming every field", nic, [](Dokument& d) { d.UpravitHodnoty(0, BezUvozovek, "u"); }},
        {"removing a record", nic, [](Dokument& d) { d.OdstranitZaznam(4); }},
    };
    for (const Pripad& p : pripady) {
        test::Mrizka po;  // the state after, when nothing fails
        {
            Dokument d;
            Priprava(d);
            p.priprava(d);
            p.akce(d);
            po = Bunky(d.Data());
        }
        bool probehlo = false;
        for (long k = 0; k < 2000 && !probehlo; ++k) {
            Dokument d;
            Priprava(d);
            p.priprava(d);
            const test::Mrizka pred = Bunky(d.Data());
            probehlo = SelhaniPo(k, [&] { p.akce(d); });
            if (probehlo) break;
            const test::Mrizka nyni = Bunky(d.Data());
            ASSERT_TRUE(nyni == pred || nyni == po) << p.nazev << ", allocation " << k << " failing";
            // What stays works on: the history still leads back to the file.
            while (d.MuzeZpet()) d.Zpet();
        }
        EXPECT_TRUE(probehlo) << p.nazev;
    }
}

// Applying a journal to a table whose row list and maps another copy shares: what is copied
// first must be copied before the first entry is put back.
TEST(Selhani, AJournalAppliedWithoutMemoryLeavesTheTableAsItWas) {
    bool probehlo = false;
    for (long k = 0; k < 2000 && !probehlo; ++k) {
        Dokument d;
        Priprava(d);
        Tabulka t = d.Data();
        Tabulka::Denik denik;
        const test::Mrizka pred = Bunky(t);
        t.ZahajitDenik(denik);
        t.PrepsatPole(2, [](std::size_t r, std::string_view, std::string& nova) {
            nova = "x" + std::to_string(r);
            return true;
        });
        for (std::size_t r = 1; r < 6; ++r) {
            t.NastavitBunku(2, r, "y");
            t.NastavitBunku(1, r, "z");
        }
        t.UkoncitDenik();
        const test::Mrizka po = Bunky(t);
        const Tabulka kopie = t;  // shares the list and the maps
        probehlo = SelhaniPo(k, [&] { t.Pouzit(denik); });
        ASSERT_EQ(Bunky(t), probehlo ? pred : po) << "allocation " << k << " failing";
        ASSERT_EQ(Bunky(kopie), po);
    }
    EXPECT_TRUE(probehlo);
}

} // namespace
} // namespace tabulon
