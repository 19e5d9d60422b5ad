#pragma once
// The pictures of one template, decoded within a bound on their memory.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QCache>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Sestava.h"

namespace tabulon::report {

/// Pixels of a picture per report unit: enough for the PDF's 600 dots an inch.
inline constexpr double kBoduObrazkuNaJednotku = 600.0 / 96;

/// Collects the picture objects of a template and decodes each distinct file (told by the hash
/// of its bytes) once, at the largest size any of its objects is drawn at, never above its
/// own. Forty copies of one large picture then cost one small image. When the decoded
/// pictures would pass the bound, the objects whose pictures come later stay empty and one
/// warning names them.
class ObrazkyPredlohy {
public:
    static constexpr qint64 kVychoziMez = 512LL * 1024 * 1024;

    explicit ObrazkyPredlohy(qint64 mez = kVychoziMez) : mez_(mez) {}

    /// Notes a picture object with its file's bytes (placed and sized already). False when
    /// the bytes are no picture Qt can read; the object then stays empty.
    bool Pridat(Obrazek& o, const QByteArray& soubor, const QString& jmeno);
    /// Decodes what Pridat noted; the objects keep references until then.
    void Dekodovat(const std::function<void(const QString&)>& varovat);

    /// Bytes of the decoded pictures held by the objects.
    qint64 Bajtu() const { return bajtu_; }
    /// Pictures decoded (each distinct file once).
    int Dekodovani() const { return dekodovani_; }

private:
    struct Soubor {
        QByteArray data;
        QSize velikost;  // its own
        QSize cil;       // the largest its objects need
        std::vector<std::pair<Obrazek*, QString>> objekty;
    };
    qint64 mez_;
    qint64 bajtu_ = 0;
    int dekodovani_ = 0;
    QHash<QByteArray, int> podleOtisku_;
    std::vector<Soubor> soubory_;  // in the order their first objects come
};

/// Pictures named by a file path while a report is drawn: a data field's value or a file link.
/// Only files on this computer's disks are read; a relative path is looked up in the folders
/// given, in their order. A file larger than a template may be is refused, and so is a picture
/// that would take more memory than the bound. Decoded pictures are kept, the least recently
/// drawn given up first, within that bound. Each kind of failure is told once per object.
class ObrazkyZeSouboru {
public:
    explicit ObrazkyZeSouboru(QStringList slozky, qint64 mez = ObrazkyPredlohy::kVychoziMez);

    /// Gives the drawn copy `o` the picture of the file `cesta` names (its `obraz`, `velikost`
    /// and `soubor`), decoded at the size the object draws it at; none when there is none.
    /// A failure is told through `varovat`, once per object and kind.
    void Nacist(Obrazek& o, const QString& cesta, const std::function<void(const QString&)>& varovat);

    /// Files decoded so far (a file drawn again from the cache is not counted).
    int Dekodovani() const { return dekodovani_; }

private:
    enum class Selhani { NeniMistni, Nenalezen, NeniObycejny, Velky, Pamet, Necitelny };
    QString Najit(const QString& cesta, Selhani& chyba) const;

    QStringList slozky_;
    qint64 mez_;
    int dekodovani_ = 0;
    struct Nacteny {
        QImage obraz;
        QSize velikost;  // the file's own
    };
    QCache<QString, Nacteny> pameti_;  // file and size -> picture; cost in KB
    QSet<QString> nahlasene_;           // object and kind of failure told
};

} // namespace tabulon::report
