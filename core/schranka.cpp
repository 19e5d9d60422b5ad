#include "schranka.h"

#include <algorithm>
#include <stdexcept>

#include "chyby.h"
#include "zaznamy.h"

namespace tabulon {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Where a quoted value may close: before a TAB, a line end or the end of the text.
bool KonciHodnota(std::string_view text, std::size_t i) {
    return i == text.size() || text[i] == '\t' || text[i] == '\n' ||
           (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

// Appends the quoted value that starts at text[od] without its quotes; returns where the text
// goes on after the closing quote, or npos (and appends nothing) when the quotes do not close.
std::size_t CistVUvozovkach(std::string_view text, std::size_t od, std::string& vystup) {
    const std::size_t puvodne = vystup.size();
    for (std::size_t i = od + 1;;) {
        const std::size_t uvozovka = text.find('"', i);
        if (uvozovka == npos) break;
        vystup.append(text.substr(i, uvozovka - i));
        if (uvozovka + 1 < text.size() && text[uvozovka + 1] == '"') {
            vystup += '"';
            i = uvozovka + 2;
            continue;
        }
        if (KonciHodnota(text, uvozovka + 1)) return uvozovka + 1;
        break;
    }
    vystup.resize(puvodne);
    return npos;
}

// Quoted as spreadsheets quote, where a value would not read back the same unquoted.
void PripojitHodnotu(std::string& text, std::string_view h) {
    if (!h.starts_with('"') && h.find_first_of("\t\r\n") == npos) {
        text += h;
        return;
    }
    text += '"';
    for (const char z : h) {
        if (z == '"') text += '"';
        text += z;
    }
    text += '"';
}

} // namespace

BlokHodnot CistTabulatory(std::string_view text) {
    BlokHodnot blok;
    if (text.empty()) return blok;
    std::string rozbalene;
    struct Misto {
        std::size_t hodnota, od, delka;
    };
    std::vector<Misto> mista;  // views into `rozbalene` are made once it no longer grows
    blok.zacatky.push_back(0);
    std::size_t i = 0;
    for (;;) {
        std::size_t dal = npos;
        if (i < text.size() && text[i] == '"') {
            const std::size_t od = rozbalene.size();
            dal = CistVUvozovkach(text, i, rozbalene);
            if (dal != npos) {
                mista.push_back({blok.hodnoty.size(), od, rozbalene.size() - od});
                blok.hodnoty.emplace_back();
            }
        }
        // A leading quote not closed right before a TAB or a line end ("Praha" centrum, "abc) is data.
        if (dal == npos) {
            dal = std::min(text.find_first_of("\t\n", i), text.size());
            const bool crlf = dal < text.size() && text[dal] == '\n' && dal > i && text[dal - 1] == '\r';
            blok.hodnoty.push_back(text.substr(i, dal - i - (crlf ? 1 : 0)));
        }
        if (dal < text.size() && text[dal] == '\t') {
            i = dal + 1;
            continue;
        }
        blok.zacatky.push_back(blok.hodnoty.size());
        if (dal < text.size() && text[dal] == '\r') ++dal;  // KonciHodnota let only CR LF through
        if (dal >= text.size() || dal + 1 == text.size()) break;  // the last line's end adds no row
        i = dal + 1;
    }
    if (!mista.empty()) {
        auto sdilene = std::make_shared<const std::string>(std::move(rozbalene));
        for (const Misto& m : mista) blok.hodnoty[m.hodnota] = std::string_view(*sdilene).substr(m.od, m.delka);
        blok.rozbalene = std::move(sdilene);
    }
    return blok;
}

std::string ZapsatTabulatory(const Tabulka& t, std::size_t c1, std::size_t r1, std::size_t c2, std::size_t r2) {
    if (c1 < 1 || c1 > c2 || c2 >= t.PocetSloupcu() || r1 < 1 || r1 > r2 || r2 >= t.PocetRadku())
        throw std::out_of_range("cell range outside the records");
    std::string text;
    std::vector<std::string_view> pole;
    for (std::size_t r = r1; r <= r2; ++r) {
        t.NacistRadek(r, pole);  // one read per row, however many fields
        for (std::size_t c = c1; c <= c2; ++c) {
            if (c > c1) text += '\t';
            PripojitHodnotu(text, pole[c - 1]);
        }
        text += '\n';
    }
    return text;
}

std::string ZpravaBloku(const BlokHodnot& blok, char oddelovac) {
    // A quoted value may hold a line break or a TAB: refused like any value the file cannot hold.
    for (const std::string_view h : blok.hodnoty) {
        std::string zprava = ZpravaZakazanehoZnaku(h, oddelovac);
        if (!zprava.empty()) return zprava;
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
