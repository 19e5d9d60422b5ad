#pragma once
// The document information of a PDF that Qt writes, put right on the way to the file.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace tabulon::report {

/// What the document information says besides Qt's own entries; empty texts are left out.
struct InformaceDokumentu {
    QString titulek;
    QString autor;
    QString predmet;
};

/// Qt's PDF writer puts no author and no subject into the document information, and writes
/// its texts as literal strings where a carriage return byte reads back as a line feed. The
/// first object, read as PDF tokens (strings and comments are skipped as a whole, so nothing
/// inside a text can be taken for a key), is written anew with title, author and subject as
/// hexadecimal UTF-16 and Qt's other entries as they were. The cross-reference offsets behind
/// it move by the change of its length. At the end the trailer must name that object as the
/// information and the table must be where Qt says it is, else Dokoncit refuses. Only the
/// first object and the table at the end are held back; the pages pass straight on.
class PdfSInformacemi final : public QIODevice {
public:
    PdfSInformacemi(QIODevice& cil, const InformaceDokumentu& informace);
    bool isSequential() const override { return true; }

    /// Writes the held table with its offsets moved; throws std::runtime_error with a Czech
    /// message when the document is not one Qt writes.
    void Dokoncit();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 delka) override;

private:
    void Predat(QByteArrayView b);
    void Dale(QByteArrayView b);
    bool ZpracovatHlavu(bool vse);
    bool PosunoutOdkazy();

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
};

} // namespace tabulon::report
