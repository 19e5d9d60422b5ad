// The table model under Qt's model checker, the real program started with a file, and the
// main window as a desktop window: files dropped on it, its place kept between runs.

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include "Prostredi.h"
#include "Prace.h"
#include "Umisteni.h"
#include "csv.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>

#include <cstring>

using namespace tabulon;
using namespace tabulon::test;

// Exercises the editor at three depths: the table model and helper classes called directly, the
// built executable run as a child process, and a real main window driven by synthetic events. Qt
// Test runs the private slots one by one, and a slot ending in _data fills the rows that its
// namesake reads with QFETCH. Child processes are judged by exit code, output and files left
// behind. Window tests get their folder, window and scripted dialog answers from Prostredi. The
// tests share no members, so state passes between steps within a test but not from one test to the
// next.
class TestProgram : public QObject {
    Q_OBJECT
private slots:
    // One document is carried through edits, structural changes, full undo, full redo and closing,
    // with the expectations of a step resting on the steps before it. Inserting or reordering a
    // call shifts the later counts and headings.
    void modelTabulky() {
        Dokument d;
        d.OtevritTabulku("a.csv", NacistCsv([] {
            const std::string_view bajty = "a|b|c\r\n1|2|3\r\n\r\n4|5\r\n";
            Buffer b(bajty.size());
            std::memcpy(b.data(), bajty.data(), bajty.size());
            return b;
        }(), '|', true));
        ModelTabulky model(d);
        // Attached before the first change, so the signals of all later edits, moves and resets
        // are checked as they are emitted; a breach of the model contract is reported as a failure
        // of this test.
        QAbstractItemModelTester kontrola(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("b"));
        // The blank line is still a row and still counts: the three rows are headed "1", nothing
        // and "3", so a heading is a position in the file rather than a running count of filled
        // records.
        QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QString());  // blank line: no number
        QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
        // The last record, "4|5", has two fields while the heading has three. Its absent third
        // field must read as empty text, not as an error.
        QCOMPARE(model.data(model.index(2, 2)).toString(), QString());
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

