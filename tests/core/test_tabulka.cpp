#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "dokument.h"
#include "pomocne.h"
#include "tabulka.h"

namespace tabulon {
namespace {

using test::Bunky;
using test::Cist;
using test::Mrizka;

TEST(Tabulka, EmptyStateIsTwoByTwoAndEmpty) {
    Tabulka t;
    EXPECT_EQ(t.PocetRadku(), 2u);
    EXPECT_EQ(t.PocetSloupcu(), 2u);
    EXPECT_EQ(Bunky(t), (Mrizka{{"", ""}, {"", ""}}));
    // Five columns give the indices 0 to 4, so the write to column 3 is in range. Clearing must
    // undo both the extra columns and the text.
    t.NastavitPocetSloupcu(5);
    t.NastavitBunku(3, 1, "x");
    t.Vyprazdnit();
    EXPECT_EQ(Bunky(t), (Mrizka{{"", ""}, {"", ""}}));
}

TEST(Tabulka, RecordNumberColumnTakesOnlyNumbers) {
    Tabulka t;
    t.NastavitBunku(0, 1, "42");
    EXPECT_EQ(t.CisloZaznamu(1), 42u);
    EXPECT_EQ(t.Bunka(0, 1), "42");
    // An empty text clears the number, so it is accepted where "0" is refused.
    t.NastavitBunku(0, 1, "");
    EXPECT_EQ(t.Bunka(0, 1), "");
    // A number has one spelling: no leading zero, sign or blank. 4294967296 is 2^32, one past the
    // largest 32-bit unsigned value.
    for (const char* spatne : {"05", "0", "x", "-1", "1 ", "4294967296"})
        EXPECT_THROW(t.NastavitBunku(0, 1, spatne), std::invalid_argument) << spatne;
    // The corner cell belongs to the names row and takes no number, not even a valid one.
    EXPECT_THROW(t.NastavitBunku(0, 0, "1"), std::invalid_argument);
    // Pole reads fields only, so column 0 is an invalid argument although it exists. Column 2 of a
    // two-column table is out of range instead.
    EXPECT_THROW(t.Pole(0, 1), std::invalid_argument);
    EXPECT_THROW(t.Pole(2, 1), std::out_of_range);
    EXPECT_THROW(t.Bunka(1, 2), std::out_of_range);
}

TEST(Tabulka, CellWriteMayReuseTextOfTheSameRow) {
    Tabulka t = Cist("alpha|beta|gamma\n");
    t.NastavitBunku(3, 1, t.Pole(1, 1));  // view into the row being rewritten
    // The row is now 1, alpha, beta, alpha. Copying field 2 over field 1 gives 1, beta, beta,
    // alpha, with the view again pointing into the row that is being written.
    t.NastavitBunku(1, 1, t.Pole(2, 1));
    EXPECT_EQ(Bunky(t)[1], (std::vector<std::string>{"1", "beta", "beta", "alpha"}));
}

TEST(Tabulka, ShapeLimitsAreKept) {
    Tabulka t;
    // The smallest shape is 2 by 2, so the last record and the last field cannot go.
    // std::invalid_argument derives from std::logic_error, so these two checks would accept
    // either.
    EXPECT_THROW(t.OdstranitRadek(1), std::logic_error);
    EXPECT_THROW(t.OdstranitSloupec(1), std::logic_error);
    EXPECT_THROW(t.NastavitPocetRadku(1), std::invalid_argument);
    EXPECT_THROW(t.NastavitPocetSloupcu(1), std::invalid_argument);
    EXPECT_THROW(t.OdstranitRadek(0), std::invalid_argument);
    // The length is right for rows 1 and 2 of a three-row table, but index 0 appears twice and 1
    // is missing.
    const std::uint32_t neni_permutace[] = {0, 0};
    t.NastavitPocetRadku(3);
    EXPECT_THROW(t.PreusporadatRadky(1, neni_permutace), std::invalid_argument);
}

TEST(Tabulka, DraggedColumnKeepsItsNameAndCells) {
    Tabulka t = Cist("a|b|c\nd|e|f\n", '|', true);
    // The target is the index the column has after the move: taking c from 3 to 1 shifts a and b
    // one place right. The name in row 0 travels with the cells.
    t.PresunoutSloupec(3, 1);
    EXPECT_EQ(Bunky(t), (Mrizka{{"", "c", "a", "b"}, {"1", "f", "d", "e"}}));
    t.PresunoutSloupec(1, 3);
    EXPECT_EQ(Bunky(t), (Mrizka{{"", "a", "b", "c"}, {"1", "d", "e", "f"}}));
}

TEST(Tabulka, RemovedColumnNeverComesBack) {
    Tabulka t = Cist("a|b|c\n");
    t.OdstranitSloupec(2);
    // After the removal the row is 1, a, c, and the new column goes in behind c. Shrinking to two
    // columns then drops c, and growing to four must show blanks, not the old b or c.
    t.VlozitSloupec(3);
    t.NastavitPocetSloupcu(2);
    t.NastavitPocetSloupcu(4);
    EXPECT_EQ(Bunky(t)[1], (std::vector<std::string>{"1", "a", "", ""}));
}

TEST(Tabulka, CopyIsIndependent) {
    Tabulka a = Cist("x|y\nz|w\n");
    // Field 2 is rewritten before the copy and field 1 is still as read, so the copy is tested on
    // both kinds of cell.
    a.NastavitBunku(1, 2, "vlastni");
    Tabulka b = a;
    b.NastavitBunku(1, 1, "zmena");
    b.NastavitBunku(1, 2, "jina");
    EXPECT_EQ(a.Pole(1, 1), "x");
    EXPECT_EQ(a.Pole(1, 2), "vlastni");
    Tabulka c = std::move(b);
    EXPECT_EQ(c.Pole(1, 2), "jina");
}

// The table against a plain grid of strings under a long random sequence of operations, on
// rows read from a file and rows of their own alike.
class Model {
public:
    // The model starts from what the table itself shows, so the comparison tests the edits and not
    // the reading of the input.
    explicit Model(const Tabulka& t) : m_(Bunky(t)) {}
    Mrizka m_;
    std::size_t Radku() const { return m_.size(); }
    // The width is taken from row 0, so every edit of the model must keep all rows equally long.
    std::size_t Sloupcu() const { return m_[0].size(); }
    // Joins fields without quoting, leaves out the record numbers and ends each row with CR LF.
    // Row 0 is written only when a header is asked for.
    std::string Csv(char odd, bool zahlavi) const {
        std::string s;
        for (std::size_t r = zahlavi ? 0 : 1; r < Radku(); ++r) {
            for (std::size_t c = 1; c < Sloupcu(); ++c) {
                if (c > 1) s += odd;
                s += m_[r][c];
            }
            s += "\r\n";
        }
        return s;
    }
};

TEST(Tabulka, BehavesLikeAPlainGridUnderRandomEdits) {
    std::mt19937 nahoda(20261215);
    auto cislo = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(nahoda); };
    // Lengths around 255 too: a value's length is kept in a byte below that.
    const std::string dlouhe[] = {std::string(252, 'd'), std::string(300, 'e')};
    const char* texty[] = {"", "a", "Žluťoučký", "x|y", " b ", "dlouhý text pole", "\t", dlouhe[0].c_str(), dlouhe[1].c_str()};

