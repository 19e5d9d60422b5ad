#include "vypisy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "chyby.h"
#include "kodovani.h"
#include "retezce.h"

namespace tabulon {
namespace {

// A fixed text of the windows in the table's code page.
std::string Text(std::string_view utf8) {
    std::string s;
    cp1250::ZUtf8(utf8, s);
    return s;
}

void PridatCislo(std::string& s, std::uint64_t v) {
    char buf[24];
    s.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string TextSouctu(const Tabulka& t, std::size_t c, const Soucet& soucet) {
    std::string s = Text("Součet pole \"");
    s += cp1250::BezRidicichZnaku(t.Pole(c, 0));
    s += "\":";
    s += OpakujZnak(' ', 8);
    s += soucet.pretekl ? Text(kSoucetPretekl) : soucet.celkem;
    s += "\r\n\r\n";
    s += Text("Počet polí s chybným výrazem: ");
    PridatCislo(s, soucet.chyb);
    return s;
}

// The general number format of a value given as significant digits d0 d1 d2 ... (no leading
// zero, at most 15) and the decimal exponent of d0.
std::string FormatCislic(bool zaporne, std::string cislice, int exponent) {
    while (cislice.size() > 1 && cislice.back() == '0') cislice.pop_back();
    std::string s = zaporne ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        s += cislice[0];
        if (cislice.size() > 1) s += ',' + cislice.substr(1);
        s += 'E';
        s += std::to_string(exponent);
    } else if (exponent >= 0) {
        const auto cela = static_cast<std::size_t>(exponent) + 1;
        if (cislice.size() <= cela) {
            s += cislice + std::string(cela - cislice.size(), '0');
        } else {
            s += cislice.substr(0, cela) + ',' + cislice.substr(cela);
        }
    } else {
        s += "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + cislice;
    }
    return s;
}

// The exact total: 128 bits hold any 38 digits where the compiler has them, 64 bits any 18.
#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 CeleSoucet;
constexpr int kMaxCislic = 38;
#else
typedef std::int64_t CeleSoucet;
constexpr int kMaxCislic = 18;
#endif
constexpr CeleSoucet kMaxSouctu = ((CeleSoucet(1) << (sizeof(CeleSoucet) * 8 - 2)) - 1) * 2 + 1;

CeleSoucet Mocnina10(int n) {
    CeleSoucet v = 1;
    while (n-- > 0) v *= 10;
    return v;
}

// v * 10^n when it fits.
bool Nasobit10(CeleSoucet& v, int n) {
    if (n == 0 || v == 0) return true;
    if (n > kMaxCislic) return false;
    const CeleSoucet m = Mocnina10(n);
    if ((v < 0 ? -v : v) > kMaxSouctu / m) return false;
    v *= m;
    return true;
}

// a + b when it fits (both within +-kMaxSouctu).
bool Secist(CeleSoucet& a, CeleSoucet b) {
    if (b > 0 ? a > kMaxSouctu - b : a < -kMaxSouctu - b) return false;
    a += b;
    return true;
}

std::string FormatDlouhe(long double hodnota) {
    if (std::isnan(hodnota)) return "NAN";
    if (std::isinf(hodnota)) return hodnota < 0 ? "-INF" : "INF";
    if (hodnota == 0) return "0";
    // 15 significant digits, rounded once; the decimal exponent comes from the rounded digits.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.14Le", std::fabs(hodnota));
    std::string cislice;
    cislice += buf[0];
    cislice.append(buf + 2, 14);
    return FormatCislic(hodnota < 0, std::move(cislice), std::atoi(buf + 17));
}

// Decimal values added exactly as whole multiples of 10^-skala_, the scale widening to the most
// decimals seen; a value that cannot join that total (too many digits, or the total would not
// fit) goes into an approximate remainder.
class PresnySoucet {
public:
    /// Adds a value read as CistRealneCislo reads it; false when the text is not a number.
    bool Pridat(std::string_view text);
    /// The total in the general number format.
    std::string Text() const;

private:
    CeleSoucet celkem_ = 0;
    int skala_ = 0;
    long double zbytek_ = 0;
    bool odhad_ = false;
};

} // namespace

bool PresnySoucet::Pridat(std::string_view text) {
    std::size_t i = 0;
    const bool zaporne = !text.empty() && text[0] == '-';
    if (zaporne) ++i;
    CeleSoucet m = 0;
    int cislic = 0, desetin = 0;
    bool carka = false, cislice = false, velke = false;
    for (; i < text.size(); ++i) {
        const char z = text[i];
        if (z >= '0' && z <= '9') {
            cislice = true;
            if (carka) ++desetin;
            if (m == 0 && z == '0') continue;  // a leading zero adds no digit
            if (++cislic > kMaxCislic) velke = true;
            else m = m * 10 + (z - '0');
        } else if ((z == ',' || z == '.') && !carka) {
            carka = true;
        } else {
            return false;
        }
    }
    if (!cislice) return false;
    if (!velke) {
        // Trailing decimal zeros do not widen the common scale.
        while (desetin > 0 && m != 0 && m % 10 == 0) {
            m /= 10;
            --desetin;
        }
        if (m == 0) return true;
        if (zaporne) m = -m;
        // The total and the value brought to the larger of their scales, then added.
        CeleSoucet celkem = celkem_;
        const int skala = std::max(skala_, desetin);
        if (desetin <= kMaxCislic && Nasobit10(celkem, skala - skala_) && Nasobit10(m, skala - desetin) &&
            Secist(celkem, m)) {
            celkem_ = celkem;
            skala_ = skala;
            return true;
        }
    }
    // Too many digits to be kept exactly: added approximately, unless out of a double's range,
    // which the reader refuses.
    const auto v = CistRealneCislo(text);
    if (!v) return false;
    zbytek_ += static_cast<long double>(*v);
    odhad_ = true;
    return true;
}

std::string PresnySoucet::Text() const {
    if (odhad_) return FormatDlouhe(static_cast<long double>(celkem_) / std::pow(10.0L, skala_) + zbytek_);
    if (celkem_ == 0) return "0";
    // The exact digits, rounded half away from zero to 15 significant ones.
    std::string cislice;
    for (CeleSoucet v = celkem_ < 0 ? -celkem_ : celkem_; v != 0; v /= 10)
        cislice += static_cast<char>('0' + static_cast<int>(v % 10));
    std::reverse(cislice.begin(), cislice.end());
    int exponent = static_cast<int>(cislice.size()) - 1 - skala_;
    if (cislice.size() > 15) {
        const bool nahoru = cislice[15] >= '5';
        cislice.resize(15);
        if (nahoru) {
            std::size_t k = 15;
            while (k > 0 && cislice[k - 1] == '9') cislice[--k] = '0';
            if (k == 0) {
                cislice.insert(cislice.begin(), '1');
                cislice.pop_back();
                ++exponent;
            } else {
                ++cislice[k - 1];
            }
        }
    }
    return FormatCislic(celkem_ < 0, std::move(cislice), exponent);
}

std::string ZpravaBezDuplicit(std::string_view nazev) {
    return Text("Ve slouci ") + cp1250::BezRidicichZnaku(nazev) + Text(" nebyly nalezeny žádné duplicitní výrazy.");
}

std::size_t MaxDelkaPole(const Tabulka& t, std::size_t c) {
    std::size_t nejvic = 0;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        const std::size_t d = c == 0 ? t.Bunka(0, r).size() : t.Pole(c, r).size();
        if (d > nejvic) nejvic = d;
    }
    return nejvic;
}

