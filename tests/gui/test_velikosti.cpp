// Every dialog and window at a larger font (and, in a second run, at a larger scale): no
// caption cut or elided, nothing outside its parent, never smaller than described, and the
// main window whole on the screen.

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "HlavniFR_f.h"
#include "Prostredi.h"
#include "Zpravy.h"

using namespace tabulon;
using test::Prostredi;
using test::W;

namespace {

// Parts of composite widgets (a spin box's line, a list's scroll bars) belong to Qt.
bool Vnitrni(const QWidget* w, const QWidget* okno) {
    // Starts at the parent, so a spin box or combo box itself is still checked and only what lies
    // inside it is left out. The same goes for everything within a scroll area.
    for (const QWidget* r = w->parentWidget(); r && r != okno; r = r->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(r) || qobject_cast<const QComboBox*>(r) ||
            qobject_cast<const QAbstractScrollArea*>(r) || qobject_cast<const QTabBar*>(r))
            return true;
    return false;
}

QString Jmeno(const QWidget* w) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// What the visible children of a window show cut: captions narrower or lower than their text,
// widgets reaching out of their parents, tabs behind scroll arrows.
QStringList Orezane(QWidget* okno) {
    QStringList chyby;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        // isVisibleTo is false for widgets on a tab page that is not the current one, so one call
        // covers only the page now shown. Zkontrolovat therefore switches the pages and calls this
        // for each.
        if (!w->isVisibleTo(okno) || Vnitrni(w, okno)) continue;
        const QRect misto = w->geometry();
        // A widget's geometry is given in its parent's coordinates, so it can be compared with the
        // parent's rect directly.
        if (!w->parentWidget()->rect().contains(misto))
            chyby << Jmeno(w) + QStringLiteral(" outside its parent");
        const QFontMetrics m(w->font());
        // Either dimension being short is enough. A 0 in potreba leaves that dimension unchecked,
        // and the line reads like "80x17 < 95x17", actual size first.
        auto malo = [&](QSize potreba) {
            if (misto.width() < potreba.width() || misto.height() < potreba.height())
                chyby << QStringLiteral("%1 %2x%3 < %4x%5")
                             .arg(Jmeno(w))
                             .arg(misto.width())
                             .arg(misto.height())
                             .arg(potreba.width())
                             .arg(potreba.height());
        };
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            // A wrapped label may have any width, but at that width it must be high enough for all
            // its lines.
            if (l->wordWrap()) malo(QSize(0, l->heightForWidth(misto.width())));
            else malo(l->sizeHint());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            malo(w->sizeHint());
        } else if (auto* t = qobject_cast<QPushButton*>(w)) {
            // The & marks the shortcut letter and takes no room. The need is the text with a small
            // margin, 8 pixels across and 4 down, rather than the size hint.
            QString text = t->text();
            text.remove(QLatin1Char('&'));
            if (!text.isEmpty()) malo(QSize(m.horizontalAdvance(text) + 8, m.height() + 4));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty()) malo(QSize(g->minimumSizeHint().width(), 0));
        } else if (auto* k = qobject_cast<QTabBar*>(w)) {
            // Qt keeps the scroll arrows as tool buttons inside the tab bar and shows them only
            // when the tabs do not fit.
            for (QToolButton* sipka : k->findChildren<QToolButton*>())
                if (sipka->isVisible()) chyby << Jmeno(w) + QStringLiteral(" shows scroll arrows");
            for (int i = 0; i < k->count(); ++i)
                if (!k->rect().contains(k->tabRect(i)) || k->tabRect(i).width() < m.horizontalAdvance(k->tabText(i)))
                    chyby << Jmeno(w) + QStringLiteral(" tab ") + k->tabText(i) + QStringLiteral(" cut");
        }
    }
    return chyby;
}

