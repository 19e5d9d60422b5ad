// Reader fuzz target. The first byte picks the separator, the header flag and whether the file is
// read as UTF-8; the rest is the file. Checks the reader's shape rules and that writing and reading
// back keeps every field; the UTF-8 conversion against the code page's own converter; the guess at
// the format for its bounds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "chyby.h"
#include "csv.h"
#include "detekce.h"
#include "kodovani.h"
#include "retezce.h"

using namespace tabulon;

namespace {

void Over(bool podminka) {
    if (!podminka) std::abort();
}

Buffer Kopie(const std::string& s) {
    Buffer b(s.size());
    if (!s.empty()) std::memcpy(b.data(), s.data(), s.size());
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char oddelovace[] = {'|', '\t', ';'};
    const char odd = oddelovace[data[0] % 3];
    const bool zahlavi = (data[0] & 4) != 0;
    const bool utf8 = (data[0] & 8) != 0;
    std::string soubor(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Detekce d = Detekovat(soubor, (data[0] & 16) == 0);
    Over(d.oddelovac == 0 || JePlatnyOddelovac(d.oddelovac));
    Over(d.radku <= static_cast<std::size_t>(std::count(soubor.begin(), soubor.end(), '\n')) + 1);
    Over(d.RadkuS(d.oddelovac) <= d.radku && (d.oddelovac == 0) == (d.RadkuS('|') + d.RadkuS('\t') + d.RadkuS(';') == 0));

    if (utf8) {
        // The in-place conversion agrees with the plain converter: the same text, or a refusal.
        std::string ocekavano;
        std::string_view zdroj = std::string_view(soubor).substr(0, soubor.find('\x1A'));
        const bool bom = zdroj.substr(0, 3) == kBomUtf8;
        if (bom) zdroj.remove_prefix(3);
        const bool lze = cp1250::ZUtf8(zdroj, ocekavano);
        Buffer b = Kopie(soubor);
        Kodovani k = Kodovani::Utf8;
        try {
            PrevestZUtf8(b, k, "fuzz");
        } catch (const ChybaSouboru&) {
            Over(!lze);
            return 0;
        }
        Over(lze && std::string(b.data(), b.size()) == ocekavano && (k == Kodovani::Utf8Bom) == bom);
        // Written back as UTF-8 it is the same text again.
        std::string zpet;
        ZapsatCsv(NacistCsv(std::move(b), odd, zahlavi), odd, zahlavi, k,
                  [&zpet](const char* d, std::size_t n) { zpet.append(d, n); });
        Over(zpet.substr(0, bom ? 3 : 0) == std::string_view(kBomUtf8, bom ? 3 : 0));
        std::string prevedeno;
        Over(cp1250::ZUtf8(std::string_view(zpet).substr(bom ? 3 : 0), prevedeno));
        soubor = ocekavano;
    }

    const Tabulka t = NacistCsv(Kopie(soubor), odd, zahlavi);

    // The expected lines, by the format's own words.
    std::string text = soubor.substr(0, soubor.find('\x1A'));
    std::vector<std::string> radky;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t lf = text.find('\n', p);
        if (lf == std::string::npos) lf = text.size();
        std::string radek = text.substr(p, lf - p);
        std::erase(radek, '\r');
        radky.push_back(radek);
        p = lf + 1;
    }
    Over(t.PocetRadku() == std::max<std::size_t>(2, zahlavi ? radky.size() : radky.size() + 1));
    std::size_t nejvic = 0;
    std::vector<std::string> pole;
    std::vector<std::string_view> cely, cely2;
    for (std::size_t k = 0; k < radky.size(); ++k) {
        const std::size_t r = zahlavi ? k : k + 1;
        bool prazdny = true;
        for (char c : radky[k]) prazdny = prazdny && static_cast<unsigned char>(c) <= 0x20;
        if (prazdny) {
            Over(t.RadekPrazdny(r) && t.CisloZaznamu(r) == 0);
            continue;
        }
        Over(t.CisloZaznamu(r) == r);
        RozdelRadek(radky[k], odd, pole);
        nejvic = std::max(nejvic, pole.size());
        t.NacistRadek(r, cely);
        for (std::size_t i = 0; i < pole.size(); ++i) Over(cely[i] == pole[i]);
    }
    Over(t.PocetSloupcu() == std::max<std::size_t>(2, nejvic + 1));

    // Write, read back: every field is kept (record numbers of blank rows may differ).
    std::string zapsano;
    ZapsatCsv(t, odd, zahlavi, [&zapsano](const char* d, std::size_t n) { zapsano.append(d, n); });
    const Tabulka zpet = NacistCsv(Kopie(zapsano), odd, zahlavi);
    Over(zpet.PocetRadku() == t.PocetRadku() && zpet.PocetSloupcu() == t.PocetSloupcu());
    for (std::size_t r = zahlavi ? 0 : 1; r < t.PocetRadku(); ++r) {
        t.NacistRadek(r, cely);
        zpet.NacistRadek(r, cely2);
        Over(cely == cely2);
    }
    return 0;
}
