// Document fuzz target: the input is a small table and a sequence of commands on it (cell edits,
// typing, fills, replace all, trimming, bulk edits, pastes, sorts, records and fields added and
// removed, field names, undo and redo), some of them stopped as by Esc. Every state a step leads to is kept as a grid of text; undo and redo
// must give those grids back exactly, and the table written out must be the grid's text.
// This holds the table's storage to its word: values kept apart from the rows, row lists shared
// by steps, and undo steps that keep only what a change replaced.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "chyby.h"
#include "csv.h"
#include "dokument.h"
#include "hledani.h"
#include "schranka.h"
#include "upravy.h"
#include "zaznamy.h"

using namespace tabulon;

namespace {

using Mrizka = std::vector<std::vector<std::string>>;

void Over(bool podminka) {
    if (!podminka) std::abort();
}

Mrizka Bunky(const Tabulka& t) {
    Mrizka m(t.PocetRadku());
    for (std::size_t r = 0; r < t.PocetRadku(); ++r)
        for (std::size_t c = 0; c < t.PocetSloupcu(); ++c) m[r].push_back(t.Bunka(c, r));
    return m;
}

std::string Zapsat(const Tabulka& t) {
    std::string s;
    ZapsatCsv(t, '|', true, [&s](const char* d, std::size_t n) { s.append(d, n); });
    return s;
}

// The bytes of the input, one at a time; zeros once it is used up.
class Vstup {
public:
    Vstup(const std::uint8_t* data, std::size_t size) : p_(data), konec_(data + size) {}
    bool Konec() const { return p_ >= konec_; }
    std::size_t Bajt() { return p_ < konec_ ? *p_++ : 0; }
    std::size_t Cislo(std::size_t od, std::size_t po) { return od + Bajt() % (po - od + 1); }
    std::string Hodnota() {
        static const char* const kHodnoty[] = {"", " a ", "\"q\"", "x", "1", "10", "  ", "Praha", "b ", "ab"};
        const std::size_t b = Bajt();
        if (b < 200) return kHodnoty[b % std::size(kHodnoty)];
        std::string s;  // a few bytes of the input itself, without the separator and line ends
        for (std::size_t n = b % 6; n > 0 && !Konec(); --n) {
            const char z = static_cast<char>(Bajt());
            if (z != '|' && z != '\r' && z != '\n' && z != '\t') s += z;
        }
        return s;
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* konec_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vstup v(data, size);
    // A table of up to 40 records and 6 fields, most of its values from the pool.
    std::string soubor;
    const std::size_t radku = v.Cislo(1, 40), poli = v.Cislo(1, 6);
    for (std::size_t r = 0; r < radku; ++r) {
        for (std::size_t c = 0; c < poli; ++c) soubor += (c ? "|" : "") + v.Hodnota();
        soubor += "\r\n";
    }
    Buffer b(soubor.size());
    if (!soubor.empty()) std::memcpy(b.data(), soubor.data(), soubor.size());
    Dokument d;
    d.OtevritTabulku("fuzz.txt", NacistCsv(std::move(b), '|', true));
    d.NastavitCteni('|', true);
    d.NastavitMezPameti(std::size_t{1} << 40);  // every step kept: the undo of each is checked

    std::vector<Mrizka> stavy{Bunky(d.Data())};
    std::size_t pozice = 0;
    for (int krok = 0; krok < 200 && !v.Konec(); ++krok) {
        const Tabulka& t = d.Data();
        const std::size_t c = v.Cislo(1, t.PocetSloupcu() - 1), r = v.Cislo(1, t.PocetRadku() - 1);
        const std::size_t kroku = d.PocetKroku();
        bool prikaz = true;
        // Some commands are stopped as Esc stops them: the table must be as before, no step.
        const bool zastavit = v.Bajt() % 5 == 0;
        const Prubeh p = [zastavit](std::uint64_t, std::uint64_t) { return !zastavit; };
        try {
            switch (v.Bajt() % 19) {
            case 0: d.UpravitBunku(c, r, v.Hodnota()); break;
            case 1: {
                d.ZahajitUpravu(c, r);
                for (std::size_t i = v.Cislo(1, 3); i > 0; --i) d.PsatDoBunky(c, r, v.Hodnota());
                d.DokoncitUpravu();
                break;
            }
            case 2: d.VyplnitSloupec(c, v.Hodnota(), p); break;
            case 3: d.VyprazdnitSloupec(c, p); break;
            case 4: d.NahraditVse(Hledac(v.Hodnota(), v.Bajt() % 2 == 1), c, v.Hodnota(), p); break;
            case 5: d.UpravitHodnoty(v.Bajt() % 2 ? c : 0, v.Bajt() % 2 ? BezMezer : BezUvozovek, "Odstranit", p); break;
            case 6: {
                // Appending fields to each other again and again would grow the text without end.
                const std::size_t druh = v.Bajt() % (Zapsat(t).size() < 20000 ? 5 : 4);
                const std::string text = v.Hodnota();
                d.ZmenitTabulku("Hromadně", c, [&](Tabulka& tt) {
                    switch (druh) {
                    case 0: VlozitText(tt, c, Misto::Pozice, text, 2); break;
                    case 1: SmazatZnaky(tt, c, Misto::Zezadu, 1, 1); break;
                    case 2: Zkratit(tt, c, true, 1); break;
                    case 3: Cislovat(tt, c, 7); break;
                    default: PripojitSloupec(tt, c, 1); break;
                    }
                }, p);
                break;
            }
            case 7: {
                // A paste of a few rows, some past the last record.
                std::string text;
                for (std::size_t i = v.Cislo(1, 4); i > 0; --i) {
                    for (std::size_t j = v.Cislo(1, 3); j > 0; --j) text += v.Hodnota() + (j > 1 ? "\t" : "");
                    text += "\r\n";
                }
                d.Vlozit(c, r, CistTabulatory(text), p);
                break;
            }
            case 8: d.Setridit(c, p); break;
            case 9: d.Seradit(c, v.Bajt() % 2 ? DruhRazeni::Cesky : DruhRazeni::Cisla, v.Bajt() % 2 == 1, p); break;
            case 10: d.ObnovitPoradi(p); break;
            case 11:
                if (t.PocetRadku() < 60) d.NovyZaznam();
                else d.OdstranitZaznam(r);
                break;
            case 12: d.OdstranitZaznam(r); break;
            case 13:
                if (v.Bajt() % 2 && t.PocetSloupcu() < 10) d.PridatSloupec(v.Hodnota());
                else if (v.Bajt() % 2) d.OdstranitSloupec(c);
                else d.PresunoutSloupec(c, v.Cislo(1, t.PocetSloupcu() - 1));
                break;
            case 14: d.UpravitBunku(c, 0, v.Hodnota() + "n"); break;
            case 15: {
                std::vector<std::string> nazvy;
                for (std::size_t i = 1; i < t.PocetSloupcu(); ++i) nazvy.push_back(v.Hodnota() + std::to_string(i));
                d.ZmenitNazvy(nazvy, true);
                break;
            }
            case 16: case 17:
                prikaz = false;
                Over(d.MuzeZpet() == (pozice > 0));
                if (pozice > 0) {
                    d.Zpet();
                    --pozice;
                }
                break;
            default:
                prikaz = false;
                Over(d.MuzeZnovu() == (pozice + 1 < stavy.size()));
                if (pozice + 1 < stavy.size()) {
                    d.Znovu();
                    ++pozice;
                }
            }
        } catch (const Chyba&) {
            // A paste the file cannot hold is refused whole; a stopped command leaves nothing.
            Over(d.PocetKroku() == kroku);
        }
        if (prikaz && !d.MuzeZnovu() && d.PocetKroku() == pozice + 1) {
            stavy.resize(pozice + 1);
            stavy.push_back(Bunky(d.Data()));
            ++pozice;
        } else if (prikaz) {
            Over(d.PocetKroku() == kroku);  // no step, no change
        }
        Over(Bunky(d.Data()) == stavy[pozice]);
    }
    // Written out, the table is what it shows; then the whole way back to the start.
    std::string ocekavane;
    for (const auto& radek : stavy[pozice]) {
        for (std::size_t c = 1; c < radek.size(); ++c) ocekavane += (c > 1 ? "|" : "") + radek[c];
        ocekavane += "\r\n";
    }
    Over(Zapsat(d.Data()) == ocekavane);
    while (d.MuzeZpet()) {
        d.Zpet();
        Over(Bunky(d.Data()) == stavy[--pozice]);
    }
    return 0;
}
