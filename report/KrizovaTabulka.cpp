/*
 * Turns the cross-tabs of a report's pages into ordinary bands. Records are gathered into sums by
 * row key and column key, put in order, measured, cut into parts that fit the page width and
 * inserted among the page's bands as a header, a data band and, when asked for, a footer of
 * totals. Each part gets a data source of its own whose records are rows of finished texts, and
 * the data band's memos point into it by source name and column number. At the end the report's
 * value request is wrapped to answer those sources, so the report's own request has to be set
 * before the expansion runs.
 */
#include "KrizovaTabulka.h"

#include <QCollator>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "Fr3.h"
#include "Vykresleni.h"
#include "Vyrazy.h"

namespace tabulon::report {

namespace {

using Funkce = KrizovaTabulka::Funkce;

// What a cell gathers of its records' values.
struct Souhrn {
    // The infinities are neutral starting values: merging in a summary without numbers changes
    // nothing. They never reach the page, because Text returns an empty string while cisel is 0.
    double soucet = 0, minimum = std::numeric_limits<double>::infinity(), maximum = -std::numeric_limits<double>::infinity();
    long long zaznamu = 0, cisel = 0;
    // Every record raises zaznamu, but only a text that reads as a number raises cisel and enters
    // the sum, minimum and maximum. The values "2", "" and "6" give zaznamu 3, cisel 2 and soucet
    // 8.
    void Pridat(const QString& text) {
        ++zaznamu;
        double v = 0;
        QString duvod;
        if (text.trimmed().isEmpty() || !CisloHodnoty(Hodnota::Text(text), v, duvod)) return;
        ++cisel;
        soucet += v;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
    // Totals are merged from sums and counts, not from finished results, so an average stays
    // weighted by its numbers. A cell with sum 8 of 2 numbers and one with sum 1 of 1 number merge
    // to 9 / 3 = 3, not to the mean of 4 and 1.
    void Pridat(const Souhrn& s) {
        zaznamu += s.zaznamu;
        cisel += s.cisel;
        soucet += s.soucet;
        minimum = std::min(minimum, s.minimum);
        maximum = std::max(maximum, s.maximum);
    }
    // The count takes blank and non-numeric records too, while the average divides by the numbers
    // alone: "2", "" and "6" print 3 as a count and 4 as an average. Nothing to show gives an
    // empty text, not a zero, and a count prints without the template's format.
    QString Text(Funkce f, const FormatHodnoty& format) const {
        if (f == Funkce::Pocet) return zaznamu ? QString::number(zaznamu) : QString();
        if (!cisel || f == Funkce::Zadna) return {};
        const double v = f == Funkce::Minimum ? minimum : f == Funkce::Maximum ? maximum : f == Funkce::Prumer ? soucet / double(cisel) : soucet;
        return Formatovat(Hodnota::Cislo(v), format);
    }
};

// The distinct values of one side (rows or columns), in their order.
struct Strana {
    // A key's position here is its number for good: index maps each key back to it, and the
    // gathered cells and totals are addressed by it. Sorting must therefore never move these
    // entries.
    std::vector<QStringList> klice;
    QHash<QStringList, int> index;
    // Returns the key's number, giving a new key the next free one in the order of first
    // appearance. A side without fields passes an empty list each time, so all its records share
    // number 0.
    int Index(const QStringList& klic) {
        const auto i = index.constFind(klic);
        if (i != index.cend()) return *i;
        index.insert(klic, static_cast<int>(klice.size()));
        klice.push_back(klic);
        return static_cast<int>(klice.size()) - 1;
    }
    // The values in the order they print: each level sorted as the template says.
    std::vector<int> Poradi(const std::vector<KrizovaTabulka::Razeni>& razeni) const {
        // The result is a permutation of key numbers and klice stays untouched. If the sorted keys
        // come out as numbers 2, 0, 1, the table prints key 2 first while its sums are still found
        // under 2.
        std::vector<int> p(klice.size());
        for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<int>(i);
        QCollator porovnani{QLocale(QLocale::Czech)};
        // Digits inside texts compare by their value, so "2" comes before "10".
        porovnani.setNumericMode(true);
        std::stable_sort(p.begin(), p.end(), [&](int a, int b) {
            for (std::size_t l = 0; l < razeni.size(); ++l) {
                if (razeni[l] == KrizovaTabulka::Razeni::Zadne) continue;
                const int c = porovnani.compare(klice[static_cast<std::size_t>(a)].value(static_cast<qsizetype>(l)),
                                                klice[static_cast<std::size_t>(b)].value(static_cast<qsizetype>(l)));
                // The first sorted level that differs decides. Both directions use a strict
                // comparison and equal keys fall through to false, as std::stable_sort requires;
                // ties keep the order in which the records brought them.
                if (c != 0) return razeni[l] == KrizovaTabulka::Razeni::Sestupne ? c > 0 : c < 0;
            }
            return false;
        });
        return p;
    }
};

// A column as wide as a text of its look, with a unit to spare.
double SirkaBunky(const Memo& m, const QString& text) { return SirkaTextu(m, text) + 1; }

// A memo of a cross-tab's band: its look at a place, with a fixed text or a field of its rows.
Memo& Bunka(Pas& pas, const Memo& vzhled, double x, double y, double sirka, double vyska, const QString& text) {
    Memo& m = pas.Pridat<Memo>(QString());
    // The assignment below copies the whole look, the name included, so the name the band gave the
    // new memo is kept aside and put back.
    const QString jmeno = m.jmeno;
    m = vzhled;
    m.jmeno = jmeno;
    m.vlevo = x;
    m.nahore = y;
    m.sirka = sirka;
    m.vyska = vyska;
    m.text = text;
    m.viditelny = true;
    m.roste = false;
    m.doVyskyPasu = false;
    // The caller has already measured the box, so the sizing switches that came with the look are
    // turned off; neighbouring cells are placed by these exact widths.
    m.autoSirka = false;
    m.html = m.tucneZnacky = false;
    m.zvyrazneny.reset();
    m.podminkaVzhledu.clear();
    // Numbers arrive as texts already formatted by Souhrn::Text, so the look's own formats are
    // dropped and not applied a second time.
    m.format = FormatHodnoty{};
    m.formaty.clear();
    // The look may bring other expression delimiters, but the field references built in this file
    // are written with square brackets.
    m.otevreni = QStringLiteral("[");
    m.zavreni = QStringLiteral("]");
    m.vyrazy = text.startsWith(QLatin1Char('['));
    return m;
}

using Radky = std::vector<QStringList>;

// Cells a cross-tab may have: a million fills thousands of pages.
constexpr int kNejviceBunek = 1000000;

} // namespace

// Expects k.bunka, k.bunkaSouctu and k.funkce to hold an entry for each cell field, k.sloupec to
// have at least one look, and k.radek at least one when there are row fields; they are indexed
// without a check. Problems with a single table go to varovani and the others are still expanded.
void RozvinoutKrizoveTabulky(Sestava& sestava, QStringList& varovani) {
    auto tabulky = std::make_shared<QHash<QString, std::shared_ptr<const Radky>>>();
    for (auto& st : sestava.stranky) {
        // Counts the bands already inserted on this page. zaPasem refers to the band list before
        // any insertion, so this is added to it to find the present position.
        std::size_t vlozeno = 0;
        // Put in place from the top: each one's bands move those below it.
        std::stable_sort(st->krizove.begin(), st->krizove.end(), [](const auto& a, const auto& b) { return a->zaPasem < b->zaPasem; });
        for (const auto& kp : st->krizove) {
            const KrizovaTabulka& k = *kp;
            const ZdrojDat* zdroj = sestava.NajitZdroj(k.zdrojDat);
            // A source that is not found counts as one without records: the table still goes
            // through the steps below and ends with the warning about an empty data set.
            const int zaznamu = zdroj ? zdroj->pocet : 0;
            const auto pole = [&](const QString& p) { return QStringLiteral("%1.\"%2\"").arg(k.zdrojDat, p); };
            QStringList radkyPole, sloupcePole, bunkyPole;
            for (const QString& p : k.radky) radkyPole << pole(p);
            for (const QString& p : k.sloupce) sloupcePole << pole(p);
            for (const QString& p : k.bunky) bunkyPole << pole(p);
            const auto cist = [&](const QStringList& pole, int z) {
                QStringList v;
                for (const QString& p : pole) v << (sestava.hodnota ? sestava.hodnota(p, z).toString() : QString());
                return v;
            };
            // The records, gathered by row and column.
            Strana radky, sloupce;
            const std::size_t f = static_cast<std::size_t>(k.bunky.size());
            QHash<qint64, std::vector<Souhrn>> bunky;
            for (int z = 0; z < zaznamu; ++z) {
                const int r = radky.Index(cist(radkyPole, z));
                const int c = sloupce.Index(cist(sloupcePole, z));
                // Row number in the upper 32 bits, column number in the lower: row 2 and column 5
                // make 2 * 2^32 + 5, which the totals loop takes apart again by shift and mask.
                // Only pairs that occur in the records get an entry.
                std::vector<Souhrn>& b = bunky[(qint64(r) << 32) | quint32(c)];
                // A pair met for the first time has an empty vector and gets its f summaries here;
                // for a known pair the size is already right and nothing changes.
                b.resize(f);
                const QStringList hodnoty = cist(bunkyPole, z);
                for (std::size_t i = 0; i < f; ++i) b[i].Pridat(hodnoty.value(static_cast<qsizetype>(i)));
            }
            // A table of more cells than pages could hold is a mistaken template.
            if (static_cast<double>(radky.klice.size()) * static_cast<double>(sloupce.klice.size()) * static_cast<double>(f) > kNejviceBunek) {
                // The check counts the full grid, pairs without records included, and multiplies
                // as doubles so that the product cannot overflow. 2000 rows by 600 columns with
                // one field make 1,200,000, over the limit, and the table is left out before any
                // band or source of it exists.
                varovani << QStringLiteral("Křížová tabulka %1 by měla %2 × %3 buněk, víc než %4; netiskne se.")
                                .arg(TextDoZpravy(k.jmeno)).arg(radky.klice.size()).arg(sloupce.klice.size())
                                .arg(QLocale(QLocale::Czech).toString(kNejviceBunek));
                continue;
            }
            const std::vector<int> poradiRadku = radky.Poradi(k.razeniRadku), poradiSloupcu = sloupce.Poradi(k.razeniSloupcu);
            std::vector<std::vector<Souhrn>> zaRadek(radky.klice.size(), std::vector<Souhrn>(f)),
                zaSloupec(sloupce.klice.size(), std::vector<Souhrn>(f));
            std::vector<Souhrn> celkem(f);
            // Row, column and grand totals come from the gathered cells, so the records are not
            // read again. The hash's arbitrary order does not matter, as the totals are addressed
            // by key numbers.
            for (auto i = bunky.cbegin(); i != bunky.cend(); ++i) {
                const auto r = static_cast<std::size_t>(i.key() >> 32), c = static_cast<std::size_t>(i.key() & 0xFFFFFFFF);
                for (std::size_t j = 0; j < f; ++j) {
                    zaRadek[r][j].Pridat(i.value()[j]);
                    zaSloupec[c][j].Pridat(i.value()[j]);
                    celkem[j].Pridat(i.value()[j]);
                }
            }
            const bool sRadky = !k.radky.isEmpty();
            // Without row fields the body's single row already holds the totals, so a footer would
            // repeat it.
            const bool radekSouctu = sRadky && k.souctyRadku;
            const bool sloupecSouctu = !k.sloupce.isEmpty() && k.souctySloupcu;

            // The columns: each column value's cell fields, then the totals'.
            struct Sloupec {
                int hodnota = -1;  // -1: the totals
                std::size_t pole = 0;
                double sirka = 0;
            };
            std::vector<Sloupec> sloupceTab;
            // Without column fields the totals are the only column.
            if (!k.sloupce.isEmpty())
                for (const int c : poradiSloupcu)
                    for (std::size_t j = 0; j < f; ++j) sloupceTab.push_back({c, j, k.bunka[j].sirka});
            // With column fields the totals' columns follow the values when asked for; without
            // them they are the table's only columns, whatever souctySloupcu says.
            if (sloupecSouctu || k.sloupce.isEmpty())
                for (std::size_t j = 0; j < f; ++j) sloupceTab.push_back({-1, j, k.bunkaSouctu[j].sirka});
            // A row of -1 means the totals over rows and s.hodnota of -1 the totals over columns:
            // both give the grand total, one of them a column's or a row's total. A pair without
            // records gives an empty text.
            const auto hodnotaBunky = [&](int r, const Sloupec& s) {
                const FormatHodnoty& format = (r < 0 || s.hodnota < 0 ? k.bunkaSouctu : k.bunka)[s.pole].format;
                if (r < 0 && s.hodnota < 0) return celkem[s.pole].Text(k.funkce[s.pole], format);
                if (r < 0) return zaSloupec[static_cast<std::size_t>(s.hodnota)][s.pole].Text(k.funkce[s.pole], format);
                if (s.hodnota < 0) return zaRadek[static_cast<std::size_t>(r)][s.pole].Text(k.funkce[s.pole], format);
                const auto b = bunky.constFind((qint64(r) << 32) | quint32(s.hodnota));
                return b == bunky.cend() ? QString() : (*b)[s.pole].Text(k.funkce[s.pole], format);
            };
            // The rows of the body: each row value, or the one row of totals without row fields.
            std::vector<int> radkyTab = sRadky ? poradiRadku : std::vector<int>{-1};
            const qsizetype urovniRadku = sRadky ? k.radky.size() : 0, urovniSloupcu = k.sloupce.size();
            std::vector<double> sirkyHlavicek(static_cast<std::size_t>(urovniRadku), 0);
            for (qsizetype l = 0; l < urovniRadku; ++l) {
                // Levels beyond the last look reuse it: with three row fields and two looks, level
                // 2 takes look 1. The column headers do the same.
                const Memo& v = k.radek[static_cast<std::size_t>(std::min(l, static_cast<qsizetype>(k.radek.size()) - 1))];
                double& w = sirkyHlavicek[static_cast<std::size_t>(l)];
                w = v.sirka;
                for (const int r : radkyTab) w = std::max(w, SirkaBunky(v, radky.klice[static_cast<std::size_t>(r)].value(l)));
                // The totals' caption later spans all the row header columns; making the first one
                // wide enough is sufficient for it to fit.
                if (l == 0 && radekSouctu) w = std::max(w, SirkaBunky(k.soucetRadku, k.soucetRadku.text));
            }
            // Columns as wide as their texts.
            for (Sloupec& s : sloupceTab) {
                const Memo& v = s.hodnota < 0 ? k.bunkaSouctu[s.pole] : k.bunka[s.pole];
                // Widths start from the template's and only grow, and they are taken over all
                // rows, so a column keeps one width on every page.
                for (const int r : radkyTab) s.sirka = std::max(s.sirka, SirkaBunky(v, hodnotaBunky(r, s)));
                if (radekSouctu) s.sirka = std::max(s.sirka, SirkaBunky(v, hodnotaBunky(-1, s)));
                for (qsizetype l = 0; l < urovniSloupcu; ++l) {
                    const Memo& h = k.sloupec[static_cast<std::size_t>(std::min(l, static_cast<qsizetype>(k.sloupec.size()) - 1))];
                    const QString text = s.hodnota < 0 ? (l == 0 ? k.soucetSloupcu.text : QString())
                                                       : sloupce.klice[static_cast<std::size_t>(s.hodnota)].value(l);
                    // With several cell fields a value's header spans several columns, so its text
                    // does not widen any single one; the field name printed under it does.
                    if (f == 1) s.sirka = std::max(s.sirka, SirkaBunky(h, text));
                }
                if (f > 1) s.sirka = std::max(s.sirka, SirkaBunky(k.sloupec.front(), k.bunky.value(static_cast<qsizetype>(s.pole))));
            }
            double sirkaHlavicek = 0;
            for (const double w : sirkyHlavicek) sirkaHlavicek += w;
            double vyskaRadku = 0;
            for (const Memo& m : k.bunka) vyskaRadku = std::max(vyskaRadku, m.vyska);
            for (const Memo& m : k.radek) if (sRadky) vyskaRadku = std::max(vyskaRadku, m.vyska);
            // Keeps the band at least one unit high even when the looks have no height.
            vyskaRadku = std::max(vyskaRadku, 1.0);
            const double vyskaHlavicky = std::max(1.0, k.sloupec.front().vyska);
            const double vyskaTitulu = k.titul ? std::max(1.0, k.titulSloupcu.vyska) : 0;

            // Parts as wide as the page allows, one below the other.
            const double sirkaTisku = st->Sirka() - (st->okrajVlevo + st->okrajVpravo) * kJednotekNaMm - k.vlevo;
            std::vector<std::pair<std::size_t, std::size_t>> casti;
            // Each part repeats the row headers, so its width starts from them. With headers of
            // 100, columns of 90 and 300 to print on, two columns fit (280) and the third (370)
            // opens the next part. The first column is taken even if too wide, otherwise the loop
            // would never advance; the 0.01 absorbs rounding.
            for (std::size_t od = 0; od < sloupceTab.size();) {
                double w = sirkaHlavicek;
                std::size_t po = od;
                while (po < sloupceTab.size() && (po == od || w + sloupceTab[po].sirka <= sirkaTisku + 0.01)) w += sloupceTab[po++].sirka;
                casti.emplace_back(od, po);
                od = po;
            }
            for (std::size_t c = 0; c < casti.size(); ++c) {
                const auto [od, po] = casti[c];
                // The part number keeps the sources of one table apart. The prefix is what the
                // wrapped value request recognises, so the two must change together.
                const QString nazev = QStringLiteral("#kriz:%1:%2").arg(k.jmeno).arg(c);
                // The gap before a following part is added inside its header band, above the
                // header's cells.
                const double horni = c > 0 ? k.mezera : 0;
                auto hlavicka = std::make_unique<Pas>();
                hlavicka->jmeno = k.jmeno;
                hlavicka->druh = DruhPasu::HlavickaDat;
                hlavicka->znovuNaStrance = true;
                double y = horni;
                double x = k.vlevo + sirkaHlavicek;
                double sirkaCasti = 0;
                for (std::size_t i = od; i < po; ++i) sirkaCasti += sloupceTab[i].sirka;
                if (k.titul) {
                    Bunka(*hlavicka, k.titulSloupcu, x, y, sirkaCasti, vyskaTitulu, k.titulSloupcu.text);
                    y += vyskaTitulu;
                }
                // A row of headers a column level; a run of one value spans its columns.
                for (qsizetype l = 0; l < urovniSloupcu; ++l) {
                    const Memo& h = k.sloupec[static_cast<std::size_t>(std::min(l, static_cast<qsizetype>(k.sloupec.size()) - 1))];
                    double xs = x;
                    for (std::size_t i = od; i < po;) {
                        std::size_t j = i + 1;
                        const auto klic = [&](std::size_t s) {
                            // The key's beginning up to this level is compared, not the level's
                            // value alone: the columns (2023, Q1) and (2024, Q1) have separate
                            // headers on the second level though both read Q1. Columns of totals
                            // share one marker key and so form a single run.
                            return sloupceTab[s].hodnota < 0 ? QStringList{QStringLiteral("\x1F")} : sloupce.klice[static_cast<std::size_t>(sloupceTab[s].hodnota)].mid(0, l + 1);
                        };
                        while (j < po && klic(j) == klic(i)) ++j;
                        double w = 0;
                        for (std::size_t s = i; s < j; ++s) w += sloupceTab[s].sirka;
                        const bool soucet = sloupceTab[i].hodnota < 0;
                        // The totals' header is drawn once, at the top level, and reaches down
                        // over all of them: three levels of height 20 give one box of 60. Lower
                        // levels skip it but still move xs past it.
                        if (!soucet || l == 0)
                            Bunka(*hlavicka, soucet ? k.soucetSloupcu : h, xs, y, w, soucet ? vyskaHlavicky * (urovniSloupcu - l) : vyskaHlavicky,
                                  soucet ? k.soucetSloupcu.text : sloupce.klice[static_cast<std::size_t>(sloupceTab[i].hodnota)].value(l));
                        xs += w;
                        i = j;
                    }
                    y += vyskaHlavicky;
                }
                if (f > 1) {
                    double xs = x;
                    for (std::size_t i = od; i < po; ++i) {
                        Bunka(*hlavicka, k.sloupec.front(), xs, y, sloupceTab[i].sirka, vyskaHlavicky, k.bunky.value(static_cast<qsizetype>(sloupceTab[i].pole)));
                        xs += sloupceTab[i].sirka;
                    }
                    y += vyskaHlavicky;
                }
                hlavicka->vyska = y;

                // The body: a record of the part's source a row, its texts given by the value request.
                auto radkyCasti = std::make_shared<Radky>();
                // A record holds the row header texts first, then the part's cells from left to
                // right. The data band's memos count their columns in the same order, so both
                // loops must stay in step.
                for (const int r : radkyTab) {
                    QStringList texty;
                    for (qsizetype l = 0; l < urovniRadku; ++l) texty << radky.klice[static_cast<std::size_t>(r)].value(l);
                    for (std::size_t i = od; i < po; ++i) texty << hodnotaBunky(sRadky ? r : -1, sloupceTab[i]);
                    radkyCasti->push_back(texty);
                }
                auto data = std::make_unique<Pas>();
                data->jmeno = k.jmeno;
                data->druh = DruhPasu::Data;
                data->zdrojDat = nazev;
                data->vyska = vyskaRadku;
                double xs = k.vlevo;
                int sloupec = 0;
                for (qsizetype l = 0; l < urovniRadku; ++l) {
                    const Memo& v = k.radek[static_cast<std::size_t>(std::min(l, static_cast<qsizetype>(k.radek.size()) - 1))];
                    // The reference names the part's source and a column number in place of a
                    // field. With two row fields, numbers 0 and 1 are the headers and 2 is the
                    // part's first cell.
                    Bunka(*data, v, xs, 0, sirkyHlavicek[static_cast<std::size_t>(l)], vyskaRadku, QStringLiteral("[%1.\"%2\"]").arg(nazev).arg(sloupec++));
                    xs += sirkyHlavicek[static_cast<std::size_t>(l)];
                }
                for (std::size_t i = od; i < po; ++i) {
                    const Memo& v = sloupceTab[i].hodnota < 0 || !sRadky ? k.bunkaSouctu[sloupceTab[i].pole] : k.bunka[sloupceTab[i].pole];
                    Bunka(*data, sRadky ? v : k.bunka[sloupceTab[i].pole], xs, 0, sloupceTab[i].sirka, vyskaRadku,
                          QStringLiteral("[%1.\"%2\"]").arg(nazev).arg(sloupec++));
                    xs += sloupceTab[i].sirka;
                }
                std::unique_ptr<Pas> paticka;
                if (radekSouctu) {
                    paticka = std::make_unique<Pas>();
                    paticka->jmeno = k.jmeno;
                    paticka->druh = DruhPasu::PatickaDat;
                    paticka->vyska = vyskaRadku;
                    Bunka(*paticka, k.soucetRadku, k.vlevo, 0, sirkaHlavicek, vyskaRadku, k.soucetRadku.text);
                    xs = k.vlevo + sirkaHlavicek;
                    for (std::size_t i = od; i < po; ++i) {
                        // Footer texts are computed now and stored in the memos, with no record
                        // behind them. They total the column over the whole table.
                        Bunka(*paticka, k.bunkaSouctu[sloupceTab[i].pole], xs, 0, sloupceTab[i].sirka, vyskaRadku, hodnotaBunky(-1, sloupceTab[i]));
                        xs += sloupceTab[i].sirka;
                    }
                }
                // The plain pointers are taken before the bands are moved into the page's list:
                // afterwards the local owners are null, while the bands themselves stay at the
                // same addresses. Without a footer the second pointer is null.
                data->hlavicka = hlavicka.get();
                data->paticka = paticka.get();
                data->sHlavickou = true;
                // The record count drives the data band and has to equal the number of stored
                // rows; the source's name must match both data->zdrojDat and the key in tabulky.
                sestava.PridatZdroj(nazev).pocet = static_cast<int>(radkyCasti->size());
                tabulky->insert(nazev, radkyCasti);
                // For a table after band 2 with three bands already inserted the place is 5, and
                // never past the end of the list. As vlozeno grows with each part, the next part
                // lands below this one.
                auto kam = st->pasy.begin() + static_cast<std::ptrdiff_t>(std::min(st->pasy.size(), k.zaPasem + vlozeno));
                // Inserting may move the list's storage, so the position is taken anew from what
                // insert returns.
                kam = st->pasy.insert(kam, std::move(hlavicka)) + 1;
                kam = st->pasy.insert(kam, std::move(data)) + 1;
                vlozeno += 2;
                if (paticka) {
                    st->pasy.insert(kam, std::move(paticka));
                    ++vlozeno;
                }
            }
            if (zaznamu == 0)
                varovani << QStringLiteral("Křížová tabulka %1: datová sada „%2“ nemá žádný záznam, tiskne se prázdná.")
                                .arg(TextDoZpravy(k.jmeno), TextDoZpravy(k.zdrojDat));
        }
    }
    if (tabulky->isEmpty()) return;
    // The value request answers the cross-tabs' sources, then asks the report's own.
    auto puvodni = sestava.hodnota;
    // The shared pointer is captured by value, which keeps the rows alive as long as the handler,
    // long after this function returns.
    sestava.hodnota = [puvodni, tabulky](const QString& vyraz, int zaznam) -> QVariant {
        if (vyraz.startsWith(QLatin1String("#kriz:"))) {
            QString zdroj, pole;
            if (!RozdelitPoleDat(vyraz, zdroj, pole)) return QString();
            const std::shared_ptr<const Radky> t = tabulky->value(zdroj);
            bool ok = false;
            const int sloupec = pole.toInt(&ok);
            // An unknown source, a column that is not a number or a record outside the rows gives
            // an empty text; a column number beyond the row does so through value().
            if (!t || !ok || zaznam < 0 || static_cast<std::size_t>(zaznam) >= t->size()) return QString();
            return (*t)[static_cast<std::size_t>(zaznam)].value(sloupec);
        }
        return puvodni ? puvodni(vyraz, zaznam) : QVariant();
    };
}

} // namespace tabulon::report
