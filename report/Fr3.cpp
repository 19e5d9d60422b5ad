/*
 * Turns the bytes of a report template into a Sestava: pages, their bands, the objects on them,
 * variables and data sources. Cteni parses the bytes into a tree of Uzel, and NacistFr3 walks it
 * page by page, creating bands by their Top, filling them through the cistObjekt lambda and then
 * linking them with PropojitPasy. Fonts pass down from page to band to object through PismoRodice.
 * What cannot be used but does no harm is told through the varovat callback and reading goes on,
 * while a broken structure or impossible paper throws ChybaSablony. The helpers in fr3 turn
 * attribute texts into numbers, flags, colours, fonts and positions, with a default for what is
 * not given.
 */
#include "Fr3.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Fr3Cteni.h"
#include "Graf.h"
#include "Rozvrzeni.h"
#include "Vyrazy.h"
#include "Prevod.h"
#include "chyby.h"
#include "soubory.h"

namespace tabulon::report {

namespace fr3 {

// A number; infinities and NaN count as no number.
double Cislo(const QString& text, double vychozi) {
    // Blanks go and a decimal comma becomes a point, so "1 234,5" reads as 1234.5. Text that is
    // empty or no number gives the default, not an error.
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : vychozi;
}

// A width or a height: never negative.
double Rozmer(const QString& text, double vychozi) { return std::max(0.0, Cislo(text, vychozi)); }

// The default serves only a missing or empty value. Other text is false unless it is True in
// whatever case or 1, so an unknown word turns off even a flag whose default is true.
bool Pravda(const QString& text, bool vychozi) {
    if (text.isEmpty()) return vychozi;
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}

// A Delphi colour: 0x00BBGGRR; clNone is transparent, system colours (negative) are black.
QColor Barva(const QString& text, const QColor& vychozi) {
    // The number is decimal with red in the lowest byte: 255 is red and 16711680 (0xFF0000) is
    // blue. Text that is no decimal number gives the default. An invalid QColor comes back for
    // transparent, so callers that need a real colour must test isValid.
    if (text.isEmpty()) return vychozi;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok) return vychozi;
    if (v == 0x1FFFFFFF) return {};  // clNone
    if (v < 0) return Qt::black;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The page's paper and margins must leave room to print on.
void KontrolovatPapir(const Stranka& st) {
    // Runs before the printable width is worked out from the same numbers, so that the width is
    // above zero from there on. The name goes through TextDoZpravy because it comes from the
    // template.
    auto mm = [](double v) { return QString::number(v, 'g', 6).toStdString(); };
    const std::string nazev = TextDoZpravy(st.jmeno).toStdString();
    // Written as a negated "all within range" so that a NaN would be refused too, since its
    // comparisons are false.
    if (!(st.sirkaMm >= 1 && st.sirkaMm <= kNejvetsiPapir && st.vyskaMm >= 1 && st.vyskaMm <= kNejvetsiPapir))
        throw ChybaSablony("Stránka „" + nazev + "“ předlohy sestavy má nepřípustný rozměr papíru " + mm(st.sirkaMm) +
                           " × " + mm(st.vyskaMm) + " mm (povoleno 1 až " + mm(kNejvetsiPapir) + " mm).");
    // Margins that just meet are refused as well: on paper 210 wide, 105 and 105 leave nothing.
    if (st.okrajVlevo + st.okrajVpravo >= st.sirkaMm || st.okrajNahore + st.okrajDole >= st.vyskaMm)
        throw ChybaSablony("Okraje stránky „" + nazev + "“ předlohy sestavy nenechávají na papíře žádné místo pro tisk.");
}


// An element has its own font when ParentFont is false, or when ParentFont is missing but
// Font.Name is given; otherwise the parent's font is taken whole. With its own font, only the
// family and the size fall back to the parent. A missing style means plain and a missing colour
// means black.
PismoRodice CistPismo(const Uzel& u, const PismoRodice& rodic) {
    if (!Pravda(u.Atribut("ParentFont"), true) || (!u.Ma("ParentFont") && u.Ma("Font.Name"))) {
        PismoRodice p;
        p.rodina = u.Atribut("Font.Name", rodic.rodina);
        // The sign of the height is dropped, so -13 gives 13 pixels. The parent's size is passed
        // negated only to look like an attribute; abs undoes it.
        const double vyska = std::abs(Cislo(u.Atribut("Font.Height"), -rodic.pixely));
        // The lower bound of 1 matters: QFont takes no pixel size of zero or less.
        p.pixely = qRound(std::clamp(vyska, 1.0, kNejvetsiPismo));
        p.styl = u.Atribut("Font.Style").toInt();
        p.barva = Barva(u.Atribut("Font.Color"), Qt::black);
        // A transparent text colour would leave the QColor invalid, so it becomes black.
        if (!p.barva.isValid()) p.barva = Qt::black;
        return p;
    }
    return rodic;
}

// The style is a sum of bits: 1 bold, 2 italic, 4 underline, 8 strike-out, so 5 is bold and
// underlined. The size is set in pixels, which does not depend on the resolution of the device.
QFont Pismo(const PismoRodice& p) {
    QFont f(p.rodina);
    f.setPixelSize(p.pixely);
    f.setBold(p.styl & 1);
    f.setItalic(p.styl & 2);
    f.setUnderline(p.styl & 4);
    f.setStrikeOut(p.styl & 8);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Sets what objects of all kinds share: name, place, size and visibility. The size has to be read
// before the alignment, which computes from it. In a band 700 wide an object 100 wide lands at 600
// with baRight and at 300 with baCenter. An Align that is not listed keeps the place as written.
void Umistit(const Uzel& u, Objekt& o, double sirkaPasu, double vyskaPasu) {
    o.jmeno = u.Atribut("Name");
    o.vlevo = Cislo(u.Atribut("Left"));
    o.nahore = Cislo(u.Atribut("Top"));
    o.sirka = Rozmer(u.Atribut("Width"));
    o.vyska = Rozmer(u.Atribut("Height"));
    o.viditelny = Pravda(u.Atribut("Visible"), true);
    const QString zarovnani = u.Atribut("Align");
    if (zarovnani == QLatin1String("baWidth")) {
        o.vlevo = 0;
        o.sirka = sirkaPasu;
    } else if (zarovnani == QLatin1String("baRight")) {
        o.vlevo = sirkaPasu - o.sirka;
    } else if (zarovnani == QLatin1String("baCenter")) {
        o.vlevo = (sirkaPasu - o.sirka) / 2;
    } else if (zarovnani == QLatin1String("baLeft")) {
        o.vlevo = 0;
    } else if (zarovnani == QLatin1String("baClient")) {
        // The only alignment that replaces all four numbers: the object fills the whole band.
        o.vlevo = o.nahore = 0;
        o.sirka = sirkaPasu;
        o.vyska = vyskaPasu;
    } else if (zarovnani == QLatin1String("baBottom")) {
        o.nahore = vyskaPasu - o.vyska;
    }
}

QString JmenoObjektu(const Uzel& u) { return TextDoZpravy(u.Atribut("Name")); }

} // namespace fr3

namespace {

using namespace fr3;

// Bytes as text: UTF-8 when they are valid UTF-8, else windows-1250.
QString Dekodovat(QByteArrayView bajty) {
    // Stateless makes a sequence cut off at the end count as an error; otherwise the decoder would
    // hold it back for a next call and the text would silently lose its end.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bajty);
    // The fallback decodes the whole value again, not just the bytes that failed, so one value
    // never mixes two encodings.
    if (utf8.hasError()) text = NaText(std::string_view(bajty.data(), static_cast<std::size_t>(bajty.size())));
    return text;
}

// What a reference's name or number may hold: letters, digits, '#', a sign and blanks around
// the number.
bool ZnakOdkazu(QChar z) {
    const char16_t k = z.unicode();
    return (k >= u'a' && k <= u'z') || (k >= u'A' && k <= u'Z') || (k >= u'0' && k <= u'9') || k == u'#' || k == u'+' ||
           k == u'-' || z.isSpace();
}

// An attribute value, decoded, with its references replaced.
QString Hodnota(QByteArrayView bajty) {
    // Decoding comes first, so references are looked for in characters and not in raw bytes. The
    // result is not scanned again: "&amp;lt;" gives "&lt;" and stays so. An '&' that starts no
    // known reference is kept as written, as in "A & B".
    const QString text = Dekodovat(bajty);
    if (!text.contains(QLatin1Char('&'))) return text;
    QString v;
    v.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            v += text[i];
            continue;
        }
        // A reference holds only what a name or a number is written with, so the ';' is looked
        // for no further than that: the scan stops at the next '&', and each character is looked
        // at a bounded number of times however many '&' start nothing.
        qsizetype konec = i + 1;
        while (konec < text.size() && ZnakOdkazu(text[konec])) ++konec;
        // No ';' right after the run of name characters: the '&' is plain text, and the loop goes
        // on with the character after it.
        if (konec >= text.size() || text[konec] != QLatin1Char(';')) {
            v += text[i];
            continue;
        }
        const QString ref = text.mid(i + 1, konec - i - 1);
        bool ok = false;
        if (ref.startsWith(QLatin1Char('#'))) {
            // Both "#65" and "#x41" give the letter A. When the digits do not read, ok stays false
            // and the '&' is kept below.
            const uint kod = ref.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? ref.mid(2).toUInt(&ok, 16)
                                                                                      : ref.mid(1).toUInt(&ok, 10);
            if (ok) v += QString::fromUcs4(reinterpret_cast<const char32_t*>(&kod), 1);
        } else {
            static const QHash<QString, QChar> kJmena{{QStringLiteral("quot"), QLatin1Char('"')},
                                                      {QStringLiteral("amp"), QLatin1Char('&')},
                                                      {QStringLiteral("lt"), QLatin1Char('<')},
                                                      {QStringLiteral("gt"), QLatin1Char('>')},
                                                      {QStringLiteral("apos"), QLatin1Char('\'')}};
            if (const auto it = kJmena.find(ref); it != kJmena.end()) {
                v += *it;
                ok = true;
            }
        }
        if (!ok) {
            v += text[i];
            continue;
        }
        // Moves to the ';', and the loop's own step goes past it.
        i = konec;
    }
    return v;
}

// A byte-level reader in the manner of the format's own: a tag ends at its '>', attributes
// are name="value" pairs.
class Cteni {
public:
    // Keeps a reference to the bytes, not a copy, so the array must outlive the reader.
    explicit Cteni(const QByteArray& b) : b_(b) {}

