#pragma once
// The report model: pages with bands, bands with objects (memos and lines). Positions and
// sizes are report units of 1/96 inch; paper sizes and margins are millimetres.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tabulon::report {

class ObrazkyZeSouboru;

inline constexpr double kJednotekNaMm = 96.0 / 25.4;

// HlavickaDat/PatickaDat and the group bands print only through the data band that links
// them; Podrizeny only after the band whose `potomek` it is. NaStrance holds the objects placed
// on the page outside any band: it prints on every page of its page template, at the top of
// the printable area, beneath the bands.
enum class DruhPasu {
    TitulSestavy, HlavickaStranky, Data, PatickaStranky, Souhrn,
    HlavickaDat, PatickaDat, HlavickaSkupiny, PatickaSkupiny, Podrizeny, NaStrance
};

enum class StylCary { Plna, Carkovana, Teckovana, CarkaTecka, CarkaTeckaTecka, Dvojita };

struct Ramecek {
    bool vlevo = false, nahore = false, vpravo = false, dole = false;
    double sirka = 1;
    QColor barva = Qt::black;
    StylCary styl = StylCary::Plna;
    /// A shadow this wide to the right of and below the object; 0: none.
    double stin = 0;
    QColor barvaStinu = Qt::black;
    bool Zadny() const { return !vlevo && !nahore && !vpravo && !dole; }
    /// The shadow's two strips beside a rectangle: right, then bottom.
    std::pair<QRectF, QRectF> Stin(const QRectF& r) const {
        return {QRectF(r.right(), r.top() + stin, stin, r.height()), QRectF(r.left() + stin, r.bottom(), r.width() - stin, stin)};
    }
};

class Objekt {
public:
    virtual ~Objekt() = default;
    QString jmeno;
    double vlevo = 0, nahore = 0, sirka = 0, vyska = 0;  // within the band
    bool viditelny = true;
};

/// How a memo shows the values of its expressions.
struct FormatHodnoty {
    enum class Druh { Text, Cislo, Datum, Logicka } druh = Druh::Text;
    QString maska;  // Delphi Format (%2.2n) or FormatFloat (#,##0.00); date as FormatDateTime
    QChar desetinna = QLatin1Char(',');
    QChar tisice = QChar(0x00A0);
    bool skrytNuly = false;
};

class Memo final : public Objekt {
public:
    /// Text with expressions in square brackets: [Date], [Time], [Page#], [TotalPages#] and
    /// variables answered by the report's value request.
    QString text;
    QFont pismo;  // pixel size in report units
    QColor barva = Qt::black;
    QColor vypln;  // invalid: transparent
    Ramecek ramecek;
    Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignTop;
    bool zalamovat = true;
    /// The height follows the text (at least the design height).
    bool roste = false;
    FormatHodnoty format;
    /// The formats of the text's expressions in turn (the template's Formats); an empty one,
    /// or none for an expression, is `format`.
    std::vector<std::optional<FormatHodnoty>> formaty;
    const FormatHodnoty& FormatVyrazu(std::size_t poradi) const {
        return poradi < formaty.size() && formaty[poradi] ? *formaty[poradi] : format;
    }
    /// The text is cut at the memo's rectangle.
    bool orezat = false;
    /// Padding between the edges and the text, and extra room between lines.
    double mezeraX = 2, mezeraY = 0, radkovani = 0;
    /// Degrees anticlockwise, 0 to 359.
    int otoceni = 0;
    /// Reaches down to the band's bottom, so the frames of a row of memos end level.
    bool doVyskyPasu = false;
    /// The width follows the longest line; the text is not wrapped.
    bool autoSirka = false;
    /// Expressions are read between these delimiters; without `vyrazy` the text shows as written.
    bool vyrazy = true;
    QString otevreni = QStringLiteral("["), zavreni = QStringLiteral("]");
    /// A conditional look: where `podminkaVzhledu` is true (or a number other than 0) for the
    /// record, the memo draws as `zvyrazneny`, its copy with the highlight's font and fill.
    QString podminkaVzhledu;
    std::shared_ptr<const Memo> zvyrazneny;
    /// The text holds the format's HTML tags (AllowHTMLTags): they give stretches of it their
    /// looks and are not printed; <br> breaks the line.
    bool html = false;
    /// Its tags make some text bold: it is wrapped as if all were.
    bool tucneZnacky = false;
};

class Cara final : public Objekt {
public:
    QColor barva = Qt::black;
    double tloustka = 1;
    StylCary styl = StylCary::Plna;
    /// From the bottom left to the top right corner instead of top left to bottom right.
    bool stoupa = false;
};

class Tvar final : public Objekt {
public:
    enum class Druh { Obdelnik, ZaoblenyObdelnik, Elipsa, Trojuhelnik, Kosoctverec, Diagonala1, Diagonala2 };
    Druh druh = Druh::Obdelnik;
    QColor vypln;  // invalid: transparent
    QColor barva = Qt::black;
    double tloustka = 1;
    StylCary styl = StylCary::Plna;
    double zaobleni = 0;  // corner radius of a rounded rectangle; 0: a quarter of the shorter side
};

