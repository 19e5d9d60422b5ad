/*
 * Rewrites a PDF while Qt is writing it and passes the result on to another device. Written bytes
 * first gather in a head buffer until the first object is whole; that object is rebuilt with the
 * document's title, author and subject, and the change in length is remembered. Later bytes flow
 * through, except a tail starting at the latest cross-reference keyword, which is held back.
 * Dokoncit must end the writing: it corrects the offsets in that tail, adds the outline if one was
 * asked for, and sends the tail. Two kinds of offset run through the code, places in Qt's bytes
 * and places in the output, and they must not be mixed.
 */
#include "PdfInformace.h"

#include <QList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tabulon::report {

namespace {

// Malo is worth a retry once more bytes have come; Chyba is final, as further bytes can't mend it.
enum class Stav { Ok, Malo, Chyba };  // read, needs more bytes, not a PDF of this shape

// The six white-space characters of PDF, the zero byte among them. A byte that is neither one of
// these nor a delimiter is regular and may be part of a number, keyword or name.
bool Mezera(char c) { return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
bool Oddelovac(char c) {
    switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']': case '{': case '}': case '/': case '%': return true;
    default: return false;
    }
}
bool Bezny(char c) { return !Mezera(c) && !Oddelovac(c); }
// Digits alone, without a sign. The limit of 18 digits keeps the value within qint64, so
// toLongLong on an accepted word can't overflow.
bool CeleCislo(QByteArrayView s) {
    return !s.isEmpty() && s.size() <= 18 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Both views point into the buffer the reader was given, so they must be used or copied before
// that buffer is changed or freed.
struct Polozka {
    QByteArrayView klic;  // without the slash
    QByteArrayView hodnota;
};

// Reads PDF tokens from a buffer that may still grow (`cely` false): a token running into its
// end is reported as needing more bytes rather than taken as complete.
struct Ctenar {
    // A view, not a copy: the buffer must outlive the reader.
    QByteArrayView b;
    // True when no more bytes will come; a token that touches the end then counts as complete.
    bool cely;
    qsizetype i = 0;

    // The answer to running out of bytes within a construct: wait if the buffer may grow,
    // otherwise the construct is broken.
    Stav Konec() const { return cely ? Stav::Chyba : Stav::Malo; }

    // A comment counts as white space up to its line end. That is how the "%PDF-" line at the
    // start of a document is skipped before the first object.
    void Mezery() {
        while (i < b.size()) {
            if (Mezera(b[i])) {
                ++i;
            } else if (b[i] == '%') {
                while (i < b.size() && b[i] != '\n' && b[i] != '\r') ++i;
            } else {
                break;
            }
        }
    }

    // A run of regular characters: number or keyword.
    Stav Slovo(QByteArrayView& slovo) {
        Mezery();
        const qsizetype od = i;
        while (i < b.size() && Bezny(b[i])) ++i;
        // More digits or letters may follow in the next write: "12" at the end of the buffer could
        // yet become "123".
        if (i == b.size() && !cely) return Stav::Malo;
        if (i == od) return Stav::Chyba;
        slovo = b.sliced(od, i - od);
        return Stav::Ok;
    }

    // Starts on the opening parenthesis, which brings the depth to 1. Balanced inner parentheses
    // need no escape in PDF, so "(a(b)c)" ends at the second closing one.
    Stav Retezec() {
        int hloubka = 0;
        for (; i < b.size(); ++i) {
            const char c = b[i];
            if (c == '\\') {
                // Skipping it keeps an escaped parenthesis from changing the depth.
                ++i;  // the escaped byte, whatever it is
            } else if (c == '(') {
                ++hloubka;
            } else if (c == ')' && --hloubka == 0) {
                ++i;
                return Stav::Ok;
            }
        }
        return Konec();
    }

    Stav HexRetezec() {
        for (++i; i < b.size(); ++i) {
            const char c = b[i];
            if (c == '>') {
                ++i;
                return Stav::Ok;
            }
            if (!Mezera(c) && !std::isxdigit(static_cast<unsigned char>(c))) return Stav::Chyba;
        }
        return Konec();
    }

    // Starts on "<<" and ends just past ">>". With `polozky` null the entries are only stepped
    // over, which is how nested dictionaries are read; a nested one then stays a single value of
    // its parent, byte for byte.
    Stav Slovnik(int hloubka, QList<Polozka>* polozky) {
        i += 2;
        for (;;) {
            Mezery();
            if (i >= b.size()) return Konec();
            if (b[i] == '>') {
                if (i + 1 >= b.size()) return Konec();
                if (b[i + 1] != '>') return Stav::Chyba;
                i += 2;
                return Stav::Ok;
            }
            if (b[i] != '/') return Stav::Chyba;
            const qsizetype klic = ++i;
            while (i < b.size() && Bezny(b[i])) ++i;
            if (i == b.size() && !cely) return Stav::Malo;
            const qsizetype konecKlice = i;
            Mezery();
            // The white space is skipped before the start is noted, so the stored value has no
            // leading blanks.
            const qsizetype od = i;
            if (const Stav s = Hodnota(hloubka + 1); s != Stav::Ok) return s;
            if (polozky) polozky->append({b.sliced(klic, konecKlice - klic), b.sliced(od, i - od)});
        }
    }

    // Steps over one value of whatever type and leaves the reader just past it; the caller gets
    // the text from the positions before and after.
    Stav Hodnota(int hloubka) {
        // Arrays and dictionaries call back here, so the limit bounds the recursion on deeply
        // nested input.
        if (hloubka > 64) return Stav::Chyba;
        Mezery();
        if (i >= b.size()) return Konec();
        const char c = b[i];
        if (c == '(') return Retezec();
        if (c == '<') {
            if (i + 1 >= b.size()) return Konec();
            return b[i + 1] == '<' ? Slovnik(hloubka, nullptr) : HexRetezec();
        }
        if (c == '[') {
            for (++i;;) {
                Mezery();
                if (i >= b.size()) return Konec();
                if (b[i] == ']') {
                    ++i;
                    return Stav::Ok;
                }
                if (const Stav s = Hodnota(hloubka + 1); s != Stav::Ok) return s;
            }
        }
        if (c == '/') {
            for (++i; i < b.size() && Bezny(b[i]);) ++i;
            return i == b.size() && !cely ? Stav::Malo : Stav::Ok;
        }
        if (Oddelovac(c)) return Stav::Chyba;
        QByteArrayView slovo;
        if (const Stav s = Slovo(slovo); s != Stav::Ok) return s;
        // An integer can't be told from the start of a reference without looking two words ahead.
        // "3 0 R" is taken whole; in "[3 0 5]" the third word isn't R, so the reader goes back to
        // just after the 3.
        if (CeleCislo(slovo)) {
            // Perhaps a reference "number generation R".
            const qsizetype zpet = i;
            QByteArrayView generace, r;
            Stav s = Slovo(generace);
            if (s == Stav::Ok && CeleCislo(generace)) s = Slovo(r);
            // The number itself is whole, but whether a reference follows isn't known yet, so the
            // parse has to wait.
            if (s == Stav::Malo) return s;
            if (s != Stav::Ok || r != "R") i = zpet;
        }
        return Stav::Ok;
    }

    // "number generation obj << ... >> endobj"
    Stav Objekt(QByteArrayView& cislo, QByteArrayView& generace, QList<Polozka>& polozky, qsizetype& zacatek) {
        Mezery();
        zacatek = i;
        QByteArrayView slovo;
        if (Stav s = Slovo(cislo); s != Stav::Ok || !CeleCislo(cislo)) return s == Stav::Ok ? Stav::Chyba : s;
        if (Stav s = Slovo(generace); s != Stav::Ok || !CeleCislo(generace)) return s == Stav::Ok ? Stav::Chyba : s;
        if (Stav s = Slovo(slovo); s != Stav::Ok || slovo != "obj") return s == Stav::Ok ? Stav::Chyba : s;
        Mezery();
        if (i + 1 >= b.size()) return Konec();
        if (b[i] != '<' || b[i + 1] != '<') return Stav::Chyba;
        if (const Stav s = Slovnik(0, &polozky); s != Stav::Ok) return s;
        if (Stav s = Slovo(slovo); s != Stav::Ok || slovo != "endobj") return s == Stav::Ok ? Stav::Chyba : s;
        return Stav::Ok;
    }
};

// A text string as hexadecimal UTF-16 with its byte order mark: no byte of it needs escaping.
QByteArray TextPdf(const QString& text) {
    // Each UTF-16 unit goes out high byte first, so "A" gives <FEFF0041>. Characters beyond the
    // basic plane keep their two surrogates.
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar z : text) {
        utf16 += char(z.unicode() >> 8);
        utf16 += char(z.unicode() & 0xFF);
    }
    return "<" + utf16.toHex().toUpper() + ">";
}

// If the first object isn't whole within this many bytes, waiting stops, which bounds the memory
// held for the head.
constexpr qsizetype kNejdelsiHlava = 4 * 1024 * 1024;
// The leading line end keeps the keyword from matching inside "startxref".
constexpr QByteArrayView kTabulka = "\nxref\n";

// "trailer << ... >>" from where the reader stands.
bool Trailer(Ctenar& c, QList<Polozka>& polozky) {
    // Used twice on the same tail, by PosunoutOdkazy to check it and by PridatOsnovu to copy its
    // entries.
    QByteArrayView slovo;
    if (c.Slovo(slovo) != Stav::Ok || slovo != "trailer") return false;
    c.Mezery();
    if (!c.b.sliced(c.i).startsWith("<<")) return false;
    return c.Slovnik(0, &polozky) == Stav::Ok;
}

// The words of the value a dictionary gives for a key ("3 0 R"); empty when it has none.
QList<QByteArray> Odkaz(const QList<Polozka>& polozky, QByteArrayView klic) {
    const auto p = std::find_if(polozky.begin(), polozky.end(), [&](const Polozka& p) { return p.klic == klic; });
    return p == polozky.end() ? QList<QByteArray>{} : p->hodnota.toByteArray().simplified().split(' ');
}

// The target may already have received part of the document when this is thrown, so the caller
// can't treat what is there as a finished file.
[[noreturn]] void Odmitnout() {
    throw std::runtime_error("PDF nelze dokončit: informace o dokumentu nebo tabulka odkazů v něm má neznámý tvar.");
}

} // namespace