        QSignalSpy upraveno(&model, &ModelTabulky::upraveno);
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Žluť")));
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Žluť")));  // same text: no change
        // Both calls answered true, yet one signal came: setData reports that the value is
        // accepted, upraveno that the document really changed.
        QCOMPARE(upraveno.count(), 1);
        // Pole takes the field first and the record second, both from 1, while index takes row
        // then column from 0. So index(0, 0) is Pole(1, 1), and index(0, 1) further down is
        // Pole(2, 1).
        QCOMPARE(d.Data().Pole(1, 1), test::W(QStringLiteral("Žluť")).toStdString());
        // The separator is the document's as it is at the time of the edit.
        QSignalSpy odmitnuto(&model, &ModelTabulky::odmitnuto);
        // With '|' as separator this text would split into two fields when saved, so the model
        // answers false, emits odmitnuto and leaves the old "2" in place.
        QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("x|y")));
        QCOMPARE(odmitnuto.count(), 1);
        QCOMPARE(d.Data().Pole(2, 1), "2");
        // Once the separator is ';', the same "x|y" is an ordinary value. The count of upraveno
        // then reaches 2: the first edit and this one, the refusal having added nothing.
        d.NastavitCteni(';', true);
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("x|y")));
        QCOMPARE(upraveno.count(), 2);

        // Every kind of change and its undo and redo reach the model in a form the tester accepts.
        d.PresunoutSloupec(1, 3);
        // The second argument is the column's final position counted from 1: a, b, c with column 1
        // moved to 3 becomes b, c, a, so "a" stands in section 2.
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("a"));
        d.NovyZaznam();
        QCOMPARE(model.rowCount(), 4);
        d.OdstranitZaznam(1);
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        d.PridatSloupec("d");
        d.OdstranitSloupec(1);
        d.Setridit(1);
        // Adding "d" and removing one column leaves three columns again, which is why three names
        // are given here.
        d.ZmenitNazvy({"x", "y", "z"}, false);
        while (d.MuzeZpet()) d.Zpet();
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("a"));
        // "1" and not "Žluť" shows that undo went back past the structural changes to the very
        // first cell edit.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1"));
        while (d.MuzeZnovu()) d.Znovu();
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("x"));
        // Redo replays one added and one removed record: 3 + 1 - 1 = 3.
        QCOMPARE(model.rowCount(), 3);
        d.Zavrit();
        // A closed document still presents one row, so code using the model can't take a row count
        // of zero as the sign that nothing is open.
        QCOMPARE(model.rowCount(), 1);
    }

    // DlouhaPrace works by scope: its constructor raises the caller's flag and the wait cursor,
    // and its destructor takes both back and hides the bar. The inner block makes the destructor
    // run before the last three checks.
    void dlouhaPrace() {
        bool bezi = false;
        QProgressBar ukazatel;
        ukazatel.hide();
        {
            DlouhaPrace prace(bezi, &ukazatel);
            QVERIFY(bezi);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            prace.Hlasit(1, 2);
            QVERIFY(ukazatel.isHidden());  // not in the first half second
            // Waits past the half second during which the bar stays hidden; the next report is
            // what brings it up, as no event loop runs here to do it.
            QTest::qSleep(550);
            prace.Hlasit(1, 4);
            QVERIFY(!ukazatel.isHidden());
            // The bar counts in thousandths of the whole: 1 of 4 is 250.
            QCOMPARE(ukazatel.value(), 250);
        }
        QVERIFY(!bezi);
        QVERIFY(ukazatel.isHidden());
        // overrideCursor() returns a null pointer once no override is left, so a cursor set twice
        // or not restored would show here.
        QVERIFY(!QApplication::overrideCursor());
    }

    // Esc during long work stops it (the callback answers false); other keys and clicks never
    // reach the widgets meanwhile, so no command or edit can start.
    void dlouhaPraceEsc() {
        bool bezi = false;
        QLineEdit pole;
        pole.show();
        pole.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&pole));
        // A null progress bar is allowed; the flag, the callback and the handling of keys work
        // without it.
        DlouhaPrace prace(bezi, nullptr);
        const Prubeh zpetne = prace.Zpetne();
        // The event is only queued, and the queue owns it from here. Nothing in this test runs the
        // event loop, so the key can be taken up only inside the callback called below.
        QCoreApplication::postEvent(&pole, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        QTest::qSleep(60);
        // Answering true means carry on: a plain letter must not stop the work. The empty field
        // checked next shows that the letter was dropped rather than typed.
        QVERIFY(zpetne(1, 10));
        QVERIFY(pole.text().isEmpty());
        QCoreApplication::postEvent(&pole, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QTest::qSleep(60);
        // Esc is noticed within the call. The next call follows with no wait and no new key, and
        // must still answer false, so the stop has to be remembered by the object.
        QVERIFY(!zpetne(2, 10));
        QVERIFY(!zpetne(3, 10));  // stays stopped, also between repaints
        QVERIFY(prace.Zruseno());
    }

    void spusteniSeSouborem_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("vystup");
        const QString vzor = QStringLiteral(TABULON_EXAMPLES "/adresy.csv");
        // The expected output is the current record, the count and the open file's path. The
        // folder comes from a macro holding a string literal, joined to the file name at compile
        // time.
        QTest::newRow("existing file") << vzor << QStringLiteral("1 z 51 | ") + vzor;
        QTest::newRow("missing file: no document, no message") << QStringLiteral("/nikde/x.csv") << QStringLiteral("0 z 0 | ");
        QTest::newRow("file URI") << QUrl::fromLocalFile(vzor).toString() << QStringLiteral("1 z 51 | ") + vzor;
    }
    // Runs the built executable without a visible window. TABULON_ZKOUSKA_STARTU is set because
    // the test needs the program to print its status and end by itself; a run that stays open
    // fails after 60 seconds.
    void spusteniSeSouborem() {
        QFETCH(QString, argument);
        QFETCH(QString, vystup);
        QProcess program;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prostredi.insert(QStringLiteral("TABULON_ZKOUSKA_STARTU"), QStringLiteral("1"));
        program.setProcessEnvironment(prostredi);
        program.start(QStringLiteral(TABULON_EXE), {argument});
        QVERIFY(program.waitForFinished(60000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // Both sides are trimmed, since the row without a document ends in "| " and the program's
        // line may end in a line break.
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), vystup.trimmed());
    }

    void cestaZArgumentu_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("cesta");
        QTest::newRow("path") << QStringLiteral("/tmp/a b.csv") << QStringLiteral("/tmp/a b.csv");
        QTest::newRow("relative path") << QStringLiteral("data/a.csv") << QStringLiteral("data/a.csv");
        // Escapes are decoded as UTF-8 bytes: %20 is a space, %C4%8C is "Č" and %C3%A9 is "é".
        QTest::newRow("URI, escaped") << QStringLiteral("file:///tmp/a%20b/%C4%8Cesk%C3%A9.csv") << QStringLiteral("/tmp/a b/České.csv");
        QTest::newRow("URI, upper case scheme") << QStringLiteral("FILE:///tmp/x.csv") << QStringLiteral("/tmp/x.csv");
        QTest::newRow("URI naming this machine") << QStringLiteral("file://localhost/tmp/a%20b.csv") << QStringLiteral("/tmp/a b.csv");
        QTest::newRow("not a local file: as given") << QStringLiteral("https://example.org/a.csv") << QStringLiteral("https://example.org/a.csv");
        // A scheme with no path behind it yields no file to open, so the argument is kept as a
        // plain name instead of becoming an empty path.
        QTest::newRow("a file named like a scheme") << QStringLiteral("file:") << QStringLiteral("file:");
    }
    void cestaZArgumentu() {
        QFETCH(QString, argument);
        QFETCH(QString, cesta);
        QCOMPARE(THlavni::CestaZArgumentu(argument), cesta);
    }

    // Where the settings file and the templates live, by how the program runs.
    void umisteniProgramu_data() {
        QTest::addColumn<bool>("zapisovatelna");
        QTest::addColumn<bool>("instalace");
        QTest::addColumn<bool>("vedle");
        // The rows cover all four combinations of the two inputs. The folder beside the program is
        // used when it is writable and there is no installation; being writable isn't enough, as
        // the row for root shows.
        QTest::newRow("build tree") << true << false << true;
        QTest::newRow("portable folder on a stick") << true << false << true;
        QTest::newRow("installed, read-only") << false << true << false;
        QTest::newRow("installed, run as root (writable)") << true << true << false;
        QTest::newRow("read-only copy, no installation") << false << false << false;
    }
    void umisteniProgramu() {
        QFETCH(bool, zapisovatelna);
        QFETCH(bool, instalace);
        QFETCH(bool, vedle);
        // Writability and installation are passed in as plain facts, so the cases can be posed
        // with paths that need not exist.
        const UmisteniProgramu u = UrcitUmisteni(QStringLiteral("/opt/t/bin"), zapisovatelna, instalace, QStringLiteral("/home/eva/.config/Tabulon"),
                                                 QStringLiteral("/home/eva/.local/share/Tabulon"), QStringLiteral("/opt/t/lib/tabulon"));
        QCOMPARE(u.nastaveni, vedle ? QStringLiteral("/opt/t/bin") : QStringLiteral("/home/eva/.config/Tabulon"));
        QCOMPARE(u.data, vedle ? QStringLiteral("/opt/t/bin") : QStringLiteral("/home/eva/.local/share/Tabulon"));
        // The module folder is the one given, whichever way the other two are decided.
        QCOMPARE(u.moduly, QStringLiteral("/opt/t/lib/tabulon"));
    }

    // Settings an earlier version kept in the data folder move to the configuration folder once.
    void presunNastaveni() {
        QTemporaryDir slozka;
        const QString konfigurace = slozka.filePath(QStringLiteral("config/Tabulon")), data = slozka.filePath(QStringLiteral("data/Tabulon"));
        QVERIFY(!PresunoutNastaveni(konfigurace, data));  // nothing to move
        // Only the data folder is made; creating the configuration folder is left to
        // PresunoutNastaveni, which must manage when its target doesn't exist yet.
        QDir().mkpath(data);
        QFile stare(data + QStringLiteral("/Tabulon.ini"));
        QVERIFY(stare.open(QIODevice::WriteOnly));
        stare.write("[Historie]\r\nHist1=/a.csv\r\n");
        // Closing flushes the buffered text to disk, without which the move could carry an
        // incomplete file.
        stare.close();
        QVERIFY(PresunoutNastaveni(konfigurace, data));
        QCOMPARE(Precist(konfigurace + QStringLiteral("/Tabulon.ini")), QByteArray("[Historie]\r\nHist1=/a.csv\r\n"));
        QVERIFY(!QFileInfo::exists(stare.fileName()));
        // A settings file already in the configuration folder wins; the old one stays put.
        QVERIFY(stare.open(QIODevice::WriteOnly));
        stare.write("stary");
        stare.close();
        QVERIFY(!PresunoutNastaveni(konfigurace, data));
        QCOMPARE(Precist(stare.fileName()), QByteArray("stary"));
    }

    // Qt's plugins beside the executable load only when no other user may write there: a copy
    // of the editor with a plugin that leaves a mark, its folder (or the plugin's) opened to
    // all.
    void zasuvkyZeSlozkyProgramu_data() {
        QTest::addColumn<QFile::Permissions>("prava");
        QTest::addColumn<QFile::Permissions>("pravaZasuvek");
        QTest::addColumn<bool>("nacteno");
        const QFile::Permissions vlastnik = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // In octal terms the first set is 0755 and this one 0777; the row for the group alone uses
        // 0775.
        const QFile::Permissions vsichni = vlastnik | QFile::WriteGroup | QFile::WriteOther;
        QTest::newRow("owner only: loaded as before") << vlastnik << vlastnik << true;
        QTest::newRow("folder writable by all") << vsichni << vlastnik << false;
        QTest::newRow("folder writable by the group") << (vlastnik | QFile::WriteGroup) << vlastnik << false;
        QTest::newRow("plugin folder writable by all") << vlastnik << vsichni << false;
    }
    void zasuvkyZeSlozkyProgramu() {
        QFETCH(QFile::Permissions, prava);
        QFETCH(QFile::Permissions, pravaZasuvek);
        QFETCH(bool, nacteno);
#if !defined(Q_OS_LINUX)
        QSKIP("folder permissions are checked on Linux only");
#endif
        QTemporaryDir tmp;
        const QString slozka = tmp.filePath(QStringLiteral("program")), znacka = tmp.filePath(QStringLiteral("znacka"));
        QVERIFY(QDir().mkpath(slozka + QStringLiteral("/generic")));
        QVERIFY(QFile::copy(QStringLiteral(TABULON_EXE), slozka + QStringLiteral("/Tabulon")));
        // The plugin goes to "generic" because Qt looks there, under a plugin folder, for the
        // names listed in QT_QPA_GENERIC_PLUGINS, set below.
        QVERIFY(QFile::copy(QStringLiteral(TABULON_ZASUVKA), slozka + QStringLiteral("/generic/") + QFileInfo(QStringLiteral(TABULON_ZASUVKA)).fileName()));
        QVERIFY(QFile::setPermissions(slozka + QStringLiteral("/generic"), pravaZasuvek));
        QVERIFY(QFile::setPermissions(slozka, prava));
        QProcess program;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prostredi.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tabulonznacka"));
        prostredi.insert(QStringLiteral("TABULON_ZNACKA"), znacka);
        prostredi.insert(QStringLiteral("TABULON_ZKOUSKA_STARTU"), QStringLiteral("1"));
        // Settings and data folders are directed into the temporary folder, so a run that doesn't
        // keep them beside the program leaves the user's own alone.
        prostredi.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
        prostredi.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("data")));
        program.setProcessEnvironment(prostredi);
        program.start(slozka + QStringLiteral("/Tabulon"));
        QVERIFY(program.waitForFinished(60000));
        const QString chyby = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), QStringLiteral("0 z 0 |"));
        // The mark is the proof of loading: the plugin writes it, at the path passed in
        // TABULON_ZNACKA, so its absence means the plugin did not run.
        QCOMPARE(QFileInfo::exists(znacka), nacteno);
        const QString varovani = QStringLiteral("Zásuvné moduly Qt ze složky „%1“ se z bezpečnostních důvodů nenačtou").arg(slozka);
        // The warning names the program folder even when it is the plugin folder inside that was
        // opened to others, and it must be absent when loading is allowed.
        QCOMPARE(chyby.contains(varovani), !nacteno);
        if (!nacteno) QVERIFY2(chyby.contains(QStringLiteral("chmod go-w")), qPrintable(chyby));
        QFile::setPermissions(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The program started with "--cesty" names the folders it would use, without a display.
    void vypisCest() {
        QProcess program;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.remove(QStringLiteral("DISPLAY"));
        prostredi.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(prostredi);
        program.start(QStringLiteral(TABULON_EXE), {QStringLiteral("--cesty")});
        QVERIFY(program.waitForFinished(60000));
        const QString vystup = QString::fromUtf8(program.readAllStandardOutput());
        const QString slozka = QFileInfo(QStringLiteral(TABULON_EXE)).absolutePath();
        QCOMPARE(program.exitCode(), 0);
        // A single arg() fills all three %1 marks. The text is compared untrimmed, so line ends
        // and order are part of the expected output. All three paths lie beside the executable, as
        // for a build tree.
        QCOMPARE(vystup, QStringLiteral("Modul tisku: %1/libRexor.so\nNastavení: %1/Tabulon.ini\nPředlohy sestav: %1/Ses\n").arg(slozka));
    }

    // "--help" and "--version" answer without a display or a window.
    void napovedaAVerze() {
        for (const char* volba : {"--help", "-h", "--version"}) {
            QProcess program;
            QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
            prostredi.remove(QStringLiteral("DISPLAY"));
            prostredi.remove(QStringLiteral("QT_QPA_PLATFORM"));
            program.setProcessEnvironment(prostredi);
            program.start(QStringLiteral(TABULON_EXE), {QString::fromLatin1(volba)});
            QVERIFY(program.waitForFinished(60000));
            QCOMPARE(program.exitCode(), 0);
            const QString vystup = QString::fromUtf8(program.readAllStandardOutput());
            // Just the leading "1." is fixed, so a new minor version doesn't break the test.
            if (std::strcmp(volba, "--version") == 0) QVERIFY2(vystup.startsWith(QStringLiteral("tabulon 1.")), qPrintable(vystup));
            else QVERIFY2(vystup.startsWith(QStringLiteral("Použití: tabulon [SOUBOR]\n")), qPrintable(vystup));
            QVERIFY(program.readAllStandardError().isEmpty());
        }
    }

    // A file dropped on the window opens through the separator dialog; an open document with
    // changes asks first, as "Zavřít" does, and Cancel keeps it.
    void pretazenySoubor_data() {
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<bool>("otevren");
        // -1 stands for no question at all: the first file isn't opened, so there is nothing to
        // save or discard.
        QTest::newRow("no document open") << -1 << true;
        QTest::newRow("changes, No: closed unsaved") << int(QMessageBox::No) << true;
        QTest::newRow("changes, Cancel: kept") << int(QMessageBox::Cancel) << false;
    }
    void pretazenySoubor() {
        QFETCH(int, odpoved);
        QFETCH(bool, otevren);
        Prostredi p;
        const QByteArray obsah = "a|b\r\n1|2\r\n";
        const QString prvni = p.Soubor(QStringLiteral("prvni.csv"), obsah);
        const QString druhy = p.Soubor(QStringLiteral("druhý soubor.csv"), "x|y|z\r\n");
        if (odpoved >= 0) {
            p.Otevrit(prvni);
            // An unsaved edit is what makes the window ask; without it the scripted answer would
            // stay unused and the test would fail.
            QVERIFY(p.okno->ModelMrizky()->setData(p.okno->ModelMrizky()->index(0, 1), QStringLiteral("3")));
            p.scenar.Zprava(QStringLiteral("Pozor"), QStringLiteral("Obsah databáze byl změněn. Chcete změny uložit?"),
                            QMessageBox::StandardButton(odpoved));
        }
        // The answer for the separator dialog is queued after the one for the question, the order
        // in which they appear. After Cancel no such dialog comes, and a leftover step would keep
        // kroky from emptying.
        if (otevren) p.Nastaveni(0, false);
        QMimeData data;
        // The web address comes first on purpose: the window has to pass over it and find the
        // local file. The name with a space and an accent also tests the conversion from URL to
        // path.
        data.setUrls({QUrl(QStringLiteral("https://example.org/x.csv")), QUrl::fromLocalFile(druhy)});
        QDragEnterEvent vstup(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.okno.get(), &vstup);
        QVERIFY(vstup.isAccepted());
        QDropEvent pusteni(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.okno.get(), &pusteni);
        QVERIFY(pusteni.isAccepted());
        // Retries while the event loop runs, because opening may go on after the drop event itself
        // has been answered.
        QTRY_VERIFY2(p.scenar.kroky.isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Panel("Panel3")->text(), otevren ? druhy : prvni);
        QCOMPARE(Precist(prvni), obsah);  // never saved unasked
        // What carries no local file is refused at the door.
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.org/x.csv"))});
        QDragEnterEvent jiny(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
        // The event starts out refused, so nothing but the window accepting it could fail the
        // check below.
        jiny.setAccepted(false);
        QCoreApplication::sendEvent(p.okno.get(), &jiny);
        QVERIFY(!jiny.isAccepted());
    }

    // The window's place and size are kept in their own section and come back on a screen.
    void umisteniOkna() {
        const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
        QRect ulozene;
        {
            Prostredi p;
            // Changes all four values, so a window that merely opened at its default place
            // couldn't pass. For example, 800 × 600 at (100, 100) becomes 820 × 610 at (107, 105).
            p.okno->setGeometry(p.okno->geometry().translated(7, 5).adjusted(0, 0, 20, 10));
            ulozene = p.okno->geometry();
            // Closing writes the settings file, so the file can be read only after this.
            p.okno->close();
            const QByteArray ini = Precist(p.Cesta(QStringLiteral("Tabulon.ini")));
            QVERIFY2(ini.contains("[Okno]\r\nVlevo=" + QByteArray::number(ulozene.x()) + "\r\n"), ini.constData());
            QVERIFY(ini.contains("Sirka=" + QByteArray::number(ulozene.width()) + "\r\n"));
            QVERIFY(ini.contains("Maximalizovano=0\r\n"));

            // Passing false leaves the window out, which lets the test put the settings file in
            // the folder before it builds a window there itself.
            Prostredi znovu(false);
            znovu.Soubor(QStringLiteral("Tabulon.ini"), ini);
            znovu.okno = std::make_unique<THlavni>(znovu.slozka.path());
            znovu.okno->ObnovitUmisteni();
            znovu.okno->show();
            QCoreApplication::processEvents();
            QCOMPARE(znovu.okno->geometry(), ulozene);
            // A size kept from the last run is no minimum: the window may shrink again.
            QVERIFY(znovu.okno->minimumSize().width() < ulozene.width());
        }
        {
            // A place on a screen no longer there comes back to this one.
            Prostredi p(false);
            p.Soubor(QStringLiteral("Tabulon.ini"), "[Okno]\r\nVlevo=40000\r\nNahore=-30000\r\nSirka=900\r\nVyska=99999\r\n");
            p.okno = std::make_unique<THlavni>(p.slozka.path());
            p.okno->ObnovitUmisteni();
            QVERIFY(plocha.intersects(p.okno->geometry()));
            // The stored height of 99999 must be cut to what the screen offers, while the check
            // above asks only that some part of the window be visible.
            QVERIFY(p.okno->height() <= plocha.height());
        }
        {
            Prostredi p(false);
            p.Soubor(QStringLiteral("Tabulon.ini"), "[Okno]\r\nMaximalizovano=1\r\nSirka=x\r\n");
            p.okno = std::make_unique<THlavni>(p.slozka.path());
            // Taken before restoring: the width "x" is no number and no height is given, so the
            // default size must survive as the size the window returns to from maximized.
            const QRect vychozi = p.okno->geometry();
            p.okno->ObnovitUmisteni();
            QVERIFY(p.okno->windowState() & Qt::WindowMaximized);
            QCOMPARE(p.okno->normalGeometry().size(), vychozi.size());
        }
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestProgram)
#include "test_program.moc"
