#pragma once
// The document information of a PDF that Qt writes, put right on the way to the file.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <vector>

namespace tabulon::report {

/// An entry of the document's outline: it opens its page at `y` points from the page's bottom,
/// beneath the last entry before it of a lower level.
struct PolozkaOsnovy {
    QString titulek;
    int uroven = 0;
    int stranka = 0;
    double y = 0;
};

/// What the document information says besides Qt's own entries; empty texts are left out.
/// With an outline, `stranek` is the document's page count.
struct InformaceDokumentu {
    QString titulek;
    QString autor;
    QString predmet;
    std::vector<PolozkaOsnovy> osnova;
    int stranek = 0;
};

/// Qt's PDF writer puts no author and no subject into the document information, and writes
/// its texts as literal strings where a carriage return byte reads back as a line feed. The
/// first object, read as PDF tokens (strings and comments are skipped as a whole, so nothing
/// inside a text can be taken for a key), is written anew with title, author and subject as
/// hexadecimal UTF-16 and Qt's other entries as they were. The cross-reference offsets behind
/// it move by the change of its length. At the end the trailer must name that object as the
/// information and the table must be where Qt says it is, else Dokoncit refuses. Only the
/// first object and the table at the end are held back; the pages pass straight on.
/// An outline is added at the end: the catalog is written again there with it, found as the
/// trailer's root where the table says it is, and so are the pages it opens. Where any of
/// them is not, the document is finished without the outline.
class PdfSInformacemi final : public QIODevice {
public:
    PdfSInformacemi(QIODevice& cil, const InformaceDokumentu& informace);
    bool isSequential() const override { return true; }

    /// Writes the held table with its offsets moved; throws std::runtime_error with a Czech
    /// message when the document is not one Qt writes. False when an outline was asked for and
    /// could not be added.
    bool Dokoncit();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 delka) override;

private:
    void Predat(QByteArrayView b);
    void Dale(QByteArrayView b);
    bool ZpracovatHlavu(bool vse);
    bool PosunoutOdkazy();
    void Hledat(QByteArrayView b);
    bool PridatOsnovu();

    QIODevice& cil_;
    InformaceDokumentu informace_;
    QByteArray hlava_;
    bool hlavaHotova_ = false;
    bool informaceZapsany_ = false;
    // The replaced object in Qt's bytes: where it started and ended, and its number.
    qint64 zacatek_ = -1;
    qint64 konec_ = -1;
    qint64 posun_ = 0;
    QByteArray cislo_;
    QByteArray generace_;
    qint64 prijato_ = 0;  // bytes Qt has written
    QByteArray ocas_;
    bool chyba_ = false;
    // For the outline: the page objects and the catalog as they pass, by their places in Qt's
    // bytes; the table's entries in Qt's bytes; what the trailer holds.
    QByteArray okno_;
    std::vector<std::pair<qint64, qint64>> stranky_;  // object number, place
    qint64 katalogOd_ = -1;
    QByteArray katalog_;
    bool katalogCely_ = false;
    std::vector<qint64> mistaQt_;
    qsizetype zaznamyOd_ = 0;
    qint64 tabulkaVystup_ = 0;
};

} // namespace tabulon::report