    Uzel Koren() {
        // The stack holds the elements that are still open. An element moves into its parent's
        // children when its end tag comes, or at once when it closes itself; the one that leaves
        // the stack empty is the root. For <a><b/></a>, a is pushed, b goes into a, and the end
        // tag makes a the root. Text between tags is passed over, and reading stops at the end of
        // the root.
        std::vector<Uzel> zasobnik;
        Uzel koren;
        bool maKoren = false;
        int prvku = 0;
        while (true) {
            const qsizetype z = b_.indexOf('<', i_);
            if (z < 0) break;
            i_ = z + 1;
            if (Zacina("?")) {
                Preskocit("?>");
                continue;
            }
            // Must be tested before the plain "!" below: a comment may hold a '>', and the shorter
            // rule would end it there.
            if (Zacina("!--")) {
                Preskocit("-->");
                continue;
            }
            if (Zacina("!")) {
                Preskocit(">");
                continue;
            }
            if (Zacina("/")) {
                // The name in an end tag is not compared; it closes whichever element was opened
                // last.
                Preskocit(">");
                if (zasobnik.empty()) throw ChybaSablony("Předloha sestavy má chybnou strukturu (nadbytečná koncová značka).");
                Uzel hotovy = std::move(zasobnik.back());
                zasobnik.pop_back();
                if (zasobnik.empty()) {
                    koren = std::move(hotovy);
                    maKoren = true;
                    break;
                }
                zasobnik.back().deti.push_back(std::move(hotovy));
                continue;
            }
            // Counts start tags, self-closing ones included, so the size of the tree is bounded
            // whatever its shape.
            if (++prvku > kNejvicePrvku)
                throw ChybaSablony("Předloha sestavy má příliš mnoho prvků (více než " + std::to_string(kNejvicePrvku) + ").");
            Uzel u;
            const bool prazdny = Znacka(u);
            if (prazdny) {
                if (zasobnik.empty()) {
                    koren = std::move(u);
                    maKoren = true;
                    break;
                }
                zasobnik.back().deti.push_back(std::move(u));
            } else {
                // The limit on open elements also bounds the recursion of whoever walks the tree
                // later, as SebratUdalosti does.
                if (zasobnik.size() >= kNejviceUrovni)
                    throw ChybaSablony("Předloha sestavy je vnořená příliš hluboko (více než " + std::to_string(kNejviceUrovni) +
                                       " úrovní).");
                zasobnik.push_back(std::move(u));
            }
        }
        // Reached when the input runs out while elements are still open, or when it holds none at
        // all.
        if (!maKoren) throw ChybaSablony("Předloha sestavy je neúplná nebo prázdná.");
        return koren;
    }

private:
    bool Zacina(const char* s) const { return QByteArrayView(b_).sliced(i_).startsWith(s); }
    void Preskocit(const char* konec) {
        // With no terminator the position goes to the end of the input. The next search for '<'
        // then finds nothing, and Koren reports the template as incomplete.
        const qsizetype k = b_.indexOf(konec, i_);
        i_ = k < 0 ? b_.size() : k + static_cast<qsizetype>(qstrlen(konec));
    }
    static bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // Reads a start tag after its '<'; true when it closes itself.
    bool Znacka(Uzel& u) {
        // Starts right behind the '<' and leaves the position behind the '>'. A '>' inside a
        // quoted value does not end the tag, because values are scanned up to their own quote.
        // Input that ends inside the tag throws.
        const qsizetype n = b_.size();
        qsizetype s = i_;
        while (i_ < n && !Mezera(b_[i_]) && b_[i_] != '>' && b_[i_] != '/') ++i_;
        u.nazev = Dekodovat(QByteArrayView(b_).sliced(s, i_ - s));
        if (u.nazev.isEmpty()) throw ChybaSablony("Předloha sestavy má chybnou strukturu (značka bez názvu).");
        while (i_ < n) {
            while (i_ < n && Mezera(b_[i_])) ++i_;
            if (i_ >= n) break;
            if (b_[i_] == '>') {
                ++i_;
                return false;
            }
            // Whatever stands between the '/' and the '>' is dropped.
            if (b_[i_] == '/') {
                Preskocit(">");
                return true;
            }
            s = i_;
            while (i_ < n && b_[i_] != '=' && !Mezera(b_[i_]) && b_[i_] != '>') ++i_;
            const QString jmeno = Dekodovat(QByteArrayView(b_).sliced(s, i_ - s));
            while (i_ < n && Mezera(b_[i_])) ++i_;
            // Such a name is forgotten, and the loop goes on from the character that stopped the
            // scan.
            if (i_ >= n || b_[i_] != '=') continue;  // a name without a value
            ++i_;
            while (i_ < n && Mezera(b_[i_])) ++i_;
            if (i_ >= n || (b_[i_] != '"' && b_[i_] != '\'')) throw ChybaSablony("Předloha sestavy má chybnou hodnotu atributu „" + TextDoZpravy(jmeno).toStdString() + "“.");
            // The opening quote is remembered because either kind may be used, and a value may
            // hold the other kind as plain text.
            const char uvozovka = b_[i_++];
            s = i_;
            while (i_ < n && b_[i_] != uvozovka) ++i_;
            u.atributy.insert(jmeno, Hodnota(QByteArrayView(b_).sliced(s, std::min(i_, n) - s)));
            // Steps over the closing quote. If the input ended before one was found, this goes
            // past n, the loop ends, and the tag is reported as unterminated.
            ++i_;
        }
        throw ChybaSablony("Předloha sestavy je neúplná (neukončená značka).");
    }

