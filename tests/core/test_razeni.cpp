// Czech alphabetical order, number order and descending stable sorts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "chyby.h"
#include "pomocne.h"
#include "razeni.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::Sloupec;
using test::W;

// One record per value, field 2 holding the value's position in the list.
Tabulka ZeSloupce(const std::vector<std::string>& hodnoty) {
    std::string soubor;
    for (std::size_t i = 0; i < hodnoty.size(); ++i) soubor += hodnoty[i] + "|" + std::to_string(i) + "\r\n";
    return Cist(soubor);
}

std::vector<std::string> Win(std::initializer_list<const char*> utf8) {
    std::vector<std::string> v;
    for (const char* s : utf8) v.push_back(W(s));
    return v;
}

// Each list is in Czech order, each value strictly before the next.
TEST(Razeni, CzechOrderOfWordLists) {
    const std::vector<std::vector<std::string>> seznamy = {
        // empty, blanks and punctuation, digits (one by one), then letters
        Win({"", " ", "!", "-", "0", "10", "9", "a"}),
        // a letter: lower before upper, then the diacritic, which outweighs case
        Win({"a", "A", "á", "Á", "ä", "b"}),
        // č, ř, š, ž are letters of their own; ď, ě, ň, ť only diacritics
        Win({"c", "C", "cz", "č", "Č", "d", "ď", "Ďa", "db"}),
        Win({"r", "rz", "ř", "s", "sz", "š", "t", "ť", "z", "zz", "ž"}),
        // ch in any case is one letter between h and i
        Win({"h", "H", "hz", "ch", "cH", "Ch", "CH", "chz", "i", "I"}),
        Win({"Cihelna", "Hustopeče", "Chrudim", "Ivančice"}),
        Win({"Čech", "Zeman"}),
        Win({"Hájková", "Horáková"}),
        Win({"cena", "čas", "dům"}),
        // the letters decide before diacritics and case
        Win({"pas", "Pas", "pás", "Pás", "pasa"}),
        Win({"ahoj", "Ahoj", "AHOJ", "ahojky"}),
        Win({"Jan Novák", "Jana", "Janák"}),
        // other languages of the code page fall on their base letter; ß as ss
        Win({"Lodz", "Łódź", "Lodza"}),
        Win({"Muller", "Müller", "Mulová"}),
        Win({"Strasse", "Straße", "Strasser"}),
        Win({"u", "ú", "ů", "ü", "ű", "v"}),
    };
    for (const auto& s : seznamy) {
        for (std::size_t i = 0; i + 1 < s.size(); ++i)
            EXPECT_LT(CeskyKlic(s[i]), CeskyKlic(s[i + 1])) << cp1250::DoUtf8(s[i]) << " < " << cp1250::DoUtf8(s[i + 1]);
        // The sort gives the same order from any start.
        std::vector<std::string> zamichane(s.rbegin(), s.rend());
        std::rotate(zamichane.begin(), zamichane.begin() + 1, zamichane.end());
        Tabulka t = ZeSloupce(zamichane);
        SeraditRadky(t, 1, t.PocetRadku() - 1, 1, DruhRazeni::Cesky, false);
        EXPECT_EQ(Sloupec(t, 1), s);
        SeraditRadky(t, 1, t.PocetRadku() - 1, 1, DruhRazeni::Cesky, true);
        EXPECT_EQ(Sloupec(t, 1), std::vector<std::string>(s.rbegin(), s.rend()));
    }
}

// Different values never share a key, so equal keys mean equal values and the byte order
// needs no second look.
TEST(Razeni, CzechKeysTellEveryValueApart) {
    std::vector<std::string> hodnoty;
    for (int a = 0; a < 256; ++a) {
        hodnoty.emplace_back(1, static_cast<char>(a));
        for (const char b : {'h', 'H', 's', '\xDF', 'c'}) hodnoty.push_back(std::string(1, static_cast<char>(a)) + b);
    }
    hodnoty.push_back("ss");
    hodnoty.push_back("\xDFs");
    hodnoty.push_back("s\xDF");
    std::set<std::string> ruzne(hodnoty.begin(), hodnoty.end());
    std::set<std::string> klice;
    for (const std::string& h : ruzne) klice.insert(CeskyKlic(h));
    EXPECT_EQ(klice.size(), ruzne.size());
}

