#pragma once
// Draws a prepared page: the one paint routine of the preview, the printer and PDF.

#include <QBrush>
#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <optional>

#include "CarovyKod.h"
#include "Rozvrzeni.h"

class QPainter;

namespace tabulon::report {

/// Draws page `stranka` in report units: the caller scales the painter (device dpi / 96).
void VykreslitStranku(QPainter& malir, const PripravenaSestava& p, int stranka);

/// A text shown on a page with its rectangle in report units (find, HTML export).
struct TextNaStrance {
    QRectF obdelnik;
    QString text;
    const Memo* memo = nullptr;
    /// The index of the text's first line among the memo's lines: it is split over pages.
    qsizetype prvniRadek = 0;
};
/// The brush of a gradient over its rectangle on the page.
QBrush StetecPrechodu(const Prechod& p, const QRectF& r);

/// The texts of a page in the order they are drawn.
std::vector<TextNaStrance> TextyStranky(const PripravenaSestava& p, int stranka);

/// A visible object of a page with its rectangle in report units, as the page draws it.
struct ObjektNaStrance {
    const Objekt* objekt = nullptr;
    const Memo* memo = nullptr;  // the object when it is a memo
    QRectF obdelnik;
    QString text;  // a memo's text, expressions replaced
    /// Nothing of the object shows outside this: its band's part of the page, a little wider.
    QRectF oblast;
    /// The band's part of the page at the object's left and width.
    QRectF pas;
    /// Cut by the page: its text starts at its top without the vertical gap.
    bool rozdeleny = false;
    /// The styles of stretches of a memo's text (its HTML tags); empty: all in the memo's.
    std::vector<UsekHtml> useky;
    /// The band's placement it is drawn in.
    Umisteni umisteni;
};
/// Calls `f` for the objects of a page in drawing order: bands down the page, later objects on top.
void ProObjektyStranky(const PripravenaSestava& p, int stranka, const std::function<void(const ObjektNaStrance&)>& f);
/// What a memo shows of its text on the page: the lines of a split memo that fall on it.
std::optional<TextNaStrance> TextMema(const ObjektNaStrance& o);

/// A memo turned about its rectangle's centre as it is laid out level: its copy without the
/// turn and its rectangle, centred on `r`'s. At 90° and 270° the text runs along the memo's
/// height; at another angle than 180° its lines are not wrapped and run over its diagonal.
Memo OtocenyMemo(const Memo& m, const QRectF& r, QRectF& rovne);
/// The top of a memo's first line for its vertical alignment.
double ZacatekTextu(const Memo& m, const QRectF& r, const RadkyTextu& radky);
/// A code's value encoded for drawing; none for an empty value or one it cannot take, which
/// is told once for the object in `p.varovani`.
std::optional<KodovanyKod> KodKreslit(const PripravenaSestava& p, const CarovyKod& kod, const QString& hodnota);
/// The width of a memo that follows its text: its longest line and the padding.
double SirkaTextu(const Memo& m, const QString& text);
/// Where each of the lines RozdelitText gives for a text starts in it.
std::vector<qsizetype> ZacatkyRadku(const QString& text, const QStringList& radky);
/// Which of a justified memo's lines end a paragraph and stay ragged.
std::vector<bool> KonceOdstavcu(const Memo& m, const QString& text, qsizetype radku);
/// Where a picture is drawn within its rectangle (stretched, aspect kept, centred).
QRectF ObdelnikObrazku(const Obrazek& o, const QRectF& r);
/// A line's ends, and the direction its second stroke moves when it is double.
QLineF CaraNaStrance(const Cara& c, const QRectF& r);
QPointF DruhaCara(const Cara& c);
/// The corner radius of a rounded rectangle.
double ZaobleniTvaru(const Tvar& t, const QRectF& r);

} // namespace tabulon::report
