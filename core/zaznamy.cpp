/*
 * Edits records and fields of a table in place and turns typed text into row positions or refusal
 * messages. Everything rests on one layout: row 0 holds the field names and column 0 the record
 * numbers, so records and fields both count from 1. Adding or deleting a record rewrites the
 * numbers in column 0 so that they match the row positions. The edits store text as given, so
 * forbidden characters have to be looked for beforehand. Whole-column edits go through a callback
 * for each row, which also reports progress.
 */
#include "zaznamy.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "retezce.h"

namespace tabulon {

std::string ZpravaPrevodu(std::string_view text) {
    return "'" + std::string(text) + "' není platná celočíselná hodnota.";
}

std::string ZpravaZakazanehoZnaku(std::string_view text, char oddelovac) {
    for (const char z : text) {
        if (z == '\r' || z == '\n') return "Text nesmí obsahovat konec řádku.";
        // The reader takes this byte for the end of the file and drops everything after it.
        if (z == '\x1A') return "Text nesmí obsahovat znak konce souboru (Ctrl+Z).";
        if (z != oddelovac) continue;
        // Named as the separator dialog names it.
        switch (z) {
        case '|': return "Text nesmí obsahovat oddělovač polí souboru: Svislá čára „|“.";
        case '\t': return "Text nesmí obsahovat oddělovač polí souboru: Tabulátor.";
        case ';': return "Text nesmí obsahovat oddělovač polí souboru: Středník „;“.";
        default: return std::string("Text nesmí obsahovat oddělovač polí souboru „") + z + "“.";
        }
    }
    return {};
}

ZakazanaBunka NajitZakazanouBunku(const Tabulka& t, char oddelovac, bool sNazvy) {
    std::vector<std::string_view> pole;
    for (std::size_t r = sNazvy ? 0 : 1; r < t.PocetRadku(); ++r) {
        t.NacistRadek(r, pole);  // one read per row, however wide
        for (std::size_t i = 0; i < pole.size(); ++i) {
            std::string zprava = ZpravaZakazanehoZnaku(pole[i], oddelovac);
            // A row is read without column 0, so pole[0] is column 1. That leaves column 0 free to
            // mean that nothing was found.
            if (!zprava.empty()) return {i + 1, r, std::move(zprava)};
        }
    }
    return {};
}

Pozice CistPozici(std::string_view text, std::size_t n, std::size_t r) {
    if (text.empty()) return {Pozice::Prazdna};
    std::uint64_t v = 0;
    if (!CistCislo(text, v)) return {Pozice::Neplatna};
    // Tested before the range, so the current row is reported as Stejna. With n = 10 and r = 3,
    // "3" gives Stejna, "11" MimoRozsah and "7" Platna with row 7.
    if (v == r) return {Pozice::Stejna};
    // Anything past a 32-bit integer is out of range as well, however long.
    if (v < 1 || v > n || v > 2147483647u) return {Pozice::MimoRozsah};
    return {Pozice::Platna, static_cast<std::size_t>(v)};
}

std::size_t PridatZaznam(Tabulka& t) {
    // The old row count is the index of the new row: names and three records make 4 rows, so the
    // new record is row 4 with number 4.
    const std::size_t r = t.PocetRadku();
    t.NastavitPocetRadku(r + 1);
    t.NastavitCisloZaznamu(r, static_cast<std::uint32_t>(r));
    return r;
}

bool SmazatZaznam(Tabulka& t, std::size_t k) {
    // Two rows are the names and one last record.
    if (t.PocetRadku() <= 2) return false;
    t.OdstranitRadek(k);
    // Rows above k keep their numbers. Deleting row 2 of 5 moves rows 3 and 4 up, and they are
    // renumbered 2 and 3.
    for (std::size_t i = k; i < t.PocetRadku(); ++i) t.NastavitCisloZaznamu(i, static_cast<std::uint32_t>(i));
    return true;
}

std::string ZaznamSTabulatory(const Tabulka& t, std::size_t r) {
    std::vector<std::string_view> pole;
    t.NacistRadek(r, pole);
    std::string text;
    for (std::size_t i = 0; i < pole.size(); ++i) {
        if (i) text += '\t';
        text += pole[i];
    }
    return text;
}

void PridatSloupec(Tabulka& t, std::string_view nazev) {
    const std::size_t c = t.PocetSloupcu();
    t.VlozitSloupec(c);
    t.NastavitBunku(c, 0, nazev);
}

bool OdstranitPole(Tabulka& t, std::size_t c) {
    // Two columns are the record numbers and one last field.
    if (t.PocetSloupcu() <= 2) return false;
    t.OdstranitSloupec(c);
    return true;
}

void VyplnitSloupec(Tabulka& t, std::size_t c, std::string_view text, const Prubeh& prubeh) {
    const std::size_t n = t.PocetRadku();
    t.PrepsatPole(c, [&](std::size_t r, std::string_view, std::string& nova) {
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, n);
        nova = text;
        return true;
    });
}

