// Czech counts in messages: digit groups, the word's form after the count, and "v/ve", "z/ze"
// as the count is read aloud.
#include <gtest/gtest.h>

#include <QString>

#include "TextBunky.h"
#include "cesky.h"

namespace {

using namespace tabulon;

// The preposition goes by the first word spoken, not by the last digit: 204 begins with "dvě stě"
// and takes "ve", while 1204 begins with "tisíc" and takes "v". The noun goes by the whole count,
// so 22 takes "záznamů" although it ends in 2.
TEST(CeskyPocet, CountsReadAsCzech) {
    struct Pripad {
        std::size_t n;
        const char *cislo, *v, *z, *tvar;
    } pripady[] = {
        {1, "1", "v", "z", "záznam"},          {2, "2", "ve", "ze", "záznamy"},
        {3, "3", "ve", "ze", "záznamy"},       {4, "4", "ve", "ze", "záznamy"},
        {5, "5", "v", "z", "záznamů"},         {6, "6", "v", "ze", "záznamů"},
        {7, "7", "v", "ze", "záznamů"},        {12, "12", "ve", "ze", "záznamů"},
        {15, "15", "v", "z", "záznamů"},       {22, "22", "ve", "ze", "záznamů"},
        {100, "100", "ve", "ze", "záznamů"},   {204, "204", "ve", "ze", "záznamů"},
        {1204, "1 204", "v", "z", "záznamů"},  {3000, "3 000", "ve", "ze", "záznamů"},
        {1000000, "1 000 000", "v", "z", "záznamů"}, {0, "0", "v", "z", "záznamů"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.n);
        EXPECT_EQ(CeskyPocet(p.n), p.cislo);
        // The two prepositions need separate rules: 6 and 7 take "v" but "ze". The texts are C
        // strings, so EXPECT_STREQ compares their characters, where EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(PredlozkaV(p.n), p.v);
        EXPECT_STREQ(PredlozkaZ(p.n), p.z);
        EXPECT_STREQ(TvarPoctu(p.n, "záznam", "záznamy", "záznamů"), p.tvar);
        EXPECT_EQ(TvarPoctu(p.n, QStringLiteral("záznam"), QStringLiteral("záznamy"), QStringLiteral("záznamů")),
                  QString::fromUtf8(p.tvar));
    }
}

} // namespace