// Opens itself, so it can be written to at once. The target is held by reference and has to
// outlive this object.
PdfSInformacemi::PdfSInformacemi(QIODevice& cil, const InformaceDokumentu& informace) : cil_(cil), informace_(informace) {
    open(QIODevice::WriteOnly);
}

qint64 PdfSInformacemi::writeData(const char* data, qint64 delka) {
    // A failed write to the target sticks: later writes are refused too, since a gap would make
    // every following offset wrong.
    if (chyba_) return -1;
    // Has to run before prijato_ grows, because Hledat takes prijato_ as the place of this write's
    // first byte.
    if (!informace_.osnova.empty()) Hledat(QByteArrayView(data, delka));
    prijato_ += delka;
    if (hlavaHotova_) {
        Dale(QByteArrayView(data, delka));
    } else {
        hlava_.append(data, delka);
        ZpracovatHlavu(false);
    }
    return chyba_ ? -1 : delka;
}

// Replaces the first object once it is whole; passes the head on unchanged when it is no
// dictionary (Dokoncit then refuses).
bool PdfSInformacemi::ZpracovatHlavu(bool vse) {
    // The head is parsed again from its start with each write; no parser state is kept between
    // writes.
    Ctenar c{hlava_, vse};
    QByteArrayView cislo, generace;
    QList<Polozka> polozky;
    qsizetype zacatek = 0;
    const Stav s = c.Objekt(cislo, generace, polozky, zacatek);
    // False asks for more bytes. With `vse` true the reader never reports Malo, so the head is
    // settled for good.
    if (s == Stav::Malo && hlava_.size() <= kNejdelsiHlava) return false;
    hlavaHotova_ = true;
    if (s != Stav::Ok) {
        Dale(std::exchange(hlava_, {}));
        return true;
    }
    QByteArray objekt = cislo.toByteArray() + ' ' + generace.toByteArray() + " obj\n<<\n";
    const std::pair<const char*, const QString*> nase[] = {
        {"Title", &informace_.titulek}, {"Author", &informace_.autor}, {"Subject", &informace_.predmet}};
    for (const auto& [klic, text] : nase)
        if (!text->isEmpty()) objekt += '/' + QByteArray(klic) + ' ' + TextPdf(*text) + '\n';
    for (const Polozka& p : polozky) {
        // Qt's own entries for these three keys are dropped even when the new text is empty; an
        // empty title thus removes the entry instead of leaving Qt's. Other keys are carried over
        // as they stand.
        if (std::any_of(std::begin(nase), std::end(nase), [&](const auto& n) { return p.klic == n.first; })) continue;
        objekt += '/' + p.klic.toByteArray() + ' ' + p.hodnota.toByteArray() + '\n';
    }
    objekt += ">>\nendobj";
    // The head starts at byte 0 of the document, so positions in it are also places in Qt's bytes.
    zacatek_ = zacatek;
    konec_ = c.i;
    // How far everything behind the object moves, negative if it got shorter. An object of 120
    // bytes replaced by one of 180 gives 60, and what Qt put at 400 ends up at 460.
    posun_ = objekt.size() - (konec_ - zacatek_);
    // Copied, because the views point into hlava_, which is given up next.
    cislo_ = cislo.toByteArray();
    generace_ = generace.toByteArray();
    QByteArray hlava = std::exchange(hlava_, {});
    hlava.replace(zacatek, konec_ - zacatek_, objekt);
    informaceZapsany_ = true;
    Dale(hlava);
    return true;
}

