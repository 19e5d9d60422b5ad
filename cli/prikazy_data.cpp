// sort, list and sum: the editor's sort, listings and sums for scripts. Texts are the editor's
// window texts in UTF-8 with LF line ends; where the editor shows a message box instead, its
// text goes to stderr.
#include <algorithm>
#include <cstdio>
#include <string>

#include "chyby.h"
#include "csv.h"
#include "export.h"
#include "json.h"
#include "kodovani.h"
#include "prikazy.h"
#include "razeni.h"
#include "retezce.h"
#include "trideni.h"
#include "vypisy.h"
#include "zaznamy.h"

namespace tabulon::cli {
namespace {

} // namespace

namespace {

// The column of a field given by number; 0 when `pole` is not a number.
std::size_t CisloPole(const Tabulka& t, const std::string& pole) {
    const std::size_t m = t.PocetSloupcu() - 1;
    std::uint64_t cislo = 0;
    if (!CistCislo(pole, cislo)) return 0;
    if (cislo < 1 || cislo > m)
        throw Chyba("Pole číslo " + pole + " v souboru není (soubor má " + std::to_string(m) + " polí).");
    return static_cast<std::size_t>(cislo);
}

[[noreturn]] void ChybiPole(const std::string& pole) { throw Chyba("Pole „" + pole + "“ v souboru není."); }

} // namespace

std::size_t NajitPole(const Tabulka& t, const IndexNazvu& index, const std::string& pole) {
    if (const std::size_t c = CisloPole(t, pole)) return c;
    std::string nazev;
    if (cp1250::ZUtf8(pole, nazev))
        if (const std::size_t c = index.Sloupec(nazev)) return c;
    ChybiPole(pole);
}

std::size_t NajitPole(const Tabulka& t, const std::string& pole) {
    if (const std::size_t c = CisloPole(t, pole)) return c;
    // One lookup: the names row read once, no index built.
    std::string nazev;
    if (cp1250::ZUtf8(pole, nazev)) {
        std::vector<std::string_view> nazvy;
        t.NacistRadek(0, nazvy);
        const auto i = std::find(nazvy.begin(), nazvy.end(), std::string_view(nazev));
        if (i != nazvy.end()) return static_cast<std::size_t>(i - nazvy.begin()) + 1;
    }
    ChybiPole(pole);
}

namespace {

// A window text as a script reads it: UTF-8, LF line ends. Converted and written in pieces, so a
// listing of a million lines needs no second, larger copy of itself.
void VypsatText(std::string_view text) {
    static const struct Utf8Bajtu {
        std::string znak[256];
        Utf8Bajtu() {
            for (int b = 0; b < 256; ++b) {
                const char z = static_cast<char>(b);
                znak[b] = cp1250::DoUtf8(std::string_view(&z, 1));
            }
        }
    } utf8;
    constexpr std::size_t kKus = 1u << 20;
    std::string kus;
    kus.reserve(kKus + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char b = text[i];
        if (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF becomes LF
        if (static_cast<unsigned char>(b) < 0x80) kus += b;
        else kus += utf8.znak[static_cast<unsigned char>(b)];
        if (kus.size() >= kKus) {
            ZapsatStdout(kus);
            kus.clear();
        }
    }
    ZapsatStdout(kus);
    DokoncitStdout();
}

// A message box's text, for a result that is not a listing.
void Oznamit(std::string_view utf8) { std::fprintf(stderr, "%.*s\n", static_cast<int>(utf8.size()), utf8.data()); }

struct Volby {
    VolbyVstupu vstup;
    std::string pole, limit, druh;
    bool maLimit = false;
    bool json = false;
    std::vector<std::string> soubory;
    std::string poradi = "bytes";
    bool sestupne = false;
};

// Reads the options and positional arguments. With `druhy` the first word is the kind of
// listing or sum, one of them; `co` names it in messages.
Volby CistVolby(Argumenty& args, std::initializer_list<std::string_view> druhy, const std::string& co,
                std::size_t souboru, bool sJson = false, bool sPoradim = false) {
    const bool sDruhem = druhy.size() > 0;
    Volby v;
    std::string hodnota;
    while (!args.Prazdne()) {
        if (v.vstup.Cist(args)) continue;
        if (sJson && args.Volba("--json")) {
            v.json = true;
            continue;
        }
        if (args.Hodnota("--field", v.pole)) continue;
        if (sPoradim && args.Hodnota("--order", v.poradi)) continue;
        if (sPoradim && args.Volba("--descending")) {
            v.sestupne = true;
            continue;
        }
        if (args.Hodnota("--limit", v.limit)) {
            v.maLimit = true;
            continue;
        }
        if (args.Pozicni(hodnota)) {
            if (sDruhem && v.druh.empty()) v.druh = hodnota;
            else if (v.soubory.size() < souboru) v.soubory.push_back(hodnota);
            else args.KontrolaKonce();
            continue;
        }
        args.KontrolaKonce();
        break;
    }
    if (sDruhem && std::find(druhy.begin(), druhy.end(), v.druh) == druhy.end())
        throw ChybaPouziti{v.druh.empty() ? "Chybí druh " + co + "." : "Neznámý druh " + co + ": " + v.druh};
    if (v.soubory.size() < souboru)
        throw ChybaPouziti{souboru == 1 ? "Chybí soubor." : "Chybí vstupní a výstupní soubor."};
    return v;
}

std::size_t Pole(const Volby& v, const Tabulka& t) {
    if (v.pole.empty()) throw ChybaPouziti{"Chybí volba --field."};
    return NajitPole(t, v.pole);
}

std::uint32_t Limit(const Volby& v) {
    if (!v.maLimit) throw ChybaPouziti{"Chybí volba --limit."};
    std::uint64_t limit = 0;
    if (v.limit.empty()) throw Chyba(kZpravaZadnaHodnota);
    if (!CistCislo(v.limit, limit)) throw Chyba(kZpravaNeplatnaHodnota);
    if (limit > 2147483647u) throw Chyba(ZpravaPrevodu(v.limit));
    return static_cast<std::uint32_t>(limit);
}

// A member of a listing's JSON object: record numbers and lengths are numbers, values texts.
struct ClenJson {
    const char* nazev;
    std::string_view hodnota;
    bool cislo = false;
};

// A listing as a JSON array of objects, one per line of its text; `rozdelit` gives a line's
// members. Written in pieces, as the text is.
template <typename Rozdelit>
void VypsatJson(std::string_view text, Rozdelit rozdelit) {
    constexpr std::size_t kKus = 1u << 20;
    std::string kus = "[";
    bool prvni = true;
    std::vector<ClenJson> cleny;
    std::size_t cislo = 0;
    while (!text.empty()) {
        const std::size_t konec = text.find("\r\n");
        const std::string_view radek = text.substr(0, konec);
        text = konec == std::string_view::npos ? std::string_view() : text.substr(konec + 2);
        cleny.clear();
        rozdelit(radek, ++cislo, cleny);
        kus += prvni ? "\n  {" : ",\n  {";
        prvni = false;
        for (std::size_t i = 0; i < cleny.size(); ++i) {
            if (i > 0) kus += ", ";
            kus += '"';
            kus += cleny[i].nazev;
            kus += "\": ";
            if (cleny[i].cislo) kus += cleny[i].hodnota;
            else PridatJsonRetezec(kus, cleny[i].hodnota);
        }
        kus += '}';
        if (kus.size() >= kKus) {
            ZapsatStdout(kus);
            kus.clear();
        }
    }
    kus += prvni ? "]\n" : "\n]\n";
    ZapsatStdout(kus);
    DokoncitStdout();
}

// "number  value" lines of the listings of repeated and too long values.
auto CisloAHodnota(const char* nazevCisla) {
    return [nazevCisla](std::string_view radek, std::size_t, std::vector<ClenJson>& cleny) {
        const std::size_t mezera = radek.find("  ");
        cleny.push_back({nazevCisla, radek.substr(0, mezera), true});
        cleny.push_back({"value", mezera == std::string_view::npos ? std::string_view() : radek.substr(mezera + 2)});
    };
}

} // namespace

int PrikazSort(Argumenty& args) {
    const Volby v = CistVolby(args, {}, {}, 2, false, true);
    if (v.pole.empty()) throw ChybaPouziti{"Chybí volba --field."};
    DruhRazeni druh = DruhRazeni::Bajty;
    if (v.poradi == "czech") druh = DruhRazeni::Cesky;
    else if (v.poradi == "number") druh = DruhRazeni::Cisla;
    else if (v.poradi != "bytes")
        throw ChybaPouziti{"Neznámé pořadí: " + v.poradi + " (povolená jsou bytes, czech a number)."};
    Kodovani kodovani;
    Tabulka t = v.vstup.Nacist(v.soubory[0], kodovani);
    const std::size_t c = NajitPole(t, v.pole);
    // Ascending bytes stay the editor's "Setřídit", equal values placed as it has always placed them.
    if (druh == DruhRazeni::Bajty && !v.sestupne) SetriditRadky(t, 1, t.PocetRadku() - 1, c);
    else SeraditRadky(t, 1, t.PocetRadku() - 1, c, druh, v.sestupne);
    UlozitSoubor(t, CestaZUtf8(v.soubory[1]), v.vstup.oddelovac, v.vstup.zahlavi, kodovani);
    return 0;
}

int PrikazList(Argumenty& args) {
    const Volby v = CistVolby(args, {"duplicates", "unique", "lengths", "names", "over"}, "výpisu", 1, true);
    const std::string& druh = v.druh;
    const Tabulka t = v.vstup.Nacist(v.soubory[0]);
    auto vypsat = [&v](std::string_view text, auto rozdelit) {
        if (v.json) VypsatJson(text, rozdelit);
        else VypsatText(text);
    };
    if (druh == "lengths") {
        // "name   length": the length is the last word, a name may hold blanks.
        vypsat(VypisDelkyPoli(t), [](std::string_view radek, std::size_t, std::vector<ClenJson>& cleny) {
            const std::size_t mezera = radek.rfind("   ");
            cleny.push_back({"name", radek.substr(0, mezera)});
            cleny.push_back({"length", mezera == std::string_view::npos ? "0" : radek.substr(mezera + 3), true});
        });
    } else if (druh == "names") {
        std::string cislo;  // each line's members are written before the next line is split
        vypsat(VypisNazvuPoli(t), [&cislo](std::string_view radek, std::size_t i, std::vector<ClenJson>& cleny) {
            cislo = std::to_string(i);
            cleny.push_back({"field", cislo, true});
            cleny.push_back({"name", radek});
        });
    } else if (druh == "over") {
        const std::size_t c = Pole(v, t);
        vypsat(VypisPrekracDelku(t, c, Limit(v)), CisloAHodnota("record"));
    } else if (druh == "duplicates") {
        const std::size_t c = Pole(v, t);
        const std::string vypis = VypisDuplicit(t, c);
        if (vypis.empty()) Oznamit(cp1250::DoUtf8(ZpravaBezDuplicit(t.Pole(c, 0))));
        // A script reading JSON gets an empty list beside the message.
        if (!vypis.empty() || v.json) vypsat(vypis, CisloAHodnota("row"));
    } else {
        const std::size_t c = Pole(v, t);
        if (t.PocetRadku() <= 2) throw Chyba(kNeniCoPorovnavat);
        vypsat(VypisJedinecnych(t, c), [](std::string_view radek, std::size_t, std::vector<ClenJson>& cleny) {
            cleny.push_back({"value", radek});
        });
    }
    return 0;
}

int PrikazSum(Argumenty& args) {
    const Volby v = CistVolby(args, {"int", "real"}, "součtu (int nebo real)", 1, true);
    const Tabulka t = v.vstup.Nacist(v.soubory[0]);
    const std::size_t c = Pole(v, t);
    if (t.PocetRadku() <= 2) throw Chyba(kNeniCoScitat);
    if (v.json) {
        const Soucet s = v.druh == "int" ? SecistCelaCisla(t, c) : SecistRealnaCisla(t, c);
        // A total past 64 bits has no number to give: null, and the overflow said.
        const std::string celkem = s.pretekl ? "null" : "\"" + s.celkem + "\"";
        ZapsatStdout("{\"sum\": " + celkem + ", \"errors\": " + std::to_string(s.chyb) +
                     (s.pretekl ? ", \"overflow\": true}\n" : "}\n"));
        DokoncitStdout();
        return 0;
    }
    VypsatText((v.druh == "int" ? SoucetCelehoCisla(t, c) : SoucetRealnehoCisla(t, c)) + "\r\n");
    return 0;
}

} // namespace tabulon::cli
