// Printing and report templates through the real main window and the report module.

#include <QLibrary>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <sys/stat.h>

#include "Prostredi.h"
#include "Rexor.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

// Two records with fields divided by "|" and lines ended by CR LF. Eva has no Obec, so "Brno" can
// come only from the first record and the second shows how an empty value prints.
const QByteArray kLide = W(QStringLiteral("Jméno|Obec\r\nJan|Brno\r\nEva|\r\n"));

// Turns a menu into a list of names in menu order, with "-" for a separator, so that one
// comparison covers the names, their order and the dividing lines.
QStringList Polozky(const QMenu* menu) {
    QStringList p;
    for (QAction* a : menu->actions()) p << (a->isSeparator() ? QStringLiteral("-") : test::Viditelny(a->text()));
    return p;
}

// Runs pdftotext, which must be on the path; the last "-" sends the text to standard output. The
// -layout switch keeps a table row on one line, which checks such as "1 Jan Brno" need. If the
// tool cannot start, the result is empty and the content checks fail.
QString Text(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Only the file name of the real module. The substitute modules are copied under this same name,
// because that is the one the editor looks for.
QString SouborModulu() { return QFileInfo(QStringLiteral(TABULON_REXOR)).fileName(); }

// The real module in the program folder, held loaded by the test so that the dialog seam set in
// its copy of the shared code survives the editor's load and unload around each call.
struct Modul {
    QLibrary knihovna;
    // Copies the module into the folder of p, loads it and gives it the scenario of p. The module
    // then holds a pointer into p, so a Modul has to be declared after its Prostredi and is
    // destroyed before it. A failed load ends the whole run, since the tests using it could not go
    // on.
    explicit Modul(Prostredi& p) {
        const QString cil = p.Cesta(SouborModulu());
        QFile::copy(QStringLiteral(TABULON_REXOR), cil);
        knihovna.setFileName(cil);
        if (!knihovna.load()) qFatal("%s", qPrintable(knihovna.errorString()));
        reinterpret_cast<RexorNastavitDialogyFn>(knihovna.resolve("RexorNastavitDialogy"))(&p.scenar);
    }
    ~Modul() {
        // The editor's unload of the same file may have released Qt's shared handle.
        knihovna.load();
        // Null takes the scenario out of the module while p still exists. The loading above is
        // needed first, because the function has to be found in a loaded library.
        if (auto f = reinterpret_cast<RexorNastavitDialogyFn>(knihovna.resolve("RexorNastavitDialogy"))) f(nullptr);
        knihovna.unload();
    }
};

// Expects the preview and exports it to this PDF.
void NahledDoPdf(Prostredi& p, const QString& pdf) {
    // Only queues what is expected, so it has to be called before the action that opens the
    // preview. While the preview is open, the handler triggers its export, the export asks for a
    // file, and the answer queued last supplies the path. The PDF exists only after the action has
    // run.
    p.scenar.Dialog(QStringLiteral("Nahled"), [](QDialog& d) {
        for (QAction* a : d.findChildren<QAction*>())
            if (a->text() == QStringLiteral("Export do PDF")) a->trigger();
        return int(QDialog::Accepted);
    });
    p.scenar.Soubor(pdf);
}

} // namespace

