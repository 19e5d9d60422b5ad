#include "ObrazkyPredlohy.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QPixelFormat>
#include <algorithm>
#include <cmath>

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
    kresba.scale(QSizeF(o.sirka, o.vyska), o.zachovatPomer ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    auto body = [](double jednotek, int vlastnich) {
        const double b = std::ceil(jednotek * kBoduObrazkuNaJednotku);
        return b >= vlastnich ? vlastnich : std::max(1, static_cast<int>(b));  // NaN too gives 1
    };
    return {body(kresba.width(), vlastni.width()), body(kresba.height(), vlastni.height())};
}

qint64 BajtuNaBod(QImage::Format f) {
    const int bitu = f == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(f).bitsPerPixel();
    return bitu > 0 ? (bitu + 7) / 8 : 4;
}

} // namespace

bool ObrazkyPredlohy::Pridat(Obrazek& o, const QByteArray& soubor, const QString& jmeno) {
    // Some writers put the file's length before it.
    QByteArray data = soubor;
    QSize velikost;
    if (!Citelny(data, velikost)) {
        if (soubor.size() <= 4) return false;
        data = soubor.mid(4);
        if (!Citelny(data, velikost)) return false;
    }
    const QByteArray otisk = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    auto i = podleOtisku_.constFind(otisk);
    if (i == podleOtisku_.cend()) {
        i = podleOtisku_.insert(otisk, static_cast<int>(soubory_.size()));
        soubory_.push_back({data, velikost, {}, {}});
    }
    Soubor& s = soubory_[static_cast<std::size_t>(*i)];
    o.velikost = velikost;
    if (velikost.isValid()) s.cil = s.cil.isValid() ? s.cil.expandedTo(Potreba(o, velikost)) : Potreba(o, velikost);
    s.objekty.emplace_back(&o, jmeno);
    return true;
}

void ObrazkyPredlohy::Dekodovat(const std::function<void(const QString&)>& varovat) {
    QStringList vynechane;
    for (Soubor& s : soubory_) {
        QBuffer b;
        b.setData(std::exchange(s.data, {}));
        b.open(QIODevice::ReadOnly);
        QImageReader r(&b);
        // What the image will take, told by its header; checked again once it is decoded.
        const qint64 odhad = s.cil.isValid() ? qint64(s.cil.width()) * s.cil.height() * BajtuNaBod(r.imageFormat()) : 0;
        QImage obraz;
        bool vejde = bajtu_ + odhad <= mez_;
        if (vejde) {
            if (s.cil.isValid() && s.cil != s.velikost) r.setScaledSize(s.cil);
            obraz = r.read();
            ++dekodovani_;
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
                    .arg((mez_ + 1024 * 1024 - 1) / (1024 * 1024)));
}

} // namespace tabulon::report
