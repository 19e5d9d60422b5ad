/*
 * Loads pictures for report objects, decoded no larger than they are drawn and within a memory
 * limit. ObrazkyPredlohy takes embedded bytes in two passes: Pridat collects them, merging equal
 * ones by hash and noting the largest size needed, then Dekodovat reads each once and shares the
 * image among its objects. ObrazkyZeSouboru instead reads a file when asked: its Najit resolves
 * the path, and Nacist decodes the picture or takes it from a cache keyed by path and size. Both
 * size their images with Potreba and report failures through the caller's callback.
 */
#include "ObrazkyPredlohy.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixelFormat>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Fr3.h"
#include "Prevod.h"

namespace tabulon::report {

namespace {

// Whether Qt can read the bytes as a picture, and its size when the header tells it.
bool Citelny(const QByteArray& data, QSize& velikost) {
    QBuffer b;
    b.setData(data);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    if (!r.canRead()) return false;
    velikost = r.size();
    return true;
}

// The pixels an object needs: what it is drawn at on the PDF's page, never more than the
// picture has. Unstretched pictures are drawn a pixel a unit, so they need all of theirs.
QSize Potreba(const Obrazek& o, const QSize& vlastni) {
    if (!o.roztahnout) return vlastni;
    QSizeF kresba(vlastni);
    // Keeping the ratio, a picture of 4000 by 3000 in an object of 200 by 200 is drawn at 200 by
    // 150.
    kresba.scale(QSizeF(o.sirka, o.vyska), o.zachovatPomer ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    auto body = [](double jednotek, int vlastnich) {
        // Rounded up and held between 1 and the picture's own size: 412.3 becomes 413, 5000 for a
        // picture 4000 wide becomes 4000, and 0 becomes 1.
        const double b = std::ceil(jednotek * kBoduObrazkuNaJednotku);
        return b >= vlastnich ? vlastnich : std::max(1, static_cast<int>(b));  // NaN too gives 1
    };
    return {body(kresba.width(), vlastni.width()), body(kresba.height(), vlastni.height())};
}

qint64 BajtuNaBod(QImage::Format f) {
    const int bitu = f == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(f).bitsPerPixel();
    // Whole bytes, rounded up: 24 bits give 3 and 1 bit gives 1. A format not known from the
    // header is counted as 4.
    return bitu > 0 ? (bitu + 7) / 8 : 4;
}

// A picture file is refused past the size a template may have.
constexpr std::uintmax_t kNejvetsiSouborObrazku = kNejvetsiSablona;

// Rounded up, so one byte over 1 MB already reads as 2.
QString Megabajty(qint64 bajtu) { return QString::number((bajtu + 1024 * 1024 - 1) / (1024 * 1024)); }

} // namespace

// Keeps the object's address until Dekodovat, so the object must neither move nor be destroyed in
// between. Returns false, with nothing stored, when the bytes are no readable picture.
bool ObrazkyPredlohy::Pridat(Obrazek& o, const QByteArray& soubor, const QString& jmeno) {
    // Some writers put the file's length before it.
    QByteArray data = soubor;
    QSize velikost;
    if (!Citelny(data, velikost)) {
        if (soubor.size() <= 4) return false;
        // The untouched bytes are tried first; this drops four in front and tries again. The hash
        // is taken from what remains, so a picture with and without the prefix shares one entry.
        data = soubor.mid(4);
        if (!Citelny(data, velikost)) return false;
    }
    const QByteArray otisk = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    auto i = podleOtisku_.constFind(otisk);
    if (i == podleOtisku_.cend()) {
        i = podleOtisku_.insert(otisk, static_cast<int>(soubory_.size()));
        soubory_.push_back({data, velikost, {}, {}});
    }
    // The map holds indexes, not addresses, so they stay right as soubory_ grows; the reference is
    // taken after the insertion for the same reason.
    Soubor& s = soubory_[static_cast<std::size_t>(*i)];
    o.velikost = velikost;
    // Grows to cover each user of the picture: needs of 100 by 50 and 80 by 60 give 100 by 60.
    // Without a size in the header it stays invalid and the picture is decoded whole.
    if (velikost.isValid()) s.cil = s.cil.isValid() ? s.cil.expandedTo(Potreba(o, velikost)) : Potreba(o, velikost);
    s.objekty.emplace_back(&o, jmeno);
    return true;
}

void ObrazkyPredlohy::Dekodovat(const std::function<void(const QString&)>& varovat) {
    QStringList vynechane;
    for (Soubor& s : soubory_) {
        QBuffer b;
        // Moves the encoded bytes out of the entry, so they need not stay in memory until the
        // whole loop ends.
        b.setData(std::exchange(s.data, {}));
        b.open(QIODevice::ReadOnly);
        QImageReader r(&b);
        // What the image will take, told by its header; checked again once it is decoded.
        const qint64 odhad = s.cil.isValid() ? qint64(s.cil.width()) * s.cil.height() * BajtuNaBod(r.imageFormat()) : 0;
        QImage obraz;
        // A picture that does not fit adds nothing to the total, so a later, smaller one can still
        // be shown: with 90 of 100 MB used, one of 20 is left out and one of 5 goes in.
        bool vejde = bajtu_ + odhad <= mez_;
        if (vejde) {
            if (s.cil.isValid() && s.cil != s.velikost) r.setScaledSize(s.cil);
            obraz = r.read();
            ++dekodovani_;
            // A failed read has zero bytes and passes this test, so it is reported below as
            // unreadable and not as too large.
            vejde = bajtu_ + obraz.sizeInBytes() <= mez_;
        }
        if (!vejde) {
            for (const auto& [o, jmeno] : s.objekty) vynechane << jmeno;
            continue;
        }
        if (obraz.isNull()) {
            for (const auto& [o, jmeno] : s.objekty) varovat(QStringLiteral("Objekt %1: data obrázku nelze přečíst.").arg(jmeno));
            continue;
        }
        bajtu_ += obraz.sizeInBytes();
        for (const auto& [o, jmeno] : s.objekty) o->obraz = obraz;  // shared, not copied
    }
    soubory_.clear();
    podleOtisku_.clear();
    if (!vynechane.isEmpty())
        varovat(QStringLiteral("Obrázky objektů %1 se nezobrazí: všechny obrázky předlohy by v paměti zabraly víc než %2 MB.")
                    .arg(vynechane.join(QStringLiteral(", ")))
                    .arg(Megabajty(mez_)));
}

// The cache counts its cost in units of 1024 bytes, with at least 1 as its limit.
ObrazkyZeSouboru::ObrazkyZeSouboru(QStringList slozky, qint64 mez)
    : slozky_(std::move(slozky)), mez_(mez), pameti_(static_cast<qsizetype>(std::max<qint64>(1, mez / 1024))) {}

// The file a path names, or why there is none. A URL other than a local file's and a network
// share's path are refused: a report reads the pictures of this computer, never fetches any.
QString ObrazkyZeSouboru::Najit(const QString& cesta, Selhani& chyba) const {
    QString p = cesta;
    // At least two characters are required before the colon, so a drive such as C: is not taken
    // for a URL scheme.
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (p.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(p);
        if (!url.isLocalFile() || !url.host().isEmpty()) {
            chyba = Selhani::NeniMistni;
            return {};
        }
        p = url.toLocalFile();
    } else if (schema.match(p).hasMatch()) {
        chyba = Selhani::NeniMistni;
        return {};
    }
    // Done before the next test, so a share written with backslashes is recognised as well.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.startsWith(QLatin1String("//"))) {
        chyba = Selhani::NeniMistni;
        return {};
    }
    QStringList kandidati;
    if (QDir::isAbsolutePath(p)) kandidati << p;
    else
        for (const QString& slozka : slozky_)
            if (!slozka.isEmpty()) kandidati << QDir(slozka).filePath(p);
    // The first candidate that exists decides: if it is a folder or too large, the search ends
    // there and later folders are not tried.
    for (const QString& k : kandidati) {
        std::error_code ec;
        const auto stav = std::filesystem::status(NaCestu(k), ec);
        if (ec || stav.type() == std::filesystem::file_type::not_found) continue;
        if (stav.type() != std::filesystem::file_type::regular) {
            chyba = Selhani::NeniObycejny;
            return {};
        }
        const auto velikost = std::filesystem::file_size(NaCestu(k), ec);
        if (ec || velikost > kNejvetsiSouborObrazku) {
            chyba = ec ? Selhani::Necitelny : Selhani::Velky;
            return {};
        }
        return QFileInfo(k).absoluteFilePath();
    }
    chyba = Selhani::Nenalezen;
    return {};
}

void ObrazkyZeSouboru::Nacist(Obrazek& o, const QString& cesta, const std::function<void(const QString&)>& varovat) {
    // Cleared first, so a failed load does not leave the previous record's picture in the object.
    o.obraz = QImage();
    o.velikost = QSize();
    o.soubor.clear();
    const QString text = cesta.trimmed();
    if (text.isEmpty()) return;
    Selhani chyba = Selhani::Nenalezen;
    const QString nalezeny = Najit(text, chyba);
    auto selhat = [&](Selhani druh) {
        // One message per object and kind of failure: a picture missing for a thousand records is
        // told once, with the first path.
        const QString klic = o.jmeno + QLatin1Char('\n') + QString::number(static_cast<int>(druh));
        if (nahlasene_.contains(klic)) return;
        nahlasene_.insert(klic);
        const QString jmeno = TextDoZpravy(o.jmeno), nazev = TextDoZpravy(text);
        QString zprava;
        if (druh == Selhani::NeniMistni)
            zprava = QStringLiteral("Objekt %1: obrázek „%2“ není soubor na tomto počítači; čtou se jen místní soubory.").arg(jmeno, nazev);
        else if (druh == Selhani::Nenalezen)
            zprava = slozky_.isEmpty() || QDir::isAbsolutePath(QString(text).replace(QLatin1Char('\\'), QLatin1Char('/')))
                         ? QStringLiteral("Objekt %1: soubor obrázku „%2“ nebyl nalezen.").arg(jmeno, nazev)
                         : (slozky_.size() == 1 ? QStringLiteral("Objekt %1: soubor obrázku „%2“ nebyl nalezen (hledán ve složce %3).")
                                                : QStringLiteral("Objekt %1: soubor obrázku „%2“ nebyl nalezen (hledán ve složkách %3)."))
                               .arg(jmeno, nazev, TextDoZpravy(slozky_.join(QStringLiteral(", "))));
        else if (druh == Selhani::NeniObycejny)
            zprava = QStringLiteral("Objekt %1: obrázek „%2“ není obyčejný soubor.").arg(jmeno, nazev);
        else if (druh == Selhani::Velky)
            zprava = QStringLiteral("Objekt %1: soubor obrázku „%2“ je větší než %3 MB.")
                         .arg(jmeno, nazev, Megabajty(static_cast<qint64>(kNejvetsiSouborObrazku)));
        else if (druh == Selhani::Pamet)
            zprava = QStringLiteral("Objekt %1: obrázek „%2“ by v paměti zabral víc než %3 MB, nezobrazí se.").arg(jmeno, nazev, Megabajty(mez_));
        else
            zprava = QStringLiteral("Objekt %1: soubor „%2“ není obrázek, který lze zobrazit.").arg(jmeno, nazev);
        varovat(zprava);
    };
    if (nalezeny.isEmpty()) return selhat(chyba);
    QFile f(nalezeny);
    if (!f.open(QIODevice::ReadOnly)) return selhat(Selhani::Necitelny);
    QImageReader r(&f);
    const QSize vlastni = r.size();
    if (!r.canRead()) return selhat(Selhani::Necitelny);
    // An unknown size gives an invalid target: the key then ends in -1x-1, the estimate is skipped
    // and the limit is checked after decoding.
    const QSize cil = vlastni.isValid() ? Potreba(o, vlastni) : QSize();
    // The size is part of the key because a small decoded copy would not do for an object that
    // needs a larger one.
    const QString klic = nalezeny + QLatin1Char('\n') + QString::number(cil.width()) + QLatin1Char('x') + QString::number(cil.height());
    if (const Nacteny* drive = pameti_.object(klic)) {
        o.obraz = drive->obraz;
        o.velikost = drive->velikost;
        o.soubor = nalezeny;
        return;
    }
    // Refuses by the header's figures before memory is taken for the pixels; the decoded size is
    // checked again below.
    if (cil.isValid() && qint64(cil.width()) * cil.height() * BajtuNaBod(r.imageFormat()) > mez_) return selhat(Selhani::Pamet);
    if (cil.isValid() && cil != vlastni) r.setScaledSize(cil);
    QImage obraz = r.read();
    ++dekodovani_;
    if (obraz.isNull()) return selhat(Selhani::Necitelny);
    if (obraz.sizeInBytes() > mez_) return selhat(Selhani::Pamet);
    o.obraz = obraz;
    o.velikost = vlastni;
    o.soubor = nalezeny;
    // The cache takes over the new entry. Its cost is at least 1, so that images under 1024 bytes
    // count too.
    pameti_.insert(klic, new Nacteny{obraz, vlastni}, static_cast<qsizetype>(std::max<qint64>(1, obraz.sizeInBytes() / 1024)));
}

} // namespace tabulon::report