// Drives the editor's printing and report actions as a user would and examines what comes out.
// Each test makes its own Prostredi, which holds the main window, a folder and the scenario that
// answers dialogs. Expected dialogs are queued before an action is triggered, and Chyby() is
// checked afterwards. Depending on the test, the program folder has no module, a substitute
// without some entry points, one that writes its text to a file, or the real module wrapped in
// Modul, whose PDF output is read back as text.
class TestTisk : public QObject {
    Q_OBJECT
private slots:
    // Sends the standard paths to test locations, so the user's own settings and data are not
    // touched. It has to come before the first main window.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // No module is copied into the program folder. The two actions report it differently: printing
    // has its own title and sentence, while the repeated output gives the general loading error
    // with the error icon.
    void bezModulu() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        p.scenar.Zprava(QStringLiteral("Tisk tabulky"), QStringLiteral("Tisk nelze spustit. Nebyl nalezen modul tisku."));
        p.Akce("Akce_Tisk")->trigger();
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Nelze načíst DLL!"));
        p.Akce("Akce_OpakovanyVystupSestav")->trigger();
        QCOMPARE(p.scenar.zpravy.last().ikona, Ikona::Chyba);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // The substitute module can be loaded but has no print function. Printing must name the
    // missing function, and the About window must still be able to show the module's own version.
    void modulBezVstupu() {
        Prostredi p;
        QFile::copy(QStringLiteral(TABULON_FALESNY_REXOR), p.Cesta(SouborModulu()));
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("neobsahuje funkci SestavaText"));
        p.Akce("Akce_Tisk")->trigger();
        p.scenar.Dialog(QStringLiteral("OknoOProgramu"), [](QDialog& d) {
            // Gathers the texts of all labels into one string, with "|" between them so that a
            // match cannot run over from one label to the next.
            const QString texty = [&d] {
                QStringList t;
                for (QLabel* l : d.findChildren<QLabel*>()) t << l->text();
                return t.join(QLatin1Char('|'));
            }();
            return texty.contains(QStringLiteral("Rexor  falešný")) && texty.contains(QStringLiteral("     2020-09-24")) ? 1 : -1;
        });
        p.Akce("Akce_OProgramu")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // A module that others than its owner may write, or that lies in such a folder (sticky or
    // not), is not loaded: the user learns why.
    void modulZapisovatelnyJinymi() {
        Prostredi p;
        const QString modul = p.Cesta(SouborModulu());
        QFile::copy(QStringLiteral(TABULON_FALESNY_REXOR), modul);
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        // chmod needs the names as bytes in the file system's encoding. Both arrays are named
        // variables because the pointers from constData are used in every pass of the loop.
        const QByteArray slozka = QFile::encodeName(p.slozka.path()), soubor = QFile::encodeName(modul);
        const QString oSouboru = QStringLiteral("do souboru „") + modul + QStringLiteral("“ mohou zapisovat");
        const QString oSlozce = QStringLiteral("do složky „") + p.slozka.path() + QStringLiteral("“ mohou zapisovat");
        // One thing is wrong in each case: the file writable by the group (0775) or by others
        // (0757), then the folder writable by the group (0770) or by others with the sticky bit
        // (01777). The other of the two stays closed, so the message has to name the right one.
        const struct {
            mode_t souboru, slozky;
            QString zprava;
        } pripady[] = {
            {0775, 0700, oSouboru + QStringLiteral(" i jiní uživatelé než jeho vlastník")},
            {0757, 0700, oSouboru},
            {0755, 0770, oSlozce + QStringLiteral(" i jiní uživatelé než její vlastník")},
            {0755, 01777, oSlozce},
        };
        for (const auto& pripad : pripady) {
            // Both modes are set in each pass, so nothing is left over from the case before.
            QCOMPARE(chmod(soubor.constData(), pripad.souboru), 0);
            QCOMPARE(chmod(slozka.constData(), pripad.slozky), 0);
            p.scenar.Zprava(QStringLiteral("Tabulon"), pripad.zprava);
            p.Akce("Akce_OpakovanyVystupSestav")->trigger();
            QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        }
        // With the modes tightened again the same file loads, and the complaint changes to the
        // missing function. This shows that the permissions alone caused the refusals above.
        chmod(slozka.constData(), 0700);
        chmod(soubor.constData(), 0755);
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("neobsahuje funkci OpakovanyVystupSestav"));
        p.Akce("Akce_OpakovanyVystupSestav")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Checks which entries of the report folder become menu items. A folder with the right suffix,
    // a hidden file and a file of another type are left out. Only the last suffix is removed, so
    // "a.b.fr3" is listed as "a.b", and the "&" in "R&D" remains visible.
    void podnabidkaSestav() {
        Prostredi p;
        QCOMPARE(Polozky(p.Menu("HMenu_Sestavy")), (QStringList{"Nová sestava", "Opakovaný výstup sestav", "-"}));
        QDir(p.okno->SlozkaSestav()).mkdir(QStringLiteral("slozka.fr3"));
        for (const char* jmeno : {"a.b.fr3", "R&D.fr3", ".skryta.fr3", "jiny.txt"}) {
            QFile f(p.okno->SlozkaSestav() + QString::fromUtf8(jmeno));
            f.open(QIODevice::WriteOnly);
        }
        // The files were added after the window had been made, so the list has to be read again
        // before it is compared.
        p.okno->NacistSestavy();
        QStringList polozky = Polozky(p.Menu("HMenu_Sestavy"));
        QCOMPARE(polozky.mid(0, 3), (QStringList{"Nová sestava", "Opakovaný výstup sestav", "-"}));
        QStringList sablony = polozky.mid(3);
        // Sorted because only the set of names matters here. The plain sort goes by character
        // code, so the capital R precedes the small a.
        sablony.sort();
        QCOMPARE(sablony, (QStringList{"R&D", "a.b"}));
        // A template whose file has gone.
        QFile::remove(p.okno->SlozkaSestav() + QStringLiteral("a.b.fr3"));
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        for (QAction* a : p.Menu("HMenu_Sestavy")->actions())
            if (a->text() == QStringLiteral("a.b")) {
                p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Nebyla nalezena předloha sestavy (soubor \"") +
                                                               p.okno->SlozkaSestav() + QStringLiteral("a.b.fr3\")."));
                a->trigger();
            }
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // The submenu reads the folder each time it opens; a template runs from the very file listed.
    void podnabidkaZeSlozkyPriOtevreni() {
        Prostredi p;
        QFile::copy(QStringLiteral(TABULON_FALESNY_REXOR), p.Cesta(SouborModulu()));
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        // The suffix is in capitals here. The item must be listed all the same, and the real name
        // kept, because on a case-sensitive file system "R&D.fr3" would be a different file.
        // Opening for writing is enough to create it.
        QFile(p.okno->SlozkaSestav() + QStringLiteral("R&D.FR3")).open(QIODevice::WriteOnly);
        // popup returns at once, unlike exec, and announces the opening to the editor. No call of
        // NacistSestavy is made, so the new item can come only from this opening.
        p.Menu("HMenu_Sestavy")->popup(p.okno->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(Polozky(p.Menu("HMenu_Sestavy")), (QStringList{"Nová sestava", "Opakovaný výstup sestav", "-", "R&D"}));
        // The pointer is used before the next popup, which reads the list again and may replace
        // its actions.
        QAction* sablona = p.Menu("HMenu_Sestavy")->actions().last();
        p.Menu("HMenu_Sestavy")->hide();
        // Found and handed to the module, which here lacks the entry point.
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("neobsahuje funkci SestavaStringGrid"));
        sablona->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QFile::remove(p.okno->SlozkaSestav() + QStringLiteral("R&D.FR3"));
        p.Menu("HMenu_Sestavy")->popup(p.okno->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(Polozky(p.Menu("HMenu_Sestavy")), (QStringList{"Nová sestava", "Opakovaný výstup sestav", "-"}));
        p.Menu("HMenu_Sestavy")->hide();
    }

    // Creates a report from the built-in template, then tries the same name again. The first half
    // checks the question put to the file dialog and the bytes written, the second that an
    // existing file survives the answer No.
    void novaSestava() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        const QString cesta = p.okno->SlozkaSestav() + QStringLiteral("nova.fr3");
        // The name is given without a suffix, and the file is then expected as nova.fr3.
        p.scenar.Soubor(p.okno->SlozkaSestav() + QStringLiteral("nova"));
        p.Akce("Akce_NovaSestava")->trigger();
        const ZadostSouboru z = p.scenar.soubory.last();
        QCOMPARE(z.titulek, QStringLiteral("Nový soubor sestavy Fast Report ..."));
        QCOMPARE(z.filtr, QStringLiteral("Předloha sestav Fast Report (*.fr3)"));
        // The offered name comes from the open document: lide.csv gives lide.fr3 in the report
        // folder.
        QCOMPARE(z.pocatecni, p.okno->SlozkaSestav() + QStringLiteral("lide.fr3"));
        // The file dialog must not ask about overwriting, because the editor asks on its own, as
        // the second half shows. Otherwise the user would be asked twice.
        QVERIFY(!z.potvrditPrepsani);
        QFile predloha(QStringLiteral(":/PREDLOHA"));
        QVERIFY(predloha.open(QIODevice::ReadOnly));
        const QByteArray obsah = predloha.readAll();
        QCOMPARE(Precist(cesta), obsah);
        // The template is compared by bytes, CR LF included. Saving the resource with other line
        // ends would fail here.
        QVERIFY(obsah.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TfrxReport Version=\"4.12.6\""));
        // The letters are single bytes although the header says utf-8, so the resource must not be
        // converted. The literal is split after \xF8 because the following "ed" are hexadecimal
        // digits and would be taken into the escape.
        QVERIFY(obsah.contains("PrintOptions.Printer=\"P\xF8" "edvolen\xE1\""));
        // The new template is in the menu without a call of NacistSestavy from the test: creating
        // it updates the list.
        QVERIFY(Polozky(p.Menu("HMenu_Sestavy")).contains(QStringLiteral("nova")));