TEST(Razeni, NumberOrderReadsValuesAsTheDecimalSum) {
    // Numbers by value (comma or point, minus); equal numbers keep their order; what the sum
    // does not read (blanks, thousands groups, two commas, letters, empty) after, by bytes.
    const std::vector<std::string> vstup = {"abc", "10", "1 000", "-1,5", "", "2", "0", ",5", "-5",
                                            "10.0", "-0", "1,2,3", "-", "1000", "9,99"};
    Tabulka t = ZeSloupce(vstup);
    SeraditRadky(t, 1, t.PocetRadku() - 1, 1, DruhRazeni::Cisla, false);
    EXPECT_EQ(Sloupec(t, 1), (std::vector<std::string>{"-5", "-1,5", "0", "-0", ",5", "2", "9,99", "10", "10.0",
                                                       "1000", "", "-", "1 000", "1,2,3", "abc"}));
    // Descending is the exact reverse except that equal numbers still keep their order.
    SeraditRadky(t, 1, t.PocetRadku() - 1, 1, DruhRazeni::Cisla, true);
    EXPECT_EQ(Sloupec(t, 1), (std::vector<std::string>{"abc", "1,2,3", "1 000", "-", "", "1000", "10", "10.0",
                                                       "9,99", "2", ",5", "0", "-0", "-1,5", "-5"}));
}

TEST(Razeni, EqualKeysKeepTheirOrderInEveryOrderAndDirection) {
    // Field 2 holds the original position: ties must come out in increasing positions.
    const std::vector<std::string> vstup = {"b", "a", "1", "b", "01", "a", "1,0", "b"};
    struct Pripad {
        DruhRazeni druh;
        bool sestupne;
        std::vector<std::string> hodnoty, pozice;
    };
    const Pripad pripady[] = {
        {DruhRazeni::Bajty, false, {"01", "1", "1,0", "a", "a", "b", "b", "b"}, {"4", "2", "6", "1", "5", "0", "3", "7"}},
        {DruhRazeni::Bajty, true, {"b", "b", "b", "a", "a", "1,0", "1", "01"}, {"0", "3", "7", "1", "5", "6", "2", "4"}},
        {DruhRazeni::Cesky, true, {"b", "b", "b", "a", "a", "1,0", "1", "01"}, {"0", "3", "7", "1", "5", "6", "2", "4"}},
        {DruhRazeni::Cisla, false, {"1", "01", "1,0", "a", "a", "b", "b", "b"}, {"2", "4", "6", "1", "5", "0", "3", "7"}},
        {DruhRazeni::Cisla, true, {"b", "b", "b", "a", "a", "1", "01", "1,0"}, {"0", "3", "7", "1", "5", "2", "4", "6"}},
    };
    for (const Pripad& p : pripady) {
        Tabulka t = ZeSloupce(vstup);
        SeraditRadky(t, 1, t.PocetRadku() - 1, 1, p.druh, p.sestupne);
        EXPECT_EQ(Sloupec(t, 1), p.hodnoty) << int(p.druh) << p.sestupne;
        EXPECT_EQ(Sloupec(t, 2), p.pozice) << int(p.druh) << p.sestupne;
        // Whole rows move: record numbers follow their values.
        for (std::size_t r = 1; r < t.PocetRadku(); ++r) EXPECT_EQ(t.Bunka(0, r), std::to_string(std::stoi(t.Bunka(2, r)) + 1));
    }
}

