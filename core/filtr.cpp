#include "filtr.h"

#if TABULON_PCRE2
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#endif

#include <algorithm>
#include <unordered_map>

#include "kodovani.h"

namespace tabulon {

#if TABULON_PCRE2
namespace {

// What is wrong, for the mistakes people make; the rest tell the place alone.
const char* DuvodChyby(int chyba) {
    switch (chyba) {
    case PCRE2_ERROR_END_BACKSLASH: return "končí zpětným lomítkem";
    case PCRE2_ERROR_UNKNOWN_ESCAPE: return "neznámý znak po zpětném lomítku";
    case PCRE2_ERROR_QUANTIFIER_OUT_OF_ORDER: return "čísla v {} jsou v opačném pořadí";
    case PCRE2_ERROR_QUANTIFIER_TOO_BIG: return "číslo v {} je příliš velké";
    case PCRE2_ERROR_MISSING_SQUARE_BRACKET: return "chybí uzavírací závorka „]“";
    case PCRE2_ERROR_CLASS_RANGE_ORDER: return "rozsah v [] je v opačném pořadí";
    case PCRE2_ERROR_QUANTIFIER_INVALID: return "opakování (*, +, ? nebo {}) nemá co opakovat";
    case PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS: return "chybí uzavírací závorka „)“";
    case PCRE2_ERROR_UNMATCHED_CLOSING_PARENTHESIS: return "přebývá uzavírací závorka „)“";
    default: return nullptr;
    }
}

} // namespace

struct Filtr::Vyraz {
    pcre2_code* kod = nullptr;
    pcre2_match_data* shody = nullptr;
    pcre2_match_context* kontext = nullptr;
    pcre2_jit_stack* zasobnik = nullptr;
    mutable std::string utf8;
    ~Vyraz() {
        pcre2_match_data_free(shody);
        pcre2_match_context_free(kontext);
        pcre2_jit_stack_free(zasobnik);
        pcre2_code_free(kod);
    }
};
#else
// A build without PCRE2 (Debian has none for Windows): no regular expression compiles.
struct Filtr::Vyraz {
    mutable std::string utf8;
};
#endif

Filtr::Filtr(VolbyFiltru volby) : volby_(std::move(volby)), mala_(cp1250::NaMala(volby_.text)) {
    if (!volby_.regularni || Prazdny()) return;
#if !TABULON_PCRE2
    chyba_ = "Regulární výrazy tato sestava programu neumí.";
    return;
#else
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
        chyba_ = "Regulární výraz „" + cp1250::DoZpravy(volby_.text) + "“ je chybný";
        const char* duvod = DuvodChyby(chyba);
        // A mistake found at the end (a bracket not closed) has no character to point at.
        if (kde < vzor.size()) chyba_ += " u znaku " + std::to_string(znak + 1);
        else if (!duvod) chyba_ += " na konci";
        if (duvod) chyba_ += std::string(": ") + duvod;
        chyba_ += ".";
        return;
    }
    // Compiled to machine code where it can be, with room for long values: slower without,
    // never wrong.
    if (pcre2_jit_compile(v->kod, PCRE2_JIT_COMPLETE) == 0) {
        v->zasobnik = pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr);
        v->kontext = pcre2_match_context_create(nullptr);
        if (v->zasobnik && v->kontext) pcre2_jit_stack_assign(v->kontext, nullptr, v->zasobnik);
    }
    v->shody = pcre2_match_data_create_from_pattern(v->kod, nullptr);
    vyraz_ = std::move(v);
#endif
}

Filtr::~Filtr() = default;

bool Filtr::Hodnota(std::string_view bunka) const {
    std::size_t od = 0, delka = 0;
    return Najit(bunka, od, delka);
}