    const QByteArray& b_;
    // The next byte to read; at the start of a step in Koren it is at most the size of the input.
    qsizetype i_ = 0;
};

// A property stream of PropData (a Delphi TWriter stream without its header): names and
// tagged values. Only what the report's variables need is kept; a damaged stream ends the read.
class Vlastnosti {
public:
    explicit Vlastnosti(QByteArray b) : b_(std::move(b)) {}

    /// Calls f(list name, item text) for each string item of the top-level lists; false when
    /// the stream is damaged.
    template <typename F>
    bool ProPolozky(F&& f) {
        // The stream is read as pairs of a name and a value until the bytes run out. A list's
        // texts are collected whole before f is called, so nothing of a list that breaks off is
        // passed on, while the lists before it have been passed on already.
        while (i_ < b_.size()) {
            const QByteArray jmeno = KratkyRetezec();
            if (!ok_) return false;
            QStringList texty;
            Hodnota(texty, 0);
            if (!ok_) return false;
            for (const QString& t : texty) f(QString::fromLatin1(jmeno), t);
        }
        return true;
    }

private:
    QByteArray Bajty(qsizetype n) {
        // The length is compared with what is left rather than added to the position, so a huge
        // length from a damaged stream cannot overflow. A negative one fails here too. On failure
        // the position stays where it was.
        if (n < 0 || n > b_.size() - i_) {
            ok_ = false;
            return {};
        }
        const QByteArray r = b_.mid(i_, n);
        i_ += n;
        return r;
    }
    qint64 Cele(int bajtu) {
        // Reads little-endian bytes from the highest down: 05 01 00 00 gives 261. The width must
        // be 1 to 8, or the shift below would be out of range. A short stream gives 0 with ok_
        // cleared.
        const QByteArray b = Bajty(bajtu);
        if (!ok_) return 0;
        quint64 v = 0;
        for (int k = bajtu - 1; k >= 0; --k) v = (v << 8) | static_cast<quint8>(b[k]);
        // Sign-extended from its width.
        const int posun = 64 - 8 * bajtu;
        // Moves the value's top bit to bit 63 and shifts back arithmetically, so FF FF FF FF gives
        // -1. A negative length made this way is refused by Bajty.
        return static_cast<qint64>(v << posun) >> posun;
    }
    QByteArray KratkyRetezec() {
        // One length byte, 0 to 255, then that many bytes. An empty result can mean an empty
        // string or a failure, which only ok_ tells apart.
        const QByteArray delka = Bajty(1);
        return ok_ ? Bajty(static_cast<quint8>(delka[0])) : QByteArray();
    }

    void Hodnota(QStringList& texty, int hloubka) {
        // Lists and collections call this again for what they hold; the limit keeps a damaged
        // stream from recursing until the stack runs out.
        if (hloubka > 8) {
            ok_ = false;
            return;
        }
        const QByteArray znacka = Bajty(1);
        if (!ok_) return;
        // Each case has to use up exactly the bytes of its value, since the next name or tag is
        // read from where it stops. Values that are no text are skipped by their length, and texts
        // are added to the list. The length of an unlisted tag is not known, so there the stream
        // is given up.
        switch (static_cast<quint8>(znacka[0])) {
        case 0x00: case 0x08: case 0x09: return;
        case 0x01:
            while (ok_ && i_ < b_.size() && b_[i_] != 0) Hodnota(texty, hloubka + 1);
            // Takes the zero byte that ends the list. If the data ended first, this fails and
            // marks the stream damaged.
            Bajty(1);
            return;
        case 0x02: Bajty(1); return;
        case 0x03: Bajty(2); return;
        case 0x04: Bajty(4); return;
        case 0x05: Bajty(10); return;
        case 0x06: case 0x07: texty << Dekodovat(KratkyRetezec()); return;
        case 0x0A: Bajty(Cele(4)); return;
        case 0x0C: texty << Dekodovat(Bajty(Cele(4))); return;
        case 0x12: {
            // The length counts 16-bit units, so twice as many bytes are taken. The product is
            // 64-bit and cannot overflow from a 32-bit count.
            const QByteArray b = Bajty(Cele(4) * 2);
            texty << QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
            return;
        }
        case 0x14: texty << QString::fromUtf8(Bajty(Cele(4))); return;
        case 0x0B:  // a set: names up to an empty one
            while (ok_ && !KratkyRetezec().isEmpty()) {}
            return;
        case 0x0D: return;
        case 0x0F: Bajty(4); return;
        case 0x10: case 0x11: case 0x13: case 0x15: Bajty(8); return;
        case 0x0E: Kolekce(texty, hloubka); return;
        default: ok_ = false; return;
        }
    }

    // A collection: items, each perhaps after its order number, of named properties. An item
    // comes out as the text of a list item, its text properties as attributes (Name="…").
    void Kolekce(QStringList& texty, int hloubka) {
        while (ok_ && i_ < b_.size() && b_[i_] != 0) {
            // The order number is read only to get past it; its list is thrown away.
            if (const quint8 z = static_cast<quint8>(b_[i_]); z >= 0x02 && z <= 0x04) {
                QStringList poradi;
                Hodnota(poradi, hloubka + 1);
            }
            const QByteArray zacatek = Bajty(1);
            // Anything but a list tag here means that the position is no longer at an item, so the
            // stream is marked damaged.
            if (!ok_ || zacatek[0] != 0x01) {
                ok_ = false;
                return;
            }
            QString polozka;
            while (ok_ && i_ < b_.size() && b_[i_] != 0) {
                const QByteArray jmeno = KratkyRetezec();
                QStringList hodnota;
                Hodnota(hodnota, hloubka + 1);
                // Only a property that gave exactly one text is kept; numbers give none and nested
                // lists may give more. The escaping turns a quote in the value into &quot;, which
                // keeps the pattern of AtributyPolozky from ending the value early; Hodnota turns
                // it back.
                if (hodnota.size() == 1)
                    polozka += QStringLiteral(" %1=\"%2\"").arg(QString::fromLatin1(jmeno), hodnota[0].toHtmlEscaped());
            }
            // The zero byte that ends the item; the one after the loop ends the collection.
            Bajty(1);
            texty << polozka;
        }
        Bajty(1);
    }

