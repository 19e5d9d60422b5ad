// Number parsing fuzz target: the readers of the sums and of the bulk edits' numbers against
// their rules, and the bulk edits' one-value forms with numbers taken from the input.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "retezce.h"
#include "upravy.h"
#include "vypisy.h"

using namespace tabulon;

namespace {

void Over(bool podminka) {
    if (!podminka) std::abort();
}

bool Cislice(std::string_view t) {
    if (t.empty()) return false;
    for (const char z : t)
        if (z < '0' || z > '9') return false;
    return true;
}

// The value of a digit string, saturated, by long division on the text.
std::uint64_t Hodnota(std::string_view t) {
    const std::size_t nuly = t.find_first_not_of('0');
    t = nuly == std::string_view::npos ? std::string_view() : t.substr(nuly);
    if (t.size() > 20) return UINT64_MAX;
    const std::string max = std::to_string(UINT64_MAX);
    if (t.size() == 20 && std::string(t) > max) return UINT64_MAX;
    std::uint64_t v = 0;
    for (const char z : t) v = v * 10 + static_cast<std::uint64_t>(z - '0');
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::uint64_t v = 0;
    const bool cislo = CistCislo(text, v);
    Over(cislo == Cislice(text));
    if (cislo) Over(v == Hodnota(text));

    const auto cele = CistCeleCislo(text);
    Over(cele.has_value() == (cislo && v <= 2147483647u));
    if (cele) Over(*cele >= 0 && static_cast<std::uint64_t>(*cele) == v);

    const auto realne = CistRealneCislo(text);
    if (realne) {
        Over(!std::isnan(*realne));
        Over((*realne < 0) <= (!text.empty() && text[0] == '-'));
        // Written back in the general format, a short number reads back as itself.
        if (std::isfinite(*realne) && text.size() <= 12) {
            std::string zpet = FormatObecny(*realne);
            if (zpet.find('E') == std::string::npos) {
                const auto znovu = CistRealneCislo(zpet);
                Over(znovu.has_value() && std::abs(*znovu - *realne) <= 1e-9 * std::max(1.0, std::abs(*realne)));
            }
        }
    }
    if (cele) Over(realne.has_value() && *realne == static_cast<double>(*cele));

    // The bulk edits: the first bytes choose the numbers, the rest is the cell.
    if (size < 6) return 0;
    const std::size_t n = data[0] % 40, p = data[1] % 40, d = data[2] % 25;
    const std::string_view x = text.substr(6);
    const Misto misto = static_cast<Misto>(data[3] % 3);
    const std::string smazano = SmazatZnaky(x, misto, n, p + 1);
    Over(smazano.size() <= x.size() && smazano.size() + n >= x.size());
    const std::string kratsi = Zkratit(x, (data[4] & 1) != 0, n);
    Over(kratsi.size() == std::min(x.size(), n));
    const std::string vlozeno = VlozitText(x, misto, "ab", p + 1);
    Over(vlozeno.size() == x.size() + 2);
    const std::string desetinna = DoplnitDesetinna(x, ',', d, '0');
    Over(desetinna.size() >= x.size() && desetinna.compare(0, x.size(), x) == 0);

    // Codes: a count and start that fit give codes of exactly the width asked for.
    std::uint64_t start = 0;
    std::memcpy(&start, data + 1, 5);
    if (data[5] & 1) start = UINT64_MAX - start;
    const std::size_t w = 1 + data[4] % 20, zaznamu = data[0];
    if (KodySeVejdou(zaznamu, w, start) && zaznamu > 0)
        Over(Kod("K", w, start + zaznamu - 1).size() == 1 + w);
    return 0;
}