bool Filtr::Najit(std::string_view bunka, std::size_t& od, std::size_t& delka) const {
    od = delka = 0;
    if (Prazdny() || !chyba_.empty()) return true;
#if TABULON_PCRE2
    if (vyraz_) {
        // ASCII is its own UTF-8; anything else is converted first.
        std::string_view text = bunka;
        const bool prevedeno =
            std::any_of(bunka.begin(), bunka.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (prevedeno) {
            vyraz_->utf8 = cp1250::DoUtf8(bunka);
            text = vyraz_->utf8;
        }
        const int vysledek =
            pcre2_match(vyraz_->kod, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, vyraz_->shody, vyraz_->kontext);
        // Past the engine's limits a value is neither kept nor lost unseen: it is counted.
        if (vysledek < 0 && vysledek != PCRE2_ERROR_NOMATCH) ++nevyhodnoceno_;
        if (vysledek < 0) return false;
        const PCRE2_SIZE* meze = pcre2_get_ovector_pointer(vyraz_->shody);
        // Back to windows-1250 positions: one character a byte there.
        const auto znaku = [&](PCRE2_SIZE bajt) {
            if (!prevedeno) return static_cast<std::size_t>(bajt);
            return static_cast<std::size_t>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bajt),
                                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        };
        od = znaku(meze[0]);
        delka = znaku(std::max(meze[0], meze[1])) - od;
        return true;
    }
#endif
    const std::size_t n = volby_.text.size();
    if (volby_.velikostPismen) {
        if (volby_.celeHodnoty) {
            delka = n;
            return bunka == volby_.text;
        }
        od = bunka.find(volby_.text);
        delka = n;
        return od != std::string_view::npos;
    }
    if (volby_.celeHodnoty && bunka.size() != n) return false;
    if (bunka.size() < n) return false;
    const auto stejne = [&](std::size_t i0) {
        for (std::size_t i = 0; i < n; ++i)
            if (cp1250::Mala(static_cast<unsigned char>(bunka[i0 + i])) != static_cast<unsigned char>(mala_[i])) return false;
        return true;
    };
    delka = n;
    if (volby_.celeHodnoty) return stejne(0);
    for (std::size_t i = 0; i + n <= bunka.size(); ++i)
        if (stejne(i)) {
            od = i;
            return true;
        }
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

std::vector<std::uint32_t> Filtrovat(const Tabulka& t, const Filtr* f, const std::vector<PodminkaHodnoty>& podminky,
                                     const Prubeh& prubeh, std::size_t od, std::size_t po) {
    std::vector<std::uint32_t> radky;
    const std::size_t n = po ? std::min(po, t.PocetRadku()) : t.PocetRadku();
    const auto hodnota = [&](std::size_t c, std::size_t r) { return c < t.PocetSloupcu() ? t.Pole(c, r) : std::string_view(); };
    for (std::size_t r = std::max<std::size_t>(od, 1); r < n; ++r) {
        const bool plati = std::all_of(podminky.begin(), podminky.end(), [&](const PodminkaHodnoty& p) {
            return (hodnota(p.sloupec, r) == p.hodnota) == p.rovno;
        });
        if (plati && (!f || f->Zaznam(t, r))) radky.push_back(static_cast<std::uint32_t>(r));
        if ((r & 0x3FFF) == 0 && prubeh && !prubeh(r, n)) break;
    }
    return radky;
}

std::vector<std::uint32_t> BezDuplicit(const Tabulka& t, const std::vector<std::size_t>& sloupce, const Prubeh& prubeh) {
    std::vector<std::size_t> pole = sloupce;
    if (pole.empty())
        for (std::size_t c = 1; c < t.PocetSloupcu(); ++c) pole.push_back(c);
    const auto hodnota = [&](std::size_t c, std::size_t r) { return c < t.PocetSloupcu() ? t.Pole(c, r) : std::string_view(); };
    // A hash of the values and their lengths, so that no two sets of values join to the same
    // bytes; records of one hash are compared with the table itself. Memory: a hash a record.
    const auto otisk = [&](std::size_t r) {
        std::uint64_t h = 1469598103934665603ULL;
        const auto pridat = [&h](unsigned char b) { h = (h ^ b) * 1099511628211ULL; };
        for (const std::size_t c : pole) {
            const std::string_view v = hodnota(c, r);
            for (int i = 0; i < 8; ++i) pridat(static_cast<unsigned char>(v.size() >> (8 * i)));
            for (const char z : v) pridat(static_cast<unsigned char>(z));
        }
        return h;
    };
    const auto stejne = [&](std::size_t a, std::size_t b) {
        return std::all_of(pole.begin(), pole.end(), [&](std::size_t c) { return hodnota(c, a) == hodnota(c, b); });
    };
    std::vector<std::uint32_t> radky;
    std::unordered_multimap<std::uint64_t, std::uint32_t> videne;
    const std::size_t n = t.PocetRadku();
    videne.reserve(n);
    for (std::size_t r = 1; r < n; ++r) {
        const std::uint64_t h = otisk(r);
        const auto [od, po] = videne.equal_range(h);
        if (std::none_of(od, po, [&](const auto& p) { return stejne(p.second, r); })) {
            videne.emplace(h, static_cast<std::uint32_t>(r));
            radky.push_back(static_cast<std::uint32_t>(r));
        }
        if ((r & 0x3FFF) == 0 && prubeh && !prubeh(r, n)) break;
    }
    return radky;
}

} // namespace tabulon