/// A colour gradient over the object's rectangle, from `zacatek` to `konec`.
class Prechod final : public Objekt {
public:
    /// Left to right, top to bottom, from the centre out as an ellipse or a rectangle, and
    /// from the middle out to the top and bottom or to the left and right edges.
    enum class Styl { Vodorovny, Svisly, Elipsa, Obdelnik, SvisleOdStredu, VodorovneOdStredu };
    Styl styl = Styl::Vodorovny;
    QColor zacatek = Qt::white, konec = Qt::gray;
    Ramecek ramecek;
};

class Obrazek final : public Objekt {
public:
    QImage obraz;
    /// The picture's own size in pixels: it may be decoded smaller, as small as it is drawn.
    /// Invalid: the image's size.
    QSize velikost;
    QColor vypln;  // behind the picture; invalid: transparent
    Ramecek ramecek;
    /// Scaled to the rectangle; else drawn at its own size (one pixel a report unit).
    bool roztahnout = true;
    bool zachovatPomer = true;
    bool naStred = false;
    /// A picture read from a file while the page is drawn: the file's path as a text with
    /// expressions (a data field's value, a file link). Empty: the picture is `obraz`.
    QString cesta;
    /// On a drawn copy: the file its picture was read from.
    QString soubor;
};

/// A barcode (TfrxBarCodeView) or a two-dimensional code (TfrxBarcode2DView) of a value.
class CarovyKod final : public Objekt {
public:
    /// The value: a text with expressions in square brackets (a data field's, an expression's).
    QString text;
    int symbologie = 0;  // zint's
    QString druh;        // the kind's name, for messages
    /// Two-dimensional codes keep square modules within the rectangle; barcodes fill its width.
    bool dvourozmerny = false;
    bool kontrolniCislice = true;
    bool zobrazitText = true;
    int otoceni = 0;  // 0, 90, 180 or 270 anticlockwise
    /// QR codes: error correction 1 (L) to 4 (H); 0: the library's choice.
    int oprava = 0;
    QFont pismo;
    QColor barva = Qt::black;
    QColor vypln;  // invalid: transparent
    Ramecek ramecek;
};

class Pas {
public:
    QString jmeno;
    DruhPasu druh = DruhPasu::Data;
    double vyska = 0;
    bool viditelny = true;
    /// Grows with (and shrinks to) its objects.
    bool roste = false;
    /// May be split across pages when it does not fit.
    bool lzeDelit = false;
    /// For a data band: the name of its data source.
    QString zdrojDat;
    /// For a data band: an expression; the records where it is not true are left out.
    QString filtr;
    /// A data band's header and footer; a group header's footer.
    const Pas* hlavicka = nullptr;
    const Pas* paticka = nullptr;
    /// A data band's group headers, outer first.
    std::vector<const Pas*> skupiny;
    /// A group header's condition: the group breaks where its value changes.
    QString podminka;
    /// Printed right after this band, for the same record.
    const Pas* potomek = nullptr;
    /// A data or group header printed again under the page header of each new page.
    bool znovuNaStrance = false;
    /// Begins on a new page unless the page is still empty.
    bool naNovouStranku = false;
    /// A group or data band with its header and footer moves to a new page when it would
    /// not fit the rest of this one and fits a page.
    bool pohromade = false;
    /// Page header and footer: printed on the first / the last page.
    bool naPrvniStrance = true, naPosledniStrance = true;
    /// A summary at the bottom of its page.
    bool dole = false;
    /// A group header: the page it is printed on starts the page numbers ([Page]) again.
    bool noveCislovani = false;
    /// Moves to a new page with its child bands when they would not all fit the rest of this
    /// one (KeepChild); a data band: its header stays with its first record (KeepHeader), its
    /// footer with its last (KeepFooter).
    bool sPotomky = false, sHlavickou = false, sPatickou = false;
    /// An expression: where the band prints, the PDF's outline has an entry of its value
    /// (OutlineText), beneath the entries of its groups.
    QString osnova;
    /// A data band: its footer follows each record, over that record, not only the last.
    bool patickaPoKazdem = false;
    /// A group footer left out for a group of one record.
    bool skrytJediny = false;
    /// A data band of several columns: records across, then down.
    int sloupcu = 1;
    double sirkaSloupce = 0, mezeraSloupcu = 0;
    std::vector<std::unique_ptr<Objekt>> objekty;

    template <typename T>
    T& Pridat(const QString& jmeno) {
        auto o = std::make_unique<T>();
        o->jmeno = jmeno;
        T& odkaz = *o;
        objekty.push_back(std::move(o));
        return odkaz;
    }
};

/// A chart (TfrxChartView): series of values, each a point a record of a data source (or fixed
/// values), drawn as bars, lines, areas, points or a pie, with its title, axes and legend.
class Graf final : public Objekt {
public:
    struct Rada {
        enum class Druh { Sloupce, VodorovneSloupce, Cara, Plocha, Body, Kolac } druh = Druh::Sloupce;
        QString nazev;
        QColor barva;  // invalid: the palette's
        QString zdrojDat;
        QString osaX, osaY;          // expressions of a point's label and value
        QStringList pevneX, pevneY;  // fixed labels and values
        int prvnich = 0;             // only the largest this many values; 0: all
        int razeni = 0;              // 1 ascending, 2 descending by value
    };
    QString titulek;
    std::vector<Rada> rady;
    bool legenda = true;
    QColor vypln;
    Ramecek ramecek;
};

