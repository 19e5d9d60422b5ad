// Message boxes, text windows, the About window and the Czech standard buttons.

#include <algorithm>
#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <new>
#include <stdexcept>

#include "Scenar.h"
#include "SeznamRadkuTextu.h"
#include "Zpravy.h"

using namespace tabulon;

// Checks the shared dialogs from two sides. Calls that show a message or a modal window run under
// a test::Scenar, which is told the expected messages and answers beforehand, records each request
// and lists the mismatches in Chyby(). Windows built by the Vytvorit functions are instead
// inspected directly, some of them shown and driven by key and mouse events. The file dialog test
// installs no Scenar, because it needs the real dialog. The last used folder is shared state on
// the application object, so that test sets it before relying on it.
class TestSpolecne : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots. The translation has to be loaded before a box
    // is built, because dotazDruhy compares the text of the Yes button with "&Ano".
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Tabulon"));
        NacistCeskyPreklad();
    }

    // Kinds 3 and 4 are kinds 1 and 2 with Cancel added, and the even kinds carry the warning
    // icon. The kind travels as an int and is cast to DruhDotazu in the test.
    void dotazDruhy_data() {
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("ikona");
        QTest::addColumn<bool>("storno");
        QTest::newRow("1") << 1 << int(Ikona::Otazka) << false;
        QTest::newRow("2") << 2 << int(Ikona::Varovani) << false;
        QTest::newRow("3") << 3 << int(Ikona::Otazka) << true;
        QTest::newRow("4") << 4 << int(Ikona::Varovani) << true;
    }
    // Works in two steps: Dotaz is answered by the scenario, then the request recorded there is
    // turned into a real box. This way the default and escape buttons stored in the request are
    // also tried with actual keys.
    void dotazDruhy() {
        QFETCH(int, druh);
        QFETCH(int, ikona);
        QFETCH(bool, storno);
        test::Scenar scenar;
        // The answers are used in the order of the calls: Yes must come back as Odpoved::Ano and
        // No as Odpoved::Ne.
        scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Otázka?"), QMessageBox::Yes)
            .Zprava(QStringLiteral("Titulek"), QStringLiteral("Otázka?"), QMessageBox::No);
        QCOMPARE(Dotaz(QString(), QStringLiteral("Otázka?"), DruhDotazu(druh)), Odpoved::Ano);  // empty caption: the title
        QCOMPARE(Dotaz(QStringLiteral("Titulek"), QStringLiteral("Otázka?"), DruhDotazu(druh)), Odpoved::Ne);
        QVERIFY2(scenar.Chyby().isEmpty(), qPrintable(scenar.Chyby()));
        // A reference into the scenario's own list, so scenar has to live until the loop below has
        // ended.
        const ZadostZpravy& z = scenar.zpravy.first();
        QCOMPARE(int(z.ikona), ikona);
        QCOMPARE(z.vychozi, QMessageBox::No);
        QCOMPARE(bool(z.tlacitka & QMessageBox::Cancel), storno);
        // Without a Cancel button the escape answer is No, so closing the question does not count
        // as consent. Kind 1 expects No here, kind 3 expects Cancel.
        QCOMPARE(z.storno, storno ? QMessageBox::Cancel : QMessageBox::No);

        // The real box: Enter answers No, Esc answers Cancel where there is one.
        for (const int klavesa : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
            // A new box for each key, since the key presses a button and that closes the box.
            auto box = VytvoritZpravu(nullptr, z);
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            // The key is sent to the box, not to a button: the dialog itself routes Enter to the
            // default button and Esc to the escape button.
            QTest::keyClick(box.get(), Qt::Key(klavesa));
            // The box remembers the clicked button after it closes. standardButton turns that
            // pointer into the enum value that can be compared.
            const auto stisknuto = box->standardButton(box->clickedButton());
            if (klavesa == Qt::Key_Return) QCOMPARE(stisknuto, QMessageBox::No);
            else QCOMPARE(stisknuto, storno ? QMessageBox::Cancel : QMessageBox::No);
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Ano"));
        }
    }

    // The valid kinds are 1 to 4, so 0 and 5 lie just outside either end. Such a call has to
    // return Zadna without asking for a message, which the empty list of requests proves.
    void dotazJinyDruhNicNeukaze() {
        test::Scenar scenar;
        QCOMPARE(Dotaz(QStringLiteral("x"), QStringLiteral("y"), DruhDotazu(5)), Odpoved::Zadna);
        QCOMPARE(Dotaz(QStringLiteral("x"), QStringLiteral("y"), DruhDotazu(0)), Odpoved::Zadna);
        QVERIFY(scenar.zpravy.isEmpty());
        QVERIFY(scenar.Chyby().isEmpty());
    }

    // A call without a caption, or with an empty one, comes up under "Tabulon", while a given
    // caption such as "Můj" is kept. The expected messages stand in the same order as the calls
    // below them.
    void zpravyPodTitulkem() {
        test::Scenar scenar;
        scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("a"))
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("b"))
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("c"))
            .Zprava(QStringLiteral("Můj"), QStringLiteral("d"))
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("e"));
        Zprava(QStringLiteral("a"));
        Informace(QStringLiteral("b"));
        InformaceTitulek(QString(), QStringLiteral("c"));
        Varovani(QStringLiteral("Můj"), QStringLiteral("d"));
        Varovani(QString(), QStringLiteral("e"));
        QVERIFY2(scenar.Chyby().isEmpty(), qPrintable(scenar.Chyby()));
        const Ikona ikony[] = {Ikona::Zadna, Ikona::Informace, Ikona::Informace, Ikona::Varovani, Ikona::Varovani};
        // Index i ties the icon to the i-th call: the plain Zprava has none, the next two inform
        // and the last two warn. All five offer OK as their only button.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(scenar.zpravy[i].ikona, ikony[i]);
            QCOMPARE(scenar.zpravy[i].tlacitka, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }

    // A failed command is reported in Czech, out of memory included (the library's text is English).
    void provestAHlasit() {
        test::Scenar scenar;
        scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Soubor nelze uložit."))
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Na tuto operaci není dost paměti."));
        // Success returns true and shows nothing. The count of two messages at the end confirms
        // it, as only the two failing commands may add one.
        QVERIFY(ProvestAHlasit([] {}));
        // The text of the exception itself becomes the message, so its bytes must be decoded with
        // the Czech letters intact.
        QVERIFY(!ProvestAHlasit([] { throw std::runtime_error("Soubor nelze uložit."); }));
        // For bad_alloc the message is a fixed Czech sentence and what() is not shown.
        QVERIFY(!ProvestAHlasit([] { throw std::bad_alloc(); }));
        QVERIFY2(scenar.Chyby().isEmpty(), qPrintable(scenar.Chyby()));
        QCOMPARE(scenar.zpravy.size(), 2);
        QCOMPARE(scenar.zpravy[1].ikona, Ikona::Chyba);
    }

    // The number in each row name is the value cast to Posuvniky. The two flags tell which scroll
    // bars must be permanently on.
    void textoveOkno_data() {
        QTest::addColumn<int>("druh");
        QTest::addColumn<bool>("vodorovny");
        QTest::addColumn<bool>("svisly");
        QTest::newRow("0 both") << 0 << true << true;
        QTest::newRow("1 horizontal") << 1 << true << false;
        QTest::newRow("2 none") << 2 << false << false;
        QTest::newRow("3 vertical") << 3 << false << true;
    }
    // The window is built but not shown, so its properties can be read without a modal loop or a
    // scenario.
    void textoveOkno() {
        QFETCH(int, druh);
        QFETCH(bool, vodorovny);
        QFETCH(bool, svisly);
        // The empty caption should become "Tabulon". Options not named here keep their defaults,
        // which the checks below expect to mean an editable text without word wrap.
        auto okno = VytvoritTextoveOkno(QString(), QStringLiteral("řádek"), {.posuvniky = Posuvniky(druh), .pevnePismo = true});
        auto* memo = okno->findChild<QPlainTextEdit*>();
        QCOMPARE(okno->windowTitle(), QStringLiteral("Tabulon"));
        QCOMPARE(okno->size(), QSize(400, 550));
        // Only "permanently on" is told apart here. Where the flag is false, both a hidden bar and
        // one shown as needed would pass.
        QCOMPARE(memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, vodorovny);
        QCOMPARE(memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, svisly);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!memo->isReadOnly());
        // QFont::family gives the family that was asked for, not the substitute found by the
        // system, so the check does not depend on Courier New being installed.
        QCOMPARE(memo->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(memo->font().pointSize(), 10);
        QCOMPARE(memo->toPlainText(), QStringLiteral("řádek"));
    }

    // TextoveOkno shows its window modally, so the window can be examined only from the handler
    // that the scenario calls. The handler copies the properties into locals and they are compared
    // after the call. QCOMPARE could not stand inside, because it leaves with a bare return while
    // the handler returns an int.
    void textoveOknoZakladni() {
        test::Scenar scenar;
        QSize velikost;
        // The starting values differ from the expected ones, so the checks fail if the handler was
        // not run.
        bool jenCteni = false;
        QPlainTextEdit::LineWrapMode zalamovani = QPlainTextEdit::NoWrap;
        Qt::ScrollBarPolicy svisly = Qt::ScrollBarAsNeeded, vodorovny = Qt::ScrollBarAsNeeded;
        scenar.Dialog(QStringLiteral("TextoveOkno"), [&](QDialog& d) {
            auto* m = d.findChild<QPlainTextEdit*>();
            velikost = d.size();
            jenCteni = m->isReadOnly();
            zalamovani = m->lineWrapMode();
            svisly = m->verticalScrollBarPolicy();
            vodorovny = m->horizontalScrollBarPolicy();
            return 0;
        });
        TextoveOkno(QStringLiteral("Součet"), QStringLiteral("42"), true);
        QVERIFY2(scenar.Chyby().isEmpty(), qPrintable(scenar.Chyby()));
        QCOMPARE(velikost, QSize(450, 250));
        QVERIFY(jenCteni);
        QCOMPARE(zalamovani, QPlainTextEdit::WidgetWidth);
        QCOMPARE(svisly, Qt::ScrollBarAlwaysOn);
        QCOMPARE(vodorovny, Qt::ScrollBarAlwaysOff);
    }

    void dlouhyTextJakoSeznamRadku() {
        // A text of many lines opens as a list of its lines: each line whole (CR LF or LF
        // dropped), as wide as the widest line, lines copied and edited one by one, and the
        // text given back with its own breaks.
        QString text;
        // Gives kRadkuSeznamu lines ended by CR LF. The text added next brings one line ended by
        // LF alone and one without a break, hence the expected kRadkuSeznamu + 2 rows.
        for (int i = 0; i < kRadkuSeznamu; ++i) text += QStringLiteral("řádek %1\r\n").arg(i);
        text += QStringLiteral("poslední bez zlomu, nejdelší ze všech řádků\nkonec");
        auto okno = VytvoritTextoveOkno(QString(), text, {});
        auto* seznam = okno->findChild<SeznamRadkuTextu*>(QStringLiteral("Memo"));
        QVERIFY(seznam);
        QVERIFY(!okno->findChild<QPlainTextEdit*>());
        ModelRadku& model = seznam->Model();
        QCOMPARE(model.rowCount(), kRadkuSeznamu + 2);
        QCOMPARE(model.Radek(0), QStringLiteral("řádek 0"));
        QCOMPARE(model.Radek(kRadkuSeznamu), QStringLiteral("poslední bez zlomu, nejdelší ze všech řádků"));
        QCOMPARE(model.Radek(kRadkuSeznamu + 1), QStringLiteral("konec"));
        // Text() joins the lines with CR LF, so the single LF comes back as CR LF. The rest is
        // unchanged, and no break is added after "konec". The replaced piece is long enough to
        // match that one place only.
        QCOMPARE(model.Text(), QString(text).replace(QStringLiteral("ků\nkonec"), QStringLiteral("ků\r\nkonec")));
        // Row 0 is short, yet its width hint has to exceed the longest line. Rows share one width,
        // otherwise the end of a long line could not be scrolled to.
        QVERIFY(seznam->sizeHintForIndex(model.index(0)).width() >
                seznam->fontMetrics().horizontalAdvance(model.Radek(kRadkuSeznamu)));
        QCOMPARE(seznam->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // Row 2 is selected before row 1 on purpose: the copy must follow the order of rows, not
        // of selection. The copied lines are joined by LF with none after the last.
        seznam->selectionModel()->select(model.index(2), QItemSelectionModel::Select);
        seznam->selectionModel()->select(model.index(1), QItemSelectionModel::Select);
        seznam->KopirovatVybrane();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("řádek 1\nřádek 2"));

        QVERIFY(model.setData(model.index(1), QStringLiteral("změněn")));
        // Sections 0 to 2 are the first three lines, which shows that the edit replaced row 1 and
        // left both neighbours alone.
        QCOMPARE(model.Text().section(QStringLiteral("\r\n"), 0, 2), QStringLiteral("řádek 0\r\nzměněn\r\nřádek 2"));
        QVERIFY(model.flags(model.index(1)) & Qt::ItemIsEditable);

        // Read-only text: no editing starts.
        auto pouzeCist = VytvoritTextoveOkno(QString(), text, {.jenCteni = true});
        QCOMPARE(pouzeCist->findChild<SeznamRadkuTextu*>()->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Fewer lines, or word wrap, keep the text box.
        auto kratky = VytvoritTextoveOkno(QString(), text.left(100), {});
        QVERIFY(kratky->findChild<QPlainTextEdit*>());
        auto zalomeny = VytvoritTextoveOkno(QString(), text, {.zalamovat = true, .jenCteni = true});
        QVERIFY(zalomeny->findChild<QPlainTextEdit*>());
    }

    void radkyTextu() {
        // Lines are found from every 64th: texts around those places, with and without a
        // break at the end, CR LF or LF, and empty lines.
        const auto radky = [](int pocet, const QString& zlom, bool naKonci) {
            QString text;
            for (int i = 0; i < pocet; ++i) {
                text += i % 7 == 3 ? QString() : QStringLiteral("ř%1").arg(QString(i % 13, QLatin1Char('x')));
                if (i + 1 < pocet || naKonci) text += zlom;
            }
            return text;
        };
        // The small edge cases: an empty text is one empty line, "a\r\nb\r" gives "a" and "b"
        // although its last CR has no LF, and "\n\n" is two empty lines.
        QStringList texty = {QString(), QStringLiteral("a"), QStringLiteral("a\n"), QStringLiteral("a\r\nb\r"),
                             QStringLiteral("\n\n")};
        for (const int pocet : {63, 64, 65, 128, 129, 1000})
            for (const bool naKonci : {false, true}) texty << radky(pocet, QStringLiteral("\r\n"), naKonci) << radky(pocet, QStringLiteral("\n"), naKonci);
        for (const QString& text : texty) {
            // The expected lines come from a plain split, independent of the search from every
            // 64th line. What follows a final break is not a line: "a\n" splits into "a" and an
            // empty piece, and the piece is dropped.
            QStringList cekane = text.split(QLatin1Char('\n'));
            if (cekane.size() > 1 && text.endsWith(QLatin1Char('\n'))) cekane.removeLast();
            for (QString& r : cekane)
                if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
            const auto zdroj = RadkyTextu(text);
            QCOMPARE(zdroj->Pocet(), cekane.size());
            for (int r = 0; r < zdroj->Pocet(); ++r) QCOMPARE(zdroj->Radek(r), cekane[r]);
            QCOMPARE(zdroj->ZlomNaKonci(), text.endsWith(QLatin1Char('\n')));
            // The longest line is among the few measured.
            int nejdelsi = 0;
            for (int r = 0; r < cekane.size(); ++r)
                if (cekane[r].size() > cekane[nejdelsi].size()) nejdelsi = r;
            // The result holds row numbers. Several lines may share the greatest length, so a
            // candidate counts when its length matches, not its number.
            const std::vector<int> nej = zdroj->NejdelsiRadky(3);
            QVERIFY(std::any_of(nej.begin(), nej.end(), [&](int r) { return cekane[r].size() == cekane[nejdelsi].size(); }));
        }
    }

    void verze() { QCOMPARE(VerzeSouboru(), QStringLiteral("1.1")); }

    // The module adds one row and moves the values 24 pixels to the right, from 216 to 240.
    void oknoOProgramu_data() {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<int>("radku");
        QTest::addColumn<int>("xHodnot");
        QTest::newRow("with module") << QStringLiteral("Rexor  1.0") << 6 << 240;
        QTest::newRow("without module") << QString() << 5 << 216;
    }
    void oknoOProgramu() {
        QFETCH(QString, modul);
        QFETCH(int, radku);
        QFETCH(int, xHodnot);
        // The described places are those of an 8 point font; a larger one moves them on.
        const QFont puvodni = QApplication::font();
        QFont osm = puvodni;
        osm.setPointSize(8);
        QApplication::setFont(osm);
        auto okno = VytvoritOknoOProgramu(QStringLiteral("1.1     2020-09-24"), modul, 2017);
        // The font is put back before the first check, because a failed check leaves the slot at
        // once and the later tests would run with the small font.
        QApplication::setFont(puvodni);
        QCOMPARE(okno->windowTitle(), QStringLiteral("O programu Tabulon"));
        QCOMPARE(okno->palette().color(okno->backgroundRole()), QColor(Qt::white));  // a light palette's
        for (int i = 1; i <= radku; ++i) {
            auto* titulek = okno->findChild<QLabel*>(QStringLiteral("La_Titulek%1").arg(i));
            auto* hodnota = okno->findChild<QLabel*>(QStringLiteral("La_Hodnota%1").arg(i));
            QVERIFY(titulek && hodnota);
            // Rows start at 16 and are 24 pixels apart, so row 3 lies at 16 + 48 = 64.
            QCOMPARE(titulek->pos(), QPoint(80, 16 + 24 * (i - 1)));
            QCOMPARE(hodnota->pos(), QPoint(xHodnot, 16 + 24 * (i - 1)));
            QVERIFY(titulek->font().bold());
            QCOMPARE(titulek->palette().color(titulek->foregroundRole()), QColor(3, 63, 113));
        }
        QVERIFY(!okno->findChild<QLabel*>(QStringLiteral("La_Titulek%1").arg(radku + 1)));
        QCOMPARE(okno->findChild<QLabel*>(QStringLiteral("La_Hodnota1"))->text(), QStringLiteral("1.1     2020-09-24"));
        if (!modul.isEmpty()) {
            QCOMPARE(okno->findChild<QLabel*>(QStringLiteral("La_Titulek2"))->text(), QStringLiteral("Verze tiskového modulu:"));
            QCOMPARE(okno->findChild<QLabel*>(QStringLiteral("La_Hodnota2"))->text(), modul);
        }
        // A clock before 2018 still shows 2018 as the current year.
        QVERIFY(okno->findChild<QLabel*>(QStringLiteral("La_Hodnota%1").arg(radku - 1))->text().contains(QStringLiteral("-2018 ")));
        // The first free place under the rows: 160 for six rows and 136 for five. OK then lies at
        // 164 or 140 and the window is 229 or 205 high.
        const int t = 16 + 24 * radku;
        auto* ok = okno->findChild<QPushButton*>(QStringLiteral("Tl_Ok"));
        QCOMPARE(ok->pos(), QPoint(376, t + 4));
        QCOMPARE(okno->size(), QSize(520, t + 69));

        // The link: maroon, underlined until the mouse is over it, a click opens it.
        auto* odkaz = okno->findChild<QLabel*>(QStringLiteral("La_Hodnota%1").arg(radku));
        QCOMPARE(odkaz->palette().color(odkaz->foregroundRole()), QColor(128, 0, 0));
        QCOMPARE(odkaz->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(odkaz->font().underline());
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        // The enter and leave events are sent straight to the label, so the result does not depend
        // on where the real pointer is.
        QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), odkaz->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(odkaz, &vstup);
        QVERIFY(!odkaz->font().underline());
        QEvent odchod(QEvent::Leave);
        QApplication::sendEvent(odkaz, &odchod);
        QVERIFY(odkaz->font().underline());
        // Created only now, when the link is about to be clicked: it receives the address. The
        // label shows the address without the scheme, which is added on opening.
        test::Scenar scenar;
        QTest::mouseClick(odkaz, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(scenar.adresy, QStringList{QStringLiteral("http://") + odkaz->text()});
        QTest::keyClick(okno.get(), Qt::Key_Escape);
        QVERIFY(!okno->isVisible());
    }

    // The real file dialog starts where it is asked, a bare name in the last folder used, and
    // never in the working directory.
    void pocatekSouborovehoDialogu() {
        // Three folders: one to be remembered, one to be asked for, and one that is deleted after
        // being remembered.
        QTemporaryDir slozka;
        QDir(slozka.path()).mkpath(QStringLiteral("posledni"));
        QDir(slozka.path()).mkpath(QStringLiteral("jina"));
        QDir(slozka.path()).mkpath(QStringLiteral("zmizi"));
        const QString posledni = slozka.filePath(QStringLiteral("posledni"));
        const QString jina = slozka.filePath(QStringLiteral("jina"));
        // Shows the dialog; `volba` (a file name) is accepted, or nothing: Cancel.
        const auto ukazat = [](const QString& pocatecni, const QString& volba, QString& slozkaDialogu, QString& vybrany) {
            // Soubor blocks until the dialog closes, so the handler is queued first and runs in
            // the dialog's own event loop. The captured references stay valid because the caller
            // is still waiting in Soubor.
            QTimer::singleShot(0, [&, volba] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                // Without a dialog the outputs keep their old values, which is why the loop below
                // clears them before each case.
                if (!dialog) return;
                slozkaDialogu = dialog->directory().absolutePath();
                vybrany = dialog->selectedFiles().value(0);
                if (volba.isEmpty()) return dialog->reject();
                dialog->selectFile(volba);
                // QFileDialog declares accept as protected. Through the base class it is public,
                // and the virtual call still reaches the file dialog's own code.
                static_cast<QDialog*>(dialog)->accept();
            });
            ZadostSouboru zadost;
            zadost.ulozit = true;
            zadost.pocatecni = pocatecni;
            zadost.potvrditPrepsani = false;
            return Dialogy().Soubor(nullptr, zadost);
        };
        QString kde, vybrany;
        // The function takes the path of a file and remembers its folder, so a.csv need not exist.
        ZapamatovatSlozku(slozka.filePath(QStringLiteral("zmizi/a.csv")));
        QDir(slozka.filePath(QStringLiteral("zmizi"))).removeRecursively();
        ukazat(QString(), QString(), kde, vybrany);
        QCOMPARE(kde, QDir::homePath());  // the remembered folder is gone
        ZapamatovatSlozku(QDir(posledni).filePath(QStringLiteral("a.csv")));
        // The four ways to give a start: nothing, a bare name, a folder and a full path. An empty
        // soubor means that the selected file is not checked.
        const struct {
            QString pocatecni, slozka, soubor;
        } pripady[] = {{QString(), posledni, QString()},
                       {QStringLiteral("kopie.csv"), posledni, QDir(posledni).filePath(QStringLiteral("kopie.csv"))},
                       {jina, jina, QString()},
                       {QDir(jina).filePath(QStringLiteral("b.csv")), jina, QDir(jina).filePath(QStringLiteral("b.csv"))}};
        for (const auto& p : pripady) {
            kde.clear();
            vybrany.clear();
            ukazat(p.pocatecni, QString(), kde, vybrany);
            QCOMPARE(kde, p.slozka);
            if (!p.soubor.isEmpty()) QCOMPARE(vybrany, p.soubor);
        }
        // The folder of a chosen file is where the next dialog without a folder starts.
        QCOMPARE(ukazat(QDir(jina).filePath(QStringLiteral("c.csv")), QStringLiteral("c.csv"), kde, vybrany),
                 QDir(jina).filePath(QStringLiteral("c.csv")));
        ukazat(QString(), QString(), kde, vybrany);
        QCOMPARE(kde, jina);
        // PocatecniCesta puts a suggested name into the remembered folder when there is no path,
        // and leaves a full path as it is.
        QCOMPARE(PocatecniCesta(QString(), QStringLiteral("x.csv")), QDir(jina).filePath(QStringLiteral("x.csv")));
        QCOMPARE(PocatecniCesta(QDir(posledni).filePath(QStringLiteral("d.csv")), QStringLiteral("d.csv")),
                 QDir(posledni).filePath(QStringLiteral("d.csv")));
        // A module carries its own copy of this code: the folder is kept where every copy sees
        // it, on the application object.
        QVERIFY(!qApp->property("tabulonPosledniSlozka").toString().isEmpty());
        // Writes the property directly, as another copy of the code would. The next call must read
        // it again; a value cached in a static variable would still give the old folder.
        qApp->setProperty("tabulonPosledniSlozka", posledni);
        QCOMPARE(PocatecniCesta(QString(), QStringLiteral("e.pdf")), QDir(posledni).filePath(QStringLiteral("e.pdf")));
    }
};

// Creates the QApplication and runs the slots. The moc output has to be included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSpolecne)
#include "test_spolecne.moc"
