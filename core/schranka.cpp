#include "schranka.h"

#include <algorithm>
#include <stdexcept>

#include "chyby.h"
#include "zaznamy.h"

namespace tabulon {

BlokHodnot CistTabulatory(std::string_view text) {
    BlokHodnot blok;
    if (text.empty()) return blok;
    if (text.back() == '\n') text.remove_suffix(1);  // the last line's end adds no row
    std::size_t zacatek = 0;
    for (;;) {
        std::size_t konec = text.find('\n', zacatek);
        const bool posledni = konec == std::string_view::npos;
        if (posledni) konec = text.size();
        std::string_view radek = text.substr(zacatek, konec - zacatek);
        if (!radek.empty() && radek.back() == '\r') radek.remove_suffix(1);
        blok.zacatky.push_back(blok.hodnoty.size());
        std::size_t od = 0;
        for (;;) {
            const std::size_t tab = radek.find('\t', od);
            if (tab == std::string_view::npos) {
                blok.hodnoty.push_back(radek.substr(od));
                break;
            }
            blok.hodnoty.push_back(radek.substr(od, tab - od));
            od = tab + 1;
        }
        if (posledni) break;
        zacatek = konec + 1;
    }
    blok.zacatky.push_back(blok.hodnoty.size());
    return blok;
}

std::string ZapsatTabulatory(const Tabulka& t, std::size_t c1, std::size_t r1, std::size_t c2, std::size_t r2,
                             bool* sTabulatorem) {
    if (c1 < 1 || c1 > c2 || c2 >= t.PocetSloupcu() || r1 < 1 || r1 > r2 || r2 >= t.PocetRadku())
        throw std::out_of_range("cell range outside the records");
    std::string text;
    std::vector<std::string_view> pole;
    bool tabulator = false;
    for (std::size_t r = r1; r <= r2; ++r) {
        t.NacistRadek(r, pole);  // one read per row, however many fields
        for (std::size_t c = c1; c <= c2; ++c) {
            if (c > c1) text += '\t';
            tabulator = tabulator || pole[c - 1].find('\t') != std::string_view::npos;
            text += pole[c - 1];
        }
        text += '\n';
    }
    if (sTabulatorem) *sTabulatorem = tabulator;
    return text;
}

std::string ZpravaBloku(const BlokHodnot& blok, char oddelovac) {
    for (const std::string_view h : blok.hodnoty) {
        std::string zprava = ZpravaZakazanehoZnaku(h, oddelovac);
        if (!zprava.empty()) return zprava;
    }
    // A spreadsheet quotes a cell holding a line break: a row that ends inside an opened quote
    // goes on in the next line, which would land in the next record.
    for (std::size_t i = 0; i + 1 < blok.PocetRadku(); ++i) {
        const std::string_view posledni = blok.Radek(i).back();
        if (posledni.starts_with('"') && std::count(posledni.begin(), posledni.end(), '"') % 2 == 1)
            return ZpravaZakazanehoZnaku("\n", oddelovac);
    }
    return {};
}

std::size_t PocetVynechanych(const BlokHodnot& blok, std::size_t c, std::size_t sloupcu) {
    const std::size_t vejde = c < sloupcu ? sloupcu - c : 0;
    std::size_t vynechano = 0;
    for (std::size_t i = 0; i < blok.PocetRadku(); ++i) {
        const std::size_t n = blok.zacatky[i + 1] - blok.zacatky[i];
        if (n > vejde) vynechano += n - vejde;
    }
    return vynechano;
}

std::size_t VlozitBlok(Tabulka& t, std::size_t c, std::size_t r, const BlokHodnot& blok, const Prubeh& prubeh) {
    if (c < 1 || c >= t.PocetSloupcu() || r < 1 || r >= t.PocetRadku())
        throw std::out_of_range("paste outside the records");
    const std::size_t radku = blok.PocetRadku();
    const std::size_t puvodne = t.PocetRadku();
    if (r + radku > puvodne) {
        t.NastavitPocetRadku(r + radku);
        for (std::size_t i = puvodne; i < t.PocetRadku(); ++i) t.NastavitCisloZaznamu(i, static_cast<std::uint32_t>(i));
    }
    const std::size_t vejde = t.PocetSloupcu() - c;
    std::vector<std::string_view> pole;
    for (std::size_t i = 0; i < radku; ++i) {
        const auto hodnoty = blok.Radek(i);
        const std::size_t n = std::min(hodnoty.size(), vejde);
        // Whole rows at once: one new block per record, however many of its cells change.
        t.NacistRadek(r + i, pole);
        std::copy_n(hodnoty.begin(), n, pole.begin() + static_cast<std::ptrdiff_t>(c - 1));
        t.NastavitRadek(r + i, pole);
        if (prubeh && (i & 1023) == 0 && !prubeh(i, radku)) throw Preruseno();
    }
    return PocetVynechanych(blok, c, t.PocetSloupcu());
}

} // namespace tabulon