std::string VypisDuplicit(const Tabulka& t, std::size_t c) { return TextVypisu(t, NajitDuplicity(t, c)); }

std::string VypisJedinecnych(const Tabulka& t, std::size_t c) { return TextVypisu(t, NajitJedinecne(t, c)); }

std::string VypisDelkyPoli(const Tabulka& t, const Prubeh& prubeh) {
    // Each row read once for all fields: a single field of a row in its file form costs a walk
    // of the row up to it.
    const std::size_t m = t.PocetSloupcu() - 1;
    std::vector<std::size_t> nejvic(m, 0);
    std::vector<std::string_view> pole;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        t.NacistRadek(r, pole);
        for (std::size_t i = 0; i < m; ++i)
            if (pole[i].size() > nejvic[i]) nejvic[i] = pole[i].size();
        if (r % (1 << 16) == 0 && prubeh && !prubeh(r, t.PocetRadku() - 1)) throw Preruseno();
    }
    t.NacistRadek(0, pole);
    std::string s;
    for (std::size_t i = 0; i < m; ++i) {
        s += pole[i];
        s += "   ";
        PridatCislo(s, nejvic[i]);
        s += "\r\n";
    }
    return s;
}

std::string VypisPrekracDelku(const Tabulka& t, std::size_t c, std::uint32_t limit) {
    return TextVypisu(t, NajitPrekracDelku(t, c, limit));
}