std::string_view BezMezer(std::string_view hodnota) { return Orezat(hodnota); }

std::string_view BezUvozovek(std::string_view hodnota) {
    if (!hodnota.empty() && hodnota.front() == '"') hodnota.remove_prefix(1);
    // Emptiness is tested again because a value of one lone quote is already empty here, and
    // back() needs a character.
    if (!hodnota.empty() && hodnota.back() == '"') hodnota.remove_suffix(1);
    return hodnota;
}

std::size_t UpravitHodnoty(Tabulka& t, std::size_t c, std::string_view (*uprava)(std::string_view),
                           const Prubeh& prubeh) {
    const std::size_t n = t.PocetRadku();
    // The result is a part of the value, so equal sizes mean nothing changed.
    const auto zmeni = [uprava](std::string_view h) { return !h.empty() && uprava(h).size() != h.size(); };
    const std::size_t poli = c != 0 ? 1 : t.PocetSloupcu() - 1;
    // Every field: first how many of its values change, then a field where many do is rewritten
    // as a field (its values kept apart) and the others row by row, each row once.
    std::vector<std::size_t> zmen(poli, 0);
    std::vector<std::string_view> pole;
    std::uint64_t hotovo = 0;
    // An upper bound in rows: one counting pass, one pass for each field and one final pass by
    // rows. Passes that are skipped leave the progress short of it.
    const std::uint64_t celkem = std::uint64_t(n) * (2 + poli);
    const auto hlasit = [&](std::size_t r) {
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, hotovo + r, celkem);
    };
    if (c == 0) {
        for (std::size_t r = 1; r < n; ++r) {
            hlasit(r);
            t.NacistRadek(r, pole);
            for (std::size_t i = 0; i < poli; ++i) zmen[i] += zmeni(pole[i]);
        }
        hotovo += n;
    }
    std::size_t zmeneno = 0;
    std::vector<bool> poRadcich(poli, false);
    for (std::size_t i = 0; i < poli; ++i) {
        // Fewer than an eighth of the rows changing selects the row pass. With n = 1001, 125
        // changes go by rows and 126 rewrite the field; a field with no changes is left out of
        // both. A single chosen column is not counted beforehand and is rewritten directly.
        if (c == 0 && zmen[i] * 8 < n) {
            poRadcich[i] = zmen[i] > 0;
            continue;
        }
        t.PrepsatPole(c != 0 ? c : i + 1, [&](std::size_t r, std::string_view h, std::string& nova) {
            hlasit(r);
            if (!zmeni(h)) return false;
            nova = uprava(h);
            ++zmeneno;
            return true;
        });
        hotovo += n;
    }
    if (std::find(poRadcich.begin(), poRadcich.end(), true) == poRadcich.end()) return zmeneno;
    for (std::size_t r = 1; r < n; ++r) {
        hlasit(r);
        t.NacistRadek(r, pole);
        std::size_t vRadku = 0;
        for (std::size_t i = 0; i < poli; ++i)
            if (poRadcich[i] && zmeni(pole[i])) {
                pole[i] = uprava(pole[i]);
                ++vRadku;
            }
        if (vRadku) t.NastavitRadek(r, pole);
        zmeneno += vRadku;
    }
    return zmeneno;
}

} // namespace tabulon
