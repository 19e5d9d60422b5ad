// Which records a filter keeps: a text in every field or one, as a part or the whole value,
// with or without letter case, or a regular expression.
#include <gtest/gtest.h>

#include "filtr.h"
#include "pomocne.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::W;

// Records of three fields: surname, town, note (windows-1250).
const char* const kZaznamy = "Novák|Brno|\r\nNOVÁKOVÁ|Praha 1|volat\r\nŘehoř|Plzeň|řidič\r\nnovak|Ostrava|Nováková\r\nDvořák|brno|\r\n";

TEST(Filtr, KeepsTheMatchingRecords) {
    const Tabulka t = Cist(W(kZaznamy));
    struct Pripad {
        const char* nazev;
        const char* text;
        // Fields count from 1, and 0 stands for every field. With "novák", 0 also finds record 4
        // through its note Nováková, while 1 looks at the surname alone and drops it, as novak has
        // no accent.
        std::size_t sloupec;
        bool cele, velikost, regularni;
        std::vector<std::uint32_t> radky;
    } pripady[] = {
        {"any field, letter case ignored", "novák", 0, false, false, false, {1, 2, 4}},
        {"Á and á alike", "NOVÁKOVÁ", 0, false, false, false, {2, 4}},
        {"one field", "novák", 1, false, false, false, {1, 2}},
        {"the whole value", "brno", 2, true, false, false, {1, 5}},
        {"letter case kept", "Brno", 0, false, true, false, {1}},
        {"whole and case", "novak", 1, true, true, false, {4}},
        {"Ř and ř alike", "ř", 0, false, false, false, {3, 5}},
        {"an empty text keeps all", "", 0, false, false, false, {1, 2, 3, 4, 5}},
        {"an empty whole value: empty fields", "", 3, true, false, false, {1, 5}},
        {"a field past the last reads empty", "x", 9, false, false, false, {}},
        {"regular expression", "^n.v.k$", 0, false, false, true, {1, 4}},
        {"regular expression, Unicode cases", "^ř.*ř$", 1, false, false, true, {3}},
        {"regular expression, case kept", "^Ř", 0, false, true, true, {3}},
        {"regular expression, whole value", "brno|plzeň", 2, true, false, true, {1, 3, 5}},
        {"regular expression, a part", "aha", 2, false, false, true, {2}},
        {"regular expression of a class", "[0-9]", 0, false, false, true, {2}},
    };
    for (const auto& p : pripady) {
#if !TABULON_PCRE2
        if (p.regularni) continue;  // no PCRE2 in this build
#endif
        const Filtr f({W(p.text), p.sloupec, p.cele, p.velikost, p.regularni});
        // Checked first because a filter with an error lets every record through, which the case
        // of the empty text could not tell from a correct result.
        EXPECT_EQ(f.Chyba(), "") << p.nazev;
        EXPECT_EQ(Filtrovat(t, f), p.radky) << p.nazev;
    }
}

#if !TABULON_PCRE2
// A build without PCRE2 (Windows): a regular expression says it cannot be used and filters nothing.
TEST(Filtr, WithoutPcre2ARegularExpressionSaysSo) {
    const Filtr f({"^a", 0, false, false, true});
    EXPECT_EQ(f.Chyba(), "Regulární výrazy tato sestava programu neumí.");
    // No field in kZaznamy begins with a, so all five records can come back only if the expression
    // is not applied at all.
    EXPECT_EQ(Filtrovat(Cist(W(kZaznamy)), f).size(), 5u);
}
#endif

// Places in the messages count characters from 1: in "[ž-a]" the a that closes the range is
// character 4, though ž takes two bytes in UTF-8. An expression that merely ends too early, such
// as "[abc", gets a reason but no place.
TEST(Filtr, ARegularExpressionThatDoesNotCompileSaysWhereAndFiltersNothing) {
#if !TABULON_PCRE2
    GTEST_SKIP() << "no PCRE2 in this build";
#endif
    const Tabulka t = Cist(W(kZaznamy));
    const struct {
        const char* vzor;
        const char* chyba;
    } pripady[] = {
        {"Řeh(oř", "Regulární výraz „Řeh(oř“ je chybný: chybí uzavírací závorka „)“."},
        {"*Brno", "Regulární výraz „*Brno“ je chybný u znaku 1: opakování (*, +, ? nebo {}) nemá co opakovat."},
        {"Brno)", "Regulární výraz „Brno)“ je chybný u znaku 5: přebývá uzavírací závorka „)“."},
        {"[ž-a]", "Regulární výraz „[ž-a]“ je chybný u znaku 4: rozsah v [] je v opačném pořadí."},
        {"[abc", "Regulární výraz „[abc“ je chybný: chybí uzavírací závorka „]“."},
        {"ab\\", "Regulární výraz „ab\\“ je chybný: končí zpětným lomítkem."},
        {"(?<=a+)b", "Regulární výraz „(?<=a+)b“ je chybný u znaku 1."},  // no reason of ours: the place alone
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.vzor);
        const Filtr f({W(p.vzor), 0, false, false, true});
        EXPECT_EQ(f.Chyba(), p.chyba);
        EXPECT_EQ(Filtrovat(t, f).size(), 5u);
    }
}