// Call once, after the last write. Throws if the information couldn't be replaced or the table has
// an unexpected form. False means the document was passed on complete but without its outline. A
// second call throws, as the tail is gone by then.
bool PdfSInformacemi::Dokoncit() {
    if (!hlavaHotova_) ZpracovatHlavu(true);
    if (!informaceZapsany_ || !PosunoutOdkazy()) Odmitnout();
    const bool osnova = informace_.osnova.empty() || PridatOsnovu();
    Predat(ocas_);
    ocas_.clear();
    return osnova;
}

// Notes the page objects and the catalog as Qt writes them. The last bytes of each write are
// kept, so the start of an object split between two writes is found too, once.
void PdfSInformacemi::Hledat(QByteArrayView b) {
    // The line end after "/Page" keeps the page tree's "/Type /Pages" from matching.
    static constexpr QByteArrayView kStranka = " 0 obj\n<<\n/Type /Page\n", kKatalog = " 0 obj\n<<\n/Type /Catalog\n";
    constexpr qsizetype kNejdelsiKatalog = 64 * 1024;
    const auto dokoncitKatalog = [this] {
        if (const qsizetype konec = katalog_.indexOf("endobj"); konec >= 0) {
            katalog_.truncate(konec + 6);
            katalogCely_ = true;
        } else if (katalog_.size() > kNejdelsiKatalog) {
            // Too long to keep. Left empty but marked as finished, it stops the collecting, and
            // PridatOsnovu later refuses the empty catalog.
            katalog_.clear();
            katalogCely_ = true;
        }
    };
    // Must come before the search: a catalog found in this write is copied together with the rest
    // of the write, which would otherwise be appended a second time.
    if (katalogOd_ >= 0 && !katalogCely_) {
        katalog_.append(b);
        dokoncitKatalog();
    }
    // The place of the joined bytes in Qt's output. With 1000 bytes received earlier and 64 kept,
    // it is 936, and a match at 10 lies at 946.
    const qint64 od = prijato_ - okno_.size();
    const QByteArray v = okno_ + b.toByteArray();
    const auto najit = [&](QByteArrayView vzor, const auto& nalezeno) {
        for (qsizetype k = v.indexOf(vzor); k >= 0; k = v.indexOf(vzor, k + 1)) {
            if (k + vzor.size() <= okno_.size()) continue;  // found with the last write
            qsizetype z = k;
            while (z > 0 && k - z <= 18 && v[z - 1] >= '0' && v[z - 1] <= '9') --z;
            // The object number must have 1 to 18 digits and start a line, otherwise this is no
            // object header.
            if (z == k || z == 0 || k - z > 18 || v[z - 1] != '\n') continue;
            nalezeno(QByteArrayView(v).sliced(z, k - z).toLongLong(), od + z, z);
        }
    };
    najit(kStranka, [this](qint64 cislo, qint64 misto, qsizetype) { stranky_.emplace_back(cislo, misto); });
    najit(kKatalog, [&](qint64, qint64 misto, qsizetype z) {
        if (katalogOd_ >= 0) return;
        katalogOd_ = misto;
        katalog_ = v.mid(z);
        dokoncitKatalog();
    });
    // Enough for a split header: at most 24 bytes of an unfinished pattern, 18 digits and the line
    // end before them make 43.
    okno_ = v.right(64);
}