std::string VypisNazvuPoli(const Tabulka& t) {
    std::vector<std::string_view> nazvy;
    t.NacistRadek(0, nazvy);
    std::string s;
    for (const std::string_view n : nazvy) {
        s += n;
        s += "\r\n";
    }
    return s;
}

std::optional<std::int32_t> CistCeleCislo(std::string_view text) {
    std::uint64_t v = 0;
    if (!CistCislo(text, v) || v > 2147483647u) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::optional<double> CistRealneCislo(std::string_view text) {
    // Normalised to "-int.frac" so the standard reader sees one plain form.
    std::string s;
    s.reserve(text.size() + 3);
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') s += text[i++];
    bool carka = false, cislice = false;
    std::string cela, desetinna;
    for (; i < text.size(); ++i) {
        const char z = text[i];
        if (z >= '0' && z <= '9') {
            (carka ? desetinna : cela) += z;
            cislice = true;
        } else if ((z == ',' || z == '.') && !carka) {
            carka = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cislice) return std::nullopt;
    s += cela.empty() ? "0" : cela;
    s += '.';
    s += desetinna.empty() ? "0" : desetinna;
    double v = 0;
    const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (chyba != std::errc() || konec != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string FormatObecny(double hodnota) { return FormatDlouhe(hodnota); }

void CelySoucet::Pridat(std::int32_t hodnota) {
    if (pretekl_) return;
    if (hodnota > 0 ? celkem_ > INT64_MAX - hodnota : celkem_ < INT64_MIN - hodnota) pretekl_ = true;
    else celkem_ += hodnota;
}

std::string CelySoucet::Text() const { return pretekl_ ? std::string() : std::to_string(celkem_); }

Soucet SecistCelaCisla(const Tabulka& t, std::size_t c, const Prubeh& prubeh) {
    CelySoucet celkem;
    std::size_t chyb = 0;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, t.PocetRadku());
        const std::string_view h = t.Pole(c, r);
        if (h.empty()) continue;
        if (const auto v = CistCeleCislo(h)) celkem.Pridat(*v);
        else ++chyb;
    }
    return {celkem.Text(), chyb, celkem.Pretekl()};
}

Soucet SecistRealnaCisla(const Tabulka& t, std::size_t c, const Prubeh& prubeh) {
    PresnySoucet celkem;
    std::size_t chyb = 0;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, t.PocetRadku());
        const std::string_view h = t.Pole(c, r);
        if (h.empty()) continue;
        if (!celkem.Pridat(h)) ++chyb;
    }
    return {celkem.Text(), chyb};
}

std::string SoucetCelehoCisla(const Tabulka& t, std::size_t c, const Prubeh& prubeh) {
    return TextSouctu(t, c, SecistCelaCisla(t, c, prubeh));
}

std::string SoucetRealnehoCisla(const Tabulka& t, std::size_t c, const Prubeh& prubeh) {
    return TextSouctu(t, c, SecistRealnaCisla(t, c, prubeh));
}

} // namespace tabulon
