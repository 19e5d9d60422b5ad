// The views of the table through the real main window: the filter bar, commands under a
// filter, the field header's menu, hidden and frozen fields kept for the file.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include "ListaFiltru.h"
#include "Prostredi.h"
#include "dialogs/PoleDialogy.h"

using namespace tabulon;
using test::Prostredi;
using test::W;

namespace {

const QByteArray kAdresy = W(QStringLiteral("Jméno|Město|Částka\r\nNovák|Brno|10\r\nDvořák|Praha|7\r\nSvoboda|Brno|3\r\n"
                                            "Řehoř|Plzeň|7\r\nnovák|Brno|10\r\n"));

// Waits for the filter run the bar started.
void Pockat(Prostredi& p) {
    QTest::qWait(ListaFiltru::kProdleva + 20);
    QTRY_VERIFY_WITH_TIMEOUT(!p.okno->FiltrBezi(), 5000);
    QCoreApplication::processEvents();
}

QStringList Zobrazene(Prostredi& p, int c) {
    QStringList v;
    for (int r = 0; r < p.okno->ModelMrizky()->rowCount(); ++r) v << p.okno->ModelMrizky()->index(r, c - 1).data().toString();
    return v;
}

} // namespace

class TestFiltr : public QObject {
    Q_OBJECT
private slots:
    void psaniDoListy() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        p.okno->activateWindow();
        p.okno->Mrizka()->setFocus();
        QTest::keyClick(p.okno->Mrizka(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        ListaFiltru* lista = p.okno->FiltrovaciLista();
        QVERIFY(lista->isVisible());
        QVERIFY(lista->Text->hasFocus());
        test::Napsat(lista->Text, QStringLiteral("NOVÁK"));
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Novák", "novák"}));
        QCOMPARE(p.Panel("PanelFiltr")->text(), QStringLiteral("Zobrazeno 2 z 5 záznamů"));
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("1 z 2"));
        // Record numbers stay the table's.
        QCOMPARE(p.okno->ModelMrizky()->headerData(1, Qt::Vertical).toString(), QStringLiteral("5"));
        // Letter case kept, then a field of its own.
        lista->Text->setText(QStringLiteral("novák"));
        lista->VelikostPismen->setChecked(true);
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), (QStringList{"novák"}));
        lista->VelikostPismen->setChecked(false);
        lista->Text->setText(QStringLiteral("ř"));
        lista->Pole->setCurrentIndex(2);
        emit lista->Pole->activated(2);
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), QStringList());
        lista->Pole->setCurrentIndex(0);
        emit lista->Pole->activated(0);
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Dvořák", "Řehoř"}));
        // Enter moves to the next matching cell in any field.
        p.Prejit(1, 1);
        QTest::keyClick(lista->Text, Qt::Key_Return);
        QCOMPARE(p.okno->Mrizka()->currentIndex(), p.okno->ModelMrizky()->index(1, 0));
        QTest::keyClick(lista->Text, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(p.okno->Mrizka()->currentIndex(), p.okno->ModelMrizky()->index(0, 0));
        // A regular expression that does not compile says so and filters nothing.
        lista->Regularni->setChecked(true);
        lista->Text->setText(QStringLiteral("(Brno"));
        Pockat(p);
        QVERIFY(lista->Chyba->isVisible());
        QVERIFY(lista->Chyba->text().startsWith(QStringLiteral("Regulární výraz „(Brno“ je chybný")));
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 5);
        lista->Text->setText(QStringLiteral("^(Brno|Plzeň)$"));
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Novák", "Svoboda", "Řehoř", "novák"}));
        // Esc shows everything again.
        QTest::keyClick(lista->Text, Qt::Key_Escape);
        QVERIFY(!lista->isVisible());
        QVERIFY(!p.okno->Dok().Filtrovano());
        QVERIFY(!p.Panel("PanelFiltr")->isVisible());
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 5);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void prikazyNadFiltrem() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        p.Prejit(1, 2);
        p.okno->FiltrovatHodnotu(2, true);  // "Jen hodnota „Brno“"
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Novák", "Svoboda", "novák"}));
        QCOMPARE(p.okno->FiltrovaciLista()->Podminky->text(), QStringLiteral("Město = „Brno“"));
        // Fill a column: only the shown records, one step, and the question says so.
        p.Prejit(2, 3);
        p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("\"Částka\"? (Případný obsah"), QMessageBox::Yes);
        p.scenar.Vstup(QStringLiteral("Výraz"), QStringLiteral("Zadejte výraz pro vložení :"), QStringLiteral("0"));
        p.Akce("Akce_VyplnitSloupecVyrazem")->trigger();
        QVERIFY(p.scenar.zpravy.last().text.endsWith(QStringLiteral("\r\nZměna proběhne jen ve 3 zobrazených záznamech.")));
        QCOMPARE(p.Sloupec(3), (QStringList{"0", "7", "0", "7", "0"}));
        p.Akce("Akce_Zpet")->trigger();
        QCOMPARE(p.Sloupec(3), (QStringList{"10", "7", "3", "7", "10"}));
        // Delete the current record: it goes, the filter stays.
        p.Prejit(2, 1);
        QCOMPARE(p.okno->AktualniRadek(), 3);
        p.Akce("Akce_OdstranitZaznam")->trigger();
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Novák", "novák"}));
        QCOMPARE(p.okno->Dok().Data().PocetRadku(), 5u);
        p.Akce("Akce_Zpet")->trigger();
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Novák", "Svoboda", "novák"}));
        // A sort sorts the whole table and keeps the filter.
        p.okno->SetriditPodlePole(3, false);
        QCOMPARE(Zobrazene(p, 3), (QStringList{"10", "10", "3"}));  // bytes
        QVERIFY(p.okno->Mrizka()->horizontalHeader()->isSortIndicatorShown());
        QCOMPARE(p.okno->Mrizka()->horizontalHeader()->sortIndicatorSection(), 2);
        // Duplicates among the shown: the second Novák of Brno, by the amount.
        p.scenar.Dialog(QStringLiteral("TOdstranitDuplicity"), [](QDialog& d) {
            auto& o = static_cast<TOdstranitDuplicity&>(d);
            o.VybranaPole->setChecked(true);  // the current field, Částka, is checked
            d.accept();
            return d.result();
        });
        p.scenar.Zprava(QStringLiteral("Odstranit duplicitní záznamy"), QStringLiteral("Nalezen 1 duplicitní záznam ve 3 zobrazených"),
                        QMessageBox::Yes);
        p.Prejit(1, 3);
        p.Akce("Akce_OdstranitDuplicity")->trigger();
        QCOMPARE(Zobrazene(p, 3), (QStringList{"10", "3"}));
        QCOMPARE(p.okno->Dok().Data().PocetRadku(), 5u);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Several keys from the dialog: one stable sort, one step, the arrow on the first key, the
    // keys offered again next time.
    void razeniPodleVice() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        const auto zvolit = [&](std::vector<std::array<int, 3>> klice) {
            p.scenar.Dialog(QStringLiteral("TRazeniPodleVice"), [klice](QDialog& d) {
                auto& r = static_cast<TRazeniPodleVice&>(d);
                for (std::size_t i = 0; i < klice.size(); ++i) {
                    r.Pole[i]->setCurrentIndex(klice[i][0]);
                    r.Druh[i]->setCurrentIndex(klice[i][1]);
                    r.Sestupne[i]->setChecked(klice[i][2] != 0);
                }
                for (std::size_t i = klice.size(); i < r.Pole.size(); ++i) r.Pole[i]->setCurrentIndex(0);
                d.accept();
                return d.result();
            });
            p.Akce("Akce_SetriditPodleVice")->trigger();
        };
        zvolit({{2, 1, 0}, {3, 2, 1}});  // Město by the alphabet, then Částka by number, descending
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Sloupec(1), (QStringList{"Novák", "novák", "Svoboda", "Řehoř", "Dvořák"}));
        QHeaderView* hlavicka = p.okno->Mrizka()->horizontalHeader();
        QVERIFY(hlavicka->isSortIndicatorShown());
        QCOMPARE(hlavicka->sortIndicatorSection(), 1);
        QCOMPARE(hlavicka->sortIndicatorOrder(), Qt::AscendingOrder);
        p.Akce("Akce_Zpet")->trigger();
        QCOMPARE(p.Sloupec(1), (QStringList{"Novák", "Dvořák", "Svoboda", "Řehoř", "novák"}));
        QVERIFY(!p.okno->Dok().MuzeZpet());
        // The dialog starts with the keys of the last time.
        QString nabidnuto;
        p.scenar.Dialog(QStringLiteral("TRazeniPodleVice"), [&nabidnuto](QDialog& d) {
            auto& r = static_cast<TRazeniPodleVice&>(d);
            QStringList v;
            for (int i = 0; i < 3; ++i)
                v << QStringLiteral("%1/%2/%3").arg(r.Pole[i]->currentIndex()).arg(r.Druh[i]->currentIndex()).arg(r.Sestupne[i]->isChecked() ? 1 : 0);
            nabidnuto = v.join(QLatin1Char(' '));
            return int(QDialog::Rejected);
        });
        p.Akce("Akce_SetriditPodleVice")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(nabidnuto, QStringLiteral("2/1/0 3/2/1 0/0/0"));
        // Descending by Částka first: the arrow moves to it and points down.
        zvolit({{3, 2, 1}});
        QCOMPARE(p.Sloupec(3), (QStringList{"10", "10", "7", "7", "3"}));
        QCOMPARE(hlavicka->sortIndicatorSection(), 2);
        QCOMPARE(hlavicka->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void menuZahlavi() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        p.Prejit(2, 1);
        QHeaderView* hlavicka = p.okno->Mrizka()->horizontalHeader();
        emit hlavicka->customContextMenuRequested(QPoint(hlavicka->sectionViewportPosition(1) + 5, 5));
        QMenu* menu = p.Menu("MenuZahlavi");
        QVERIFY(menu);
        QStringList polozky;
        for (QAction* a : menu->actions()) polozky << (a->isSeparator() ? QStringLiteral("—") : test::Viditelny(a->text()));
        QCOMPARE(polozky, (QStringList{"Jen hodnota „Praha“", "Bez hodnoty „Praha“", "Zrušit filtr", "—", "Skrýt pole",
                                       "Zobrazit všechna pole", "Ukotvit pole až po toto", "Zrušit ukotvení polí", "—",
                                       "Setřídit vzestupně", "Setřídit sestupně", "Setřídit podle více polí..."}));
        menu->findChild<QAction*>(QStringLiteral("Menu_BezHodnoty"))->trigger();
        Pockat(p);
        QCOMPARE(Zobrazene(p, 2), (QStringList{"Brno", "Brno", "Plzeň", "Brno"}));
        menu->close();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Where the current cell goes when the filter changes: the record stays current while it is
    // shown, else the next one shown; the field always stays.
    void aktualniBunkaPoFiltru() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        ListaFiltru* lista = p.okno->FiltrovaciLista();
        p.Akce("Akce_Filtr")->trigger();
        struct Pripad {
            const char* text;
            int radek;         // current record before, table row
            int poRadek;       // current record after, table row (0: none shown)
            const char* panel;
        } pripady[] = {
            {"Brno", 3, 3, "2 z 3"},     // stays shown
            {"Praha", 3, 2, "1 z 1"},    // hidden now: the next one shown (the only one)
            {"Ostrava", 2, 0, "0 z 0"},  // nothing shown
            {"", 1, 1, "1 z 5"},         // everything again
        };
        for (const Pripad& c : pripady) {
            QTest::qWait(1);
            if (c.radek && p.okno->Dok().PoziceRadku(static_cast<std::size_t>(c.radek)) != Dokument::kNeni)
                p.okno->NastavitAktualniRadek(c.radek);
            const QModelIndex i = p.okno->Mrizka()->currentIndex();
            if (i.isValid()) p.okno->Mrizka()->setCurrentIndex(p.okno->ModelMrizky()->index(i.row(), 2));
            lista->Text->setText(QString::fromUtf8(c.text));
            Pockat(p);
            QCOMPARE(p.okno->AktualniRadek(), c.poRadek);
            if (c.poRadek) QCOMPARE(p.okno->AktualniSloupec(), 3);
            QCOMPARE(p.Panel("Panel1")->text(), QString::fromUtf8(c.panel));
        }
        // Removing a field under a filter keeps a current cell on the same record.
        lista->Text->setText(QStringLiteral("Brno"));
        Pockat(p);
        p.Prejit(2, 3);
        p.scenar.Zprava(QString(), QStringLiteral("odstranit aktuální sloupec"), QMessageBox::Yes);
        p.Akce("Akce_OdstranitSloupec")->trigger();
        QVERIFY(p.okno->Mrizka()->currentIndex().isValid());
        QCOMPARE(p.okno->AktualniRadek(), 3);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // A filter that shows nothing: commands over records say so and change nothing.
    void nicNezobrazeno() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        p.Akce("Akce_Filtr")->trigger();
        p.okno->FiltrovaciLista()->Text->setText(QStringLiteral("Ostrava"));
        Pockat(p);
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 0);
        QApplication::clipboard()->setText(QStringLiteral("XYZ"));
        const QByteArray pred = test::Precist(p.okno->CestaDokumentu());
        p.okno->PosledniHledani().vyraz = "Brno";
        p.okno->ObnovitStav();
        for (const char* akce : {"Akce_Hledat", "Akce_HledatDalsi", "Akce_OdstranitZaznam", "Akce_Vlozit", "Akce_Kopirovat", "Akce_VypisDuplicit",
                                 "Akce_SoucetCelehoCisla", "Akce_ExportDat", "Akce_OdstranitDuplicity", "Akce_VyprazdnitSloupec",
                                 "Akce_HromadneUpravy", "Akce_Tisk"}) {
            p.scenar.Zprava(QString(), QStringLiteral("Filtr nezobrazuje žádný záznam."));
            QVERIFY2(p.Akce(akce)->isEnabled(), akce);
            p.Akce(akce)->trigger();
            QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(QString::fromLatin1(akce) + p.scenar.Chyby()));
        }
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("XYZ"));
        QVERIFY(!p.okno->Dok().Zmeneno());
        QVERIFY(!p.okno->Dok().MuzeZpet());
        p.okno->Ulozit();
        QCOMPARE(test::Precist(p.okno->CestaDokumentu()), pred);
    }

    // A filter result that comes while a command asks its question waits for the command: the
    // command changes the field and the records it asked about.
    void vysledekPockaNaPrikaz() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        p.Akce("Akce_Filtr")->trigger();
        ListaFiltru* lista = p.okno->FiltrovaciLista();
        lista->Text->setText(QStringLiteral("Brno"));
        Pockat(p);
        p.Prejit(1, 3);
        p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("\"Částka\"? (V tomto sloupci"), QMessageBox::Yes, [&] {
            lista->Text->setText(QStringLiteral("Praha"));
            QTest::qWait(ListaFiltru::kProdleva + 200);
        });
        p.Akce("Akce_VyprazdnitSloupec")->trigger();
        QCOMPARE(p.Sloupec(3), (QStringList{"", "7", "", "7", ""}));
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), QStringList{"Dvořák"});  // and then the filter follows
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Nor does it close a cell's editor under the user's keys: the next key would start the
    // value anew.
    void vysledekPockaNaEditor() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        p.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        p.Akce("Akce_Filtr")->trigger();
        p.okno->FiltrovaciLista()->Text->setText(QStringLiteral("Brno"));
        p.Prejit(1, 3);
        p.okno->Mrizka()->setFocus();
        p.okno->Mrizka()->edit(p.okno->Mrizka()->currentIndex());
        QVERIFY(p.okno->Edituje());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::qWait(ListaFiltru::kProdleva + 300);
        QVERIFY(p.okno->Edituje());
        QTest::keyClicks(QApplication::focusWidget(), "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(p.Bunka(3, 1), QStringLiteral("1012"));
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Novák", "Svoboda", "novák"}));  // and then it filters
    }

    // The bar's field is a field: it follows it when fields are removed, split or moved, and a
    // field that is gone leaves the bar looking in all of them.
    void poleListyZustane_data() {
        QTest::addColumn<int>("zmena");
        QTest::newRow("a field before it removed") << 0;
        QTest::newRow("a field before it split") << 1;
        QTest::newRow("moved first") << 2;
        QTest::newRow("renamed") << 3;
        QTest::newRow("removed itself") << 4;
    }
    void poleListyZustane() {
        QFETCH(int, zmena);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kAdresy));
        p.Akce("Akce_Filtr")->trigger();
        ListaFiltru* lista = p.okno->FiltrovaciLista();
        lista->Pole->setCurrentIndex(3);  // "Částka"
        emit lista->Pole->activated(3);
        lista->Text->setText(QStringLiteral("7"));
        Pockat(p);
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Dvořák", "Řehoř"}));
        if (zmena == 0 || zmena == 4) {
            p.Prejit(1, zmena == 0 ? 1 : 3);
            p.scenar.Zprava(QString(), QStringLiteral("odstranit aktuální sloupec"), QMessageBox::Yes);
            p.Akce("Akce_OdstranitSloupec")->trigger();
        } else if (zmena == 1) {
            p.Prejit(1, 1);
            p.scenar.Vstup(QStringLiteral("Rozdělit pole"), QStringLiteral("Rozdělit pole"), QStringLiteral("v"));
            p.Akce("Akce_RozdelitPole")->trigger();
        } else if (zmena == 2) {
            p.okno->Dok().PresunoutSloupec(3, 1);
        } else {
            p.okno->Dok().UpravitBunku(3, 0, "Cena");
        }
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        Pockat(p);
        if (zmena == 4) {
            QCOMPARE(lista->Pole->currentText(), QStringLiteral("Všechna pole"));
            QCOMPARE(p.okno->ModelMrizky()->rowCount(), 0);  // no other field holds "7"
            return;
        }
        QCOMPARE(lista->Pole->currentText(), zmena == 3 ? QStringLiteral("Cena") : QStringLiteral("Částka"));
        lista->Text->setText(QStringLiteral("10"));
        Pockat(p);
        const int castka = lista->VybranePole();
        QCOMPARE(p.Bunka(castka, 0), zmena == 3 ? QStringLiteral("Cena") : QStringLiteral("Částka"));
        QCOMPARE(Zobrazene(p, castka), (QStringList{"10", "10"}));
    }

    // "Načíst znovu" keeps the field headers' value filters as well as the bar's text.
    void nacistZnovuSFiltrem() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kAdresy);
        p.Otevrit(cesta);
        p.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        p.okno->Dok().PresunoutSloupec(3, 1);  // Částka|Jméno|Město, not saved
        p.Prejit(1, 3);
        p.okno->FiltrovatHodnotu(3, true);  // Město = „Brno“
        Pockat(p);
        QCOMPARE(Zobrazene(p, 2), (QStringList{"Novák", "Svoboda", "novák"}));
        // The file read again has its own order: the filter stays on Město.
        p.scenar.Zprava(QStringLiteral("Soubor byl změněn"), QStringLiteral("byl změněn jiným programem"), QMessageBox::Yes);
        {
            QFile f(cesta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kAdresy + W(QStringLiteral("Nový|Brno|1\r\nJiný|Praha|1\r\n")));
        }
        QTest::qWait(500);
        Pockat(p);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.okno->Dok().Data().PocetRadku(), 8u);
        QCOMPARE(Zobrazene(p, 1), (QStringList{"Novák", "Svoboda", "novák", "Nový"}));
        QCOMPARE(p.okno->FiltrovaciLista()->Podminky->text(), QStringLiteral("Město = „Brno“"));
    }

    // The record numbers keep their width whatever a filter shows: the fields stay in place.
    void sirkaCiselPodFiltrem() {
        Prostredi p;
        QByteArray data = "A|B\r\n";
        for (int i = 1; i <= 1000; ++i) data += "x" + QByteArray::number(i) + "|y\r\n";
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), data));
        QCoreApplication::processEvents();
        QTableView* mrizka = p.okno->Mrizka();
        const int sirka = mrizka->verticalHeader()->width();
        p.Akce("Akce_Filtr")->trigger();
        for (const char* text : {"x1000", "x7", "zzz"}) {
            p.okno->FiltrovaciLista()->Text->setText(QString::fromLatin1(text));
            Pockat(p);
            QCoreApplication::processEvents();
            QCOMPARE(mrizka->verticalHeader()->width(), sirka);
        }
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 0);
    }

    void skrytaAUkotvenaPoleZustanou() {
        Prostredi p;
        const QString soubor = p.Soubor(QStringLiteral("a.csv"), kAdresy);
        p.Otevrit(soubor);
        p.Prejit(1, 2);
        p.Akce("Akce_SkrytPole")->trigger();
        QVERIFY(p.okno->Mrizka()->isColumnHidden(1));
        QCOMPARE(p.okno->AktualniSloupec(), 3);  // the current cell left the hidden field
        p.Prejit(1, 1);
        p.Akce("Akce_UkotvitPole")->trigger();
        QCOMPARE(p.okno->PocetUkotvenych(), 1);
        QVERIFY(p.Akce("Akce_ZrusitUkotveni")->isEnabled());
        auto* ukotvene = p.okno->Mrizka()->findChild<QTableView*>(QStringLiteral("Grid1Ukotvene"));
        QVERIFY(ukotvene && ukotvene->isVisible());
        QVERIFY(!ukotvene->isColumnHidden(0));
        QVERIFY(ukotvene->isColumnHidden(2));
        // Hidden fields are still saved.
        p.okno->Dok().UpravitBunku(1, 1, "Nowak");
        p.okno->Ulozit();
        QVERIFY(test::Precist(soubor).contains("Nowak|Brno|10"));
        // The next run opens the file with the same view.
        p.okno.reset();
        p.Spustit();
        p.Otevrit(soubor);
        QVERIFY(p.okno->Mrizka()->isColumnHidden(1));
        QVERIFY(!p.okno->Mrizka()->isColumnHidden(0));
        QCOMPARE(p.okno->PocetUkotvenych(), 1);
        p.Akce("Akce_ZrusitUkotveni")->trigger();
        QCOMPARE(p.okno->PocetUkotvenych(), 0);
        QVERIFY(!p.Akce("Akce_ZrusitUkotveni")->isEnabled());
        p.Akce("Akce_ZobrazitVsechnaPole")->trigger();
        QVERIFY(!p.okno->Mrizka()->isColumnHidden(1));
        // The first field hidden: opened again, the current cell is in a field shown.
        p.Prejit(1, 1);
        p.Akce("Akce_SkrytPole")->trigger();
        p.Akce("Akce_ZavritDatabazi")->trigger();
        p.Otevrit(soubor);
        QVERIFY(p.okno->Mrizka()->isColumnHidden(0));
        QCOMPARE(p.okno->AktualniSloupec(), 2);
        // A split undone takes its fields away: the current cell stays out of the hidden one.
        p.Akce("Akce_ZobrazitVsechnaPole")->trigger();
        p.Prejit(1, 3);
        p.Akce("Akce_SkrytPole")->trigger();
        p.Prejit(1, 2);
        p.scenar.Vstup(QStringLiteral("Rozdělit pole"), QStringLiteral("Rozdělit pole"), QStringLiteral("r"));
        p.Akce("Akce_RozdelitPole")->trigger();
        QCOMPARE(p.okno->Dok().Data().PocetSloupcu(), 5u);
        p.Prejit(1, 3);  // the new field
        p.Akce("Akce_Zpet")->trigger();
        QCOMPARE(p.okno->Dok().Data().PocetSloupcu(), 4u);
        QVERIFY(p.okno->Mrizka()->isColumnHidden(2));
        QVERIFY(!p.okno->Mrizka()->isColumnHidden(p.okno->AktualniSloupec() - 1));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }
};

QTEST_MAIN(TestFiltr)
#include "test_filtr.moc"
