/*
 * Builds the real main window over a throwaway folder and lets a test drive it by queued dialog
 * answers, key events and actions looked up by object name. A test queues the answers a command
 * will need, runs the command, then reads the table, labels, menus or files back as plain values.
 * The queue must be filled first, since a prompt is answered from it the moment it appears. Nearly
 * everything in the fixture goes through the window, so that has to be started before use.
 */
#pragma once
// A main window over a temporary program folder, with the scripted dialog seam.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "Hlavni_f.h"
#include "ModelTabulky.h"
#include "Prevod.h"
#include "Scenar.h"
#include "dialogs/Nastav_f.h"
#include "dialogs/RadioSkupina.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tabulon::test {

/// Qt text as windows-1250 bytes.
inline QByteArray W(const QString& text) {
    std::string b;
    if (!NaBajty(text, b)) qFatal("fixture not representable in windows-1250");
    return QByteArray::fromStdString(b);
}

inline QByteArray Precist(const QString& cesta) {
    QFile f(cesta);
    // The marker keeps a missing file from comparing equal to an empty one.
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

/// A caption as shown: a single '&' marks the mnemonic, "&&" shows one '&'.
inline QString Viditelny(const QString& text) {
    QString v;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Steps over the first '&' and copies what follows, so "A&&B&C" gives "A&BC"; a lone '&'
        // at the very end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        v += text[i];
    }
    return v;
}

/// Types text key by key; QTest::keyClicks takes Latin-1 only.
inline void Napsat(QWidget* kam, const QString& text) {
    for (const QChar znak : text) {
        // The key code is unknown, so a widget can go only by the text the event carries.
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(kam, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(kam, &uvolneni);
    }
}

// Members are destroyed in reverse order: the window goes while its prompts are still scripted,
// and the folder last.
struct Prostredi {
    QTemporaryDir slozka;
    Scenar scenar;
    std::unique_ptr<THlavni> okno;

    // With false, `okno` stays null until Spustit, so a test can first put files in the folder.
    explicit Prostredi(bool zobrazit = true) {
        QApplication::setApplicationName(QStringLiteral("Tabulon"));
        if (zobrazit) Spustit();
    }
    void Spustit() {
        // On a second call the new window is constructed before the assignment destroys the old
        // one.
        okno = std::make_unique<THlavni>(slozka.path());
        okno->show();
        QCoreApplication::processEvents();
    }

    QString Cesta(const QString& jmeno) const { return slozka.filePath(jmeno); }
    QString Soubor(const QString& jmeno, const QByteArray& obsah) const {
        QFile f(Cesta(jmeno));
        f.open(QIODevice::WriteOnly);
        f.write(obsah);
        return f.fileName();
    }
    /// Expects the separator dialog and confirms it with this separator item and header flag.
    void Nastaveni(int polozka, bool zahlavi) {
        // Captured by value, as the lambda runs only after this method has returned.
        scenar.Dialog(QStringLiteral("TNastav"), [polozka, zahlavi](QDialog& d) {
            auto& n = static_cast<TNastav&>(d);
            n.ChBox_JeZahlavi->setChecked(zahlavi);
            n.RG_Oddel->NastavitPolozku(polozka);
            n.Tl_Ok->click();
            // Scenar presets Rejected, so an OK the dialog refuses comes back as a cancel.
            return d.result();
        });
    }
    void Otevrit(const QString& cesta, int polozka = 0, bool zahlavi = true) {
        Nastaveni(polozka, zahlavi);
        okno->OtevritSNastavenim(cesta);
    }
    /// Names of the enabled commands.
    QStringList Povolene() const {
        QStringList jmena;
        for (QAction* a : okno->findChildren<QAction*>())
            if (a->objectName().startsWith(QStringLiteral("Akce_")) && a->isEnabled()) jmena << a->objectName();
        // Sorted so that comparisons don't depend on the order of the window's children.
        jmena.sort();
        return jmena;
    }
    QAction* Akce(const char* jmeno) const { return okno->findChild<QAction*>(QString::fromLatin1(jmeno)); }
    /// A status panel, a menu or the items of a file history (HMenu_Hist, PMenu_Hist), by name.
    QLabel* Panel(const char* jmeno) const { return okno->findChild<QLabel*>(QString::fromLatin1(jmeno)); }
    QMenu* Menu(const char* jmeno) const { return okno->findChild<QMenu*>(QString::fromLatin1(jmeno)); }
    std::vector<QAction*> Historie(const char* predpona) const {
        std::vector<QAction*> polozky;
        // Numbering starts at 1 and ends at the first gap: items 1, 2 and 4 give two.
        for (int i = 1; QAction* a = okno->findChild<QAction*>(QString::fromLatin1(predpona) + QString::number(i)); ++i)
            polozky.push_back(a);
        return polozky;
    }
    void Prejit(int radek, int sloupec = 1) {
        // Records and fields count from 1, model indexes from 0.
        okno->Mrizka()->setCurrentIndex(okno->ModelMrizky()->index(radek - 1, sloupec - 1));
    }
    /// What a text window showed.
    struct TextoveOkno {
        QString titulek, text;
        QSize velikost;
        bool jenCteni = false, zalamovat = false, svislyPosuvnik = false;
    };
    /// Expects a text window and records it.
    void OcekavatOkno(TextoveOkno& kam) {
        // `kam` is held by reference and must outlive the prompt.
        scenar.Dialog(QStringLiteral("TextoveOkno"), [&kam](QDialog& d) {
            const auto* m = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
            kam = {d.windowTitle(), m->toPlainText(), d.size(), m->isReadOnly(),
                   m->lineWrapMode() == QPlainTextEdit::WidgetWidth,
                   m->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn};
            return int(QDialog::Accepted);
        });
    }
    /// A field's values, records 1..n.
    QStringList Sloupec(int c) const {
        QStringList v;
        // Row 0 is counted but is no record: with 4 rows this reads 1, 2 and 3.
        for (std::size_t r = 1; r < okno->Dok().Data().PocetRadku(); ++r) v << Bunka(c, static_cast<int>(r));
        return v;
    }
    // Field first, then record, the reverse of Prejit.
    QString Bunka(int c, int r) const { return NaText(okno->Dok().Data().Bunka(static_cast<std::size_t>(c), static_cast<std::size_t>(r))); }
};

} // namespace tabulon::test
