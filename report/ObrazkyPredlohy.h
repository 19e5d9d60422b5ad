#pragma once
// The pictures of one template, decoded within a bound on their memory.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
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

} // namespace tabulon::report