// The outline's objects and the catalog that names it go before the table; the table gets
// their places, the catalog's new one and a larger size.
bool PdfSInformacemi::PridatOsnovu() {
    const std::vector<PolozkaOsnovy>& osnova = informace_.osnova;
    const auto zaznamu = static_cast<qsizetype>(mistaQt_.size());
    if (zaznamu == 0 || katalog_.isEmpty()) return false;
    Ctenar c{ocas_, true, zaznamyOd_ + zaznamu * 20};
    QList<Polozka> trailer;
    if (!Trailer(c, trailer)) return false;
    const QList<QByteArray> odkaz = Odkaz(trailer, "Root");
    if (odkaz.size() != 3 || !CeleCislo(odkaz[0])) return false;
    const qint64 katalog = odkaz[0].toLongLong();
    // Compares two places in Qt's bytes: the table must point at the very object that Hledat
    // collected.
    if (katalog >= zaznamu || mistaQt_[static_cast<std::size_t>(katalog)] != katalogOd_) return false;
    Ctenar k{katalog_, true};
    QByteArrayView cislo, generace;
    QList<Polozka> polozky;
    qsizetype zacatek = 0;
    if (k.Objekt(cislo, generace, polozky, zacatek) != Stav::Ok || cislo.toLongLong() != katalog) return false;
    // The pages in their order, each where the table says it is.
    std::sort(stranky_.begin(), stranky_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<qint64> strany;
    for (const auto& [objekt, misto] : stranky_)
        if (objekt < zaznamu && mistaQt_[static_cast<std::size_t>(objekt)] == misto) strany.push_back(objekt);
    // Matches the table doesn't confirm, such as the same text within a stream, are left out
    // above. If the number of pages still differs, outline entries could lead to wrong pages, so
    // none are written.
    if (static_cast<qsizetype>(strany.size()) != informace_.stranek) return false;
    for (const PolozkaOsnovy& p : osnova)
        if (p.stranka < 0 || p.stranka >= informace_.stranek) return false;

    // The tree: an entry goes beneath the last one before it of a lower level.
    const int n = static_cast<int>(osnova.size());
    std::vector<int> rodic(n, -1), prvni(n, -1), posledni(n, -1), predchozi(n, -1), dalsi(n, -1), potomku(n, 0);
    int prvniKorene = -1, posledniKorene = -1;
    std::vector<int> otevrene;
    for (int i = 0; i < n; ++i) {
        // For levels 1, 2, 2, 1 the second and third entries go beneath the first, and the fourth
        // closes them and becomes its sibling. A skipped level does no harm: in 1, 3, 2 the last
        // two are both children of the first.
        while (!otevrene.empty() && osnova[static_cast<std::size_t>(otevrene.back())].uroven >= osnova[static_cast<std::size_t>(i)].uroven)
            otevrene.pop_back();
        const int r = otevrene.empty() ? -1 : otevrene.back();
        rodic[i] = r;
        int& p = r < 0 ? prvniKorene : prvni[r];
        int& l = r < 0 ? posledniKorene : posledni[r];
        if (p < 0) {
            p = i;
        } else {
            dalsi[l] = i;
            predchozi[i] = l;
        }
        l = i;
        // Counts descendants at all depths, as /Count of an open entry requires, so the whole
        // outline is shown unfolded.
        for (int a = r; a >= 0; a = rodic[a]) ++potomku[a];
        otevrene.push_back(i);
    }
    // The table covers numbers 0 to zaznamu - 1, so this is the first free one. With 20 records
    // the outline is object 20 and its entries are 21, 22 and so on.
    const qint64 koreny = zaznamu;  // the outline's object; its entries follow it
    // Index -1 stands for the outline's own object, which makes it the parent of the top entries.
    const auto ref = [&](int i) { return QByteArray::number(i < 0 ? koreny : koreny + 1 + i) + " 0 R"; };
    QByteArray objekty;
    std::vector<qint64> mista;
    // The new objects begin where the table would have stood, as the output so far ends exactly
    // there.
    mista.push_back(tabulkaVystup_);
    objekty += QByteArray::number(koreny) + " 0 obj\n<<\n/Type /Outlines\n/First " + ref(prvniKorene) + "\n/Last " +
               ref(posledniKorene) + "\n/Count " + QByteArray::number(n) + "\n>>\nendobj\n";
    for (int i = 0; i < n; ++i) {
        const PolozkaOsnovy& p = osnova[static_cast<std::size_t>(i)];
        mista.push_back(tabulkaVystup_ + objekty.size());
        objekty += QByteArray::number(koreny + 1 + i) + " 0 obj\n<<\n/Title " + TextPdf(p.titulek) + "\n/Parent " + ref(rodic[i]) + '\n';
        if (predchozi[i] >= 0) objekty += "/Prev " + ref(predchozi[i]) + '\n';
        if (dalsi[i] >= 0) objekty += "/Next " + ref(dalsi[i]) + '\n';
        if (prvni[i] >= 0)
            objekty += "/First " + ref(prvni[i]) + "\n/Last " + ref(posledni[i]) + "\n/Count " + QByteArray::number(potomku[i]) + '\n';
        // The null keeps the reader's current zoom. A y that isn't finite is written as 0, since
        // "nan" or "inf" is no PDF number.
        objekty += "/Dest [" + QByteArray::number(strany[static_cast<std::size_t>(p.stranka)]) + " 0 R /XYZ 0 " +
                   QByteArray::number(std::isfinite(p.y) ? p.y : 0.0, 'f', 2) + " null]\n>>\nendobj\n";
    }
    // The catalog is written again under its old number. The earlier copy stays in the output, but
    // the table no longer points to it.
    const qint64 noveMisto = tabulkaVystup_ + objekty.size();
    objekty += cislo.toByteArray() + ' ' + generace.toByteArray() + " obj\n<<\n";
    // Left out because both keys are written anew below; a dictionary must not have a key twice.
    for (const Polozka& p : polozky)
        if (p.klic != "Outlines" && p.klic != "PageMode") objekty += '/' + p.klic.toByteArray() + ' ' + p.hodnota.toByteArray() + '\n';
    objekty += "/Outlines " + QByteArray::number(koreny) + " 0 R\n/PageMode /UseOutlines\n>>\nendobj\n";

    const QByteArray hlavicka = "xref\n0 " + QByteArray::number(zaznamu) + '\n';
    QByteArray tabulka = hlavicka + ocas_.mid(zaznamyOd_, zaznamu * 20);
    // Each record takes 20 bytes and starts with a ten-digit offset, so that of object 7 is 140
    // bytes after the heading. The rest of the record stays.
    tabulka.replace(hlavicka.size() + katalog * 20, 10, QByteArray::number(noveMisto).rightJustified(10, '0'));
    // A second section of the table, for the outline's object and its n entries.
    tabulka += QByteArray::number(koreny) + ' ' + QByteArray::number(n + 1) + '\n';
    for (const qint64 m : mista) tabulka += QByteArray::number(m).rightJustified(10, '0') + " 00000 n \n";
    // One more than the highest object number: 20 old records and 3 entries give 24, for numbers 0
    // to 23.
    tabulka += "trailer\n<<\n/Size " + QByteArray::number(koreny + n + 1) + '\n';
    for (const Polozka& p : trailer)
        if (p.klic != "Size") tabulka += '/' + p.klic.toByteArray() + ' ' + p.hodnota.toByteArray() + '\n';
    tabulka += ">>\nstartxref\n" + QByteArray::number(tabulkaVystup_ + objekty.size()) + "\n%%EOF\n";
    // Last on purpose: the trailer's entries are views into the old ocas_.
    ocas_ = objekty + tabulka;
    return true;
}

void PdfSInformacemi::Predat(QByteArrayView b) {
    // A write that takes fewer bytes than given counts as a failure too.
    if (!b.isEmpty() && cil_.write(b.data(), b.size()) != b.size()) chyba_ = true;
}

// Passes bytes on, holding back what follows the last cross-reference keyword.
void PdfSInformacemi::Dale(QByteArrayView b) {
    // Goes back five bytes, one less than the keyword's length, to find one split between writes,
    // such as "\nxr" and then "ef\n".
    const qsizetype od = std::max<qsizetype>(0, ocas_.size() - (kTabulka.size() - 1));
    ocas_.append(b);
    qsizetype posledni = -1;
    for (qsizetype k = ocas_.indexOf(kTabulka, od); k >= 0; k = ocas_.indexOf(kTabulka, k + 1)) posledni = k;
    // When a keyword is found, the bytes up to and including its line end go out, so the tail
    // starts with "xref". A tail that already starts so is held whole until a later keyword shows
    // that it wasn't the last. Otherwise just five bytes stay behind.
    if (posledni >= 0 || !ocas_.startsWith("xref\n")) {
        const qsizetype predat =
            posledni >= 0 ? posledni + 1 : std::max<qsizetype>(0, ocas_.size() - (kTabulka.size() - 1));
        Predat(QByteArrayView(ocas_).first(predat));
        ocas_.remove(0, predat);
    }
}

// Edits the held table in place, checking its form on the way; false makes Dokoncit refuse the
// document. A table with more than one section fails too, since the trailer has to follow the
// records of the first.
bool PdfSInformacemi::PosunoutOdkazy() {
    if (!ocas_.startsWith("xref\n")) return false;
    // The tail still has Qt's bytes unchanged, so its length counted back from the end gives the
    // place.
    const qint64 tabulkaQt = prijato_ - ocas_.size();  // the table's place in Qt's bytes
    Ctenar c{ocas_, true, 5};
    QByteArrayView prvni, pocet;
    if (c.Slovo(prvni) != Stav::Ok || c.Slovo(pocet) != Stav::Ok || !CeleCislo(prvni) || !CeleCislo(pocet)) return false;
    const qsizetype zaznamu = pocet.toLongLong();
    while (c.i < ocas_.size() && (ocas_[c.i] == ' ' || ocas_[c.i] == '\r')) ++c.i;
    if (c.i >= ocas_.size() || ocas_[c.i] != '\n') return false;
    ++c.i;
    if (c.i + zaznamu * 20 > ocas_.size()) return false;
    const qint64 informace = cislo_.toLongLong();
    // The places of the objects in Qt's bytes, for the outline (which needs one table from 0).
    zaznamyOd_ = c.i;
    // Free records keep -1, which matches no place found by Hledat.
    if (!informace_.osnova.empty() && prvni == "0") mistaQt_.assign(static_cast<std::size_t>(zaznamu), -1);
    for (qsizetype z = 0; z < zaznamu; ++z, c.i += 20) {
        char* zaznam = ocas_.data() + c.i;
        if (zaznam[10] != ' ' || zaznam[19] != '\n' || (zaznam[17] != 'n' && zaznam[17] != 'f')) return false;
        if (zaznam[17] != 'n') continue;
        bool ok = false;
        const qint64 misto = QByteArray(zaznam, 10).toLongLong(&ok);
        if (!ok) return false;
        // Stored before the shift, because the places noted by Hledat are in Qt's bytes as well.
        if (!mistaQt_.empty()) mistaQt_[static_cast<std::size_t>(z)] = misto;
        // The replaced object itself doesn't move, but the table must confirm that it starts where
        // the head was parsed.
        if (prvni.toLongLong() + z == informace) {
            if (misto != zacatek_) return false;
        } else if (misto >= konec_) {
            const QByteArray nove = QByteArray::number(misto + posun_).rightJustified(10, '0');
            // A longer number would break the fixed 20-byte record.
            if (nove.size() != 10) return false;
            std::copy(nove.begin(), nove.end(), zaznam);
        } else if (misto > zacatek_) {
            return false;  // inside the replaced object
        }
    }
    QList<Polozka> trailer;
    if (!Trailer(c, trailer)) return false;
    // The trailer must name the replaced object as the information.
    if (Odkaz(trailer, "Info") != QList<QByteArray>{cislo_, generace_, "R"}) return false;
    QByteArrayView start, misto;
    if (c.Slovo(start) != Stav::Ok || start != "startxref") return false;
    c.Mezery();
    // Noted after the white space, so that exactly the digits are replaced. They lie behind the
    // records, so a change in their length doesn't disturb zaznamyOd_.
    const qsizetype cislo = c.i;
    if (c.Slovo(misto) != Stav::Ok || !CeleCislo(misto) || misto.toLongLong() != tabulkaQt) return false;
    ocas_.replace(cislo, misto.size(), QByteArray::number(tabulkaQt + posun_));
    // The table's place in the output, where PridatOsnovu puts its first object.
    tabulkaVystup_ = tabulkaQt + posun_;
    return true;
}

} // namespace tabulon::report
