#include "zaznamy.h"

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
            if (!zprava.empty()) return {i + 1, r, std::move(zprava)};
        }
    }
    return {};
}

Pozice CistPozici(std::string_view text, std::size_t n, std::size_t r) {
    if (text.empty()) return {Pozice::Prazdna};
    std::uint64_t v = 0;
    if (!CistCislo(text, v)) return {Pozice::Neplatna};
    if (v == r) return {Pozice::Stejna};
    // Anything past a 32-bit integer is out of range as well, however long.
    if (v < 1 || v > n || v > 2147483647u) return {Pozice::MimoRozsah};
    return {Pozice::Platna, static_cast<std::size_t>(v)};
}

std::size_t PridatZaznam(Tabulka& t) {
    const std::size_t r = t.PocetRadku();
    t.NastavitPocetRadku(r + 1);
    t.NastavitCisloZaznamu(r, static_cast<std::uint32_t>(r));
    return r;
}

bool SmazatZaznam(Tabulka& t, std::size_t k) {
    if (t.PocetRadku() <= 2) return false;
    t.OdstranitRadek(k);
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
    if (!hodnota.empty() && hodnota.back() == '"') hodnota.remove_suffix(1);
    return hodnota;
}

std::size_t UpravitHodnoty(Tabulka& t, std::size_t c, std::string_view (*uprava)(std::string_view),
                           const Prubeh& prubeh) {
    std::size_t zmeneno = 0;
    std::vector<std::string_view> pole;
    const std::size_t n = t.PocetRadku();
    if (c != 0) {
        t.PrepsatPole(c, [&](std::size_t r, std::string_view h, std::string& nova) {
            if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, n);
            if (h.empty()) return false;
            const std::string_view upravena = uprava(h);
            // The result is a part of the value, so equal sizes mean nothing changed.
            if (upravena.size() == h.size()) return false;
            nova = upravena;
            ++zmeneno;
            return true;
        });
        return zmeneno;
    }
    for (std::size_t r = 1; r < n; ++r) {
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, n);
        // Whole rows at once: one rewrite per record, however many of its values change.
        t.NacistRadek(r, pole);
        std::size_t vRadku = 0;
        for (auto& h : pole) {
            if (h.empty()) continue;
            const std::string_view nova = uprava(h);
            if (nova.size() != h.size()) {
                h = nova;
                ++vRadku;
            }
        }
        if (vRadku) t.NastavitRadek(r, pole);
        zmeneno += vRadku;
    }
    return zmeneno;
}

} // namespace tabulon