    Tabulka t = Cist("id|jmeno|mesto\n1|Jan|Praha\n\n2|Eva\n3|Petr|Brno|navic\n", '|', true);
    Model m(t);
    // An earlier state kept aside, as an undo step keeps it: it shares rows and rewritten
    // fields with the table and must not change with it.
    Tabulka drive = t;
    Mrizka driveM = m.m_;
    std::size_t prekryto = 0;
    for (int krok = 0; krok < 6000; ++krok) {
        const std::size_t R = m.Radku(), C = m.Sloupcu();
        switch (cislo(17)) {
        case 0: case 1: case 2: {
            const std::size_t c = 1 + cislo(C - 1), r = cislo(R);
            std::string text = texty[cislo(std::size(texty))];
            if (cislo(3) == 0) text = std::string(t.Pole(1 + cislo(C - 1), r));  // from the same row
            t.NastavitBunku(c, r, text);
            m.m_[r][c] = text;
            break;
        }
        case 3: {
            const std::size_t r = 1 + cislo(R - 1);
            const auto n = static_cast<std::uint32_t>(cislo(50));
            t.NastavitCisloZaznamu(r, n);
            m.m_[r][0] = n ? std::to_string(n) : "";
            break;
        }
        case 4: {
            const std::size_t r = 1 + cislo(R);
            t.VlozitRadek(r);
            m.m_.insert(m.m_.begin() + r, std::vector<std::string>(C));
            break;
        }
        case 5:
            if (R > 2) {
                const std::size_t r = 1 + cislo(R - 1);
                t.OdstranitRadek(r);
                m.m_.erase(m.m_.begin() + r);
            }
            break;
        case 6: {
            const std::size_t a = cislo(R), b = cislo(R);
            if (a == 0 || b == 0) break;  // row 0 keeps its empty number cell
            t.VymenitRadky(a, b);
            std::swap(m.m_[a], m.m_[b]);
            break;
        }
        case 7: {
            const std::size_t z = 1 + cislo(R - 1), na = 1 + cislo(R - 1);
            t.PresunoutRadek(z, na);
            auto radek = m.m_[z];
            m.m_.erase(m.m_.begin() + z);
            m.m_.insert(m.m_.begin() + na, radek);
            break;
        }
        case 8: {
            const std::size_t z = 1 + cislo(R - 1), na = 1 + cislo(R - 1);
            t.KopirovatRadek(z, na);
            m.m_[na] = m.m_[z];
            break;
        }
        case 9: {
            const std::size_t c = 1 + cislo(C);
            t.VlozitSloupec(c);
            for (auto& r : m.m_) r.insert(r.begin() + c, "");
            break;
        }
        case 10:
            if (C > 2) {
                const std::size_t c = 1 + cislo(C - 1);
                t.OdstranitSloupec(c);
                for (auto& r : m.m_) r.erase(r.begin() + c);
            }
            break;
        case 11: {
            const std::size_t z = 1 + cislo(C - 1), na = 1 + cislo(C - 1);
            t.PresunoutSloupec(z, na);
            for (auto& r : m.m_) {
                auto s = r[z];
                r.erase(r.begin() + z);
                r.insert(r.begin() + na, s);
            }
            break;
        }
        case 12: {
            const std::size_t n = 2 + cislo(8);
            if (cislo(2)) {
                t.NastavitPocetRadku(n);
                m.m_.resize(n, std::vector<std::string>(C));
            } else {
                t.NastavitPocetSloupcu(n);
                for (auto& r : m.m_) r.resize(n);
            }
            break;
        }
        case 13: {
            std::vector<std::uint32_t> p(R - 1);
            std::iota(p.begin(), p.end(), 0u);
            std::shuffle(p.begin(), p.end(), nahoda);
            t.PreusporadatRadky(1, p);
            Mrizka nove(m.m_.begin(), m.m_.begin() + 1);
            for (auto i : p) nove.push_back(m.m_[1 + i]);
            m.m_ = nove;
            break;
        }
        case 14: {
            // A rewrite of a whole field: all, most or a few of its values.
            const std::size_t c = 1 + cislo(C - 1), podil = 1 + cislo(10);
            const std::string pripona = texty[cislo(std::size(texty))];
            std::size_t dalsi = 1;
            t.PrepsatPole(c, [&](std::size_t r, std::string_view x, std::string& nova) {
                EXPECT_EQ(r, dalsi++);  // every record once, in order, with its value
                EXPECT_EQ(x, m.m_[r][c]);
                if (cislo(10) >= podil) return false;
                nova = std::string(x.substr(0, 3)) + pripona;
                m.m_[r][c] = nova;
                return true;
            });
            EXPECT_EQ(dalsi, R);
            prekryto += t.PrekrytyRadek(1 + cislo(R - 1));
            break;
        }
        case 15:
            if (R > 3) {
                const std::size_t z = 1 + cislo(R - 1);
                Tabulka::KusRadku kus = t.VyjmoutRadek(z);
                auto radek = m.m_[z];
                m.m_.erase(m.m_.begin() + z);
                if (cislo(2)) {  // meanwhile the field it came from is rewritten
                    const std::size_t c = 1 + cislo(C - 1);
                    t.PrepsatPole(c, [](std::size_t, std::string_view, std::string& nova) {
                        nova = "p";
                        return true;
                    });
                    for (std::size_t r = 1; r + 1 < R; ++r) m.m_[r][c] = "p";
                }
                const std::size_t na = 1 + cislo(R - 1);
                t.VratitRadek(na, std::move(kus));
                m.m_.insert(m.m_.begin() + na, radek);
            }
            break;
        case 16:
            ASSERT_EQ(Bunky(drive), driveM) << "after step " << krok;
            drive = t;
            driveM = m.m_;
            break;
        }
        ASSERT_EQ(Bunky(t), m.m_) << "after step " << krok;
        if (krok % 50 == 0) {
            ASSERT_EQ(test::Zapsat(t, '|', true), m.Csv('|', true)) << "after step " << krok;
            ASSERT_EQ(test::Zapsat(t, ';', false), m.Csv(';', false)) << "after step " << krok;
            Tabulka kopie = t;  // copies stay equal and independent
            ASSERT_EQ(Bunky(kopie), m.m_);
            std::vector<std::string_view> radek;
            for (std::size_t r = 0; r < m.Radku(); ++r) {
                t.NacistRadek(r, radek);
                ASSERT_EQ(std::vector<std::string>(radek.begin(), radek.end()),
                          std::vector<std::string>(m.m_[r].begin() + 1, m.m_[r].end()));
                ASSERT_EQ(t.RadekPrazdny(r),
                          std::all_of(m.m_[r].begin() + 1, m.m_[r].end(), [](const std::string& s) { return s.empty(); }));
                // A row's own bytes hold all its values unless some are kept apart.
                if (!t.PrekrytyRadek(r)) {
                    for (const auto& h : radek) ASSERT_NE(t.BajtyRadku(r).find(h), std::string_view::npos);
                }
            }
        }
    }
    EXPECT_GT(prekryto, 50u);  // the rewrites did keep values apart
}

TEST(Tabulka, RowReadsGiveFieldsInGridOrder) {
    Tabulka t = Cist("a|b|c\n");
    std::vector<std::string_view> pole;
    t.NacistRadek(1, pole);
    EXPECT_EQ(pole, (std::vector<std::string_view>{"a", "b", "c"}));
    t.PresunoutSloupec(1, 3);
    t.NastavitPocetSloupcu(5);
    // The vector still holds three fields from the first read and must be replaced, not extended.
    // Moving a to the end gives b, c, a, and the fifth column adds an empty field.
    t.NacistRadek(1, pole);
    EXPECT_EQ(pole, (std::vector<std::string_view>{"b", "c", "a", ""}));
    EXPECT_FALSE(t.RadekPrazdny(1));
    // Two values for four fields: the ones not given are cleared too, or the old a in field 3
    // would keep the row from being empty.
    const std::string_view nove[] = {"", ""};
    t.NastavitRadek(1, nove);
    EXPECT_TRUE(t.RadekPrazdny(1));
    EXPECT_EQ(t.CisloZaznamu(1), 1u);  // replacing the fields keeps the number
}

TEST(Tabulka, DefaultNamesAreMadeOnDemandUntilANameIsSet) {
    // Read without a header: the names are "Pole c", not stored, and behave as stored names.
    Tabulka t = Cist("a|b|c|d\r\n");
    ASSERT_EQ(t.PocetSloupcu(), 5u);
    std::vector<std::string_view> pole;
    t.NacistRadek(0, pole);
    EXPECT_EQ(pole, (std::vector<std::string_view>{"Pole 1", "Pole 2", "Pole 3", "Pole 4"}));
    EXPECT_TRUE(t.MaVychoziNazev(2));
    // Default names count as content, so the names row is not empty although nothing is stored in
    // it.
    EXPECT_FALSE(t.RadekPrazdny(0));

    // Renaming one field, even to nothing, keeps the others' default names.
    t.NastavitBunku(2, 0, "Obec");
    t.NastavitBunku(3, 0, "");
    EXPECT_FALSE(t.MaVychoziNazev(2));
    EXPECT_EQ(t.Pole(1, 0), "Pole 1");
    EXPECT_EQ(t.Pole(2, 0), "Obec");
    EXPECT_EQ(t.Pole(3, 0), "");
    EXPECT_EQ(t.Pole(4, 0), "Pole 4");

    // A name moves with its column; a new column has no name; a copy keeps the names.
    t.PresunoutSloupec(4, 1);
    // The names go from Pole 1, Obec, blank, Pole 4 to Pole 4, Pole 1, Obec, blank, and the new
    // column then opens a blank in place 2. Pole 4 keeps its number although it is now first.
    t.VlozitSloupec(2);
    const Tabulka kopie = t;
    for (const Tabulka* x : {static_cast<const Tabulka*>(&t), &kopie}) {
        x->NacistRadek(0, pole);
        EXPECT_EQ(pole, (std::vector<std::string_view>{"Pole 4", "", "Pole 1", "Obec", ""}));
    }
    EXPECT_EQ(test::Zapsat(t, '|', true), "Pole 4||Pole 1|Obec|\r\nd||a|b|c\r\n");
    EXPECT_EQ(test::Zapsat(t, '|', false), "d||a|b|c\r\n");

    // Views handed out stay valid while the names are read again and again.
    const std::string_view prvni = t.Pole(1, 0);
    for (int i = 0; i < 3; ++i) t.NacistRadek(0, pole);
    EXPECT_EQ(prvni, "Pole 4");

    // Setting the whole row makes every name a set one; a whole-row move of the names row keeps them.
    Tabulka u = Cist("x|y\r\n");
    // The names row has no record number, so the copy clears the number of row 1, and the default
    // names arrive there as ordinary text.
    u.KopirovatRadek(0, 1);
    EXPECT_EQ(test::Bunky(u)[1], (std::vector<std::string>{"", "Pole 1", "Pole 2"}));
    // Only one name is given for two fields. The second becomes a set, empty name and does not
    // fall back to its default.
    const std::string_view nove[] = {"A"};
    u.NastavitRadek(0, nove);
    EXPECT_FALSE(u.MaVychoziNazev(2));
    EXPECT_EQ(u.Pole(2, 0), "");
    u.Vyprazdnit();
    EXPECT_TRUE(u.RadekPrazdny(0));
}

TEST(Tabulka, ALineOfManySeparatorsNeedsNoStoredNames) {
    // 200,000 fields: their names are not built unless asked for, and then match the writer.
    const Tabulka t = Cist(std::string(199999, '|'));
    // 199,999 separators make 200,000 fields, and the record number column adds one.
    ASSERT_EQ(t.PocetSloupcu(), 200001u);
    EXPECT_TRUE(t.MaVychoziNazev(200000));
    EXPECT_EQ(t.Pole(200000, 0), "Pole 200000");
    EXPECT_EQ(t.Pole(1025, 0), "Pole 1025");
    const std::string zahlavi = test::Zapsat(t, '|', true);
    EXPECT_EQ(zahlavi.substr(0, 14), "Pole 1|Pole 2|");
    // "|Pole 200000" has 12 characters, so stepping back 12 from the line end and taking 14 covers
    // the last name and its CR LF.
    EXPECT_EQ(zahlavi.substr(zahlavi.find("\r\n") - 12, 14), "|Pole 200000\r\n");
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

TEST(Dokument, ClosingReturnsToTheEmptyStateButKeepsTheSeparator) {
    Dokument d;
    d.NastavitCteni('\t', true);
    d.OtevritTabulku("/data/a.txt", test::Cist("a\tb\nc\td\n", '\t', true));
    // Adding a record marks the document as changed, so the checks after closing show that the
    // mark is really reset.
    d.NovyZaznam();
    EXPECT_TRUE(d.Zmeneno());
    d.Zavrit();
    EXPECT_EQ(d.Oddelovac(), '\t');
    // The header setting goes back to off, while the separator chosen with it in the same call
    // stays.
    EXPECT_FALSE(d.JeZahlavi());
    EXPECT_FALSE(d.Zmeneno());
    EXPECT_FALSE(d.JeOtevren());
    EXPECT_FALSE(d.MuzeZpet());
    EXPECT_EQ(d.Cesta(), "");
    EXPECT_EQ(test::Bunky(d.Data()), (test::Mrizka{{"", ""}, {"", ""}}));
}


// Records of three fields, about 60 bytes each: the file buffer outweighs the row list.
std::string Zaznamy(std::size_t pocet) {
    std::string text;
    for (std::size_t r = 0; r < pocet; ++r)
        text += "jmeno" + std::to_string(r) + "|obec-" + std::string(20, 'a' + r % 26) + "|pozn" + std::to_string(r) + "\r\n";
    return text;
}

TEST(Tabulka, AFileBufferGoesWithTheLastRowThatPointsIntoIt) {
    const std::string text = Zaznamy(500);
    Tabulka t = Cist(text);
    const Mrizka puvodni = Bunky(t);
    // Rewrite every record and the (default) names; row 7 is taken out first, still a slice.
    Tabulka::KusRadku kus = t.VyjmoutRadek(7);
    Tabulka pred(t);
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) t.NastavitBunku(1, r, "x");
    t.PustitNepouziteBloky();
    // The buffer counts where it is still needed, and no longer in the table itself.
    EXPECT_GE(pred.PametMimo(t), text.size());
    EXPECT_EQ(t.PametMimo(pred), t.PametMimo(Tabulka()));
    // The piece keeps its text though neither table holds the buffer any more.
    pred = Tabulka();
    t.VratitRadek(7, std::move(kus));
    EXPECT_EQ(Bunky(t)[7], puvodni[7]);
    EXPECT_EQ(test::Sloupec(t, 2), test::Sloupec(Cist(text), 2));

    // One row left as read keeps the buffer in the table: a copy of the table costs rows only.
    Tabulka u = Cist(text);
    Tabulka kopie(u);
    for (std::size_t r = 2; r < u.PocetRadku(); ++r) u.NastavitBunku(1, r, "x");
    u.PustitNepouziteBloky();
    EXPECT_LT(kopie.PametMimo(u), text.size());
    EXPECT_EQ(Bunky(kopie), Bunky(Cist(text)));
}

TEST(Tabulka, AFieldRewriteCostsItsValuesAndAMapOnlyWhereThatIsLess) {
    // Field 3 holds "poznN"; every `krok`-th record is left alone, the others get a value of
    // `delka` or one byte less (around 255 a length no longer fits a byte).
    const std::size_t n = 2000;
    const std::string text = Zaznamy(n);
    struct Pripad {
        std::size_t krok;  // 0: every record changes
        std::size_t delka;
    };
    for (const Pripad& p : {Pripad{0, 3}, Pripad{100, 3}, Pripad{2, 12}, Pripad{0, 255}, Pripad{100, 256},
                            Pripad{2, 256}, Pripad{7, 3000}}) {
        SCOPED_TRACE(testing::Message() << "every " << p.krok << "th alone, values of " << p.delka);
        Tabulka t = Cist(text);
        const Tabulka pred(t);
        Mrizka ocekavane = Bunky(t);
        std::size_t zmenenych = 0, noveho = 0, stareho = 0, dlouhych = 0;
        t.PrepsatPole(3, [&](std::size_t r, std::string_view x, std::string& nova) {
            if (p.krok && r % p.krok == 0) {
                stareho += x.size();
                return false;
            }
            // Each value differs at its start: a value read from a wrong place shows.
            nova = std::to_string(r) + std::string(p.delka, static_cast<char>('a' + r % 26));
            nova.resize(p.delka - r % 2);
            ocekavane[r][3] = nova;
            noveho += nova.size();
            dlouhych += nova.size() >= 255;
            ++zmenenych;
            return true;
        });
        ASSERT_EQ(Bunky(t), ocekavane);
        const Tabulka kopie(t);
        EXPECT_EQ(Bunky(Cist(test::Zapsat(kopie, '|', false))), ocekavane);
        // Every value with about a byte besides its text (a long one 8 more), or the changed
        // ones with a map of 4 bytes a row, whichever costs less.
        const std::size_t vse = noveho + stareho + 2 * n + 8 * dlouhych;
        const std::size_t zmenene = noveho + 2 * zmenenych + 8 * dlouhych + 4 * n;
        EXPECT_LT(t.PametMimo(pred), std::min(vse, zmenene) + 4096);
    }
}

TEST(Dokument, AWholeFieldStepCountsTheFileBufferOnlyItStillHolds) {
    const std::string text = Zaznamy(2000);  // about 92 KB in the buffer, 32 KB of rows
    struct Pripad {
        const char* nazev;
        bool prvniBeze;  // the first record already holds the value, so its row stays as read
        bool vejdeSe;    // the step fits a cap between what it replaced (24 bytes a row) and the buffer
    };
    for (const Pripad& p : {Pripad{"every row rewritten", false, false}, Pripad{"one row left as read", true, true}}) {
        SCOPED_TRACE(p.nazev);
        std::string obsah = text;
        if (p.prvniBeze) obsah.replace(0, obsah.find('|'), "x");
        Dokument d;
        d.OtevritTabulku("a.txt", Cist(obsah));
        const Mrizka pred = Bunky(d.Data());
        // Cell by cell, so every row changed gets a block of its own.
        const auto vyplnit = [&] {
            d.ZmenitTabulku("x", 1, [](Tabulka& t) {
                for (std::size_t r = 1; r < t.PocetRadku(); ++r) t.NastavitBunku(1, r, "x");
            });
        };
        vyplnit();
        EXPECT_EQ(d.PametHistorie() >= text.size(), !p.prvniBeze);
        d.Zpet();
        EXPECT_EQ(Bunky(d.Data()), pred);

        d.NastavitMezPameti(text.size() * 3 / 4);
        vyplnit();
        EXPECT_EQ(d.MuzeZpet(), p.vejdeSe);
        EXPECT_EQ(d.VzitUpozorneni(), !p.vejdeSe);
        EXPECT_LE(d.PametHistorie(), text.size() * 3 / 4);
        EXPECT_EQ(test::Sloupec(d.Data(), 1), std::vector<std::string>(2000, "x"));
    }
}

} // namespace
} // namespace tabulon
