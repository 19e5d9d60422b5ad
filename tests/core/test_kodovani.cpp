/*
 * Pins how Windows-1250 bytes map to Unicode, to UTF-8 and to their other case, and how text is
 * compared and shown through those mappings. Literals are UTF-8, so test::W first turns them into
 * code page bytes where a function works on bytes. Loops over the 256 byte values prove that the
 * mappings are consistent with themselves, and tables of chosen characters pin the actual values,
 * which a consistent but shifted table would get wrong.
 */
#include <gtest/gtest.h>

#include <set>

#include "kodovani.h"
#include "pomocne.h"

namespace tabulon::cp1250 {
namespace {

TEST(Kodovani, EveryByteRoundTripsThroughUnicodeAndUtf8) {
    std::string vsechny;
    std::set<char32_t> body;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        const char32_t u = NaUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(ZUnicode(u), b) << "byte " << b;
        body.insert(u);
        vsechny.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(body.size(), 256u) << "two bytes share a code point";
    std::string zpet;
    // ASSERT, not EXPECT: after a refused conversion the comparison below would say nothing.
    ASSERT_TRUE(ZUtf8(DoUtf8(vsechny), zpet));
    EXPECT_EQ(zpet, vsechny);
}

struct Znak {
    unsigned char bajt;
    char32_t unicode;
};

class KodovaniZnaky : public ::testing::TestWithParam<Znak> {};

TEST_P(KodovaniZnaky, MapsToTheCodePoint) {
    EXPECT_EQ(NaUnicode(GetParam().bajt), GetParam().unicode);
}

INSTANTIATE_TEST_SUITE_P(Tabulka, KodovaniZnaky, ::testing::Values(
    Znak{0x41, U'A'}, Znak{0x80, U'€'}, Znak{0x84, U'„'}, Znak{0x8A, U'Š'}, Znak{0x8D, U'Ť'},
    Znak{0x8E, U'Ž'}, Znak{0x9A, U'š'}, Znak{0x9E, U'ž'}, Znak{0xA0, U'\u00A0'}, Znak{0xA5, U'Ą'},
    Znak{0xBC, U'Ľ'}, Znak{0xC8, U'Č'}, Znak{0xCC, U'Ě'}, Znak{0xD8, U'Ř'}, Znak{0xD9, U'Ů'},
    Znak{0xE8, U'č'}, Znak{0xEC, U'ě'}, Znak{0xF8, U'ř'}, Znak{0xF9, U'ů'}, Znak{0xFF, U'˙'},
    // The five undefined bytes become the C1 control of the same value.
    Znak{0x81, 0x81}, Znak{0x83, 0x83}, Znak{0x88, 0x88}, Znak{0x90, 0x90}, Znak{0x98, 0x98}));

TEST(Kodovani, CaseMappingCoversAccentedCapitals) {
    const std::pair<const char*, const char*> pary[] = {
        {"Č", "č"}, {"Ř", "ř"}, {"Š", "š"}, {"Ž", "ž"}, {"Ů", "ů"}, {"Ť", "ť"}, {"Ď", "ď"}, {"Ň", "ň"},
        {"Ě", "ě"}, {"Á", "á"}, {"Ý", "ý"}, {"Ł", "ł"}, {"Ą", "ą"}, {"Ľ", "ľ"}, {"Ź", "ź"}, {"Ż", "ż"},
        {"Ś", "ś"}, {"Ş", "ş"}, {"Ŕ", "ŕ"}, {"Ţ", "ţ"}, {"Q", "q"}};
    for (const auto& [velke, male] : pary) {
        // One letter is one byte only after W: "Č" is 0xC4 0x8C in UTF-8 but 0xC8 in the code
        // page, so [0] without W would test half a letter.
        const auto v = static_cast<unsigned char>(test::W(velke)[0]);
        const auto m = static_cast<unsigned char>(test::W(male)[0]);
        EXPECT_EQ(Mala(v), m) << velke;
        EXPECT_EQ(Velka(m), v) << male;
    }
    // Letters without a partner in the code page and non-letters stay.
    for (const char* s : {"ß", "×", "÷", "µ", "7", "|", "€"}) {
        const auto b = static_cast<unsigned char>(test::W(s)[0]);
        EXPECT_EQ(Mala(b), b) << s;
        EXPECT_EQ(Velka(b), b) << s;
    }
}

TEST(Kodovani, CaseMappingIsAConsistentPairing) {
    int pocet = 0;
    for (int b = 0; b < 256; ++b) {
        const auto x = static_cast<unsigned char>(b);
        // A byte that Mala changes counts as a capital. Its small form must lead back to it and
        // must not change again.
        if (Mala(x) != x) {
            ++pocet;
            EXPECT_EQ(Velka(Mala(x)), x) << b;
            EXPECT_EQ(Mala(Mala(x)), Mala(x)) << b;
        }
    }
    // 0xC0..0xDE holds 31 bytes; the multiplication sign 0xD7 has no case, which leaves 30.
    EXPECT_EQ(pocet, 66);  // 26 ASCII + 10 in 0x8A..0xBF + 30 in 0xC0..0xDE
}

TEST(Kodovani, ComparisonIgnoresCaseByTheTable) {
    using test::W;
    EXPECT_TRUE(StejneBezVelikosti(W("ČEŠTINA Ůl"), W("čeština ůL")));
    EXPECT_FALSE(StejneBezVelikosti("abc", "abd"));
    EXPECT_FALSE(StejneBezVelikosti("abc", "ab"));
    EXPECT_EQ(PorovnatBezVelikosti(W("Čáp"), W("čÁP")), 0);
    // Raw bytes would give the opposite sign, since 'a' (0x61) is above 'A' (0x41); after folding,
    // 'c' against 'd' decides.
    EXPECT_LT(PorovnatBezVelikosti("abc", "ABD"), 0);
    EXPECT_LT(PorovnatBezVelikosti("ab", "AB "), 0);
    EXPECT_GT(PorovnatBezVelikosti("b", "A"), 0);
    // Bytes compare unsigned: 'z' (0x7A) comes before 'á' (0xE1).
    EXPECT_LT(PorovnatBezVelikosti("z", W("á")), 0);
    EXPECT_EQ(NaMala(W("PŘÍLIŠ ŽLUŤOUČKÝ")), W("příliš žluťoučký"));
    EXPECT_EQ(NaVelka(W("kůň")), W("KŮŇ"));
}

TEST(Kodovani, Utf8ThatTheCodePageCannotHoldIsRefused) {
    std::string out;
    char32_t chybny = 0;
    EXPECT_FALSE(ZUtf8("a\xE4\xB8\xAD", out, &chybny));  // a 中
    EXPECT_EQ(chybny, U'中');
    // In turn: a lead byte with nothing after it, an overlong NUL, the surrogate U+D800, U+110000
    // beyond the Unicode range, and a continuation byte alone.
    for (const char* spatne : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        // Reset on each pass, or the U+FFFD of the previous text would satisfy the check.
        chybny = 0;
        EXPECT_FALSE(ZUtf8(spatne, out, &chybny)) << spatne;
        EXPECT_EQ(chybny, U'\uFFFD');
    }
    ASSERT_TRUE(ZUtf8("Žluťoučký kůň – „úpěl“ €", out));
    EXPECT_EQ(DoUtf8(out), "Žluťoučký kůň – „úpěl“ €");
}

TEST(Kodovani, MessageTextsShowControlCharactersEscaped) {
    struct Pripad {
        std::string vstup, cp, utf8;
    } pripady[] = {
        {"Obec", "Obec", "Obec"},
        {"a\tb\r\nc", "a\\x09b\\x0D\\x0Ac", "a\\x09b\\x0D\\x0Ac"},
        {std::string("\x00\x1f\x7f", 3), "\\x00\\x1F\\x7F", "\\x00\\x1F\\x7F"},
        // The undefined bytes map to C1 controls and are escaped; letters above 0x7F are converted.
        {"\x81\x98\x9a\xe8", "\\x81\\x98\x9a\xe8", "\\x81\\x98šč"},
        {"C:\\x", "C:\\x", "C:\\x"},
    };
    for (const auto& p : pripady) {
        // This result stays in the code page, so 0x9A remains one byte; DoZpravy turns the same
        // byte into UTF-8 "š". Backslashes are not doubled, so the escaped text cannot be turned
        // back for certain.
        EXPECT_EQ(BezRidicichZnaku(p.vstup), p.cp) << p.utf8;
        EXPECT_EQ(DoZpravy(p.vstup), p.utf8);
    }
}

} // namespace
} // namespace tabulon::cp1250