        // The same name again, answered No: the file stays as it was.
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write("upraveno");
        // Closing writes the buffered text to the disk, so the action already meets the changed
        // file.
        f.close();
        p.scenar.Soubor(cesta).Zprava(QStringLiteral("Tabulon"),
                                      QStringLiteral("Soubor \"%1\" již existuje. Chcete ho přepsat?").arg(cesta),
                                      QMessageBox::No);
        p.Akce("Akce_NovaSestava")->trigger();
        QCOMPARE(Precist(cesta), QByteArray("upraveno"));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Prints the table through the real module to a PDF and then repeats the last output into a
    // second one.
    void tiskPresModul() {
        Prostredi p;
        Modul modul(p);
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        const QString pdf = p.Cesta(QStringLiteral("tisk.pdf"));
        NahledDoPdf(p, pdf);
        p.Akce("Akce_Tisk")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        const QString text = Text(pdf);
        QVERIFY2(text.contains(QStringLiteral("Soubor - lide.csv")), qPrintable(text));
        // A column is as wide as its longest value, and the heading is cut to fit. "Jan" and "Eva"
        // have three letters, so "Jméno" becomes "Jmé", while "Obec" fits into the four of "Brno".
        QVERIFY2(text.contains(QStringLiteral("Jmé Obec")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("1 Jan Brno")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Strana: 1 z 1")), qPrintable(text));

        // The same output again.
        const QString znovu = p.Cesta(QStringLiteral("znovu.pdf"));
        // The first expectation has been used up, so the repeat needs its own, with a different
        // file.
        NahledDoPdf(p, znovu);
        p.Akce("Akce_OpakovanyVystupSestav")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(Text(znovu).contains(QStringLiteral("1 Jan Brno")));
    }

    // A byte 0 in a cell ended the printout there: the records after it were missing from the
    // preview, the PDF and the repeat. Every record comes out, the byte as "¤".
    void nulovyBajtNeukonciTisk() {
        Prostredi p;
        Modul modul(p);
        static const char kData[] = "Jmeno|Obec\r\nJan|Br\0no\r\nEva|Zlin\r\n";
        // The length is given explicitly because a byte array made from the bare pointer would end
        // at the byte 0 inside "Br\0no". One is taken off for the terminator that sizeof counts.
        const QByteArray data(kData, sizeof kData - 1);
        p.Otevrit(p.Soubor(QStringLiteral("nul.csv"), data));
        const QString pdf = p.Cesta(QStringLiteral("nul.pdf"));
        NahledDoPdf(p, pdf);
        p.Akce("Akce_Tisk")->trigger();
        const QString znovu = p.Cesta(QStringLiteral("nul-znovu.pdf"));
        NahledDoPdf(p, znovu);
        p.Akce("Akce_OpakovanyVystupSestav")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // The record with the byte 0 and the one after it are looked for in both files, as a text
        // cut at that byte would lose the second.
        for (const QString& soubor : {pdf, znovu}) {
            const QString text = Text(soubor);
            QVERIFY2(text.contains(QStringLiteral("1 Jan Br¤no")) && text.contains(QStringLiteral("2 Eva Zlin")),
                     qPrintable(text));
        }

        // A template over the table shows the byte the same way.
        QFile f(p.okno->SlozkaSestav() + QStringLiteral("obce.fr3"));
        f.open(QIODevice::WriteOnly);
        // The smallest template that shows one field for each record: a data band bound to the
        // table and a memo with the field's name in brackets. The quotes around the name are
        // written as &#34; because they stand inside an XML attribute.
        f.write("<TfrxReport><TfrxReportPage Name=\"P\">"
                "<TfrxMasterData Name=\"M\" Height=\"20\" Width=\"700\" DataSetName=\"frxUserDataSet1\">"
                "<TfrxMemoView Name=\"A\" Width=\"300\" Height=\"18\" Text=\"[frxUserDataSet1.&#34;Obec&#34;]\"/>"
                "</TfrxMasterData></TfrxReportPage></TfrxReport>");
        f.close();
        // Reads the folder so that the new template has a menu item for the loop below to trigger.
        p.okno->NacistSestavy();
        const QString sablona = p.Cesta(QStringLiteral("nul-sablona.pdf"));
        NahledDoPdf(p, sablona);
        for (QAction* a : p.Menu("HMenu_Sestavy")->actions())
            if (a->text() == QStringLiteral("obce")) a->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        const QString text = Text(sablona);
        QVERIFY2(text.contains(QStringLiteral("Br¤no")) && text.contains(QStringLiteral("Zlin")), qPrintable(text));
    }

    // A module that takes the printout as one zero-terminated text still gets every record:
    // the byte 0 of a cell reaches it as the mark.
    void nulovyBajtProTextovyModul() {
        Prostredi p;
        QFile::copy(QStringLiteral(TABULON_TEXTOVY_REXOR), p.Cesta(SouborModulu()));
        static const char kData[] = "Jmeno|Obec\r\nJan|Br\0no\r\nEva|Zlin\r\n";
        p.Otevrit(p.Soubor(QStringLiteral("nul.csv"), QByteArray(kData, sizeof kData - 1)));
        const QString vystup = p.Cesta(QStringLiteral("telo.txt"));
        // Tells the substitute module where to write the text it receives. The macro of the same
        // name is something else, the path of that module. The variable is removed right after the
        // action, before a failed check could leave the slot and pass it on to other tests.
        qputenv("TABULON_TEXTOVY_REXOR", QFile::encodeName(vystup));
        p.Akce("Akce_Tisk")->trigger();
        qunsetenv("TABULON_TEXTOVY_REXOR");
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // The whole text is compared. "Br\xA4no" has five characters, so "Obec" and "Zlin" are
        // padded to five, while "Jmeno" is cut to three. The title ends with LF alone, the table
        // lines with CR LF.
        QCOMPARE(Precist(vystup), QByteArray("Soubor - nul.csv\n"
                                             "   Jme Obec \r\n"
                                             " 1 Jan Br\xA4no\r\n"
                                             " 2 Eva Zlin \r\n"));
    }

    // Under a filter the shown records are printed, and the title says so.
    void tiskPodFiltrem() {
        Prostredi p;
        QFile::copy(QStringLiteral(TABULON_TEXTOVY_REXOR), p.Cesta(SouborModulu()));
        p.Otevrit(p.Soubor(QStringLiteral("f.csv"), QByteArray("Jmeno|Obec\r\nJan|Brno\r\nEva|Zlin\r\nIva|Brno\r\n")));
        // Moves to record 1, field 2, which holds "Brno". Leaving out that value hides Jan and
        // Iva, and Eva remains as one record of three.
        p.Prejit(1, 2);
        p.okno->FiltrovatHodnotu(2, false);  // without "Brno"
        // The filter may take effect only after events have been processed. Printing before that
        // would give all the records.
        QTRY_VERIFY(p.okno->Dok().Filtrovano());
        const QString vystup = p.Cesta(QStringLiteral("telo.txt"));
        qputenv("TABULON_TEXTOVY_REXOR", QFile::encodeName(vystup));
        p.Akce("Akce_Tisk")->trigger();
        qunsetenv("TABULON_TEXTOVY_REXOR");
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        const QByteArray text = Precist(vystup);
        QVERIFY2(text.startsWith(W(QStringLiteral("Soubor - f.csv (zobrazeno 1 ze 3 záznamů)\n"))), text.constData());
        QVERIFY2(text.contains("Eva") && !text.contains("Jan") && !text.contains("Iva"), text.constData());
        // A hidden field is left out, as on the screen.
        p.Prejit(1, 2);
        p.Akce("Akce_SkrytPole")->trigger();
        qputenv("TABULON_TEXTOVY_REXOR", QFile::encodeName(vystup));
        p.Akce("Akce_Tisk")->trigger();
        qunsetenv("TABULON_TEXTOVY_REXOR");
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        const QByteArray bezObce = Precist(vystup);
        QVERIFY2(bezObce.contains("Eva") && !bezObce.contains("Obec") && !bezObce.contains("Zlin"), bezObce.constData());
        // Hiding affects the view and the printout, while the document's file still contains the
        // value.
        QVERIFY(test::Precist(p.okno->CestaDokumentu()).contains("Eva|Zlin"));  // the data keeps it
    }

    // The sample address list, too wide for portrait, comes out landscape, a record a line.
    void tiskSirokeTabulkyNaSirku() {
        Prostredi p;
        Modul modul(p);
        p.Otevrit(p.Soubor(QStringLiteral("adresy.csv"), Precist(QStringLiteral(TABULON_EXAMPLES "/adresy.csv"))));
        const QString pdf = p.Cesta(QStringLiteral("adresy.pdf"));
        NahledDoPdf(p, pdf);
        p.Akce("Akce_Tisk")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QProcess info;
        // The pages' size is read from the text printed by pdfinfo, which must be on the path.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(60000);
        const QString vlastnosti = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpressionMatch velikost =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(vlastnosti);
        QVERIFY2(velikost.hasMatch(), qPrintable(vlastnosti));
        // The first number is the width and the second the height, so landscape A4, about 842 x
        // 595 points, passes and portrait does not.
        QVERIFY2(velikost.captured(1).toDouble() > velikost.captured(2).toDouble(), qPrintable(vlastnosti));
        const QString text = Text(pdf);
        QVERIFY2(text.contains(QStringLiteral("Soubor - adresy.csv")), qPrintable(text));
        // The first record whole on its line: the surname first, the note last.
        const QStringList radky = text.split(QLatin1Char('\n')).filter(QStringLiteral("frantisek.cerny@post.cz"));
        QCOMPARE(radky.size(), 1);
        QVERIFY2(radky[0].contains(QStringLiteral("Černý")) && radky[0].contains(QStringLiteral("zasílat katalog")), qPrintable(radky[0]));
    }

    // Runs two templates over the same table: the built-in one, created through the menu action,
    // and a handwritten one whose memos take their values from the records.
    void sablonaPresModul() {
        Prostredi p;
        Modul modul(p);
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        // The embedded template runs as it is; then one with data fields.
        p.scenar.Soubor(p.okno->SlozkaSestav() + QStringLiteral("prazdna"));
        p.Akce("Akce_NovaSestava")->trigger();
        const QString sablona = p.okno->SlozkaSestav() + QStringLiteral("seznam.fr3");
        QFile f(sablona);
        f.open(QIODevice::WriteOnly);
        // Both ways of binding a value are used: memo A names its field in DataField and has no
        // text, memo B has expressions in its text, [Line] being the record number. Sizes have a
        // decimal comma. The text goes through W like the table data, because the field name
        // "Jméno" must match the heading.
        f.write(W(QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TfrxReport Version=\"4.12.6\">\r\n"
            "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" LeftMargin=\"10\" RightMargin=\"10\" "
            "TopMargin=\"10\" BottomMargin=\"10\">\r\n"
            "<TfrxMasterData Name=\"MasterData1\" Height=\"18,89765\" Top=\"50\" Width=\"718,1107\" "
            "DataSet=\"frxUserDataSet1\" DataSetName=\"frxUserDataSet1\" RowCount=\"0\">\r\n"
            "<TfrxMemoView Name=\"A\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"18\" DataField=\"Jméno\" "
            "DataSetName=\"frxUserDataSet1\" Text=\"\"/>\r\n"
            "<TfrxMemoView Name=\"B\" Left=\"300\" Top=\"0\" Width=\"300\" Height=\"18\" "
            "Text=\"[Line]. [frxUserDataSet1.&#34;Obec&#34;]\"/>\r\n"
            "</TfrxMasterData>\r\n</TfrxReportPage>\r\n</TfrxReport>\r\n")).constData());
        f.close();
        p.okno->NacistSestavy();
        QString vystupy[2];
        int i = 0;
        // Each template gets its own PDF and its own expected preview, queued just before its menu
        // item is triggered.
        for (const char* nazev : {"prazdna", "seznam"}) {
            vystupy[i] = p.Cesta(QStringLiteral("sablona%1.pdf").arg(i));
            NahledDoPdf(p, vystupy[i]);
            for (QAction* a : p.Menu("HMenu_Sestavy")->actions())
                if (a->text() == QString::fromLatin1(nazev)) a->trigger();
            ++i;
        }
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        const QString prazdna = Text(vystupy[0]);
        QVERIFY2(prazdna.contains(QStringLiteral("Report")) && prazdna.contains(QStringLiteral("Strana 1 z 1")),
                 qPrintable(prazdna));
        const QString seznam = Text(vystupy[1]);
        // Eva has no Obec, so nothing follows the number in her row and only "2." is looked for,
        // against "1. Brno" in the first.
        QVERIFY2(seznam.contains(QStringLiteral("Jan")) && seznam.contains(QStringLiteral("1. Brno")) &&
                     seznam.contains(QStringLiteral("Eva")) && seznam.contains(QStringLiteral("2.")),
                 qPrintable(seznam));
    }

    // What the template leaves out is shown once in a text window; the preview still opens.
    void varovaniPredNahledem() {
        Prostredi p;
        Modul modul(p);
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        QFile f(p.okno->SlozkaSestav() + QStringLiteral("neuplna.fr3"));
        f.open(QIODevice::WriteOnly);
        f.write("<TfrxReport><TfrxReportPage Name=\"P\">"
                "<TfrxMasterData Name=\"M\" Height=\"20\" Width=\"700\" DataSetName=\"frxUserDataSet1\">"
                "<TfrxMemoView Name=\"A\" Width=\"300\" Height=\"18\" Text=\"[frxUserDataSet1.&#34;Obec&#34;] [Nic]\"/>"
                "<TfrxOLEView Name=\"K\" Left=\"400\" Width=\"100\" Height=\"18\"/>"
                "</TfrxMasterData></TfrxReportPage></TfrxReport>");
        f.close();
        p.okno->NacistSestavy();
        QString varovani;
        // The warning window comes before the preview, so it is queued before NahledDoPdf. Its
        // text is copied in the handler, while the window still exists.
        p.scenar.Dialog(QStringLiteral("TextoveOkno"), [&](QDialog& d) {
            varovani = d.findChild<QPlainTextEdit*>()->toPlainText();
            return 0;
        });
        const QString pdf = p.Cesta(QStringLiteral("neuplna.pdf"));
        NahledDoPdf(p, pdf);
        for (QAction* a : p.Menu("HMenu_Sestavy")->actions())
            if (a->text() == QStringLiteral("neuplna")) a->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // The skipped object is reported on a line with a break after it, and the failed
        // expression closes the text without one.
        QVERIFY2(varovani.contains(QStringLiteral("Objekt K (TfrxOLEView) se přeskakuje.\n")) &&
                     varovani.endsWith(QStringLiteral("Objekt A: výraz Nic nelze vyhodnotit (neznámá proměnná „Nic“).")),
                 qPrintable(varovani));
        // The valid field of memo A is printed even though the other expression in that memo could
        // not be evaluated.
        QVERIFY2(Text(pdf).contains(QStringLiteral("Brno")), qPrintable(Text(pdf)));
    }
};

QTEST_MAIN(TestTisk)
#include "test_tisk.moc"
