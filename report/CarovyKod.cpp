#include "CarovyKod.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <zint.h>

namespace tabulon::report {

namespace {

struct Druh {
    int symbologie;
    const char* jmeno;
};

// The template's kinds of code as zint's symbologies.
const QHash<QString, Druh>& Druhy() {
    static const QHash<QString, Druh> druhy{
        {QStringLiteral("bcCode_2_5_interleaved"), {BARCODE_C25INTER, "2 z 5 prokládaný"}},
        {QStringLiteral("bcCode_2_5_industrial"), {BARCODE_C25IND, "2 z 5 průmyslový"}},
        {QStringLiteral("bcCode_2_5_matrix"), {BARCODE_C25STANDARD, "2 z 5 maticový"}},
        {QStringLiteral("bcCode39"), {BARCODE_CODE39, "Code 39"}},
        {QStringLiteral("bcCode39Extended"), {BARCODE_EXCODE39, "Code 39 rozšířený"}},
        {QStringLiteral("bcCode93"), {BARCODE_CODE93, "Code 93"}},
        {QStringLiteral("bcCode93Extended"), {BARCODE_CODE93, "Code 93 rozšířený"}},
        {QStringLiteral("bcCode128"), {BARCODE_CODE128, "Code 128"}},
        {QStringLiteral("bcCode128A"), {BARCODE_CODE128, "Code 128 A"}},
        {QStringLiteral("bcCode128B"), {BARCODE_CODE128, "Code 128 B"}},
        {QStringLiteral("bcCode128C"), {BARCODE_CODE128, "Code 128 C"}},
        {QStringLiteral("bcCodeEAN128"), {BARCODE_GS1_128, "EAN-128"}},
        {QStringLiteral("bcCodeEAN128A"), {BARCODE_GS1_128, "EAN-128 A"}},
        {QStringLiteral("bcCodeEAN128B"), {BARCODE_GS1_128, "EAN-128 B"}},
        {QStringLiteral("bcCodeEAN128C"), {BARCODE_GS1_128, "EAN-128 C"}},
        {QStringLiteral("bcCodeEAN8"), {BARCODE_EANX, "EAN-8"}},
        {QStringLiteral("bcCodeEAN13"), {BARCODE_EANX, "EAN-13"}},
        {QStringLiteral("bcCodeUPC_A"), {BARCODE_UPCA, "UPC-A"}},
        {QStringLiteral("bcCodeUPC_E0"), {BARCODE_UPCE, "UPC-E0"}},
        {QStringLiteral("bcCodeUPC_E1"), {BARCODE_UPCE, "UPC-E1"}},
        {QStringLiteral("bcCodeUPC_Supp2"), {BARCODE_EANX, "doplněk UPC (2 číslice)"}},
        {QStringLiteral("bcCodeUPC_Supp5"), {BARCODE_EANX, "doplněk UPC (5 číslic)"}},
        {QStringLiteral("bcCodeCodabar"), {BARCODE_CODABAR, "Codabar"}},
        {QStringLiteral("bcCodeMSI"), {BARCODE_MSI_PLESSEY, "MSI"}},
        {QStringLiteral("bcCodePostNet"), {BARCODE_POSTNET, "PostNet"}},
        {QStringLiteral("bcCodeQR"), {BARCODE_QRCODE, "QR"}},
        {QStringLiteral("bcCodeDataMatrix"), {BARCODE_DATAMATRIX, "Data Matrix"}},
        {QStringLiteral("bcCodePDF417"), {BARCODE_PDF417, "PDF417"}},
        {QStringLiteral("bcCodeAztec"), {BARCODE_AZTEC, "Aztec"}},
        {QStringLiteral("bcCodeMaxiCode"), {BARCODE_MAXICODE, "MaxiCode"}},
    };
    return druhy;
}

// Digits padded with zeros on the left to the length of the data before the check digit. With
// `prepocitat`, a given check digit is left out to be computed again; else it is checked.
QString Doplnit(const QString& t, qsizetype delka, bool prepocitat = false) {
    const bool cislice = std::all_of(t.begin(), t.end(), [](QChar z) { return z.isDigit(); });
    if (!cislice) return t;
    if (prepocitat && t.size() == delka + 1) return t.left(delka);
    return t.size() < delka ? QString(delka - t.size(), QLatin1Char('0')) + t : t;
}

struct Symbol {
    zint_symbol* s = ZBarcode_Create();
    ~Symbol() { ZBarcode_Delete(s); }
};

KodovanyKod Kodovat(const CarovyKod& k, QString data) {
    KodovanyKod v;
    if (!k.symbologie) {
        v.chyba = QStringLiteral("tento druh kódu se nekreslí");
        return v;
    }
    Symbol sym;
    if (!sym.s) {
        v.chyba = QStringLiteral("nedostatek paměti");
        return v;
    }
    zint_symbol& s = *sym.s;
    s.symbology = k.symbologie;
    s.show_hrt = 0;
    s.output_options = BARCODE_NO_QUIET_ZONES;
    s.guard_descent = 0;
    s.input_mode = UNICODE_MODE;
    const QString& druh = k.druh;
    // Check digits the kind may have: the template asks for them, or gives them itself.
    switch (k.symbologie) {
    case BARCODE_CODE39: case BARCODE_EXCODE39: case BARCODE_C25INTER: case BARCODE_C25IND: case BARCODE_C25STANDARD:
    case BARCODE_MSI_PLESSEY: case BARCODE_CODABAR:
        s.option_2 = k.kontrolniCislice ? 1 : 0;
        break;
    default:
        break;
    }
    const bool prepocitat = k.kontrolniCislice;
    if (druh == QLatin1String("EAN-13")) {
        data = Doplnit(data, 12, prepocitat);
        if (data.size() == 13) s.symbology = BARCODE_EANX_CHK;
    } else if (druh == QLatin1String("EAN-8")) {
        data = Doplnit(data, 7, prepocitat);
        if (data.size() == 8) s.symbology = BARCODE_EANX_CHK;
    } else if (druh == QLatin1String("UPC-A")) {
        data = Doplnit(data, 11, prepocitat);
        if (data.size() == 12) s.symbology = BARCODE_UPCA_CHK;
    } else if (druh.startsWith(QLatin1String("UPC-E"))) {
        // Its number system first (0 or 1, as the kind says), six digits, the check digit.
        data = Doplnit(data, 7, prepocitat);
        if (data.size() == 7) data[0] = druh.endsWith(QLatin1Char('1')) ? QLatin1Char('1') : QLatin1Char('0');
        if (data.size() == 8) s.symbology = BARCODE_UPCE_CHK;
    } else if (druh.startsWith(QLatin1String("doplněk"))) {
        data = Doplnit(data, druh.contains(QLatin1Char('2')) ? 2 : 5);
    } else if (k.symbologie == BARCODE_CODABAR) {
        // Its start and stop characters, A to D, where the value has none.
        static const QString kOkraje = QStringLiteral("ABCDabcd");
        if (data.isEmpty() || !kOkraje.contains(data.front())) data.prepend(QLatin1Char('A'));
        if (data.size() < 2 || !kOkraje.contains(data.back())) data.append(QLatin1Char('B'));
        data = data.toUpper();
    } else if (k.symbologie == BARCODE_GS1_128) {
        // Application identifiers in parentheses or brackets; a value without them is plain Code 128.
        if (data.startsWith(QLatin1Char('('))) s.input_mode = GS1_MODE | GS1PARENS_MODE;
        else if (data.startsWith(QLatin1Char('['))) s.input_mode = GS1_MODE;
        else s.symbology = BARCODE_CODE128;
    } else if (k.symbologie == BARCODE_QRCODE) {
        if (k.oprava >= 1 && k.oprava <= 4) s.option_1 = k.oprava;
        // Outside Latin-1 the text goes as UTF-8, declared so.
        if (std::any_of(data.begin(), data.end(), [](QChar z) { return z.unicode() > 0xFF; })) s.eci = 26;
    }
    const QByteArray bajty = data.toUtf8();
    const int kod = ZBarcode_Encode(&s, reinterpret_cast<const unsigned char*>(bajty.constData()), static_cast<int>(bajty.size()));
    if (kod >= ZINT_ERROR || ZBarcode_Buffer_Vector(&s, 0) >= ZINT_ERROR || !s.vector || s.width <= 0) {
        v.chyba = QString::fromLatin1(s.errtxt).trimmed();
        if (v.chyba.isEmpty()) v.chyba = QStringLiteral("neznámá chyba");
        return v;
    }
    // The vector's units per module: its width holds the symbol's modules and nothing else.
    const double jednotka = s.vector->width / s.width;
    if (!(jednotka > 0)) {
        v.chyba = QStringLiteral("kód nemá žádnou šířku");
        return v;
    }
    v.sirka = s.width;
    v.vyska = s.vector->height / jednotka;
    for (const zint_vector_rect* r = s.vector->rectangles; r; r = r->next)
        if (r->colour == -1 || r->colour == 7)
            v.pruhy.emplace_back(r->x / jednotka, r->y / jednotka, r->width / jednotka, r->height / jednotka);
    // A square for each hexagon of MaxiCode: readable as the same modules.
    for (const zint_vector_hexagon* h = s.vector->hexagons; h; h = h->next)
        v.pruhy.emplace_back((h->x - h->diameter / 2) / jednotka, (h->y - h->diameter / 2) / jednotka, h->diameter / jednotka,
                             h->diameter / jednotka);
    v.text = QString::fromUtf8(reinterpret_cast<const char*>(s.text));
    if (k.symbologie == BARCODE_CODE39 || k.symbologie == BARCODE_EXCODE39) v.text.remove(QLatin1Char('*'));
    if (v.text.isEmpty()) v.text = data;
    return v;
}

} // namespace

int SymbologieKodu(const QString& druh, QString& jmeno) {
    const auto i = Druhy().constFind(druh);
    if (i == Druhy().cend()) {
        jmeno = druh;
        return 0;
    }
    jmeno = QString::fromUtf8(i->jmeno);
    return i->symbologie;
}

KodovanyKod Zakodovat(const CarovyKod& kod, const QString& hodnota) {
    // Labels repeat few values many times; a page of distinct ones is encoded once a page.
    // The cache counts bytes: a large code costs its bars, a long value its text.
    static QCache<QString, KodovanyKod> pamet(32 * 1024 * 1024);
    // No kind takes more than this; a longer value is refused without being kept.
    constexpr qsizetype kNejdelsiHodnota = 20000;
    if (hodnota.size() > kNejdelsiHodnota) return Kodovat(kod, hodnota.left(kNejdelsiHodnota + 1));
    const QString klic = QStringLiteral("%1|%2|%3|%4|").arg(kod.symbologie).arg(kod.druh).arg(kod.kontrolniCislice).arg(kod.oprava) + hodnota;
    if (const KodovanyKod* z = pamet.object(klic)) return *z;
    KodovanyKod z = Kodovat(kod, hodnota);
    const qsizetype cena = static_cast<qsizetype>(z.pruhy.size() * sizeof(QRectF)) + 2 * (klic.size() + z.text.size()) + 64;
    pamet.insert(klic, new KodovanyKod(z), cena);
    return z;
}

KresbaKodu NakreslitKod(const CarovyKod& kod, const KodovanyKod& z, const QRectF& r) {
    KresbaKodu k;
    // The code's own frame: level, its width along the object's width (its height when turned
    // by a right angle), about the object's centre.
    const bool napric = kod.otoceni == 90 || kod.otoceni == 270;
    const QSizeF s = napric ? QSizeF(r.height(), r.width()) : r.size();
    k.natoceni.translate(r.center().x(), r.center().y());
    k.natoceni.rotate(-kod.otoceni);
    k.natoceni.translate(-s.width() / 2, -s.height() / 2);
    if (z.sirka <= 0 || z.vyska <= 0 || s.isEmpty()) return k;
    double vyskaPruhu = s.height();
    if (kod.zobrazitText && !kod.dvourozmerny && !z.text.isEmpty()) {
        const double t = QFontMetricsF(kod.pismo).height();
        if (t < s.height()) {
            vyskaPruhu = s.height() - t;
            k.textR = QRectF(0, vyskaPruhu, s.width(), t);
        }
    }
    double sx = s.width() / z.sirka, sy = vyskaPruhu / z.vyska;
    // Modules stay square in a two-dimensional code, from its top left corner.
    if (kod.dvourozmerny) sx = sy = std::min(sx, sy);
    k.pruhy.reserve(z.pruhy.size());
    for (const QRectF& p : z.pruhy) k.pruhy.emplace_back(p.x() * sx, p.y() * sy, p.width() * sx, p.height() * sy);
    return k;
}

} // namespace tabulon::report