/// A cross-tab (TfrxDBCrossView) over a data source: the values of its cell fields summed (or
/// counted, averaged, ...) for each row and column value, with totals. It becomes bands of its
/// own once the source's records are known (RozvinoutKrizoveTabulky).
class KrizovaTabulka {
public:
    enum class Funkce { Zadna, Soucet, Minimum, Maximum, Prumer, Pocet };
    QString jmeno;
    QString zdrojDat;
    QStringList radky, sloupce, bunky;  // the fields of its rows, columns and cells
    std::vector<Funkce> funkce;         // a cell field's
    /// Per level: values ascending, descending, or as they first come.
    enum class Razeni { Vzestupne, Sestupne, Zadne };
    std::vector<Razeni> razeniRadku, razeniSloupcu;
    bool souctySloupcu = true, souctyRadku = true;
    /// Looks as designed: a cell of each cell field and the same in the totals, a column and a
    /// row header of each level, the total's header of each, and the title over the column
    /// headers (empty text: none).
    std::vector<Memo> bunka, bunkaSouctu, sloupec, radek;
    Memo soucetSloupcu, soucetRadku, titulSloupcu;
    bool titul = false;
    double vlevo = 0;   // its left edge from the page's margin
    double mezera = 0;  // between its parts, one below the other where it is wider than the page
    std::size_t zaPasem = 0;  // its bands go after this many of its page's bands
};

class Stranka {
public:
    QString jmeno;
    double sirkaMm = 210, vyskaMm = 297;  // portrait size; orientation swaps them
    bool nasirku = false;
    double okrajVlevo = 10, okrajNahore = 10, okrajVpravo = 10, okrajDole = 10;
    /// The report title above the first page header (else below it).
    bool titulPredHlavickou = true;
    /// Its first page starts the page numbers ([Page]) again.
    bool noveCislovani = false;
    /// Its pages grow with what they hold, at least the paper's height and at most
    /// kNejvyssiNekonecna; what is more goes on to another page.
    bool nekonecna = false;
    static constexpr double kNejvyssiNekonecna = 5000;  // mm
    /// The data source it prints once for each record of: its bands other than data bands and
    /// their children read that record. Empty: printed once.
    QString zdrojDat;
    /// Columns of the page: bands fill one column down, then the next; left edges in report
    /// units from the left margin (empty: one column).
    std::vector<double> sloupce;
    std::vector<std::unique_ptr<Pas>> pasy;
    std::vector<std::unique_ptr<KrizovaTabulka>> krizove;

    Pas& Pridat(const QString& jmeno, DruhPasu druh, double vyska) {
        auto p = std::make_unique<Pas>();
        p->jmeno = jmeno;
        p->druh = druh;
        p->vyska = vyska;
        Pas& odkaz = *p;
        pasy.push_back(std::move(p));
        return odkaz;
    }
    /// Paper size in report units, orientation applied.
    double Sirka() const;
    double Vyska() const;
};

/// A data source: its record count is set from outside.
struct ZdrojDat {
    QString jmeno;
    int pocet = 0;
};

class Sestava {
public:
    QString nazev;
    std::vector<std::unique_ptr<Stranka>> stranky;
    std::vector<ZdrojDat> zdroje;
    /// The value request: variable name as written, current record number from 0.
    /// An invalid result leaves the expression empty.
    std::function<QVariant(const QString& promenna, int zaznam)> hodnota;
    /// Report variables: name and value, an expression ('text', 12).
    std::vector<std::pair<QString, QString>> promenne;
    /// Called when the page setup has changed the pages, before the report is laid out again.
    std::function<void(Sestava& sestava)> poZmeneStranky;
    /// The most pages this report can need, when it knows (a text report of many lines is no
    /// mistaken template): its layout stops there instead of at the limit for templates. 0: that limit.
    long long nejviceStranek = 0;
    /// Reads the pictures whose files are named while the report is drawn; without it they
    /// stay empty.
    std::shared_ptr<ObrazkyZeSouboru> obrazkyZeSouboru;

    Stranka& PridatStranku(const QString& jmeno);
    ZdrojDat& PridatZdroj(const QString& jmeno);
    /// An object or a band found by name on any page; nullptr when there is none.
    Objekt* NajitObjekt(const QString& jmeno) const;
    Pas* NajitPas(const QString& jmeno) const;
    ZdrojDat* NajitZdroj(const QString& jmeno);
    const ZdrojDat* NajitZdroj(const QString& jmeno) const;
    template <typename T>
    T* Najit(const QString& jmeno) const {
        return dynamic_cast<T*>(NajitObjekt(jmeno));
    }
};

/// A font with its size in report units, as the engine draws it: points at 96 dpi.
QFont PismoJednotky(const QString& rodina, double body);

} // namespace tabulon::report
