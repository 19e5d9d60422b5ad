// Clipboard text fuzz target. The input is read as a spreadsheet's clipboard text and checked
// against a plain character-by-character reading of the same rules; the values read are written
// back as the editor copies them and must read back the same. Then the input, cut into values at
// the byte its first byte names and into rows at the byte its second names, is copied and read
// back: every value, whatever it holds, comes back as it was.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "schranka.h"
#include "tabulka.h"

using namespace tabulon;

namespace {

using Radky = std::vector<std::vector<std::string>>;

void Over(bool podminka) {
    if (!podminka) std::abort();
}

bool JeKonecHodnoty(std::string_view t, std::size_t i) {
    return i == t.size() || t[i] == '\t' || t[i] == '\n' || (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n');
}

// The rules one character at a time, with no views and no shared buffer.
Radky Cist(std::string_view t) {
    Radky radky;
    if (t.empty()) return radky;
    radky.emplace_back();
    std::size_t i = 0;
    for (;;) {
        std::string hodnota;
        bool vUvozovkach = false;
        if (i < t.size() && t[i] == '"') {
            std::string uvnitr;
            for (std::size_t k = i + 1; k < t.size(); ++k) {
                if (t[k] != '"') {
                    uvnitr += t[k];
                } else if (k + 1 < t.size() && t[k + 1] == '"') {
                    uvnitr += '"';
                    ++k;
                } else {
                    if (JeKonecHodnoty(t, k + 1)) {
                        vUvozovkach = true;
                        hodnota = uvnitr;
                        i = k + 1;
                    }
                    break;
                }
            }
        }
        if (!vUvozovkach) {
            while (i < t.size() && t[i] != '\t' && t[i] != '\n') hodnota += t[i++];
            if (i < t.size() && t[i] == '\n' && !hodnota.empty() && hodnota.back() == '\r') hodnota.pop_back();
        }
        radky.back().push_back(hodnota);
        if (i == t.size()) break;
        if (t[i] == '\t') {
            ++i;
            continue;
        }
        if (t[i] == '\r') ++i;
        ++i;  // the LF
        if (i == t.size()) break;
        radky.emplace_back();
    }
    return radky;
}

Radky Hodnoty(const BlokHodnot& b) {
    Over(!b.zacatky.empty() || b.hodnoty.empty());
    if (!b.zacatky.empty()) Over(b.zacatky.front() == 0 && b.zacatky.back() == b.hodnoty.size());
    Radky v;
    for (std::size_t i = 0; i < b.PocetRadku(); ++i) {
        Over(b.zacatky[i] < b.zacatky[i + 1]);  // every row has a value, if only an empty one
        v.emplace_back();
        for (const std::string_view h : b.Radek(i)) v.back().emplace_back(h);
    }
    return v;
}

// Copies the rows as the editor copies a range (short rows padded with empty cells), reads the
// text back and checks that it holds the same; pastes the block back into a table as well.
void TamAZpet(Radky radky) {
    if (radky.empty()) return;
    std::size_t sirka = 0;
    for (const auto& r : radky) sirka = std::max(sirka, r.size());
    if (sirka == 0) return;
    for (auto& r : radky) r.resize(sirka);
    Tabulka t;
    t.NastavitPocetSloupcu(sirka + 1);
    t.NastavitPocetRadku(radky.size() + 1);
    std::vector<std::string_view> pole;
    for (std::size_t r = 0; r < radky.size(); ++r) {
        pole.assign(radky[r].begin(), radky[r].end());
        t.NastavitRadek(r + 1, pole);
    }
    const std::string text = ZapsatTabulatory(t, 1, 1, sirka, radky.size());
    const BlokHodnot blok = CistTabulatory(text);
    Over(Hodnoty(blok) == radky);
    Over(Cist(text) == radky);

    Tabulka cil;
    cil.NastavitPocetSloupcu(sirka + 1);
    Over(VlozitBlok(cil, 1, 1, blok) == 0);
    Over(cil.PocetRadku() == std::max<std::size_t>(2, radky.size() + 1));
    for (std::size_t r = 0; r < radky.size(); ++r)
        for (std::size_t c = 0; c < sirka; ++c) Over(cil.Pole(c + 1, r + 1) == radky[r][c]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const BlokHodnot blok = CistTabulatory(text);
    const Radky radky = Hodnoty(blok);
    Over(radky == Cist(text));
    Over(Hodnoty(BlokHodnot(blok)) == radky);  // a copy keeps its values
    Over(radky.size() <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    for (const char oddelovac : {'|', '\t', ';'}) ZpravaBloku(blok, oddelovac);
    TamAZpet(radky);

    if (size < 2) return 0;
    const char mezi = text[0], konec = text[1];
    Radky hodnoty(1, std::vector<std::string>(1));
    for (const char z : text.substr(2)) {
        if (z == konec) hodnoty.emplace_back(1);
        else if (z == mezi) hodnoty.back().emplace_back();
        else hodnoty.back().back() += z;
    }
    TamAZpet(hodnoty);
    return 0;
}