    QByteArray b_;
    qsizetype i_ = 0;
    // Once false it stays false, so a failure deep in nested values is still seen by the outermost
    // loop.
    bool ok_ = true;
};

// The Name="…" Value="…" pairs of a list item written as attributes.
QHash<QString, QString> AtributyPolozky(const QString& text) {
    QHash<QString, QString> r;
    // The value runs to the next quote, which works because quotes inside it are written as
    // references. So Value="&quot;a&quot;" is matched whole and comes out as "a" with its quotes.
    static const QRegularExpression kPar(QStringLiteral("([\\w.]+)=\"([^\"]*)\""));
    for (auto it = kPar.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Back to UTF-8 bytes because Hodnota starts from bytes. A name that repeats keeps its
        // last value.
        r.insert(m.captured(1), Hodnota(m.captured(2).toUtf8()));
    }
    return r;
}

void PridatPromennou(Sestava& s, const QString& jmeno, const QString& hodnota) {
    // Names starting with a blank are categories of the designer's list, not variables.
    if (jmeno.isEmpty() || jmeno.startsWith(QLatin1Char(' '))) return;
    // Appended in the order read, with no check whether the name is there already.
    s.promenne.emplace_back(jmeno, hodnota);
}

// Report variables from the root's PropData (older builds) or its <Variables> child (newer).
void CistPromenne(const Uzel& koren, Sestava& s, const std::function<void(const QString&)>& varovat) {
    // Both sources are read when a template has both, the <Variables> child first. The end result
    // is one list in which variables from PropData follow.
    for (const Uzel& d : koren.deti)
        if (d.nazev == QLatin1String("Variables"))
            for (const Uzel& p : d.deti) PridatPromennou(s, p.Atribut("Name"), p.Atribut("Value"));
    const QString data = koren.Atribut("PropData").trimmed();
    if (data.isEmpty()) return;
    // fromHex passes over characters that are not hex digits instead of failing, so the lengths
    // are compared before the bytes are read. With 2 such characters in 10, only 4 bytes come out,
    // and 8 is not 10.
    const QByteArray bajty = QByteArray::fromHex(data.toLatin1());
    Vlastnosti v(bajty);
    // The length test stands first, so a text that fails it is never read as a stream. Lists other
    // than Variables are read through but not used.
    const bool ok = (data.size() % 2 == 0 && bajty.size() * 2 == data.size()) && v.ProPolozky([&s](const QString& seznam, const QString& text) {
        if (seznam != QLatin1String("Variables")) return;
        const QHash<QString, QString> a = AtributyPolozky(text);
        PridatPromennou(s, a.value(QStringLiteral("Name")), a.value(QStringLiteral("Value")));
    });
    if (!ok) varovat(QStringLiteral("Údaje PropData předlohy jsou poškozené; proměnné sestavy z nich chybí."));
}

// Events need the template's script, which is never run.
// Events need the template's script, which is never run: "Object.OnEvent" of each, in order.
void SebratUdalosti(const Uzel& u, QStringList& udalosti) {
    // An attribute counts as an event when "On" is followed by a capital and it has a value:
    // OnBeforePrint does, Online does not. An object without a name is told by its tag.
    QStringList vlastni;
    for (auto it = u.atributy.cbegin(); it != u.atributy.cend(); ++it)
        if (it.key().startsWith(QLatin1String("On")) && it.key().size() > 2 && it.key()[2].isUpper() && !it.value().isEmpty())
            vlastni << TextDoZpravy(u.Atribut("Name").isEmpty() ? u.nazev : u.Atribut("Name")) + QLatin1Char('.') + TextDoZpravy(it.key());
    // Sorted within the object, so that the message does not depend on the order in which
    // attributes are iterated. Parents still come before their children.
    vlastni.sort();
    udalosti << vlastni;
    for (const Uzel& d : u.deti) SebratUdalosti(d, udalosti);
}

// The script is told once, with the events the template relies on it for, so that a user
// sees why something it would do is missing.
void HlasitSkript(const Uzel& koren, const std::function<void(const QString&)>& varovat) {
    // Collapsing the white space makes an empty script read "begin end." however its lines were
    // broken, and such a script is not worth a warning.
    const QString skript = koren.Atribut("ScriptText.Text").simplified();
    QStringList udalosti;
    SebratUdalosti(koren, udalosti);
    constexpr qsizetype kNejvic = 20;
    if (udalosti.size() > kNejvic) {
        // Counted before the list is cut: 25 events give 20 names and "a 5 dalších".
        const qsizetype dalsich = udalosti.size() - kNejvic;
        udalosti.resize(kNejvic);
        udalosti << QStringLiteral("a %1 dalších").arg(dalsich);
    }
    if (!udalosti.isEmpty())
        varovat(QStringLiteral("Skript předlohy se neprovádí; nespustí se ani události, na kterých předloha staví: %1.").arg(udalosti.join(QStringLiteral(", "))));
    else if (!skript.isEmpty() && skript != QLatin1String("begin end."))
        varovat(QStringLiteral("Skript předlohy se neprovádí."));
}

// Columns beyond this are a mistaken template.
constexpr int kNejviceSloupcu = 50;

// A missing or unreadable count is 0 and becomes 1; 500 becomes 50.
int PocetSloupcu(const Uzel& u) { return std::clamp(u.Atribut("Columns").toInt(), 1, kNejviceSloupcu); }

// Left edges of the page's columns from the left margin, in report units; empty for one.
std::vector<double> SloupceStranky(const Uzel& s, double sirkaPasu) {
    // Explicit positions are used only when there is one for each column; otherwise the columns
    // are laid side by side from the left. Two columns with no width in a strip 718 units wide
    // start at 0 and 359.
    const int pocet = PocetSloupcu(s);
    if (pocet < 2) return {};
    std::vector<double> sloupce;
    const QStringList pozice = s.Atribut("ColumnPositions.Text").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (pozice.size() == pocet) {
        for (const QString& x : pozice) sloupce.push_back(std::clamp(Cislo(x.trimmed()) * kJednotekNaMm, 0.0, sirkaPasu));
        return sloupce;
    }
    // The page's column width is in millimetres and is scaled here, unlike the ColumnWidth of a
    // band, which is taken as report units.
    double sirka = Rozmer(s.Atribut("ColumnWidth")) * kJednotekNaMm;
    // Columns that would not fit share the strip equally. The one unit of tolerance keeps a width
    // that exceeds the strip only by rounding.
    if (sirka <= 0 || sirka * pocet > sirkaPasu + 1) sirka = sirkaPasu / pocet;
    for (int i = 0; i < pocet; ++i) sloupce.push_back(i * sirka);
    return sloupce;
}

// What a band of each kind takes from its attributes; set values the engine leaves out are
// named in the warnings.
template <typename V>
void CistVlastnostiPasu(const Uzel& u, Pas& pas, const V& varovat) {
    // The band's kind has to be set before the call, since it decides which attributes are read.
    // Attributes that the kind does not use leave the band's own defaults in place.
    pas.naNovouStranku = Pravda(u.Atribut("StartNewPage"), false);
    pas.sPotomky = Pravda(u.Atribut("KeepChild"), false);
    switch (pas.druh) {
    case DruhPasu::HlavickaDat:
    case DruhPasu::HlavickaSkupiny:
        pas.znovuNaStrance = Pravda(u.Atribut("ReprintOnNewPage"), false);
        pas.podminka = u.Atribut("Condition").trimmed();
        pas.pohromade = Pravda(u.Atribut("KeepTogether"), false);
        // Only a group header can restart the page numbers; for a data header the flag is forced
        // off, and setting it is told below.
        pas.noveCislovani = pas.druh == DruhPasu::HlavickaSkupiny && Pravda(u.Atribut("ResetPageNumbers"), false);
        if (pas.druh == DruhPasu::HlavickaSkupiny) {
            // One that does not read is told here, read as the layout reads it; the layout
            // tells one that fails for a record.
            if (const QString chyba = PodminkaSkupiny(pas).Chyba(); !chyba.isEmpty())
                varovat(QStringLiteral("Pás %1: podmínku skupiny \u201E%2\u201C nelze vyhodnotit (%3), skupina se nedělí.")
                            .arg(TextDoZpravy(u.Atribut("Name")), TextDoZpravy(pas.podminka), chyba));
        }
        break;
    case DruhPasu::Data:
        pas.pohromade = Pravda(u.Atribut("KeepTogether"), false);
        pas.filtr = u.Atribut("Filter").trimmed();
        pas.sHlavickou = Pravda(u.Atribut("KeepHeader"), false);
        pas.sPatickou = Pravda(u.Atribut("KeepFooter"), false);
        pas.patickaPoKazdem = Pravda(u.Atribut("FooterAfterEach"), false);
        pas.sloupcu = PocetSloupcu(u);
        // Clamped to the largest paper: columns beyond it would only put texts out of reach.
        pas.sirkaSloupce = std::min(Rozmer(u.Atribut("ColumnWidth")), kNejvetsiPapir * kJednotekNaMm);
        pas.mezeraSloupcu = std::min(Rozmer(u.Atribut("ColumnGap")), kNejvetsiPapir * kJednotekNaMm);
        break;
    case DruhPasu::HlavickaStranky:
    case DruhPasu::PatickaStranky:
        pas.naPrvniStrance = Pravda(u.Atribut("PrintOnFirstPage"), true);
        pas.naPosledniStrance = Pravda(u.Atribut("PrintOnLastPage"), true);
        break;
    case DruhPasu::Souhrn:
        pas.dole = Pravda(u.Atribut("PrintAtBottom"), false);
        break;
    case DruhPasu::PatickaSkupiny:
        pas.skrytJediny = Pravda(u.Atribut("HideIfSingleDataRecord"), false);
        break;
    default:
        break;
    }
    // Properties the engine leaves out, and those only some kinds of band use, are named when
    // set to other than their default. PrintIfDetailEmpty is what it does anyway: a master band
    // prints whether its detail is empty or not (detail bands are not printed).
    pas.osnova = u.Atribut("OutlineText").trimmed();
    // Three properties act on data bands only. The table pairs each property with its default and
    // with whether this kind of band uses it, so a Filter on a group footer is named and one on a
    // data band is not.
    const bool data = pas.druh == DruhPasu::Data;
    const struct {
        const char* jmeno;
        const char* vychozi;
        bool pouzita;
    } kVlastnosti[] = {{"FooterAfterEach", "False", data}, {"PrintChildIfInvisible", "False", false},
                       {"OutlineText", "", true},         {"KeepHeader", "False", data},
                       {"KeepFooter", "False", data},       {"Filter", "", data},
                       {"ResetPageNumbers", "False", pas.druh == DruhPasu::HlavickaSkupiny}};
    for (const auto& [jmeno, vychozi, pouzita] : kVlastnosti) {
        const QString h = u.Atribut(jmeno);
        // Silent when the property is used, is not written at all, or is written with its default
        // value.
        if (pouzita || !u.Ma(jmeno) || h.compare(QLatin1String(vychozi), Qt::CaseInsensitive) == 0) continue;
        varovat(QStringLiteral("Pás %1: vlastnost %2=\u201E%3\u201C se nepoužívá.")
                    .arg(TextDoZpravy(u.Atribut("Name")), QLatin1String(jmeno), TextDoZpravy(h)));
    }
    // Reads the attribute again because pas.sloupcu has already been clamped and no longer shows
    // the excess.
    if (pas.druh == DruhPasu::Data && pas.sloupcu > 1 && u.Atribut("Columns").toInt() > kNejviceSloupcu)
        varovat(QStringLiteral("Pás %1: sloupců je více než %2, tiskne se %2.").arg(TextDoZpravy(u.Atribut("Name"))).arg(kNejviceSloupcu));
}

// Links the bands of a page, in their designed order: a data band takes the header and the
// group headers above it (outer first), then the group footers below it (innermost first)
// and its footer; a band names its child. What links nowhere is named in the warnings.
template <typename V>
void PropojitPasy(const std::vector<std::pair<Pas*, const Uzel*>>& pasy, const V& varovat) {
    auto nepatri = [&varovat](const Pas* pas) {
        varovat(QStringLiteral("Pás %1 nepatří k žádnému datovému pásu a netiskne se.").arg(TextDoZpravy(pas->jmeno)));
    };
    // State of the walk: hlavicka and skupiny wait for the next data band, data is the band that
    // footers may still join, and skupinyDat holds its groups that have no footer yet, outermost
    // first.
    Pas* hlavicka = nullptr;
    std::vector<Pas*> skupiny, skupinyDat;
    Pas* data = nullptr;
    for (const auto& [pas, uzel] : pasy) {
        switch (pas->druh) {
        case DruhPasu::HlavickaDat:
            // A second header before any data band takes the place of the first, which then
            // belongs to nothing.
            if (hlavicka) nepatri(hlavicka);
            hlavicka = pas;
            // A new header starts a new section, so later footers can no longer join the data band
            // above it.
            data = nullptr;
            break;
        case DruhPasu::HlavickaSkupiny:
            skupiny.push_back(pas);
            data = nullptr;
            break;
        case DruhPasu::Data:
            pas->hlavicka = hlavicka;
            pas->skupiny.assign(skupiny.begin(), skupiny.end());
            // The groups move on to wait for their footers. The clear is needed because the
            // language does not promise that a moved-from vector is empty.
            skupinyDat = std::move(skupiny);
            skupiny.clear();
            hlavicka = nullptr;
            data = pas;
            break;
        case DruhPasu::PatickaSkupiny:
            // Footers pair from the inside out: with headers G1 and G2, the first footer goes to
            // G2 and the second to G1. After the data band's own footer no group footer is taken.
            if (data && !data->paticka && !skupinyDat.empty()) {
                skupinyDat.back()->paticka = pas;
                skupinyDat.pop_back();
            } else {
                nepatri(pas);
            }
            break;
        case DruhPasu::PatickaDat:
            if (data && !data->paticka) {
                data->paticka = pas;
                // Groups still without a footer simply have none from here on.
                skupinyDat.clear();
            } else {
                nepatri(pas);
            }
            break;
        default:
            break;
        }
    }
    // Headers still waiting at the end had no data band below them.
    if (hlavicka) nepatri(hlavicka);
    for (const Pas* s : skupiny) nepatri(s);
    // A pass of its own, because a child may stand before or after the band that names it. Names
    // match in any case of letters, and the first child band with the name is taken.
    for (const auto& [pas, uzel] : pasy) {
        const QString jmeno = uzel->Atribut("Child");
        if (jmeno.isEmpty()) continue;
        const auto potomek = std::find_if(pasy.begin(), pasy.end(), [&](const auto& d) {
            return d.first->druh == DruhPasu::Podrizeny && d.first->jmeno.compare(jmeno, Qt::CaseInsensitive) == 0;
        });
        if (potomek == pasy.end()) {
            varovat(QStringLiteral("Pás %1: podřízený pás %2 nebyl nalezen.").arg(TextDoZpravy(pas->jmeno), TextDoZpravy(jmeno)));
            continue;
        }
        // A chain that leads back to its start would print for ever.
        bool kruh = false;
        // Follows the links made so far from the candidate, starting with the candidate itself. If
        // A already leads to B, then B asking for A meets B again and is refused. The walk ends
        // because no link that closes a circle is ever made.
        for (const Pas* q = potomek->first; q && !kruh; q = q->potomek) kruh = q == pas;
        if (kruh)
            varovat(QStringLiteral("Pás %1: podřízené pásy tvoří kruh, pás %2 se netiskne.").arg(TextDoZpravy(pas->jmeno), TextDoZpravy(jmeno)));
        else if (pas->druh == DruhPasu::PatickaStranky)
            varovat(QStringLiteral("Pás %1: podřízený pás patičky stránky se netiskne.").arg(TextDoZpravy(pas->jmeno)));
        else pas->potomek = potomek->first;
    }
    // Can only run when the links are complete. A child refused above for a circle or a page
    // footer is named here as well, unless another band took it.
    for (const auto& [pas, uzel] : pasy)
        if (pas->druh == DruhPasu::Podrizeny &&
            std::none_of(pasy.begin(), pasy.end(), [p = pas](const auto& d) { return d.first->potomek == p; }))
            varovat(QStringLiteral("Pás %1 není podřízen žádnému pásu a netiskne se.").arg(TextDoZpravy(pas->jmeno)));
}

} // namespace

