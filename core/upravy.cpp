#include "upravy.h"

#include <vector>

#include "retezce.h"

namespace tabulon {
namespace {

// Rewrites each record's cell of column c with uprava(value, record) as one rewrite of the
// field; an unchanged value is not written, so rows read from the file stay shared with it.
template <class F>
void ProKazdyZaznam(Tabulka& t, std::size_t c, const Prubeh& prubeh, F uprava) {
    const std::size_t n = t.PocetRadku();
    t.PrepsatPole(c, [&](std::size_t r, std::string_view x, std::string& nova) {
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, n);
        nova = uprava(x, r);
        return true;
    });
}

std::size_t PocetCislic(std::uint64_t v) {
    std::size_t n = 1;
    for (; v >= 10; v /= 10) ++n;
    return n;
}

} // namespace

std::string SmazatZnaky(std::string_view x, Misto misto, std::size_t n, std::size_t p) {
    switch (misto) {
    case Misto::Zepredu: return n < x.size() ? std::string(x.substr(n)) : std::string();
    case Misto::Zezadu: return n < x.size() ? std::string(x.substr(0, x.size() - n)) : std::string();
    case Misto::Pozice:
        if (p == 0 || x.size() < p) return std::string(x);
        // With "abcdef", n = 2 and p = 3 this joins "ab" and "ef". The minimum keeps the start
        // within the text when fewer than n characters follow.
        return std::string(x.substr(0, p - 1)) + std::string(x.substr(std::min(x.size(), p - 1 + n)));
    }
    return std::string(x);
}

std::string Zkratit(std::string_view x, bool ponechatPredni, std::size_t l) {
    if (x.size() <= l) return std::string(x);
    return std::string(ponechatPredni ? x.substr(0, l) : x.substr(x.size() - l));
}

std::string VlozitText(std::string_view x, Misto misto, std::string_view text, std::size_t p) {
    std::string s;
    s.reserve(x.size() + text.size());
    // Position 0 counts as 1. Inserting "X" into "abc" gives "aXbc" for p = 2 and "abcX" for p =
    // 9.
    const std::size_t kde = misto == Misto::Zepredu ? 0
                            : misto == Misto::Zezadu ? x.size()
                                                     : std::min(x.size(), p == 0 ? 0 : p - 1);
    s.append(x.substr(0, kde)).append(text).append(x.substr(kde));
    return s;
}

std::string DoplnitDesetinna(std::string_view x, char s, std::size_t d, char f) {
    std::string v(x);
    const std::size_t i = x.find(s);
    if (i == std::string_view::npos) {
        // An empty value also lands here and becomes the separator with d fill characters; with d
        // = 0, "12" only gains the separator.
        v += s;
        v.append(d, f);
        return v;
    }
    const std::size_t za = x.size() - i - 1;
    if (za < d) v.append(d - za, f);
    return v;
}

std::string Kod(std::string_view prefix, std::size_t w, std::uint64_t cislo) {
    return std::string(prefix) + DoplnNuly(std::to_string(cislo), static_cast<int>(w), VpravoZarovnani);
}

bool KodySeVejdou(std::size_t zaznamu, std::size_t w, std::uint64_t s) {
    // Zero records must not wrap below zero, so s itself is then tested. The last number is the
    // longest: 100 records from 900 end at 999 and fit w = 3, from 901 they end at 1000 and do
    // not.
    const std::uint64_t pridat = zaznamu == 0 ? 0 : zaznamu - 1;
    if (s > UINT64_MAX - pridat) return false;  // the last number would wrap round
    return PocetCislic(s + pridat) <= w;
}

void SmazatZnaky(Tabulka& t, std::size_t c, Misto misto, std::size_t n, std::size_t p, const Prubeh& prubeh) {
    ProKazdyZaznam(t, c, prubeh, [&](std::string_view x, std::size_t) { return SmazatZnaky(x, misto, n, p); });
}