// A long value past the engine's default stack still matches.
TEST(Filtr, ALongValueIsTriedWhole) {
#if !TABULON_PCRE2
    GTEST_SKIP() << "no PCRE2 in this build";
#endif
    const Tabulka t = Cist("x|" + std::string(200000, 'a') + "\r\n");
    // The anchors force the match over all 200000 letters, and the repeated choice makes the
    // engine keep a point to return to for each one, so the memory it needs grows with the value.
    const Filtr f({"^(a|b)*$", 2, false, false, true});
    EXPECT_EQ(Filtrovat(t, f), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(f.Nevyhodnoceno(), 0u);
}

TEST(Filtr, AStoppedRunReturnsWhatItFound) {
    std::string text;
    // Odd i gives a|x, so the even records match: 20000 of 40000.
    for (int i = 0; i < 40000; ++i) text += (i % 2 ? "a|x\r\n" : "b|y\r\n");
    const Tabulka t = Cist(text);
    const Filtr f({"a", 1, true, false, false});
    EXPECT_EQ(Filtrovat(t, f).size(), 20000u);
    // Returning false from the progress call stops the run, and Filtrovat returns what it has
    // found instead of throwing. How much that is depends on when it first calls back, so only the
    // bounds are tested.
    const auto castecne = Filtrovat(t, f, [](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_LT(castecne.size(), 20000u);
    EXPECT_GT(castecne.size(), 0u);
}

// The first record of each value is kept, by the whole record or by chosen fields; values that
// only join to the same bytes ("ab|c", "a|bc") stay apart.
TEST(Filtr, FindsWhereAValueMatches) {
    struct Pripad {
        const char* text;
        bool cele, velikost, regularni;
        const char* bunka;
        bool shoda;
        std::size_t od, delka;
    } pripady[] = {
        {"brno", false, false, false, "Do Brna, Brno", true, 9, 4},
        {"ŘÍD", false, false, false, "Dřív řídil", true, 5, 3},
        {"Brno", false, true, false, "brno Brno", true, 5, 4},
        {"brno", true, false, false, "BRNO", true, 0, 4},
        {"n[oó]v", false, false, true, "Pan Nóvák", true, 4, 3},
        {"ř+", false, false, true, "žluťoučký kůň řřř", true, 14, 3},  // positions in characters, not UTF-8 bytes
        {"x", false, false, false, "abc", false, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
#if !TABULON_PCRE2
        if (p.regularni) continue;  // no PCRE2 in this build
#endif
        const Filtr f({W(p.text), 0, p.cele, p.velikost, p.regularni});
        // 99 is a result no case expects, so a match at 0 passes only if Najit really wrote it.
        std::size_t od = 99, delka = 99;
        // The start counts from 0. In "Do Brna, Brno" the Brna at 3 does not match, so the start
        // is 9 and the length 4.
        EXPECT_EQ(f.Najit(W(p.bunka), od, delka), p.shoda);
        if (!p.shoda) continue;
        EXPECT_EQ(od, p.od);
        EXPECT_EQ(delka, p.delka);
    }
}

// A condition names a field, a value and whether the field must equal it (true) or differ from it
// (false). Letter case counts: Brno as equal leaves record 1 alone, and Brno as different keeps
// record 5 with its brno. With a null filter the conditions decide alone.
TEST(Filtr, ValueConditionsJoinTheTextByAnd) {
    const Tabulka t = Cist(W(kZaznamy));
    const Filtr novak({W("novák"), 0, false, false, false});
    EXPECT_EQ(Filtrovat(t, nullptr, {{2, "Brno", true}}), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(Filtrovat(t, nullptr, {{2, "Brno", false}}), (std::vector<std::uint32_t>{2, 3, 4, 5}));
    // The text alone gives 1, 2 and 4, and the condition takes away 1. In the next check 2 and 4
    // fall too, since their notes are not empty.
    EXPECT_EQ(Filtrovat(t, &novak, {{2, "Brno", false}}), (std::vector<std::uint32_t>{2, 4}));
    EXPECT_EQ(Filtrovat(t, &novak, {{2, "Brno", false}, {3, "", true}}), (std::vector<std::uint32_t>{}));
    EXPECT_EQ(Filtrovat(t, nullptr, {{7, "", true}}).size(), 5u);  // a field past the last is empty
}

TEST(Filtr, DuplicatesLeaveTheFirstOfEachValue) {
    const Tabulka t = Cist(W("Novák|Brno\r\nab|c\r\nNovák|Brno\r\na|bc\r\nnovák|Brno\r\nDvořák|Brno\r\nab|c\r\n"));
    // An empty list compares whole records: 3 repeats 1 and 7 repeats 2, while novák in record 5
    // stays because letter case counts.
    EXPECT_EQ(BezDuplicit(t, {}), (std::vector<std::uint32_t>{1, 2, 4, 5, 6}));
    EXPECT_EQ(BezDuplicit(t, {2}), (std::vector<std::uint32_t>{1, 2, 4}));
    EXPECT_EQ(BezDuplicit(t, {1}), (std::vector<std::uint32_t>{1, 2, 4, 5, 6}));
    // Field 9 reads as empty in every record, so all share one value and only the first stays.
    EXPECT_EQ(BezDuplicit(t, {9}), (std::vector<std::uint32_t>{1}));
}

} // namespace
