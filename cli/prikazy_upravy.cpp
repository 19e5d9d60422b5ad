// replace and bulk: the replace dialog's run and the bulk edits, without questions.
#include <algorithm>
#include <cstdio>
#include <string>

#include "chyby.h"
#include "csv.h"
#include "cesky.h"
#include "filtr.h"
#include "hledani.h"
#include "kodovani.h"
#include "prikazy.h"
#include "retezce.h"
#include "kodovani_souboru.h"
#include "schranka.h"
#include "soubory.h"
#include "upravy.h"
#include "zaznamy.h"

namespace tabulon::cli {
namespace {

// An argument as windows-1250 text, as the editor's boxes would hold it.
std::string Text(const std::string& utf8, const char* volba) {
    std::string s;
    char32_t chybny = 0;
    if (!cp1250::ZUtf8(utf8, s, &chybny))
        throw ChybaPouziti{std::string("Hodnotu volby ") + volba + " nelze zapsat v kódování windows-1250."};
    return s;
}

// An argument that goes into cells: refused, as in the editor, when the file could not hold it.
std::string TextDoPole(const std::string& utf8, const char* volba, char oddelovac) {
    // The conversion comes first because the check for forbidden characters works on the text as
    // the cell would hold it. A failed conversion is a usage error; a forbidden character is an
    // ordinary one.
    std::string s = Text(utf8, volba);
    const std::string zprava = ZpravaZakazanehoZnaku(s, oddelovac);
    if (!zprava.empty()) throw Chyba(std::string("Volba ") + volba + ": " + zprava);
    return s;
}

// A number option within the range the dialog's spin allows.
std::size_t Cislo(const std::string& text, const char* volba, std::uint64_t od, std::uint64_t po) {
    // Both limits are allowed values: with 1 to 100, the texts "1" and "100" pass and "0" is
    // refused. The value is compared only after CistCislo has accepted the text.
    std::uint64_t v = 0;
    if (!CistCislo(text, v) || v < od || v > po)
        throw ChybaPouziti{std::string("Volba ") + volba + " potřebuje celé číslo od " + std::to_string(od) + " do " +
                           std::to_string(po) + "."};
    return static_cast<std::size_t>(v);
}

// What the edit commands share: the input options, the field given by --field, and the paths,
// where cesty[0] is the input and cesty[1] the output. The commands check that both paths are
// there before they use them.
struct Soubory {
    VolbyVstupu vstup;
    std::string pole;
    std::vector<std::string> cesty;
};

// Writes the records of `radky` (rows from 1, in order) to the output: the table reordered and
// cut after them; none leaves the header line alone (a table keeps one record, so the output
// is cut here).
void ZapsatZaznamy(Tabulka& t, const std::vector<std::uint32_t>& radky, const Soubory& s, Kodovani kodovani) {
    // Row 0 holds the field names, so there is one record fewer than rows.
    const std::size_t zaznamu = t.PocetRadku() - 1;
    if (radky.empty()) {
        // Only the first line is wanted: what follows it is not kept.
        std::string obsah;
        // The writer hands over its output in pieces and can't be stopped from here. Pieces are
        // therefore ignored once a line end has been collected, and at most 1 MiB of each is kept.
        ZapsatCsv(t, s.vstup.oddelovac, s.vstup.zahlavi, kodovani, [&obsah](const char* d, std::size_t n) {
            if (obsah.find("\r\n") == std::string::npos) obsah.append(d, std::min<std::size_t>(n, 1 << 20));
        });
        // The UTF-8 mark takes 3 bytes and must survive the cut, so the search for the line end
        // starts behind it.
        const std::size_t znacka = kodovani == Kodovani::Utf8Bom ? 3 : 0;
        const std::size_t konec = obsah.find("\r\n", znacka);
        // With the mark and the names "a;b" the line end is found at 6 and the text is cut to 8
        // bytes, line end included. Without a header line only the mark is left, or nothing at
        // all.
        obsah.resize(s.vstup.zahlavi && konec != std::string::npos ? konec + 2 : znacka);
        AtomickyZapis soubor(CestaZUtf8(s.cesty[1]));
        soubor.Zapsat(obsah.data(), obsah.size());
        soubor.Dokoncit();
        return;
    }
    // Holds record indexes from 0, while `radky` counts rows from 1, hence r - 1 below. A row 0 in
    // `radky` would wrap round and index outside drzeny.
    std::vector<std::uint32_t> poradi;
    poradi.reserve(zaznamu);
    // Marks the records already placed, so that the loop after it adds just the others and poradi
    // names each record once. A row repeated in `radky` would break that.
    std::vector<bool> drzeny(zaznamu, false);
    for (const std::uint32_t r : radky) {
        poradi.push_back(r - 1);
        drzeny[r - 1] = true;
    }
    for (std::uint32_t r = 0; r < zaznamu; ++r)
        if (!drzeny[r]) poradi.push_back(r);
    // For 5 records and rows 2 and 4 the order is 1, 3, 0, 2, 4: the wanted records move to the
    // front in their own order, and the cut to 3 rows keeps the names and those two. Cutting
    // before the reordering would lose record 4.
    t.PreusporadatRadky(1, poradi);
    t.NastavitPocetRadku(1 + radky.size());
    // The table has lost its other records by now, so a caller that reports the original count
    // must take it before the call.
    UlozitSoubor(t, CestaZUtf8(s.cesty[1]), s.vstup.oddelovac, s.vstup.zahlavi, kodovani);
}

} // namespace

// Replaces text in one field and saves the whole table. Everything that can be checked from the
// arguments alone, down to the characters of --with, is checked before the input is loaded.
int PrikazReplace(Argumenty& args) {
    Soubory s;
    std::string hledany, nahrada, cesta;
    bool maHledany = false, maNahradu = false, cele = false;
    while (!args.Prazdne()) {
        if (s.vstup.Cist(args) || args.Hodnota("--field", s.pole)) continue;
        if (args.Hodnota("--find", hledany)) maHledany = true;
        else if (args.Hodnota("--with", nahrada)) maNahradu = true;
        else if (args.Volba("--whole")) cele = true;
        else if (s.cesty.size() < 2 && args.Pozicni(cesta)) s.cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    if (s.pole.empty()) throw ChybaPouziti{"Chybí volba --field."};
    // The flags tell a missing option from an empty one, so an empty --with is accepted as a
    // replacement by nothing.
    if (!maHledany || !maNahradu) throw ChybaPouziti{"Chybí volba --find nebo --with."};
    if (s.cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};

    // The replacement ends up in cells, so it is checked against the separator that the output
    // will be saved with.
    const std::string text = TextDoPole(nahrada, "--with", s.vstup.oddelovac);
    Kodovani kodovani;
    Tabulka t = s.vstup.Nacist(s.cesty[0], kodovani);
    const std::size_t c = NajitPole(t, s.pole);
    // The searched text goes through Text only: it is never written to a cell, so it may hold
    // characters that a cell may not.
    const Hledac hledac(Text(hledany, "--find"), cele);
    const std::size_t pocet = NahraditVse(t, hledac, c, Orezat(text));
    UlozitSoubor(t, CestaZUtf8(s.cesty[1]), s.vstup.oddelovac, s.vstup.zahlavi, kodovani);
    // Messages never go to stdout: OUT may be "-", and the count would become a record there.
    std::fprintf(stderr, "Bylo provedeno: %zu náhrad textu.\n", pocet);
    return 0;
}

// Keeps the records that match and writes them through ZapsatZaznamy; a run with no match still
// gives an output, with the header line at most.
int PrikazFilter(Argumenty& args) {
    Soubory s;
    std::string hledany, cesta;
    bool maHledany = false;
    VolbyFiltru volby;
    while (!args.Prazdne()) {
        if (s.vstup.Cist(args) || args.Hodnota("--field", s.pole)) continue;
        if (args.Hodnota("--find", hledany)) maHledany = true;
        else if (args.Volba("--regex")) volby.regularni = true;
        else if (args.Volba("--whole")) volby.celeHodnoty = true;
        else if (args.Volba("--case")) volby.velikostPismen = true;
        else if (s.cesty.size() < 2 && args.Pozicni(cesta)) s.cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    if (!maHledany) throw ChybaPouziti{"Chybí volba --find."};
    if (s.cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};

    volby.text = Text(hledany, "--find");
    Kodovani kodovani;
    Tabulka t = s.vstup.Nacist(s.cesty[0], kodovani);
    // Without --field the column keeps the default of VolbyFiltru; NajitPole is called only for a
    // name that was given, and only once the table is there to look it up in.
    if (!s.pole.empty()) volby.sloupec = NajitPole(t, s.pole);
    const Filtr filtr(volby);
    // The constructor reports a bad filter through Chyba() and does not stop the command by
    // itself, so this test has to come before Filtrovat and before anything is written.
    if (!filtr.Chyba().empty()) throw Chyba(filtr.Chyba());
    const std::vector<std::uint32_t> radky = Filtrovat(t, filtr);
    // Taken before ZapsatZaznamy, which shortens the table; afterwards the message would compare
    // the matches with themselves.
    const std::size_t zaznamu = t.PocetRadku() - 1;
    ZapsatZaznamy(t, radky, s, kodovani);
    std::fprintf(stderr, "%s %zu %s %zu %s.\n", TvarPoctu(radky.size(), "Vyhovuje", "Vyhovují", "Vyhovuje"), radky.size(),
                 PredlozkaZ(zaznamu), zaznamu, zaznamu == 1 ? "záznamu" : "záznamů");
    // Asked after Filtrovat has gone through the values. The output is already written, so this is
    // a warning and the command still returns 0.
    if (filtr.Nevyhodnoceno() > 0)
        std::fprintf(stderr, "tabulon-cli: varování: u %zu %s nelze regulární výraz vyhodnotit (je na ně příliš složitý), počítají se jako neshodné.\n",
                     filtr.Nevyhodnoceno(), TvarPoctu(filtr.Nevyhodnoceno(), "hodnoty", "hodnot", "hodnot"));
    return 0;
}

// Keeps the rows that BezDuplicit returns and writes them the same way as the filter does. The
// fields to compare come from --fields, in the order given there.
int PrikazDedupe(Argumenty& args) {
    Soubory s;
    std::string cesta, seznam;
    while (!args.Prazdne()) {
        if (s.vstup.Cist(args) || args.Hodnota("--fields", seznam)) continue;
        if (s.cesty.size() < 2 && args.Pozicni(cesta)) s.cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    if (s.cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};
    Kodovani kodovani;
    Tabulka t = s.vstup.Nacist(s.cesty[0], kodovani);
    std::vector<std::size_t> sloupce;
    // Without --fields the loop doesn't run and BezDuplicit gets an empty list. For "a,b" the
    // commas are taken at 1 and 3, the second being the end of the text, and od = 4 then ends the
    // loop. A trailing comma gives one more, empty name, which goes to NajitPole like the others.
    for (std::size_t od = 0; !seznam.empty() && od <= seznam.size();) {
        const std::size_t carka = std::min(seznam.find(',', od), seznam.size());
        sloupce.push_back(NajitPole(t, seznam.substr(od, carka - od)));
        od = carka + 1;
    }
    const std::vector<std::uint32_t> radky = BezDuplicit(t, sloupce);
    // The count before the cut: with 10 records and 7 kept, the message reports 3 removed. After
    // ZapsatZaznamy the table would no longer give the 10.
    const std::size_t zaznamu = t.PocetRadku() - 1;
    ZapsatZaznamy(t, radky, s, kodovani);
    const std::size_t pryc = zaznamu - radky.size();
    std::fprintf(stderr, "%s %zu %s, %s %zu.\n", TvarPoctu(pryc, "Odstraněn", "Odstraněny", "Odstraněno"), pryc,
                 TvarPoctu(pryc, "duplicitní záznam", "duplicitní záznamy", "duplicitních záznamů"),
                 TvarPoctu(radky.size(), "zůstává", "zůstávají", "zůstává"), radky.size());
    return 0;
}

// Splits one field at a given text into new fields, at most 1000 of them, and reports on stderr
// how many were added.
int PrikazSplit(Argumenty& args) {
    Soubory s;
    std::string cesta, text;
    bool maText = false;
    while (!args.Prazdne()) {
        if (s.vstup.Cist(args) || args.Hodnota("--field", s.pole)) continue;
        if (args.Hodnota("--at", text)) maText = true;
        else if (s.cesty.size() < 2 && args.Pozicni(cesta)) s.cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    if (s.pole.empty()) throw ChybaPouziti{"Chybí volba --field."};
    // An empty text is refused like a missing one, since it marks no place where a value could be
    // divided.
    if (!maText || text.empty()) throw ChybaPouziti{"Chybí volba --at (text, u kterého se pole dělí)."};
    if (s.cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};
    const std::string oddelovac = Text(text, "--at");
    Kodovani kodovani;
    Tabulka t = s.vstup.Nacist(s.cesty[0], kodovani);
    const std::size_t c = NajitPole(t, s.pole);
    constexpr std::size_t kNejvice = 1000;
    const std::size_t novych = RozdelitPole(t, c, oddelovac, kNejvice);
    // The largest size_t stands for a refusal; a real count can't reach it because of the limit
    // passed in. The test comes before the save, so a refused split writes no output.
    if (novych == static_cast<std::size_t>(-1))
        throw Chyba("Pole by se rozdělilo do více než " + std::to_string(kNejvice) + " nových polí; nic se nezměnilo.");
    UlozitSoubor(t, CestaZUtf8(s.cesty[1]), s.vstup.oddelovac, s.vstup.zahlavi, kodovani);
    std::fprintf(stderr, "%s %zu %s.\n", TvarPoctu(novych, "Přidáno", "Přidána", "Přidáno"), novych,
                 TvarPoctu(novych, "nové pole", "nová pole", "nových polí"));
    return 0;
}

// One command for seven edits. The arguments are only collected at first, because the operation
// may stand after its options; then the table is loaded, one branch checks its own options and
// changes the table, and a single save at the end writes it. An error in any branch therefore
// leaves the output unwritten.
int PrikazBulk(Argumenty& args) {
    Soubory s;
    std::string operace, cesta, hodnota;
    // Option values by name, read once the operation is known.
    std::string pocet, pozice, delka, text, zdroj, prefix, cislic, start, oddelovac, mist, vypln;
    bool zepredu = false, zezadu = false, predni = false, zadni = false;
    bool maPozici = false, maText = false, maPrefix = false, maOddelovac = false, maVypln = false;
    const char* volbaOddelovace = "--decimal-separator";
    while (!args.Prazdne()) {
        // "--separator" names the file's separator (pipe, tab, semicolon) or, as one character,
        // the decimal separator of "decimals" (the file's separator for the other operations).
        if (args.Hodnota("--separator", hodnota)) {
            // The length is measured after conversion to windows-1250, where each character is one
            // byte; in UTF-8 an accented character would count as two and be taken for a name.
            if (Text(hodnota, "--separator").size() == 1) {
                oddelovac = hodnota;
                // Only stored for now, as the operation may not be known yet; what the character
                // means is settled after the loop.
                maOddelovac = true;
                // Both separator options write to the same variable, so the later one wins. This
                // remembers which it was, for the decision after the loop and for the error
                // messages.
                volbaOddelovace = "--separator";
            } else {
                s.vstup.oddelovac = OddelovacZNazvu(hodnota);
            }
            continue;
        }
        if (s.vstup.Cist(args) || args.Hodnota("--field", s.pole)) continue;
        // The branches with an empty body just store the value; whether it was given is judged
        // later by its being empty. The first argument that is no option becomes the operation,
        // and the next two become the input and the output.
        if (args.Volba("--front")) zepredu = true;
        else if (args.Volba("--back")) zezadu = true;
        else if (args.Hodnota("--at", pozice)) maPozici = true;
        else if (args.Hodnota("--count", pocet)) {
        } else if (args.Volba("--keep-front")) predni = true;
        else if (args.Volba("--keep-back")) zadni = true;
        else if (args.Hodnota("--length", delka)) {
        } else if (args.Hodnota("--text", text)) maText = true;
        else if (args.Hodnota("--source", zdroj)) {
        } else if (args.Hodnota("--prefix", prefix)) maPrefix = true;
        else if (args.Hodnota("--digits", cislic)) {
        } else if (args.Hodnota("--start", start)) {
        } else if (args.Hodnota("--decimal-separator", oddelovac)) {
            maOddelovac = true;
            volbaOddelovace = "--decimal-separator";
        } else if (args.Hodnota("--places", mist)) {
        } else if (args.Hodnota("--fill", vypln)) maVypln = true;
        else if (operace.empty() && args.Pozicni(operace)) {
        } else if (!operace.empty() && s.cesty.size() < 2 && args.Pozicni(cesta)) s.cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    static const char* const kOperace[] = {"delete", "shorten", "insert", "append", "code", "number", "decimals"};
    // The last branch below has no test of its own and serves "decimals". An operation added to
    // this list needs its own branch before that one, or it would run as "decimals".
    if (std::find(std::begin(kOperace), std::end(kOperace), operace) == std::end(kOperace))
        throw ChybaPouziti{operace.empty() ? "Chybí úprava (delete, shorten, insert, append, code, number, decimals)."
                                           : "Neznámá úprava: " + operace};
    // Only "decimals" has a decimal separator: elsewhere one character names the file's.
    if (operace != "decimals" && maOddelovac && std::string_view(volbaOddelovace) == "--separator") {
        // Must come before the branches, since TextDoPole checks the texts against this separator
        // and the final save uses it.
        s.vstup.oddelovac = OddelovacZNazvu(oddelovac);
        maOddelovac = false;
    }
    if (s.pole.empty()) throw ChybaPouziti{"Chybí volba --field."};
    if (s.cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};
    auto misto = [&](const char* co) {
        // The three flags are added up as numbers: none gives 0, and --front together with --at
        // gives 2, so both are refused. Past this point exactly one is set, and the choice below
        // needs no further test.
        if (zepredu + zezadu + maPozici != 1)
            throw ChybaPouziti{std::string("Úprava ") + co + " potřebuje právě jednu z voleb --front, --back, --at."};
        return zepredu ? Misto::Zepredu : zezadu ? Misto::Zezadu : Misto::Pozice;
    };
    auto povinna = [](const std::string& hodnota, const char* volba) -> const std::string& {
        // An option given with an empty value counts as missing. The text is returned by
        // reference, so the call can stand directly inside Cislo.
        if (hodnota.empty()) throw ChybaPouziti{std::string("Chybí volba ") + volba + "."};
        return hodnota;
    };

    Kodovani kodovani;
    Tabulka t = s.vstup.Nacist(s.cesty[0], kodovani);
    const std::size_t c = NajitPole(t, s.pole);
    if (operace == "delete") {
        const Misto m = misto("delete");
        const std::size_t n = Cislo(povinna(pocet, "--count"), "--count", 1, 100);
        // The position is read only when --at was chosen; for --front and --back a plain 1 fills
        // the argument.
        SmazatZnaky(t, c, m, n, m == Misto::Pozice ? Cislo(pozice, "--at", 1, 100) : 1);
    } else if (operace == "shorten") {
        // Equal flags mean both or neither. After this test predni alone says which end is kept.
        if (predni == zadni) throw ChybaPouziti{"Úprava shorten potřebuje právě jednu z voleb --keep-front, --keep-back."};
        Zkratit(t, c, predni, Cislo(povinna(delka, "--length"), "--length", 0, 1000));
    } else if (operace == "insert") {
        const Misto m = misto("insert");
        if (!maText || text.empty()) throw Chyba(kZpravaBezTextu);
        // The text becomes part of the cells, so it must not hold what the output file can't.
        const std::string vlozit = TextDoPole(text, "--text", s.vstup.oddelovac);
        VlozitText(t, c, m, vlozit, m == Misto::Pozice ? Cislo(pozice, "--at", 1, 100) : 1);
    } else if (operace == "append") {
        if (zdroj.empty()) throw Chyba(kZpravaBezZdroje);
        const std::size_t z = NajitPole(t, zdroj);
        // A field can't be appended to itself. The comparison is by column, so a field given once
        // by number and once by name is caught too.
        if (z == c) throw Chyba(kZpravaStejnySloupec);
        PripojitSloupec(t, c, z);
    } else if (operace == "code") {
        const std::size_t w = Cislo(povinna(cislic, "--digits"), "--digits", 1, 20);
        const std::size_t od = Cislo(povinna(start, "--start"), "--start", 0, 100);
        // Asked for all records before the first code is written, so the table is never left with
        // only part of its codes.
        if (!KodySeVejdou(t.PocetRadku() - 1, w, od)) throw Chyba(kZpravaKodySeNevejdou);
        GenerovatKody(t, c, maPrefix ? TextDoPole(prefix, "--prefix", s.vstup.oddelovac) : std::string(), w, od);
    } else if (operace == "number") {
        Cislovat(t, c, Cislo(povinna(start, "--start"), "--start", 0, 100));
    } else {
        // A missing option gives an empty text, which fails the same length test below as a text
        // that is too long. Both must be exactly one character, because only s1[0] and f[0] are
        // passed on.
        const std::string s1 =
            maOddelovac ? TextDoPole(oddelovac, volbaOddelovace, s.vstup.oddelovac) : std::string();
        const std::string f = maVypln ? TextDoPole(vypln, "--fill", s.vstup.oddelovac) : std::string();
        if (s1.size() != 1) throw Chyba(kZpravaBezOddelovace);
        if (f.size() != 1) throw Chyba(kZpravaBezZnaku);
        DoplnitDesetinna(t, c, s1[0], Cislo(povinna(mist, "--places"), "--places", 0, 20), f[0]);
    }
    UlozitSoubor(t, CestaZUtf8(s.cesty[1]), s.vstup.oddelovac, s.vstup.zahlavi, kodovani);
    return 0;
}

// Pastes a block of TAB-separated values into the table, starting at the given field and record.
// The block is read, converted and checked before the table is loaded, so bad text is refused
// early.
int PrikazPaste(Argumenty& args) {
    Soubory s;
    std::string zaznam, zdroj, cesta;
    while (!args.Prazdne()) {
        if (s.vstup.Cist(args) || args.Hodnota("--field", s.pole) || args.Hodnota("--record", zaznam) ||
            args.Hodnota("--from", zdroj))
            continue;
        if (s.cesty.size() < 2 && args.Pozicni(cesta)) s.cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    if (s.pole.empty()) throw ChybaPouziti{"Chybí volba --field."};
    if (zaznam.empty()) throw ChybaPouziti{"Chybí volba --record."};
    if (zdroj.empty()) throw ChybaPouziti{"Chybí volba --from."};
    if (s.cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};
    // Standard input can be read only once, so it can't supply both the block and the table.
    if (zdroj == "-" && s.cesty[0] == "-") throw ChybaPouziti{"Standardní vstup nemůže být zároveň --from i VSTUP."};

    // The pasted text is what a spreadsheet gives: UTF-8, values split by TAB and quoted as
    // spreadsheets quote, a mark allowed.
    // Ctrl+Z would end the conversion early, so it is refused as the editor refuses it.
    Buffer data = NacistVstup(CestaZUtf8(zdroj));
    if (std::string_view(data.data(), data.size()).find('\x1A') != std::string_view::npos)
        throw Chyba(ZpravaZakazanehoZnaku("\x1A", s.vstup.oddelovac) + " Nic nebylo vloženo.");
    Kodovani kodovaniTextu = Kodovani::Utf8;
    PrevestZUtf8(data, kodovaniTextu, zdroj);
    // A view into data, so it is taken only after the conversion, which may change the buffer.
    // Leave data unchanged and alive until VlozitBlok is done.
    const std::string_view text(data.data(), data.size());
    const BlokHodnot blok = CistTabulatory(text);
    // An empty message means that the block can be stored with this separator.
    if (const std::string zprava = ZpravaBloku(blok, s.vstup.oddelovac); !zprava.empty())
        throw Chyba(zprava + " Nic nebylo vloženo.");

    Kodovani kodovani;
    Tabulka t = s.vstup.Nacist(s.cesty[0], kodovani);
    const std::size_t c = NajitPole(t, s.pole);
    // Checked only now because the upper limit comes from the table: with 11 rows, the names and
    // 10 records, 1 to 10 are accepted. Record numbers equal row numbers, as row 0 holds the
    // names.
    const std::size_t r = Cislo(zaznam, "--record", 1, t.PocetRadku() - 1);
    // Values that would fall behind the last field are not inserted; their count is returned and
    // goes into the message.
    const std::size_t vynechano = VlozitBlok(t, c, r, blok);
    UlozitSoubor(t, CestaZUtf8(s.cesty[1]), s.vstup.oddelovac, s.vstup.zahlavi, kodovani);
    std::fprintf(stderr, "Vloženo řádků: %zu, vynecháno hodnot za posledním polem: %zu.\n", blok.PocetRadku(),
                 vynechano);
    return 0;
}

} // namespace tabulon::cli