QString TextDoZpravy(const QString& text) {
    // The limit is checked before each character against the text already escaped, so an escape
    // begun at 79 may run a little past 80 before the ellipsis is added.
    constexpr qsizetype kNejvice = 80;
    QString v;
    for (const QChar z : text) {
        if (v.size() >= kNejvice) {
            v += QChar(0x2026);
            break;
        }
        const char16_t k = z.unicode();
        // Control characters are written out, as \x1b for the byte 1B, so that text from a
        // template cannot break a message into lines or act on a terminal.
        if (k == '\n') v += QLatin1String("\\n");
        else if (k == '\r') v += QLatin1String("\\r");
        else if (k == '\t') v += QLatin1String("\\t");
        else if (k < 0x20 || (k >= 0x7F && k < 0xA0)) v += QStringLiteral("\\x%1").arg(int(k), 2, 16, QLatin1Char('0'));
        else v += z;
    }
    return v;
}

QByteArray NacistSouborSablony(const QString& cesta) {
    const std::filesystem::path soubor = NaCestu(cesta);
    // The type and size first: a FIFO or a device would block or never end.
    std::error_code ec;
    const auto stav = std::filesystem::status(soubor, ec);
    // A path that does not exist is let through, so that the read below reports it in its own
    // words.
    if (!ec && stav.type() != std::filesystem::file_type::regular && stav.type() != std::filesystem::file_type::not_found)
        throw ChybaSablony("Předlohu sestavy „" + CestaUtf8(soubor) + "“ nelze načíst: není to obyčejný soubor.");
    if (!ec && stav.type() == std::filesystem::file_type::regular) {
        const auto velikost = std::filesystem::file_size(soubor, ec);
        if (!ec && velikost > kNejvetsiSablona)
            throw ChybaSablony("Předlohu sestavy „" + CestaUtf8(soubor) + "“ nelze načíst: je větší než " +
                               std::to_string(kNejvetsiSablona / (1024 * 1024)) + " MB.");
    }
    try {
        const Buffer b = NacistCelySoubor(soubor);
        // Measured again on what was really read: the file may have grown since the check, or its
        // size may not have been available.
        if (b.size() > kNejvetsiSablona)
            throw ChybaSablony("Předlohu sestavy „" + CestaUtf8(soubor) + "“ nelze načíst: je větší než " +
                               std::to_string(kNejvetsiSablona / (1024 * 1024)) + " MB.");
        return QByteArray(b.data(), static_cast<qsizetype>(b.size()));
    } catch (const ChybaSouboru& e) {
        // Callers then have one kind of exception to handle for a template, whether reading or
        // parsing failed.
        throw ChybaSablony(e.what());
    }
}

