#include "cesky.h"

#include <string_view>

namespace tabulon {

std::string CeskyPocet(std::size_t n) {
    std::string s = std::to_string(n);
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), 1, ' ');
    return s;
}

const char* TvarPoctu(std::size_t n, const char* jeden, const char* dva, const char* pet) {
    if (n == 1) return jeden;
    return n >= 2 && n <= 4 ? dva : pet;
}

namespace {

// The word a count begins with when read aloud (UTF-8): the group before its first space read
// as a number ("dvě stě", "třicet", "šestnáct"), "tisíc" or "milion" for a lone 1 before them.
std::string_view PrvniSlovo(std::size_t n) {
    std::size_t skupina = n, rad = 0;
    while (skupina >= 1000) {
        skupina /= 1000;
        ++rad;
    }
    static const char* const kJednotky[] = {"nula", "jedna", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"};
    static const char* const kNacti[] = {"deset", "jedenáct", "dvanáct", "třináct", "čtrnáct", "patnáct", "šestnáct",
                                         "sedmnáct", "osmnáct", "devatenáct"};
    static const char* const kDesitky[] = {"", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát",
                                           "osmdesát", "devadesát"};
    if (skupina >= 100) return skupina / 100 == 1 ? "sto" : kJednotky[skupina / 100];
    if (skupina >= 20) return kDesitky[skupina / 10];
    if (skupina >= 10) return kNacti[skupina - 10];
    if (skupina == 1 && rad > 0) return rad == 1 ? "tisíc" : "milion";
    return kJednotky[skupina];
}

bool ZacinaNa(std::string_view slovo, std::initializer_list<std::string_view> zacatky) {
    for (const std::string_view z : zacatky)
        if (slovo.substr(0, z.size()) == z) return true;
    return false;
}

} // namespace

const char* PredlozkaV(std::size_t n) { return ZacinaNa(PrvniSlovo(n), {"v", "f", "dv", "tř", "čt", "st"}) ? "ve" : "v"; }

const char* PredlozkaZ(std::size_t n) {
    return ZacinaNa(PrvniSlovo(n), {"s", "z", "š", "ž", "dv", "tř", "čt"}) ? "ze" : "z";
}

} // namespace tabulon
