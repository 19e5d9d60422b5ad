#pragma once
// Scripted dialog seam for GUI tests: each expected prompt is answered in order; anything
// else is recorded as a failure and answered with the safe choice (Cancel, No, nothing).

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

#include "Dialogy.h"

namespace tabulon::test {

class Scenar final : public RozhraniDialogu {
public:
    enum class Druh { Zprava, Vstup, Soubor, Pismo, Dialog };
    struct Krok {
        Druh druh;
        QString titulek;  // expected caption; empty: any
        QString text;     // text the prompt must contain; for a dialog its object name
        QMessageBox::StandardButton tlacitko = QMessageBox::Ok;
        QString odpoved;                       // file path or input text
        std::function<int(QDialog&)> akce;     // drives a dialog, returns its result
        bool zrusit = false;                   // an input query answered with Cancel
        int filtr = 1;                         // the filter a file dialog reports
        std::function<void()> pri = {};        // runs while a message box would be shown
    };

    Scenar() { predchozi_ = NastavitDialogy(this); }
    ~Scenar() override { NastavitDialogy(predchozi_); }

    Scenar& Zprava(const QString& titulek, const QString& text, QMessageBox::StandardButton tlacitko = QMessageBox::Ok) {
        kroky.append({Druh::Zprava, titulek, text, tlacitko, {}, {}});
        return *this;
    }
    /// A message box that also does what showing it does to the windows behind (`pri`).
    Scenar& Zprava(const QString& titulek, const QString& text, QMessageBox::StandardButton tlacitko,
                   std::function<void()> pri) {
        Zprava(titulek, text, tlacitko);
        kroky.last().pri = std::move(pri);
        return *this;
    }
    /// An input query with this caption and prompt, answered with `odpoved` (nothing: Cancel).
    Scenar& Vstup(const QString& titulek, const QString& vyzva, std::optional<QString> odpoved) {
        kroky.append({Druh::Vstup, titulek, vyzva, QMessageBox::Ok, odpoved.value_or(QString()), {}, !odpoved});
        return *this;
    }
    /// A file dialog answered with this path (empty: Cancel) and, for a save dialog with
    /// several types, this 1-based filter.
    Scenar& Soubor(const QString& cesta, int filtr = 1) {
        Krok k{Druh::Soubor, {}, {}, QMessageBox::Ok, cesta, {}};
        k.filtr = filtr;
        kroky.append(k);
        return *this;
    }
    Scenar& Dialog(const QString& jmeno, std::function<int(QDialog&)> akce) {
        kroky.append({Druh::Dialog, {}, jmeno, QMessageBox::Ok, {}, std::move(akce)});
        return *this;
    }
    Scenar& Pismo(const QFont& pismo) {
        kroky.append({Druh::Pismo, {}, {}, QMessageBox::Ok, pismo.toString(), {}});
        return *this;
    }
    /// The separator dialog confirmed as it comes.
    Scenar& Nastaveni() {
        return Dialog(QStringLiteral("TNastav"), [](QDialog&) { return int(QDialog::Accepted); });
    }

    /// Every expected prompt came and nothing else: the failures, empty when all went well.
    QString Chyby() const {
        QStringList vse = chyby;
        for (const Krok& k : kroky) vse << QStringLiteral("prompt not shown: ") + k.text;
        return vse.join(QLatin1Char('\n'));
    }

    QMessageBox::StandardButton Zprava(QWidget*, const ZadostZpravy& z) override {
        zpravy.append(z);
        Krok* k = Dalsi(Druh::Zprava, z.titulek, z.text);
        if (!k) return z.storno != QMessageBox::NoButton ? z.storno : QMessageBox::Ok;
        const Krok krok = Vzit(k);
        if (krok.pri) krok.pri();
        return krok.tlacitko;
    }
    std::optional<QString> Vstup(QWidget*, const QString& titulek, const QString& vyzva, const QString& text) override {
        vstupy << titulek + QLatin1Char('|') + vyzva + QLatin1Char('|') + text;
        Krok* k = Dalsi(Druh::Vstup, titulek, vyzva);
        if (!k) return std::nullopt;
        const Krok krok = Vzit(k);
        if (krok.zrusit) return std::nullopt;
        return krok.odpoved;
    }
    QString Soubor(QWidget*, const ZadostSouboru& z) override {
        soubory.append(z);
        Krok* k = Dalsi(Druh::Soubor, z.titulek, {});
        if (!k) return QString();
        const Krok krok = Vzit(k);
        if (z.zvolenyFiltr) *z.zvolenyFiltr = krok.filtr;
        return krok.odpoved;
    }
    std::optional<QFont> Pismo(QWidget*, const QFont&) override {
        Krok* k = Dalsi(Druh::Pismo, {}, {});
        if (!k) return std::nullopt;
        QFont pismo;
        pismo.fromString(Vzit(k).odpoved);
        return pismo;
    }
    int Spustit(QDialog& dialog) override {
        dialogy << dialog.objectName();
        Krok* k = Dalsi(Druh::Dialog, {}, dialog.objectName());
        if (!k) return QDialog::Rejected;
        const Krok krok = Vzit(k);
        dialog.setResult(QDialog::Rejected);
        return krok.akce ? krok.akce(dialog) : int(QDialog::Rejected);
    }
    void OtevritAdresu(const QUrl& adresa) override { adresy << adresa.toString(); }

    QList<Krok> kroky;
    QStringList chyby;
    QList<ZadostZpravy> zpravy;
    QList<ZadostSouboru> soubory;
    QStringList dialogy;
    QStringList adresy;
    QStringList vstupy;  // "caption|prompt|initial text" of every input query

private:
    Krok* Dalsi(Druh druh, const QString& titulek, const QString& text) {
        const QString popis = QStringLiteral("[%1] %2: %3").arg(int(druh)).arg(titulek, text);
        if (kroky.isEmpty()) {
            chyby << QStringLiteral("unexpected prompt ") + popis;
            return nullptr;
        }
        Krok& k = kroky.first();
        const bool sedi = k.druh == druh && (k.titulek.isEmpty() || k.titulek == titulek) &&
                          (druh == Druh::Dialog ? k.text == text : text.contains(k.text));
        if (!sedi) {
            chyby << QStringLiteral("unexpected prompt ") + popis + QStringLiteral(" (expected ") + k.text + ')';
            return nullptr;
        }
        return &k;
    }
    Krok Vzit(Krok*) { return kroky.takeFirst(); }

    RozhraniDialogu* predchozi_;
};

} // namespace tabulon::test
