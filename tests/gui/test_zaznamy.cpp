// Record and field commands through the real main window.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>

#include "Prostredi.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

QByteArray Zaznamy(int n) {
    QByteArray b = "Kod|Nazev\r\n";
    for (int i = 1; i <= n; ++i) b += "k" + QByteArray::number(i) + "|n" + QByteArray::number(i) + "\r\n";
    return b;
}

const QByteArray kCtyriPole = W(QStringLiteral("Jméno|Město|PSČ|Pozn\r\nAnna|Brno| 602 00 |\"x\"\r\n"
                                               "Bořek|\"Zlín\"|\t76001|\r\n"));

// True when the grid paints cell (radek, sloupec) whole at its column's width: painted with
// 100 pixels to spare, the cell's area shows the same pixels, so nothing was cut or elided.
bool CeleZobrazeno(QTableView* grid, int radek, int sloupec) {
    const QModelIndex i = grid->model()->index(radek, sloupec);
    grid->scrollTo(i);
    const int sirka = grid->columnWidth(sloupec);
    const QRect bunka = grid->visualRect(i);
    const QImage uzka = grid->viewport()->grab(bunka).toImage();
    grid->setColumnWidth(sloupec, sirka + 100);
    const QImage siroka = grid->viewport()->grab(bunka).toImage();
    grid->setColumnWidth(sloupec, sirka);
    return uzka == siroka;
}

} // namespace