// Large tables: the result must be that of one stable sort, and progress must run to its end.
TEST(Razeni, LargeTableMatchesAStableSortAndReportsProgress) {
    std::mt19937 g(18);
    const char* slova[] = {"Novák", "Nováková", "Černý", "Chalupa", "Hrubý", "cena", "CH", "ch", "Ďáblice", "10",
                           "9", "", " x", "Šťastný", "Zeman", "Žák", "-3,5", "2,25"};
    for (const bool opakovane : {false, true}) {
    // Mostly distinct values (blocks and merges), or mostly repeated ones (keys per distinct value).
    std::vector<std::string> hodnoty;
    for (int i = 0; i < 70000; ++i) {
        std::string h = W(slova[g() % std::size(slova)]);
        if (g() % 4 != 0) h += std::to_string(g() % (opakovane ? 20 : 100000));
        hodnoty.push_back(std::move(h));
    }
    for (const DruhRazeni druh : {DruhRazeni::Cesky, DruhRazeni::Cisla, DruhRazeni::Bajty}) {
        for (const bool sestupne : {false, true}) {
            Tabulka t = ZeSloupce(hodnoty);
            std::uint64_t posledni = 0, celkem = 0;
            bool roste = true;
            SeraditRadky(t, 1, t.PocetRadku() - 1, 1, druh, sestupne, [&](std::uint64_t h, std::uint64_t c) {
                roste = roste && h >= posledni && h <= c;
                posledni = h;
                celkem = c;
                return true;
            });
            EXPECT_TRUE(roste);
            EXPECT_EQ(posledni, celkem);
            auto klic = [druh](const std::string& h) {
                if (druh == DruhRazeni::Bajty) return h;
                std::string k;
                if (druh == DruhRazeni::Cesky) PridatCeskyKlic(h, k);
                else PridatCiselnyKlic(h, k);
                return k;
            };
            std::vector<std::size_t> poradi(hodnoty.size());
            for (std::size_t i = 0; i < poradi.size(); ++i) poradi[i] = i;
            std::vector<std::string> klice;
            for (const auto& h : hodnoty) klice.push_back(klic(h));
            const auto bajty = [](const std::string& a, const std::string& b) {
                return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                });
            };
            std::stable_sort(poradi.begin(), poradi.end(), [&](std::size_t a, std::size_t b) {
                return sestupne ? bajty(klice[b], klice[a]) : bajty(klice[a], klice[b]);
            });
            std::vector<std::string> cekane;
            for (const std::size_t i : poradi) cekane.push_back(std::to_string(i));
            EXPECT_EQ(Sloupec(t, 2), cekane) << int(druh) << sestupne << opakovane;
        }
    }
    }
}

TEST(Razeni, AStopBeforeTheRowsMoveLeavesTheTableAsItWas) {
    // Mostly distinct values and mostly repeated ones take different ways through the sort;
    // a stop at the first report, half way or at the last one before the rows move throws and
    // moves nothing. The report after the rows moved is only a report.
    std::mt19937 g(5);
    for (const bool opakovane : {false, true}) {
        std::vector<std::string> hodnoty;
        for (int i = 0; i < 150000; ++i) hodnoty.push_back(std::to_string(g() % (opakovane ? 20 : 1000000)));
        const Tabulka puvodni = ZeSloupce(hodnoty);
        for (const DruhRazeni druh : {DruhRazeni::Cesky, DruhRazeni::Cisla, DruhRazeni::Bajty}) {
            SCOPED_TRACE(testing::Message() << int(druh) << opakovane);
            std::size_t hlaseni = 0;
            {
                Tabulka t = puvodni;
                SeraditRadky(t, 1, t.PocetRadku() - 1, 1, druh, false, [&](std::uint64_t, std::uint64_t) {
                    ++hlaseni;
                    return true;
                });
            }
            ASSERT_GE(hlaseni, 3u);
            for (const std::size_t zastavit : {std::size_t{0}, hlaseni / 2, hlaseni - 2}) {
                Tabulka t = puvodni;
                std::size_t volani = 0;
                EXPECT_THROW(SeraditRadky(t, 1, t.PocetRadku() - 1, 1, druh, true,
                                          [&](std::uint64_t, std::uint64_t) { return volani++ < zastavit; }),
                             Preruseno);
                EXPECT_EQ(Sloupec(t, 2), Sloupec(puvodni, 2)) << zastavit;
            }
            Tabulka t = puvodni;
            std::size_t volani = 0;
            SeraditRadky(t, 1, t.PocetRadku() - 1, 1, druh, false,
                         [&](std::uint64_t, std::uint64_t) { return ++volani < hlaseni; });
            EXPECT_NE(Sloupec(t, 2), Sloupec(puvodni, 2));
        }
    }
}

} // namespace
