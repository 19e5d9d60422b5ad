#include "vypisy.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kodovani.h"
#include "retezce.h"

namespace tabulon {
namespace {

// Values compare and hash by their lower-case bytes, so a listing is one pass over the rows.
struct HashMala {
    std::size_t operator()(std::string_view s) const noexcept {
        std::uint64_t h = 1469598103934665603ull;
        for (const char c : s) {
            h ^= cp1250::Mala(static_cast<unsigned char>(c));
            h *= 1099511628211ull;
        }
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};
struct StejneMala {
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return cp1250::StejneBezVelikosti(a, b);
    }
};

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

std::string TextSouctu(const Tabulka& t, std::size_t c, std::string_view celkem, std::size_t chyb) {
    std::string s = Text("Součet pole \"");
    s += cp1250::BezRidicichZnaku(t.Pole(c, 0));
    s += "\":";
    s += OpakujZnak(' ', 8);
    s += celkem;
    s += "\r\n\r\n";
    s += Text("Počet polí s chybným výrazem: ");
    PridatCislo(s, chyb);
    return s;
}

} // namespace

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

std::string VypisDuplicit(const Tabulka& t, std::size_t c) {
    const std::size_t n = t.PocetRadku() - 1;
    std::unordered_map<std::string_view, std::uint32_t, HashMala, StejneMala> pocty;
    pocty.reserve(n);
    for (std::size_t r = 1; r <= n; ++r) ++pocty[t.Pole(c, r)];
    std::string s;
    for (std::size_t r = 1; r <= n; ++r) {
        const std::string_view h = t.Pole(c, r);
        if (pocty.find(h)->second < 2) continue;
        PridatCislo(s, r);
        s += "  ";
        s += h;
        s += "\r\n";
    }
    return s;
}

std::string VypisJedinecnych(const Tabulka& t, std::size_t c) {
    std::unordered_set<std::string_view, HashMala, StejneMala> videne;
    videne.reserve(t.PocetRadku());
    std::string s;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        const std::string_view h = t.Pole(c, r);
        if (!videne.insert(h).second) continue;
        s += h;
        s += "\r\n";
    }
    return s;
}

std::string VypisDelkyPoli(const Tabulka& t) {
    // Each row read once for all fields: a single field of a row in its file form costs a walk
    // of the row up to it.
    const std::size_t m = t.PocetSloupcu() - 1;
    std::vector<std::size_t> nejvic(m, 0);
    std::vector<std::string_view> pole;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        t.NacistRadek(r, pole);
        for (std::size_t i = 0; i < m; ++i)
            if (pole[i].size() > nejvic[i]) nejvic[i] = pole[i].size();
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
    std::string s;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        const std::string_view h = t.Pole(c, r);
        if (h.size() <= limit) continue;
        s += t.Bunka(0, r);
        s += "  ";
        s += h;
        s += "\r\n";
    }
    return s;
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

std::string FormatObecny(double hodnota) {
    if (std::isnan(hodnota)) return "NAN";
    if (std::isinf(hodnota)) return hodnota < 0 ? "-INF" : "INF";
    if (hodnota == 0) return "0";
    // 15 significant digits, rounded once; the decimal exponent comes from the rounded digits.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(hodnota));
    std::string cislice;
    cislice += buf[0];
    cislice.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    while (cislice.size() > 1 && cislice.back() == '0') cislice.pop_back();

    std::string s = hodnota < 0 ? "-" : "";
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

std::string SoucetCelehoCisla(const Tabulka& t, std::size_t c) {
    std::uint32_t celkem = 0;  // wraps around like a 32-bit integer total
    std::size_t chyb = 0;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        const std::string_view h = t.Pole(c, r);
        if (h.empty()) continue;
        if (const auto v = CistCeleCislo(h)) celkem += static_cast<std::uint32_t>(*v);
        else ++chyb;
    }
    return TextSouctu(t, c, std::to_string(static_cast<std::int32_t>(celkem)), chyb);
}

std::string SoucetRealnehoCisla(const Tabulka& t, std::size_t c) {
    double celkem = 0;
    std::size_t chyb = 0;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        const std::string_view h = t.Pole(c, r);
        if (h.empty()) continue;
        if (const auto v = CistRealneCislo(h)) celkem += *v;
        else ++chyb;
    }
    return TextSouctu(t, c, FormatObecny(celkem), chyb);
}

} // namespace tabulon