void Zkratit(Tabulka& t, std::size_t c, bool ponechatPredni, std::size_t l, const Prubeh& prubeh) {
    ProKazdyZaznam(t, c, prubeh, [&](std::string_view x, std::size_t) { return Zkratit(x, ponechatPredni, l); });
}

void VlozitText(Tabulka& t, std::size_t c, Misto misto, std::string_view text, std::size_t p, const Prubeh& prubeh) {
    ProKazdyZaznam(t, c, prubeh, [&](std::string_view x, std::size_t) { return VlozitText(x, misto, text, p); });
}

void PripojitSloupec(Tabulka& t, std::size_t c, std::size_t zdroj, const Prubeh& prubeh) {
    ProKazdyZaznam(t, c, prubeh, [&](std::string_view x, std::size_t r) {
        std::string s(x);
        s += t.Pole(zdroj, r);
        return s;
    });
}

void GenerovatKody(Tabulka& t, std::size_t c, std::string_view prefix, std::size_t w, std::uint64_t s, const Prubeh& prubeh) {
    ProKazdyZaznam(t, c, prubeh, [&](std::string_view, std::size_t r) { return Kod(prefix, w, s + r - 1); });
}

void Cislovat(Tabulka& t, std::size_t c, std::uint64_t s, const Prubeh& prubeh) {
    ProKazdyZaznam(t, c, prubeh, [&](std::string_view, std::size_t r) { return std::to_string(s + r - 1); });
}

void DoplnitDesetinna(Tabulka& t, std::size_t c, char s, std::size_t d, char f, const Prubeh& prubeh) {
    ProKazdyZaznam(t, c, prubeh, [&](std::string_view x, std::size_t) { return DoplnitDesetinna(x, s, d, f); });
}

std::size_t RozdelitPole(Tabulka& t, std::size_t c, std::string_view oddelovac, std::size_t nejvice) {
    if (oddelovac.empty() || c == 0 || c >= t.PocetSloupcu()) return 0;
    // Where each value's pieces start and end, found once: a piece is then read at once.
    const std::size_t n = t.PocetRadku();
    std::vector<std::uint32_t> meze;     // start and end of each piece, row after row
    std::vector<std::size_t> odRadku(n + 1, 0);
    std::size_t kusu = 1;
    for (std::size_t r = 1; r < n; ++r) {
        odRadku[r] = meze.size();
        const std::string_view v = t.Pole(c, r);
        std::size_t od = 0, pocet = 0;
        for (std::size_t i = v.find(oddelovac); i != std::string_view::npos; i = v.find(oddelovac, od)) {
            meze.push_back(static_cast<std::uint32_t>(od));
            meze.push_back(static_cast<std::uint32_t>(i));
            od = i + oddelovac.size();
            if (++pocet >= nejvice + 1) return static_cast<std::size_t>(-1);
        }
        meze.push_back(static_cast<std::uint32_t>(od));
        meze.push_back(static_cast<std::uint32_t>(v.size()));
        kusu = std::max(kusu, pocet + 1);
    }
    odRadku[n] = meze.size();
    if (kusu == 1) return 0;
    const auto kus = [&](std::size_t r, std::string_view v, std::size_t k) {
        const std::size_t i = odRadku[r] + 2 * k;
        return i + 1 < odRadku[r + 1] ? v.substr(meze[i], meze[i + 1] - meze[i]) : std::string_view();
    };
    const std::string nazev(t.Pole(c, 0));
    for (std::size_t k = 1; k < kusu; ++k) {
        t.VlozitSloupec(c + k);
        t.NastavitBunku(c + k, 0, nazev + " " + std::to_string(k + 1));
        t.PrepsatPole(c + k, [&](std::size_t r, std::string_view, std::string& nova) {
            nova = kus(r, t.Pole(c, r), k);
            return !nova.empty();
        });
    }
    t.PrepsatPole(c, [&](std::size_t r, std::string_view hodnota, std::string& nova) {
        const std::string_view prvni = kus(r, hodnota, 0);
        if (prvni.size() == hodnota.size()) return false;
        nova = prvni;
        return true;
    });
    return kusu - 1;
}

} // namespace tabulon