bool RozdelitPoleDat(const QString& vyraz, QString& zdroj, QString& pole) {
    // For Orders."Total" the mark is found at 6, so the source is Orders and the field is the 5
    // characters from position 8. A mark at the very start is refused because the source would be
    // empty. The outputs are not touched when the result is false.
    const qsizetype tecka = vyraz.indexOf(QLatin1String(".\""));
    if (tecka <= 0 || !vyraz.endsWith(QLatin1Char('"'))) return false;
    zdroj = vyraz.left(tecka).trimmed();
    pole = vyraz.mid(tecka + 2, vyraz.size() - tecka - 3);
    return true;
}

std::unique_ptr<Sestava> NacistFr3(const QByteArray& obsah, QStringList* varovani, ObrazkyPredlohy* obrazky) {
    // A local store stands in when the caller wants no pictures back, so the object readers can
    // use the pointer without a test.
    ObrazkyPredlohy vlastni;
    if (!obrazky) obrazky = &vlastni;
    const Uzel koren = Cteni(obsah).Koren();
    if (koren.nazev != QLatin1String("TfrxReport"))
        throw ChybaSablony("Soubor není předlohou sestavy (chybí prvek TfrxReport).");
    // With no list given, warnings are dropped; reading goes on in the same way.
    auto varovat = [varovani](const QString& text) {
        if (varovani) varovani->append(text);
    };
    auto sestava = std::make_unique<Sestava>();
    sestava->nazev = koren.Atribut("ReportOptions.Name");
    HlasitSkript(koren, varovat);
    CistPromenne(koren, *sestava, varovat);
    // Counts over all pages, so the names made up for bands without a data set do not repeat
    // within the report.
    int bezZdroje = 0;
    for (const Uzel& s : koren.deti) {
        if (s.nazev == QLatin1String("TfrxDataPage")) continue;
        if (s.nazev == QLatin1String("Variables") || s.nazev == QLatin1String("Datasets") || s.nazev == QLatin1String("Styles")) continue;
        // A page for a dot-matrix printer prints as a page of fixed-pitch text.
        const bool jehlickova = s.nazev == QLatin1String("TfrxDMPPage");
        if (s.nazev != QLatin1String("TfrxReportPage") && !jehlickova) {
            varovat(s.nazev == QLatin1String("TfrxDialogPage")
                        ? QStringLiteral("Dialogová stránka %1 se přeskakuje (dialogy předlohy se nezobrazují).").arg(TextDoZpravy(s.Atribut("Name")))
                        : QStringLiteral("Prvek %1 se přeskakuje.").arg(TextDoZpravy(s.nazev)));
            continue;
        }
        if (jehlickova)
            varovat(QStringLiteral("Stránka %1 je pro jehličkovou tiskárnu; tiskne se jako text pevné šířky (10 znaků na palec).")
                        .arg(TextDoZpravy(s.Atribut("Name"))));
        Stranka& st = sestava->PridatStranku(s.Atribut("Name"));
        // Missing sizes mean 210 × 297 mm with margins of 10. The paper is read with Cislo, which
        // keeps a negative number for the check below to refuse.
        st.sirkaMm = Cislo(s.Atribut("PaperWidth"), 210);
        st.vyskaMm = Cislo(s.Atribut("PaperHeight"), 297);
        st.okrajVlevo = Rozmer(s.Atribut("LeftMargin"), 10);
        st.okrajVpravo = Rozmer(s.Atribut("RightMargin"), 10);
        st.okrajNahore = Rozmer(s.Atribut("TopMargin"), 10);
        st.okrajDole = Rozmer(s.Atribut("BottomMargin"), 10);
        KontrolovatPapir(st);
        // With the default paper this is 190 mm turned into report units. Alignment and page
        // columns are measured against it.
        const double sirkaPasu = (st.sirkaMm - st.okrajVlevo - st.okrajVpravo) * kJednotekNaMm;
        const PismoRodice pismoStranky = CistPismo(s, PismoRodice{});
        // Bands in their designed order, top to bottom.
        std::vector<const Uzel*> pasy;
        for (const Uzel& p : s.deti) pasy.push_back(&p);
        // The sort is stable, so bands with the same Top keep their order in the file.
        // PropojitPasy depends on this order to match headers and footers with their data.
        std::stable_sort(pasy.begin(), pasy.end(),
                         [](const Uzel* a, const Uzel* b) { return Cislo(a->Atribut("Top")) < Cislo(b->Atribut("Top")); });
        st.titulPredHlavickou = Pravda(s.Atribut("TitleBeforeHeader"), true);
        st.noveCislovani = Pravda(s.Atribut("ResetPageNumbers"), false);
        // A page of a data set prints once for each of its records.
        st.zdrojDat = s.Atribut("DataSetName", s.Atribut("DataSet"));
        // Registered only when not known yet, since several pages and bands may name the same data
        // set.
        if (!st.zdrojDat.isEmpty() && !sestava->NajitZdroj(st.zdrojDat)) sestava->PridatZdroj(st.zdrojDat);
        st.nekonecna = Pravda(s.Atribut("EndlessHeight"), false);
        for (const char* jmeno : {"EndlessWidth", "MirrorMode"}) {
            const QString h = s.Atribut(jmeno);
            if (!h.isEmpty() && h.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0 && h != QLatin1String("0"))
                varovat(QStringLiteral("Stránka %1: vlastnost %2=\u201E%3\u201C se nepoužívá.")
                            .arg(TextDoZpravy(st.jmeno), QLatin1String(jmeno), TextDoZpravy(h)));
        }
        st.sloupce = SloupceStranky(s, sirkaPasu);
        // Declared before it is filled because the two lambdas need each other: the table reader
        // hands its cells to the object reader, which hands tables to the table reader. It is
        // assigned before the first call.
        std::function<void(const Uzel&, Pas&, const PismoRodice&)> cistObjekt;
        // A table object's cells are memos at their places: a row of cells a row, a cell over
        // the columns and rows it spans; the cells under a span are not printed.
        const auto cistTabulku = [&](const Uzel& t, Pas& pas, const PismoRodice& pismo) {
            const double vlevo = Cislo(t.Atribut("Left")), nahore = Cislo(t.Atribut("Top"));
            std::vector<double> sirky;
            std::vector<const Uzel*> radky;
            // All columns and rows are gathered first, because a cell's size is the sum of the
            // widths and heights it spans, including those still to come.
            for (const Uzel& d : t.deti) {
                if (d.nazev == QLatin1String("TfrxTableColumn")) sirky.push_back(std::max(0.0, Rozmer(d.Atribut("Width"))));
                else if (d.nazev == QLatin1String("TfrxTableRow")) radky.push_back(&d);
            }
            std::vector<double> vysky;
            for (const Uzel* r : radky) vysky.push_back(std::max(0.0, Rozmer(r->Atribut("Height"))));
            std::vector<std::vector<bool>> obsazeno(radky.size(), std::vector<bool>(sirky.size(), false));
            double y = nahore;
            for (std::size_t r = 0; r < radky.size(); ++r) {
                double x = vlevo;
                std::size_t s = 0;
                for (const Uzel& bunka : radky[r]->deti) {
                    if (bunka.nazev != QLatin1String("TfrxTableCell")) continue;
                    while (s < sirky.size() && obsazeno[r][s]) x += sirky[s++];
                    if (s >= sirky.size()) break;
                    // A missing or zero span counts as 1, and one reaching past the table is cut
                    // at its edge. This keeps the sums and the marks below inside their vectors.
                    const std::size_t sloupcu = std::clamp<std::size_t>(bunka.Atribut("ColSpan", QStringLiteral("1")).toUInt(), 1, sirky.size() - s);
                    const std::size_t radku = std::clamp<std::size_t>(bunka.Atribut("RowSpan", QStringLiteral("1")).toUInt(), 1, radky.size() - r);
                    double sirka = 0, vyska = 0;
                    for (std::size_t i = s; i < s + sloupcu; ++i) sirka += sirky[i];
                    for (std::size_t i = r; i < r + radku; ++i) vyska += vysky[i];
                    for (std::size_t i = r; i < r + radku; ++i)
                        for (std::size_t j = s; j < s + sloupcu; ++j) obsazeno[i][j] = true;
                    // The cell is copied and given the tag and place of a memo, so it goes through
                    // the same reading as an ordinary memo. The numbers are written with a decimal
                    // point, which Cislo reads back.
                    Uzel memo = bunka;
                    memo.nazev = QStringLiteral("TfrxMemoView");
                    memo.atributy.insert(QStringLiteral("Left"), QString::number(x, 'f', 4));
                    memo.atributy.insert(QStringLiteral("Top"), QString::number(y, 'f', 4));
                    memo.atributy.insert(QStringLiteral("Width"), QString::number(sirka, 'f', 4));
                    memo.atributy.insert(QStringLiteral("Height"), QString::number(vyska, 'f', 4));
                    cistObjekt(memo, pas, pismo);
                    x += sirka;
                    s += sloupcu;
                }
                y += vysky[r];
            }
        };
        // Reads one object into the band. A branch that reaches the end must have added the object
        // as the band's last, since the check of child elements looks at it there; branches that
        // add none of their own return early.
        cistObjekt = [&](const Uzel& o, Pas& pas, const PismoRodice& pismo) {
            if (o.nazev == QLatin1String("TfrxTableObject")) {
                cistTabulku(o, pas, pismo);
                return;
            }
            if (o.nazev == QLatin1String("TfrxMemoView") || o.nazev == QLatin1String("TfrxSysMemoView")) {
                CistMemo(o, pas, sirkaPasu, pismo);
                // The cast relies on CistMemo having just appended a Memo to the band.
                CistVzhledMema(o, static_cast<Memo&>(*pas.objekty.back()), varovat);
            } else if (o.nazev == QLatin1String("TfrxDMPMemoView")) {
                // The printer's own font: 10 characters an inch; FontStyle's bits are bold,
                // italic and underline.
                CistMemo(o, pas, sirkaPasu, pismo);
                Memo& m = static_cast<Memo&>(*pas.objekty.back());
                const int styl = o.Atribut("FontStyle").toInt();
                m.pismo = PismoJednotky(QStringLiteral("Courier New"), 12);
                m.pismo.setStyleHint(QFont::Monospace);
                m.pismo.setBold(styl & 1);
                m.pismo.setItalic(styl & 2);
                m.pismo.setUnderline(styl & 4);
                m.barva = Qt::black;
                CistVzhledMema(o, m, varovat);  // after the font: a highlight starts from it
            } else if (o.nazev == QLatin1String("TfrxLineView")) {
                CistCaru(o, pas, sirkaPasu, varovat);
            } else if (o.nazev == QLatin1String("TfrxShapeView")) {
                CistTvar(o, pas, sirkaPasu, varovat);
            } else if (o.nazev == QLatin1String("TfrxGradientView")) {
                CistPrechod(o, pas, sirkaPasu, varovat);
            } else if (o.nazev == QLatin1String("TfrxPictureView")) {
                CistObrazek(o, pas, sirkaPasu, *obrazky, varovat);
            } else if (o.nazev == QLatin1String("TfrxBarCodeView") || o.nazev == QLatin1String("TfrxBarcode2DView")) {
                CistKod(o, pas, sirkaPasu, pismo, varovat);
            } else if (o.nazev == QLatin1String("TfrxChartView")) {
                // The chart is added before its data is read, so it keeps its place and frame even
                // when the data proves unreadable.
                Graf& g = pas.Pridat<Graf>(QString());
                Umistit(o, g, sirkaPasu, pas.vyska);
                g.ramecek = CistRamecek(o);
                // Color comes first, then Fill.BackColor; with neither the chart has no fill.
                g.vypln = Barva(o.Atribut("Color", o.Atribut("Fill.BackColor")), QColor());
                const QString jmeno = JmenoObjektu(o);
                if (!CistGraf(o.Atribut("PropData"), g, [&](const QString& v) { varovat(QStringLiteral("Graf %1: %2.").arg(jmeno, v)); }))
                    varovat(QStringLiteral("Graf %1: jeho údaje nelze přečíst, kreslí se prázdný.").arg(jmeno));
            } else if (o.nazev == QLatin1String("TfrxDBCrossView")) {
                // Its bands follow the band it is in.
                std::size_t za = st.pasy.size();
                // Finds the position right behind the band that holds the cross-tab.
                for (std::size_t i = 0; i < st.pasy.size(); ++i)
                    if (st.pasy[i].get() == &pas) za = i + 1;
                CistKrizovou(o, st, za, pismo, varovat);
                return;
            } else if (o.nazev == QLatin1String("TfrxCrossView")) {
                varovat(QStringLiteral("Křížová tabulka %1 se plní skriptem, který se neprovádí; netiskne se.").arg(JmenoObjektu(o)));
                return;
            } else {
                varovat(QStringLiteral("Objekt %1 (%2) se přeskakuje.").arg(TextDoZpravy(o.Atribut("Name")), TextDoZpravy(o.nazev)));
                return;
            }
            // A memo's Formats are its expressions' display formats.
            for (const Uzel& d : o.deti)
                if (d.nazev != QLatin1String("Formats") || !dynamic_cast<const Memo*>(pas.objekty.back().get()))
                    varovat(QStringLiteral("Objekt %1: prvek %2 se nepoužije.").arg(JmenoObjektu(o), TextDoZpravy(d.nazev)));
        };
        // A view or other object right on the page is no band.
        const auto jeObjekt = [](const Uzel& u) {
            // Goes by the end of the tag, so TfrxMemoView and TfrxTableObject are objects, and so
            // is an unknown tag ending the same way.
            return u.nazev.endsWith(QLatin1String("View")) || u.nazev.endsWith(QLatin1String("Object"));
        };
        std::vector<const Uzel*> naStrance;
        for (const Uzel& p : s.deti)
            if (jeObjekt(p)) naStrance.push_back(&p);
        // Each created band with its element, still in order of Top. Bands left out below are
        // missing here too, so no link can lead to them.
        std::vector<std::pair<Pas*, const Uzel*>> cteni;
        for (const Uzel* p : pasy) {
            if (jeObjekt(*p)) continue;
            static const QHash<QString, DruhPasu> kDruhy{
                {QStringLiteral("TfrxReportTitle"), DruhPasu::TitulSestavy},
                {QStringLiteral("TfrxHeader"), DruhPasu::HlavickaDat},
                {QStringLiteral("TfrxPageHeader"), DruhPasu::HlavickaStranky},
                {QStringLiteral("TfrxMasterData"), DruhPasu::Data},
                {QStringLiteral("TfrxFooter"), DruhPasu::PatickaDat},
                {QStringLiteral("TfrxGroupHeader"), DruhPasu::HlavickaSkupiny},
                {QStringLiteral("TfrxGroupFooter"), DruhPasu::PatickaSkupiny},
                {QStringLiteral("TfrxChild"), DruhPasu::Podrizeny},
                {QStringLiteral("TfrxReportSummary"), DruhPasu::Souhrn},
                {QStringLiteral("TfrxPageFooter"), DruhPasu::PatickaStranky}};
            const auto druh = kDruhy.find(p->nazev);
            // A vertical band runs across the page, which this layout does not do: it is left
            // out by name, rather than laid out down the page where it does not fit.
            if (druh != kDruhy.end() && Pravda(p->Atribut("Vertical"), false)) {
                varovat(QStringLiteral("Pás %1 je svislý; svislé pásy se netisknou.").arg(TextDoZpravy(p->Atribut("Name"))));
                continue;
            }
            if (druh == kDruhy.end()) {
                // A band of a second data set (detail, subdetail) names it: the table is one.
                const QString sada = p->Atribut("DataSetName", p->Atribut("DataSet"));
                varovat(sada.isEmpty() ? QStringLiteral("Pás %1 (%2) se přeskakuje.").arg(TextDoZpravy(p->Atribut("Name")), TextDoZpravy(p->nazev))
                                       : QStringLiteral("Pás %1 (%2) s datovou sadou „%3“ se přeskakuje.")
                                             .arg(TextDoZpravy(p->Atribut("Name")), TextDoZpravy(p->nazev), TextDoZpravy(sada)));
                continue;
            }
            // The band is created with its kind and height first: the kind steers
            // CistVlastnostiPasu, and the height is needed to align the objects in it.
            Pas& pas = st.Pridat(p->Atribut("Name"), *druh, Rozmer(p->Atribut("Height")));
            pas.viditelny = Pravda(p->Atribut("Visible"), true);
            pas.roste = Pravda(p->Atribut("Stretched"), false);
            pas.lzeDelit = Pravda(p->Atribut("AllowSplit"), false);
            CistVlastnostiPasu(*p, pas, varovat);
            cteni.push_back({&pas, p});
            if (*druh == DruhPasu::Data) {
                pas.zdrojDat = p->Atribut("DataSetName", p->Atribut("DataSet"));
                const int radku = p->Atribut("RowCount").toInt();
                // A band with no data set but with a row count prints that many rows: it gets a
                // source of its own, named #1, #2 and so on, with that number of records.
                if (pas.zdrojDat.isEmpty() && radku > 0) {
                    pas.zdrojDat = QStringLiteral("#%1").arg(++bezZdroje);
                    sestava->PridatZdroj(pas.zdrojDat).pocet = radku;
                } else if (!pas.zdrojDat.isEmpty() && !sestava->NajitZdroj(pas.zdrojDat)) {
                    sestava->PridatZdroj(pas.zdrojDat);
                }
            }
            // The band's font starts from the page's, and the objects in turn start from the
            // band's.
            const PismoRodice pismoPasu = CistPismo(*p, pismoStranky);
            for (const Uzel& o : p->deti) cistObjekt(o, pas, pismoPasu);
        }
        // Objects placed on the page outside any band print on every page at their place, in
        // their designed order (the later one above).
        // A cross-tab there prints once, among the bands at its place.
        std::erase_if(naStrance, [&](const Uzel* o) {
            if (o->nazev != QLatin1String("TfrxDBCrossView")) return false;
            const double nahore = Rozmer(o->Atribut("Top"));
            std::size_t za = 0;
            // The last band that starts above the cross-tab wins, as the list is in order of Top:
            // with bands at 20, 100 and 300, one at 150 goes behind the second. The index is
            // looked up by pointer each time because earlier cross-tabs may have shifted the
            // positions. With no band above, it goes to the front.
            for (const auto& [pas, u] : cteni)
                if (Rozmer(u->Atribut("Top")) < nahore) za = static_cast<std::size_t>(std::find_if(st.pasy.begin(), st.pasy.end(), [p = pas](const auto& q) { return q.get() == p; }) - st.pasy.begin()) + 1;
            CistKrizovou(*o, st, za, pismoStranky, varovat);
            return true;
        });
        if (!naStrance.empty()) {
            const double vyska = (st.vyskaMm - st.okrajNahore - st.okrajDole) * kJednotekNaMm;
            // One band as high as the printable area holds all the remaining objects. It is not
            // put in cteni, so it takes no part in the linking.
            Pas& pas = st.Pridat(st.jmeno, DruhPasu::NaStrance, std::max(0.0, vyska));
            for (const Uzel* o : naStrance) cistObjekt(*o, pas, pismoStranky);
        }
        // Runs once all the page's bands exist, since a child may be named by a band that stands
        // before it.
        PropojitPasy(cteni, varovat);
        // Cross-tabs bring their own data sets, which may not be used by any band.
        for (const auto& k : st.krizove)
            if (!sestava->NajitZdroj(k->zdrojDat)) sestava->PridatZdroj(k->zdrojDat);
    }
    if (sestava->stranky.empty()) throw ChybaSablony("Předloha sestavy nemá žádnou stránku.");
    // Done once, after all pages have been read and every picture object has had access to the
    // store.
    obrazky->Dekodovat(varovat);
    return sestava;
}

} // namespace tabulon::report