// Shows a window laid out, checks every page of its tab widgets, and the described size as the
// least one of a window that cannot be resized.
QStringList Zkontrolovat(QWidget& okno, QSize popsana) {
    okno.show();
    // The layout settles only once the pending events are handled; sizes read before that could be
    // out of date.
    QCoreApplication::processEvents();
    QStringList chyby;
    if (okno.width() < popsana.width() || okno.height() < popsana.height())
        chyby << QStringLiteral("window %1x%2 smaller than described").arg(okno.width()).arg(okno.height());
    // A fixed window has equal minimum and maximum sizes. It may grow beyond the described size
    // with the font, but the user must not be able to resize it.
    if (okno.minimumSize() != okno.maximumSize()) chyby << QStringLiteral("window resizable");
    const QList<QTabWidget*> zalozky = okno.findChildren<QTabWidget*>();
    // Without tabs one check is enough; with them the loop below checks the whole window once for
    // each page and puts the page's caption before every finding.
    if (zalozky.isEmpty()) chyby << Orezane(&okno);
    for (QTabWidget* z : zalozky)
        for (int i = 0; i < z->count(); ++i) {
            z->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString& c : Orezane(&okno)) chyby << z->tabText(i) + QStringLiteral(": ") + c;
        }
    chyby.removeDuplicates();
    // To look at them: TABULON_SNIMKY names a folder that gets a picture of every window.
    const QString slozka = qEnvironmentVariable("TABULON_SNIMKY");
    for (QTabWidget* z : zalozky) z->setCurrentIndex(0);
    // The picture is named after the window and the last word of the row's tag, so "THledat at
    // 1.5" gives a name ending in -1.5.png. Tags have to keep the factor as their last word.
    if (!slozka.isEmpty())
        okno.grab().save(QStringLiteral("%1/%2-%3.png")
                             .arg(slozka, okno.objectName(), QString::fromLatin1(QTest::currentDataTag()).section(' ', -1)));
    okno.hide();
    return chyby;
}

// Accented field names in every list and box.
const QByteArray kTabulka = W(QStringLiteral("Jméno|Příjmení|Město|Poznámka\r\nAnna|Nová|Brno|x\r\n"));

} // namespace

