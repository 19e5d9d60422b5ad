#include "filtr.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <unordered_set>

#include "kodovani.h"

namespace tabulon {

struct Filtr::Vyraz {
    pcre2_code* kod = nullptr;
    pcre2_match_data* shody = nullptr;
    mutable std::string utf8;
    ~Vyraz() {
        pcre2_match_data_free(shody);
        pcre2_code_free(kod);
    }
};

Filtr::Filtr(VolbyFiltru volby) : volby_(std::move(volby)), mala_(cp1250::NaMala(volby_.text)) {
    if (!volby_.regularni || Prazdny()) return;
    const std::string vzor = cp1250::DoUtf8(volby_.text);
    std::uint32_t volbyVyrazu = PCRE2_UTF | PCRE2_UCP;
    if (!volby_.velikostPismen) volbyVyrazu |= PCRE2_CASELESS;
    if (volby_.celeHodnoty) volbyVyrazu |= PCRE2_ANCHORED | PCRE2_ENDANCHORED;
    int chyba = 0;
    PCRE2_SIZE kde = 0;
    auto v = std::make_unique<Vyraz>();
    v->kod = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(vzor.data()), vzor.size(), volbyVyrazu, &chyba, &kde, nullptr);
    if (!v->kod) {
        // The place as the user counts it: characters, not bytes.
        const std::size_t znak = static_cast<std::size_t>(
            std::count_if(vzor.begin(), vzor.begin() + static_cast<std::ptrdiff_t>(std::min<PCRE2_SIZE>(kde, vzor.size())),
                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        chyba_ = "Regulární výraz „" + cp1250::DoZpravy(volby_.text) + "“ je chybný (u znaku " + std::to_string(znak + 1) + ").";
        return;
    }
    pcre2_jit_compile(v->kod, PCRE2_JIT_COMPLETE);  // slower without, never wrong
    v->shody = pcre2_match_data_create_from_pattern(v->kod, nullptr);
    vyraz_ = std::move(v);
}

Filtr::~Filtr() = default;

bool Filtr::Hodnota(std::string_view bunka) const {
    if (Prazdny() || !chyba_.empty()) return true;
    if (vyraz_) {
        // ASCII is its own UTF-8; anything else is converted first.
        std::string_view text = bunka;
        if (std::any_of(bunka.begin(), bunka.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            vyraz_->utf8 = cp1250::DoUtf8(bunka);
            text = vyraz_->utf8;
        }
        return pcre2_match(vyraz_->kod, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, vyraz_->shody, nullptr) >= 0;
    }
    if (volby_.velikostPismen)
        return volby_.celeHodnoty ? bunka == volby_.text : bunka.find(volby_.text) != std::string_view::npos;
    const std::size_t n = mala_.size();
    if (volby_.celeHodnoty && bunka.size() != n) return false;
    if (bunka.size() < n) return false;
    const auto stejne = [&](std::size_t od) {
        for (std::size_t i = 0; i < n; ++i)
            if (cp1250::Mala(static_cast<unsigned char>(bunka[od + i])) != static_cast<unsigned char>(mala_[i])) return false;
        return true;
    };
    if (volby_.celeHodnoty) return stejne(0);
    for (std::size_t i = 0; i + n <= bunka.size(); ++i)
        if (stejne(i)) return true;
    return false;
}

bool Filtr::Zaznam(const Tabulka& t, std::size_t r) const {
    if (Prazdny() || !chyba_.empty()) return true;
    if (volby_.sloupec != 0)
        return Hodnota(volby_.sloupec < t.PocetSloupcu() ? t.Pole(volby_.sloupec, r) : std::string_view());
    for (std::size_t c = 1; c < t.PocetSloupcu(); ++c)
        if (Hodnota(t.Pole(c, r))) return true;
    return false;
}

std::vector<std::uint32_t> Filtrovat(const Tabulka& t, const Filtr& f, const Prubeh& prubeh) {
    std::vector<std::uint32_t> radky;
    const std::size_t n = t.PocetRadku();
    for (std::size_t r = 1; r < n; ++r) {
        if (f.Zaznam(t, r)) radky.push_back(static_cast<std::uint32_t>(r));
        if ((r & 0x3FFF) == 0 && prubeh && !prubeh(r, n)) break;
    }
    return radky;
}

std::vector<std::uint32_t> BezDuplicit(const Tabulka& t, const std::vector<std::size_t>& sloupce, const Prubeh& prubeh) {
    std::vector<std::uint32_t> radky;
    std::unordered_set<std::string> videne;
    std::vector<std::size_t> pole = sloupce;
    if (pole.empty())
        for (std::size_t c = 1; c < t.PocetSloupcu(); ++c) pole.push_back(c);
    const std::size_t n = t.PocetRadku();
    std::string klic;
    for (std::size_t r = 1; r < n; ++r) {
        // The values with their lengths, so that no two sets of values give the same key.
        klic.clear();
        for (const std::size_t c : pole) {
            const std::string_view v = c < t.PocetSloupcu() ? t.Pole(c, r) : std::string_view();
            klic += std::to_string(v.size());
            klic += ':';
            klic += v;
        }
        if (videne.insert(klic).second) radky.push_back(static_cast<std::uint32_t>(r));
        if ((r & 0x3FFF) == 0 && prubeh && !prubeh(r, n)) break;
    }
    return radky;
}

} // namespace tabulon
