// Sorting, the field names editor, listings and sums through the real main window.

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QStandardItemModel>
#include <QTableView>

#include "Prostredi.h"
#include "Zpravy.h"
#include "dialogs/NazvyPoli_f.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

const QByteArray kMesta =
    W(QStringLiteral("Město|Počet|Cena\r\nPraha|10|1.5\r\npraha|007|2,25\r\nBrno|-5|-1\r\nPRAHA|1.5|x\r\nČáslav|abc|\r\n"));

} // namespace

class TestVypisy : public QObject {
    Q_OBJECT
private slots:
    void trideniAObnoveni() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), W(QStringLiteral("N|M\r\n9|1\r\n10|2\r\nb|3\r\nA|4\r\na|5\r\nB|6\r\nč|7\r\n|8\r\n")));
        p.Otevrit(cesta);
        p.Prejit(3);
        p.Akce("Akce_Setridit")->trigger();
        QCOMPARE(p.Sloupec(1), (QStringList{"", "10", "9", "A", "B", "a", "b", "č"}));
        QCOMPARE(p.okno->ModelMrizky()->headerData(0, Qt::Vertical).toString(), QStringLiteral("8"));
        QCOMPARE(p.okno->ModelMrizky()->data(p.okno->ModelMrizky()->index(1, 0)).toString(), QStringLiteral("10"));
        QCOMPARE(p.okno->AktualniRadek(), 3);
        QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(cesta), W(QStringLiteral("N|M\r\n|8\r\n10|2\r\n9|1\r\nA|4\r\nB|6\r\na|5\r\nb|3\r\nč|7\r\n")));

        // Restoring brings the file's order back without counting as a change.
        p.Akce("Akce_ObnovitVychoziSetrideni")->trigger();
        QCOMPARE(p.Sloupec(1), (QStringList{"9", "10", "b", "A", "a", "B", "č", ""}));
        QCOMPARE(p.Sloupec(0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        QVERIFY(!p.okno->Dok().Zmeneno());
        QCOMPARE(p.okno->AktualniRadek(), 3);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // The other sorts sit after "Setřídit"; each is one undo step and keeps the current cell;
    // "Setřídit sestupně" reverses the order kind the last sort used.
    void dalsiTrideni() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        QMenu* data = nullptr;
        for (QAction* a : p.okno->menuBar()->actions())
            if (a->text() == QStringLiteral("&Data")) data = a->menu();
        QVERIFY(data);
        QStringList texty;
        for (QAction* a : data->actions().mid(0, 5)) texty << a->text();
        QCOMPARE(texty, (QStringList{"&Setřídit", "Setřídit podle &abecedy", "Setřídi&t podle čísla", "Setřídit sest&upně",
                                     "&Obnovit výchozí setřídění"}));
        const auto trideni = [&p](const char* akce, const QString& nazev, const QStringList& hodnoty, int sloupec) {
            const QStringList pred = p.Sloupec(sloupec);
            p.Akce(akce)->trigger();
            QCOMPARE(p.Sloupec(sloupec), hodnoty);
            QCOMPARE(QString::fromStdString(p.okno->Dok().NazevZpet()), nazev);
            // One step: a single undo brings the order before back.
            p.Akce("Akce_Zpet")->trigger();
            QCOMPARE(p.Sloupec(sloupec), pred);
            p.Akce("Akce_Znovu")->trigger();
            QCOMPARE(p.Sloupec(sloupec), hodnoty);
            QCOMPARE(p.okno->AktualniRadek(), 4);
            QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());
        };
        p.Prejit(4, 2);
        trideni("Akce_SetriditCiselne", QStringLiteral("Setřídit podle čísla pole Počet"),
                {"-5", "1.5", "007", "10", "abc"}, 2);
        trideni("Akce_SetriditSestupne", QStringLiteral("Setřídit sestupně podle čísla pole Počet"),
                {"abc", "10", "007", "1.5", "-5"}, 2);
        p.Akce("Akce_Zpet")->trigger();
        QCOMPARE(p.Sloupec(2), (QStringList{"-5", "1.5", "007", "10", "abc"}));
        p.Prejit(4, 1);
        trideni("Akce_SetriditAbecedne", QStringLiteral("Setřídit podle abecedy pole Město"),
                {"Brno", "Čáslav", "praha", "Praha", "PRAHA"}, 1);
        trideni("Akce_SetriditSestupne", QStringLiteral("Setřídit sestupně podle abecedy pole Město"),
                {"PRAHA", "Praha", "praha", "Čáslav", "Brno"}, 1);
        trideni("Akce_Setridit", QStringLiteral("Setřídit podle pole Město"), {"Brno", "PRAHA", "Praha", "praha", "Čáslav"}, 1);
        trideni("Akce_SetriditSestupne", QStringLiteral("Setřídit sestupně podle pole Město"),
                {"Čáslav", "praha", "Praha", "PRAHA", "Brno"}, 1);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void jedenZaznamPriTrideni() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), QByteArray("x|y\r\n")), 0, false);
        p.Akce("Akce_Setridit")->trigger();
        QVERIFY(p.okno->Dok().Zmeneno());
        QCOMPARE(p.Sloupec(1), QStringList{"x"});
    }

    void nazvyPoli() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), QByteArray("a|b|c|d\r\n1|2|3|4\r\n"));
        p.Otevrit(cesta, 0, false);
        // Looked at, then cancelled after an edit: nothing changes.
        p.scenar.Dialog(QStringLiteral("TNazvyPoli"), [](QDialog& d) {
            auto& n = static_cast<TNazvyPoli&>(d);
            if (d.windowTitle() != QStringLiteral("Změna názvů polí")) return -1;
            if (n.Nazvy->rowCount() != 4 || n.Nazvy->columnCount() != 3) return -2;
            if (n.Grid1->verticalHeader()->count() != 4) return -9;  // the grid shows the rows
            if (n.Nazvy->horizontalHeaderItem(1)->text() != QStringLiteral("Původní název")) return -3;
            if (n.Nazvy->item(3, 0)->text() != QStringLiteral("4.") || n.Nazvy->item(3, 1)->text() != "Pole 4" ||
                n.Nazvy->item(3, 2)->text() != "Pole 4")
                return -4;
            if (n.ChB_JeZahlavi->isChecked() || n.Tl_Ok->isEnabled()) return -5;
            if (n.Nazvy->item(0, 1)->flags() & Qt::ItemIsEditable) return -6;
            n.Grid1->setFocus();
            n.Grid1->setCurrentIndex(n.Nazvy->index(1, 2));
            n.Grid1->edit(n.Nazvy->index(1, 2));
            auto* editor = n.Grid1->viewport()->findChild<QLineEdit*>();
            if (!editor) return -7;
            test::Napsat(editor, QStringLiteral("x"));
            if (!n.Tl_Ok->isEnabled()) return -8;
            n.Tl_Storno->click();
            return d.result();
        });
        p.Akce("Akce_NazvyPoli")->trigger();
        QCOMPARE(p.okno->ModelMrizky()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Pole 2"));
        QVERIFY(!p.okno->Dok().Zmeneno());

        // The check box clicked twice still enables "Ok", which always marks the change.
        p.scenar.Dialog(QStringLiteral("TNazvyPoli"), [](QDialog& d) {
            auto& n = static_cast<TNazvyPoli&>(d);
            n.ChB_JeZahlavi->click();
            n.ChB_JeZahlavi->click();
            if (!n.Tl_Ok->isEnabled()) return -1;
            n.Tl_Ok->click();
            return d.result();
        });
        p.Akce("Akce_NazvyPoli")->trigger();
        QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());
        QVERIFY(!p.okno->Dok().JeZahlavi());

        // New names, an empty one, and the header flag on: saved as the first line.
        p.scenar.Dialog(QStringLiteral("TNazvyPoli"), [](QDialog& d) {
            auto& n = static_cast<TNazvyPoli&>(d);
            n.Nazvy->item(0, 2)->setText(QStringLiteral("Jméno"));
            n.Nazvy->item(2, 2)->setText(QString());
            n.ChB_JeZahlavi->click();
            n.Tl_Ok->click();
            return d.result();
        });
        p.Akce("Akce_NazvyPoli")->trigger();
        QCOMPARE(p.Panel("Panel2")->text(), QStringLiteral("1  Jméno"));
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(cesta), W(QStringLiteral("Jméno|Pole 2||Pole 4\r\na|b|c|d\r\n1|2|3|4\r\n")));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void duplicityAJedinecne() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        Prostredi::TextoveOkno okno;
        p.OcekavatOkno(okno);
        p.Akce("Akce_VypisDuplicit")->trigger();
        QCOMPARE(okno.titulek, QStringLiteral("Výpis vícenásobně vyskytujících výrazů"));
        QCOMPARE(okno.text, QStringLiteral("1  Praha\n2  praha\n4  PRAHA\n"));
        QCOMPARE(okno.velikost, QSize(400, 550));
        QVERIFY(!okno.jenCteni && !okno.zalamovat && okno.svislyPosuvnik);

        p.OcekavatOkno(okno);
        p.Akce("Akce_VypisJedinecnych")->trigger();
        QCOMPARE(okno.titulek, QStringLiteral("Výpis jedinečných výrazů"));
        QCOMPARE(okno.text, QStringLiteral("Praha\nBrno\nČáslav\n"));

        p.Prejit(1, 2);
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Ve slouci Počet nebyly nalezeny žádné duplicitní výrazy."));
        p.Akce("Akce_VypisDuplicit")->trigger();
        QCOMPARE(p.scenar.zpravy.last().text, QStringLiteral("Ve slouci Počet nebyly nalezeny žádné duplicitní výrazy."));
        QVERIFY(!p.okno->Dok().Zmeneno());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void ulozitVypis_data() {
        QTest::addColumn<int>("pocet");
        QTest::newRow("text box") << 3;
        QTest::newRow("list of lines") << kRadkuSeznamu + 5;
    }
    void ulozitVypis() {
        // The listing's context menu saves the text shown, in UTF-8, to the file the user names;
        // a long listing shows as a list of lines and saves the same way.
        QFETCH(int, pocet);
        QByteArray data = W(QStringLiteral("Jméno\r\n"));
        QString ocekavany;
        for (int i = 1; i <= pocet; ++i) {
            data += W(QStringLiteral("Čeněk\r\n"));
            ocekavany += QString::number(i) + QStringLiteral("  Čeněk\r\n");
        }
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), data));
        const QString cil = p.Cesta(QStringLiteral("výpis.txt"));
        QStringList polozky;
        QString trida;
        p.scenar.Dialog(QStringLiteral("TextoveOkno"), [&](QDialog& d) {
            auto* pole = d.findChild<QAbstractScrollArea*>(QStringLiteral("Memo"));
            trida = QString::fromLatin1(pole->metaObject()->className());
            QTimer::singleShot(0, &d, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) return;
                for (QAction* a : menu->actions()) {
                    polozky << a->text();
                    if (a->text() == QStringLiteral("Uložit &do souboru…")) a->trigger();
                }
                menu->close();
            });
            emit pole->customContextMenuRequested(QPoint(5, 5));
            return int(QDialog::Accepted);
        });
        p.scenar.Soubor(cil);
        p.Akce("Akce_VypisDuplicit")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY2(polozky.contains(QStringLiteral("Uložit &do souboru…")), qPrintable(polozky.join('|')));
        QStringList pismena;  // our item's mnemonic letter is not taken by the text box's own items
        for (const QString& t : std::as_const(polozky))
            if (const auto i = t.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < t.size()) pismena << t.mid(i + 1, 1).toLower();
        QVERIFY2(pismena.count(QStringLiteral("d")) == 1, qPrintable(polozky.join('|')));
        QCOMPARE(trida, pocet > kRadkuSeznamu ? QStringLiteral("QListView") : QStringLiteral("QPlainTextEdit"));
        QVERIFY(p.scenar.soubory.last().ulozit);
        QCOMPARE(QString::fromUtf8(Precist(cil)), ocekavany);
    }

    void dlouheVypisy_data() {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("duplicates") << "Akce_VypisDuplicit" << "Výpis vícenásobně vyskytujících výrazů";
        QTest::newRow("distinct") << "Akce_VypisJedinecnych" << "Výpis jedinečných výrazů";
        QTest::newRow("over length") << "Akce_VypisPrekracDelku" << "Výpis záznamů v aktuálním poli překračující délku";
    }
    void dlouheVypisy() {
        // A listing of more lines than a text box holds shows as a list whose lines are made
        // from the table: the same lines, in order, as the short listing's text.
        QFETCH(QString, akce);
        QFETCH(QString, titulek);
        const int n = 2 * kRadkuSeznamu + 10;  // even: the first and the last value occur once
        QByteArray data = W(QStringLiteral("Jméno\r\n"));
        QStringList ocekavane;
        for (int i = 1; i <= n; ++i) {
            const QString hodnota = (i % 2 ? QStringLiteral("Čeněk ") : QStringLiteral("čeněk ")) + QString::number(i / 2);
            data += W(hodnota + QStringLiteral("\r\n"));
            if (akce == QStringLiteral("Akce_VypisDuplicit") && i > 1 && i < n) ocekavane << QString::number(i) + QStringLiteral("  ") + hodnota;
            if (akce == QStringLiteral("Akce_VypisJedinecnych") && (i == 1 || i % 2 == 0)) ocekavane << hodnota;
            if (akce == QStringLiteral("Akce_VypisPrekracDelku")) ocekavane << QString::number(i) + QStringLiteral("  ") + hodnota;
        }
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), data));
        if (akce == QStringLiteral("Akce_VypisPrekracDelku"))
            p.scenar.Vstup(QStringLiteral("Výpis výrazů překrač. délku"), QStringLiteral("Zadejte limit počtu znaků:"), QStringLiteral("1"));
        QStringList radky;
        QString nazev;
        QSize velikost;
        bool svisly = false, upravitelny = false;
        p.scenar.Dialog(QStringLiteral("TextoveOkno"), [&](QDialog& d) {
            nazev = d.windowTitle();
            velikost = d.size();
            auto* seznam = d.findChild<QListView*>(QStringLiteral("Memo"));
            if (!seznam) return int(QDialog::Rejected);
            svisly = seznam->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
            const QAbstractItemModel* model = seznam->model();
            upravitelny = model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable);
            for (int r = 0; r < model->rowCount(); ++r) radky << model->data(model->index(r, 0)).toString();
            return int(QDialog::Accepted);
        });
        p.Akce(qPrintable(akce))->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(nazev, titulek);
        QCOMPARE(velikost, QSize(400, 550));
        QVERIFY(svisly && upravitelny);
        QVERIFY(radky.size() >= kRadkuSeznamu);
        QCOMPARE(radky, ocekavane);
        QVERIFY(!p.okno->Dok().Zmeneno());
    }

    void delkyANazvy() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        Prostredi::TextoveOkno okno;
        p.OcekavatOkno(okno);
        p.Akce("Akce_VypisDelkyPoli")->trigger();
        QCOMPARE(okno.titulek, QStringLiteral("Vlastnosti souboru"));
        QCOMPARE(okno.text, QStringLiteral("Město   6\nPočet   3\nCena   4\n"));
        QCOMPARE(okno.velikost, QSize(450, 250));
        QVERIFY(okno.jenCteni && okno.zalamovat && okno.svislyPosuvnik);

        p.OcekavatOkno(okno);
        p.Akce("Akce_VypisNazvuPoli")->trigger();
        QCOMPARE(okno.titulek, QStringLiteral("Výpis názvů poli"));
        QCOMPARE(okno.text, QStringLiteral("Město\nPočet\nCena\n"));
        QVERIFY(!okno.jenCteni);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void prekrocenaDelka_data() {
        QTest::addColumn<std::optional<QString>>("limit");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("vypis");
        QTest::newRow("the proposed 1") << std::optional<QString>("1") << QString() << "1  Praha\n2  praha\n3  Brno\n4  PRAHA\n5  Čáslav\n";
        QTest::newRow("5") << std::optional<QString>("5") << QString() << "5  Čáslav\n";
        QTest::newRow("none longer") << std::optional<QString>("6") << QString() << "";
        QTest::newRow("cancelled") << std::optional<QString>() << QString() << QString();
        QTest::newRow("empty") << std::optional<QString>("") << "Nebyla zadaná žádná hodnota." << QString();
        QTest::newRow("blank") << std::optional<QString>("1 ") << "Zadali jste neplatnou hodnotu." << QString();
        QTest::newRow("too large") << std::optional<QString>("2147483648") << "'2147483648' není platná celočíselná hodnota."
                                   << QString();
    }
    void prekrocenaDelka() {
        QFETCH(std::optional<QString>, limit);
        QFETCH(QString, zprava);
        QFETCH(QString, vypis);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        p.scenar.Vstup(QStringLiteral("Výpis výrazů překrač. délku"), QStringLiteral("Zadejte limit počtu znaků:"), limit);
        if (!zprava.isEmpty()) p.scenar.Zprava(QStringLiteral("Tabulon"), zprava);
        Prostredi::TextoveOkno okno;
        if (!vypis.isNull()) p.OcekavatOkno(okno);
        p.Akce("Akce_VypisPrekracDelku")->trigger();
        QCOMPARE(p.scenar.vstupy, QStringList{"Výpis výrazů překrač. délku|Zadejte limit počtu znaků:|1"});
        if (!vypis.isNull()) {
            QCOMPARE(okno.titulek, QStringLiteral("Výpis záznamů v aktuálním poli překračující délku"));
            QCOMPARE(okno.text, vypis);
        }
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void soucty() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        Prostredi::TextoveOkno okno;
        p.Prejit(1, 2);
        p.OcekavatOkno(okno);
        p.Akce("Akce_SoucetCelehoCisla")->trigger();
        QCOMPARE(okno.titulek, QStringLiteral("Matematický součet pole - celá čísla"));
        QCOMPARE(okno.text, QStringLiteral("Součet pole \"Počet\":        17\n\nPočet polí s chybným výrazem: 3"));
        QVERIFY(okno.jenCteni && !okno.svislyPosuvnik);
        p.Prejit(1, 3);
        p.OcekavatOkno(okno);
        p.Akce("Akce_SoucetRealnehoCisla")->trigger();
        QCOMPARE(okno.titulek, QStringLiteral("Matematický součet pole - reálné pole"));
        QCOMPARE(okno.text, QStringLiteral("Součet pole \"Cena\":        2,75\n\nPočet polí s chybným výrazem: 1"));
        QVERIFY(!p.okno->Dok().Zmeneno());
        QCOMPARE(p.okno->AktualniSloupec(), 3);

        Prostredi q;
        q.Otevrit(q.Soubor(QStringLiteral("b.csv"), QByteArray("5\r\n")), 0, false);
        for (const char* akce : {"Akce_SoucetCelehoCisla", "Akce_SoucetRealnehoCisla"}) {
            q.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Tabulka má jeden záznam, není co sčítat."));
            q.Akce(akce)->trigger();
        }
        q.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Tabulka má jeden záznam, není co porovnávat."));
        q.Akce("Akce_VypisJedinecnych")->trigger();
        q.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Ve slouci Pole 1 nebyly nalezeny"));
        q.Akce("Akce_VypisDuplicit")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY2(q.scenar.Chyby().isEmpty(), qPrintable(q.scenar.Chyby()));
    }

    // The whole-number total used to wrap around at 32 bits into a plainly wrong number.
    void soucetCelychCiselPres32Bitu_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("soucet");
        QTest::newRow("2147483647 + 1") << QByteArray("Id\r\n2147483647\r\n1\r\n") << "2147483648";
        QByteArray id("Id\r\n");
        for (int i = 1; i <= 1000000; ++i) id += QByteArray::number(i) + "\r\n";
        QTest::newRow("ids 1..1000000") << id << "500000500000";
    }
    void soucetCelychCiselPres32Bitu() {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, soucet);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("id.csv"), obsah));
        Prostredi::TextoveOkno okno;
        p.OcekavatOkno(okno);
        p.Akce("Akce_SoucetCelehoCisla")->trigger();
        QCOMPARE(okno.text, "Součet pole \"Id\":        " + soucet + "\n\nPočet polí s chybným výrazem: 0");
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }
};

QTEST_MAIN(TestVypisy)
#include "test_vypisy.moc"