// The tests run by rows of a name or a font factor. Each calls Zvetsit before it creates its
// window, so that the window is laid out with the scaled font from the start.
class TestVelikosti : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        zakladni_ = QApplication::font();
        // Fonts at a fixed base size, so that the factors below mean the same on every machine.
        QFont pismo = zakladni_;
        pismo.setPointSizeF(9);
        zakladni_ = pismo;
    }
    // Qt Test calls this after every row, failed ones too, so a scaled font does not reach the
    // next one. It restores the 9 point base, not the font the machine started with.
    void cleanup() { QApplication::setFont(zakladni_); }

    void dialogy_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<double>("meritko");
        const char* dialogy[] = {"TNastav", "TNovySoubor", "TNazvyPoli", "THledat", "TNahradit", "THromadneUpravy",
                                 "TExportDatabaze", "OknoOProgramu", "THlavniFR"};
        // Nine windows at three factors make 27 rows.
        for (const char* d : dialogy)
            for (const double m : {1.0, 1.5, 2.0})
                QTest::addRow("%s at %.1f", d, m) << QString::fromLatin1(d) << m;
    }
    void dialogy() {
        QFETCH(QString, dialog);
        QFETCH(double, meritko);
        Zvetsit(meritko);

        // Described sizes in pixels; the About window's height adds up to 16 + 144 + 69 = 229.
        // Each name in dialogy_data needs an entry here: a missing one would give an invalid size
        // of -1 x -1, which any window exceeds.
        const QHash<QString, QSize> popsane{
            {"TNastav", {362, 206}},       {"TNovySoubor", {365, 291}},     {"TNazvyPoli", {429, 486}},
            {"THledat", {371, 159}},       {"TNahradit", {371, 136}},       {"THromadneUpravy", {371, 381}},
            {"TExportDatabaze", {555, 517}}, {"OknoOProgramu", {520, 16 + 24 * 6 + 69}}, {"THlavniFR", {402, 282}},
        };
        QStringList chyby;
        // These two windows are built directly, while the others are opened through the real main
        // window in the branch below.
        if (dialog == QStringLiteral("OknoOProgramu")) {
            auto okno = VytvoritOknoOProgramu(QStringLiteral("1.1     2020-09-24"), QStringLiteral("2.0"), 2026);
            chyby = Zkontrolovat(*okno, popsane[dialog]);
        } else if (dialog == QStringLiteral("THlavniFR")) {
            tiskon::THlavniFR formular;
            chyby = Zkontrolovat(formular, popsane[dialog]);
        } else {
            Prostredi p;
            const QString cesta = p.Soubor(QStringLiteral("a.csv"), kTabulka);
            auto zkontrolovat = [&](QDialog& d) {
                chyby = Zkontrolovat(d, popsane[dialog]);
                return int(QDialog::Rejected);
            };
            if (dialog == QStringLiteral("TNastav")) {
                p.scenar.Dialog(dialog, [&](QDialog& d) {
                    zkontrolovat(d);
                    // Accepted instead of the Rejected from zkontrolovat, because this dialog
                    // appears while the file is being opened and the opening has to go on.
                    return int(QDialog::Accepted);
                });
                p.okno->OtevritSNastavenim(cesta);
            } else if (dialog == QStringLiteral("TNovySoubor")) {
                p.scenar.Dialog(dialog, zkontrolovat);
                p.Akce("Akce_NovySoubor")->trigger();
            } else {
                // The remaining dialogs work on a table, so one is opened before their action is
                // triggered.
                p.Otevrit(cesta);
                p.scenar.Dialog(dialog, zkontrolovat);
                const QHash<QString, const char*> akce{{"TNazvyPoli", "Akce_NazvyPoli"}, {"THledat", "Akce_Hledat"},
                                                       {"TNahradit", "Akce_HledatNahradit"},
                                                       {"THromadneUpravy", "Akce_HromadneUpravy"},
                                                       {"TExportDatabaze", "Akce_ExportDat"}};
                p.Akce(akce[dialog])->trigger();
            }
            // Checked inside the block because the scenario ends with p; the findings on sizes are
            // in chyby and come after.
            QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }

    void vstupy_data() {
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<double>("meritko");
        const char* titulky[] = {"Výpis výrazů překrač. délku", "Přejít na záznam ...", "Založit nový slopupec ...",
                                 "Výraz"};
        for (const char* t : titulky)
            for (const double m : {1.0, 2.0}) QTest::addRow("%s at %.1f", t, m) << QString::fromUtf8(t) << m;
    }
    void vstupy() {
        // The one-line queries: the caption is their description and shows whole in the title bar.
        QFETCH(QString, titulek);
        QFETCH(double, meritko);
        QFont pismo = Zvetsit(meritko);
        auto dialog = VytvoritVstup(nullptr, titulek, QStringLiteral("Zadejte:"), QString());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The title is measured in bold, with three title bar heights added beside it: a bar 24
        // pixels high adds 72 to the width of the text.
        pismo.setBold(true);
        const int lista = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog.get());
        QVERIFY2(dialog->width() >= QFontMetrics(pismo).horizontalAdvance(titulek) + 3 * lista,
                 qPrintable(QString::number(dialog->width())));
        const QStringList chyby = Orezane(dialog.get());
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }

    void hlavniOknoNaObrazovce_data() {
        QTest::addColumn<double>("meritko");
        for (const double m : {1.0, 2.0}) QTest::addRow("font at %.1f", m) << m;
    }
    void hlavniOknoNaObrazovce() {
        QFETCH(double, meritko);
        Zvetsit(meritko);
        Prostredi p;
        const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
        // frameGeometry includes the title bar and borders, and the available area leaves out
        // panels, so the whole window must be in reach.
        QVERIFY2(plocha.contains(p.okno->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                                .arg(p.okno->frameGeometry().x())
                                .arg(p.okno->frameGeometry().y())
                                .arg(p.okno->frameGeometry().width())
                                .arg(p.okno->frameGeometry().height())
                                .arg(plocha.width())
                                .arg(plocha.height())));
        // Where the screen has room, the window opens at its described size.
        if (plocha.width() >= 800 && plocha.height() >= 650) QCOMPARE(p.okno->width(), 780);
    }

private:
    // The base font scaled, made the application's font (cleanup restores it).
    QFont Zvetsit(double meritko) const {
        // Starts from the base font and not from the current one, so factors do not multiply: 1.5
        // gives 13.5 points and 2.0 gives 18, whatever ran before.
        QFont pismo = zakladni_;
        pismo.setPointSizeF(zakladni_.pointSizeF() * meritko);
        QApplication::setFont(pismo);
        return pismo;
    }

    // Set once in initTestCase and only read afterwards.
    QFont zakladni_;
};

QTEST_MAIN(TestVelikosti)
#include "test_velikosti.moc"