class TestZaznamy : public QObject {
    Q_OBJECT
private slots:
    void navigace() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), Zaznamy(3)));
        p.Prejit(2, 2);
        const QList<QPair<const char*, int>> kroky{{"Akce_PrvniZaznam", 1}, {"Akce_PosledniZaznam", 3},
                                                   {"Akce_PredchoziZaznam", 2}, {"Akce_NasledujiciZaznam", 3}};
        for (const auto& [akce, radek] : kroky) {
            p.Akce(akce)->trigger();
            QCOMPARE(p.okno->AktualniRadek(), radek);
            QCOMPARE(p.okno->AktualniSloupec(), 2);  // the column never changes
            QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("%1 z 3").arg(radek));
        }
        QVERIFY(!p.Akce("Akce_NasledujiciZaznam")->isEnabled());
        p.Akce("Akce_NasledujiciZaznam")->trigger();  // at the last record: nothing
        QCOMPARE(p.okno->AktualniRadek(), 3);
        QVERIFY(!p.okno->Dok().Zmeneno());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void prejitNaPozici_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("leading zeros") << "007" << 7 << QString();
        QTest::newRow("trailing blank") << "7 " << 3 << "Zadali jste neplatnou hodnotu.";
        QTest::newRow("sign") << "-1" << 3 << "Zadali jste neplatnou hodnotu.";
        QTest::newRow("not a digit in the code page") << "٣" << 3 << "Zadali jste neplatnou hodnotu.";
        QTest::newRow("empty") << "" << 3 << "Nebyla zadaná žádná hodnota.";
        QTest::newRow("zero") << "0" << 3 << "Zadali jste hodnotu mimo povolený rozsah.";
        QTest::newRow("past the end") << "13" << 3 << "Zadali jste hodnotu mimo povolený rozsah.";
        QTest::newRow("eleven nines") << "99999999999" << 3 << "Zadali jste hodnotu mimo povolený rozsah.";
        QTest::newRow("the current row") << "3" << 3 << QString();
        QTest::newRow("last") << "12" << 12 << QString();
    }
    void prejitNaPozici() {
        QFETCH(QString, text);
        QFETCH(int, radek);
        QFETCH(QString, zprava);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), Zaznamy(12)));
        p.Prejit(3, 2);
        p.scenar.Vstup(QStringLiteral("Přejít na záznam ..."), QStringLiteral("Zadejte pořadí záznamu od 1 do 12  :"), text);
        if (!zprava.isEmpty()) p.scenar.Zprava(QStringLiteral("Tabulon"), zprava);
        p.Akce("Akce_PrejitNaPozici")->trigger();
        QCOMPARE(p.scenar.vstupy, QStringList{"Přejít na záznam ...|Zadejte pořadí záznamu od 1 do 12  :|3"});
        if (!zprava.isEmpty()) {
            QCOMPARE(p.scenar.zpravy.last().text, zprava);
            QCOMPARE(p.scenar.zpravy.last().ikona, Ikona::Informace);
        }
        QCOMPARE(p.okno->AktualniRadek(), radek);
        QCOMPARE(p.okno->AktualniSloupec(), 2);
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("%1 z 12").arg(radek));
        QVERIFY(!p.okno->Dok().Zmeneno());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void prejitZrusene() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), Zaznamy(3)));
        p.scenar.Vstup(QStringLiteral("Přejít na záznam ..."), QString(), std::nullopt);
        p.Akce("Akce_PrejitNaPozici")->trigger();
        QCOMPARE(p.okno->AktualniRadek(), 1);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void novyAOdstranenyZaznam() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), Zaznamy(5));
        p.Otevrit(cesta);
        p.Prejit(2, 2);
        p.Akce("Akce_OdstranitZaznam")->trigger();
        QCOMPARE(p.Sloupec(1), (QStringList{"k1", "k3", "k4", "k5"}));
        QCOMPARE(p.Sloupec(0), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(p.okno->ModelMrizky()->headerData(3, Qt::Vertical).toString(), QStringLiteral("4"));
        QCOMPARE(p.okno->AktualniRadek(), 2);
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("2 z 4"));
        QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());

        p.Prejit(4, 1);
        p.Akce("Akce_OdstranitZaznam")->trigger();  // the last one: the cell moves up
        QCOMPARE(p.Sloupec(1), (QStringList{"k1", "k3", "k4"}));
        QCOMPARE(p.okno->AktualniRadek(), 3);
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("3 z 3"));

        p.Prejit(1, 2);
        p.Akce("Akce_NovyZaznam")->trigger();
        QCOMPARE(p.Sloupec(0), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(p.Sloupec(2), (QStringList{"n1", "n3", "n4", ""}));
        QCOMPARE(p.okno->AktualniRadek(), 4);
        QCOMPARE(p.okno->AktualniSloupec(), 2);
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("4 z 4"));
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(cesta), QByteArray("Kod|Nazev\r\nk1|n1\r\nk3|n3\r\nk4|n4\r\n|\r\n"));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // The window's record shortcuts reach their commands while a cell is typed into.
    void zkratkyZaznamuBehemEditace_data() {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<QStringList>("kody");
        QTest::addColumn<int>("radek");
        QTest::newRow("Ctrl+Insert: new record") << int(Qt::Key_Insert) << QStringList{"k1", "kx2", "k3", ""} << 4;
        // The record being edited stays; the typed text too.
        QTest::newRow("Ctrl+Delete: refused") << int(Qt::Key_Delete) << QStringList{"k1", "kx2", "k3"} << 2;
    }
    void zkratkyZaznamuBehemEditace() {
        QFETCH(int, klavesa);
        QFETCH(QStringList, kody);
        QFETCH(int, radek);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), Zaznamy(3)));
        p.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        p.Prejit(2, 1);
        QTest::keyClick(p.okno->Mrizka(), Qt::Key_F2);
        auto* editor = p.okno->Mrizka()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor && editor->hasFocus());
        editor->setCursorPosition(1);
        QTest::keyClick(editor, Qt::Key_X);
        QTest::keyClick(editor, static_cast<Qt::Key>(klavesa), Qt::ControlModifier);
        QCOMPARE(p.Sloupec(1), kody);
        QCOMPARE(p.okno->AktualniRadek(), radek);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // After a new record only its cell looks selected, whatever was selected before.
    void novyZaznamVyberJenNovouBunku() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), Zaznamy(3)));
        p.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        QTableView* grid = p.okno->Mrizka();
        grid->setFocus();
        grid->selectionModel()->select(QItemSelection(p.okno->ModelMrizky()->index(0, 0), p.okno->ModelMrizky()->index(2, 1)),
                                       QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(p.okno->AktualniRadek(), 4);
        QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{grid->currentIndex()});
    }

    // The window cannot be made smaller than it starts.
    void nejmensiVelikost() {
        Prostredi p;
        const QSize pocatek = p.okno->size();
        QCOMPARE(p.okno->minimumSize(), pocatek);
        p.okno->resize(pocatek / 2);
        QCOMPARE(p.okno->size(), pocatek);
    }

    void odstraneniOdmitnute() {
        // The one record stays, and so does a record whose cell is being edited; the
        // document counts as changed either way.
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), Zaznamy(1)));
        p.Akce("Akce_OdstranitZaznam")->trigger();
        QCOMPARE(p.Sloupec(1), QStringList{"k1"});
        QVERIFY(p.okno->Dok().Zmeneno());

        Prostredi q;
        q.Otevrit(q.Soubor(QStringLiteral("b.csv"), Zaznamy(3)));
        q.Prejit(2, 1);
        q.okno->Mrizka()->edit(q.okno->ModelMrizky()->index(1, 0));
        QVERIFY(q.okno->Mrizka()->viewport()->findChild<QLineEdit*>());
        q.Akce("Akce_OdstranitZaznam")->trigger();
        QCOMPARE(q.Sloupec(1), (QStringList{"k1", "k2", "k3"}));
        QVERIFY(q.okno->Dok().Zmeneno());
    }

    void kopirovani() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), W(QStringLiteral("a||č\r\nx\r\n"))), 0, false);
        p.Akce("Akce_Kopirovat")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\t\tč"));
        p.Prejit(2);
        p.Akce("Akce_Kopirovat")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x\t\t"));
        QVERIFY(!p.okno->Dok().Zmeneno());
    }

    void pridaniAOdebraniPole() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kCtyriPole));
        p.scenar.Vstup(QStringLiteral("Založit nový slopupec ..."), QStringLiteral("Zadejte název sloupce:"), QString());
        p.Prejit(2, 2);
        p.Akce("Akce_PridatSloupec")->trigger();
        QCOMPARE(p.scenar.vstupy.last(), QStringLiteral("Založit nový slopupec ...|Zadejte název sloupce:|Pole 5"));
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 5);
        QCOMPARE(p.okno->ModelMrizky()->headerData(4, Qt::Horizontal).toString(), QString());
        QCOMPARE(p.okno->Mrizka()->columnWidth(4), 40);
        QCOMPARE(p.okno->AktualniRadek(), 2);
        QVERIFY(p.okno->Dok().Zmeneno());

        // No keeps the field; Yes removes it and sets every width by content.
        const QString otazka = QStringLiteral("Opravdu chcete odstranit aktuální sloupec \"Město\"?");
        p.scenar.Zprava(QStringLiteral("Tabulon"), otazka, QMessageBox::No);
        p.Akce("Akce_OdstranitSloupec")->trigger();
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 5);
        p.scenar.Zprava(QStringLiteral("Tabulon"), otazka, QMessageBox::Yes);
        p.Akce("Akce_OdstranitSloupec")->trigger();
        QCOMPARE(p.scenar.zpravy.last().text, otazka);
        QCOMPARE(p.scenar.zpravy.last().vychozi, QMessageBox::No);
        QCOMPARE(p.okno->ModelMrizky()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("PSČ"));
        QCOMPARE(p.okno->AktualniSloupec(), 2);
        QCOMPARE(p.Panel("Panel2")->text(), QStringLiteral("2  PSČ"));
        QCOMPARE(p.okno->Mrizka()->columnWidth(3), 5);  // the added, empty field

        p.Prejit(1, 4);
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("\"\"?"), QMessageBox::Yes);
        p.Akce("Akce_OdstranitSloupec")->trigger();
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 3);
        QCOMPARE(p.okno->AktualniSloupec(), 3);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void jedinePoleZustava() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), QByteArray("a\r\nb\r\n")), 0, false);
        p.scenar.Vstup(QStringLiteral("Založit nový slopupec ..."), QString(), std::nullopt);
        p.Akce("Akce_PridatSloupec")->trigger();
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 1);
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("\"Pole 1\"?"), QMessageBox::Yes);
        p.Akce("Akce_OdstranitSloupec")->trigger();
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 1);
        QVERIFY(!p.okno->Dok().Zmeneno());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void vyprazdneniAVyplneni() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kCtyriPole));
        p.Prejit(1, 2);
        const QString vyprazdnit =
            QStringLiteral("Opravdu chcete vyprázdnit aktuální sloupec \"Město\"? (V tomto sloupci budou smazány všechny texty.)");
        p.scenar.Zprava(QStringLiteral("Upozornění"), vyprazdnit, QMessageBox::No);
        p.Akce("Akce_VyprazdnitSloupec")->trigger();
        QVERIFY(!p.okno->Dok().Zmeneno());
        p.scenar.Zprava(QStringLiteral("Upozornění"), vyprazdnit, QMessageBox::Yes);
        p.Akce("Akce_VyprazdnitSloupec")->trigger();
        QCOMPARE(p.Sloupec(2), (QStringList{"", ""}));
        QCOMPARE(p.Bunka(2, 0), QStringLiteral("Město"));
        QVERIFY(p.okno->Dok().Zmeneno());

        const QString vyplnit = QStringLiteral(
            "Opravdu chcete vložit libovolný výraz do každého záznamu aktuálního sloupec \"Město\"? (Případný obsah v "
            "tomto sloupci bude vymazán a nahrazen zadaným výrazem.)");
        p.scenar.Zprava(QStringLiteral("Upozornění"), vyplnit, QMessageBox::Yes)
            .Vstup(QStringLiteral("Výraz"), QStringLiteral("Zadejte výraz pro vložení :"), QStringLiteral(" \t "))
            .Zprava(QStringLiteral("Zpráva"), QStringLiteral("Zadali jste neplatnou hodnotu"));
        p.Akce("Akce_VyplnitSloupecVyrazem")->trigger();
        QCOMPARE(p.scenar.zpravy.last().text, QStringLiteral("Zadali jste neplatnou hodnotu"));
        QCOMPARE(p.Sloupec(2), (QStringList{"", ""}));
        p.scenar.Zprava(QStringLiteral("Upozornění"), vyplnit, QMessageBox::Yes)
            .Vstup(QStringLiteral("Výraz"), QString(), QStringLiteral("  Ústí nad Labem "));
        p.Akce("Akce_VyplnitSloupecVyrazem")->trigger();
        QCOMPARE(p.Sloupec(2), (QStringList{"Ústí nad Labem", "Ústí nad Labem"}));
        QCOMPARE(p.scenar.vstupy.last(), QStringLiteral("Výraz|Zadejte výraz pro vložení :|"));
        // A character the code page lacks is refused, not turned into "?".
        p.scenar.Zprava(QStringLiteral("Upozornění"), vyplnit, QMessageBox::Yes)
            .Vstup(QStringLiteral("Výraz"), QString(), QStringLiteral("Ж"))
            .Zprava(QStringLiteral("Upozornění"), QStringLiteral("„Ж“"));
        p.Akce("Akce_VyplnitSloupecVyrazem")->trigger();
        QCOMPARE(p.Sloupec(2), (QStringList{"Ústí nad Labem", "Ústí nad Labem"}));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void mezeryAUvozovky() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kCtyriPole));
        p.Prejit(1, 3);
        const QString mezery = QStringLiteral(
            "Chcete odstranit mezery ve výrazech z celé tabulky? \r\nStiskem tlačítka Ne budou odstraněny jen v aktuální "
            "sloupci (PSČ).");
        p.scenar.Zprava(QStringLiteral("Odstranění mezer (na začátku a konci výrazu)"), mezery, QMessageBox::No);
        p.Akce("Akce_OdstranitMezery")->trigger();
        QCOMPARE(p.scenar.zpravy.last().text, mezery);
        QCOMPARE(p.scenar.zpravy.last().tlacitka, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(p.Sloupec(3), (QStringList{"602 00", "76001"}));
        QVERIFY(p.okno->Dok().Zmeneno());

        p.Prejit(1, 1);
        p.scenar.Zprava(QStringLiteral("Odstranění uvozovek (na začátku a konci výrazu)"),
                        QStringLiteral("Chcete odstranit uvozovky ve výrazech z celé tabulky? \r\nStiskem tlačítka Ne "
                                       "budou odstraněny jen v aktuální sloupci (Jméno)."),
                        QMessageBox::Yes);
        p.Akce("Akce_OdstranitUvozovky")->trigger();
        QCOMPARE(p.Sloupec(2), (QStringList{"Brno", "Zlín"}));
        QCOMPARE(p.Sloupec(4), (QStringList{"x", ""}));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void sirkySloupcu() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), QByteArray("Dlouhy nazev pole|B|\r\nx|wide value here|\r\ny||\r\n")));
        const QFontMetrics m(p.okno->Mrizka()->font());
        const int sloupec0 = p.okno->Mrizka()->verticalHeader()->width();
        p.Akce("Akce_MaxSirka")->trigger();
        QVERIFY(p.okno->Mrizka()->columnWidth(0) < p.okno->Mrizka()->columnWidth(1));
        QVERIFY(CeleZobrazeno(p.okno->Mrizka(), 0, 1));
        QCOMPARE(p.okno->Mrizka()->columnWidth(2), 5);
        p.Akce("Akce_MaxSirkaZahlavi")->trigger();
        QCOMPARE(p.okno->Mrizka()->columnWidth(0), m.horizontalAdvance(QStringLiteral("Dlouhy nazev pole")) + 5);
        QCOMPARE(p.okno->Mrizka()->columnWidth(1), m.horizontalAdvance(QStringLiteral("B")) + 5);
        QCOMPARE(p.okno->Mrizka()->columnWidth(2), 5);
        p.Akce("Akce_MinSirka")->trigger();
        for (int c = 0; c < 3; ++c) QCOMPARE(p.okno->Mrizka()->columnWidth(c), 40);
        QCOMPARE(p.okno->Mrizka()->verticalHeader()->width(), sloupec0);
        QVERIFY(!p.okno->Dok().Zmeneno());
    }

    void sirkaPodleObsahuUkazeNejsirsiCelou_data() {
        QTest::addColumn<QStringList>("hodnoty");
        // Kerning pairs and narrow glyphs make the widest by estimate differ from the widest painted.
        QTest::newRow("kerning") << QStringList{"iiiiiiiiiiiiiiiiiiii", "WWWWWWWW", "mmmmmmmmm", "W.W.W.W.W.", "AVAVAVAVAV"};
        QTest::newRow("diacritics") << QStringList{"Žluťoučký kůň", "Šíleně úpěl", "ďábelské ódy", "ŘŘŘŘŘŘ"};
        QStringList cisla;  // more values of equal estimate than are measured exactly
        for (int i = 0; i < 60; ++i) cisla << QString::number(1000000 + i * 7919);
        QTest::newRow("equal digits") << cisla;
        QTest::newRow("one value") << QStringList{"Ano"};
    }
    void sirkaPodleObsahuUkazeNejsirsiCelou() {
        // Every distinct value is painted whole, and one pixel less cuts the widest: the column
        // is as wide as its widest value needs in the grid's font and cell margins, no wider.
        QFETCH(QStringList, hodnoty);
        QByteArray b = "N|M\r\n";
        for (int i = 0; i < 200; ++i) b += W(hodnoty[i % hodnoty.size()]) + "|" + W(hodnoty[(i + 1) % hodnoty.size()]) + "\r\n";
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), b));
        p.okno->Mrizka()->selectionModel()->clear();
        p.Akce("Akce_MaxSirka")->trigger();
        for (int c = 0; c < 2; ++c) {
            QTableView* grid = p.okno->Mrizka();
            const QFontMetricsF m(grid->font());
            int nejsirsi = 0;
            for (int r = 0; r < hodnoty.size(); ++r) {
                QVERIFY2(CeleZobrazeno(grid, r, c), qPrintable(hodnoty[(r + c) % hodnoty.size()]));
                if (m.horizontalAdvance(grid->model()->index(r, c).data().toString()) >
                    m.horizontalAdvance(grid->model()->index(nejsirsi, c).data().toString()))
                    nejsirsi = r;
            }
            const int sirka = grid->columnWidth(c);
            grid->setColumnWidth(c, sirka - 1);
            QVERIFY(!CeleZobrazeno(grid, nejsirsi, c));
            grid->setColumnWidth(c, sirka);
        }
    }

    void otevrenyEditorPrikazNeprepise() {
        // A command that rewrites cells closes the editor first, so its text never lands in
        // the record that moved under it.
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), QByteArray("N\r\nc\r\na\r\nb\r\n"));
        p.Otevrit(cesta);
        QTableView* grid = p.okno->Mrizka();
        grid->setFocus();
        grid->edit(p.okno->ModelMrizky()->index(0, 0));
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        test::Napsat(editor, QStringLiteral("z"));
        p.Akce("Akce_Setridit")->trigger();
        QCOMPARE(p.Sloupec(1), (QStringList{"a", "b", "z"}));
        QVERIFY(!grid->indexWidget(grid->currentIndex()));
        grid->setCurrentIndex(p.okno->ModelMrizky()->index(2, 0));
        QCoreApplication::processEvents();
        QCOMPARE(p.Sloupec(1), (QStringList{"a", "b", "z"}));
    }
};

QTEST_MAIN(TestZaznamy)
#include "test_zaznamy.moc"
