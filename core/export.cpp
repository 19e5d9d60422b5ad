#include "export.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>

#include "kodovani.h"
#include "retezce.h"

namespace tabulon {

// The order follows the type numbers 1 to 5 in the switch of Exportovat: entry 0 describes type 1.
// Reordering one without the other would pair a label and extension with the wrong writer.
const TypExportu kTypyExportu[5] = {
    {"Dokument XML (UTF-8)", ".xml"},
    {"Tabulon (oddelovač středník)", ".csv"},
    {"Tabulon (oddelovač \"roura\")", ".csv"},
    {"Textový soubor", ".txt"},
    {"Dokument HTML (tabulka)", ".html"},
};

namespace {

std::string Text(std::string_view utf8) {
    std::string s;
    cp1250::ZUtf8(utf8, s);
    return s;
}

// Walks the records, handing each one's exported values to `zaznam`; an inserted empty field
// (column 0) gives an empty value.
template <class F>
void ProKazdyZaznam(const Tabulka& t, const ZadaniExportu& z, const Prubeh& prubeh, F zaznam) {
    std::vector<std::string_view> pole, hodnoty(z.sloupce.size());
    const std::size_t n = t.PocetRadku();
    for (std::size_t r = 1; r < n; ++r) {
        t.NacistRadek(r, pole);
        for (std::size_t i = 0; i < z.sloupce.size(); ++i) {
            const std::size_t c = z.sloupce[i];
            hodnoty[i] = c >= 1 && c <= pole.size() ? pole[c - 1] : std::string_view();
        }
        zaznam(hodnoty);
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, n);
    }
}

// ---- XML ----

bool ZacatekJmena(char32_t z) {
    // The gaps at 0xD7 and 0xF7 are the multiplication and division signs, which are not letters.
    // The ranges can end at 0xFFFD because windows-1250 has no character above it.
    return (z >= 'A' && z <= 'Z') || z == '_' || (z >= 'a' && z <= 'z') || (z >= 0xC0 && z <= 0xD6) ||
           (z >= 0xD8 && z <= 0xF6) || (z >= 0xF8 && z <= 0x2FF) || (z >= 0x370 && z <= 0x37D) ||
           (z >= 0x37F && z <= 0x1FFF) || (z >= 0x200C && z <= 0x200D) || (z >= 0x2070 && z <= 0x218F) ||
           (z >= 0x2C00 && z <= 0x2FEF) || (z >= 0x3001 && z <= 0xD7FF) || (z >= 0xF900 && z <= 0xFDCF) ||
           (z >= 0xFDF0 && z <= 0xFFFD);
}

bool ZnakJmena(char32_t z) {
    return ZacatekJmena(z) || z == '-' || z == '.' || (z >= '0' && z <= '9') || z == 0xB7 ||
           (z >= 0x300 && z <= 0x36F) || (z >= 0x203F && z <= 0x2040);
}

// The element name of an item: blanks to "_", diacritics folded. The XML Name rule decides;
// a colon is refused as well, since without a namespace declaration readers reject it.
std::string JmenoElementu(std::string_view polozka) {
    // "Datum narození" becomes "Datum_narozeni". "1. cena" becomes "1._cena" and is refused,
    // because a digit may follow but not begin a name.
    const std::string jmeno = BezDiakritiky(NahradZnak(polozka, ' ', '_'));
    bool platne = !jmeno.empty();
    for (std::size_t i = 0; i < jmeno.size() && platne; ++i) {
        const char32_t z = cp1250::NaUnicode(static_cast<unsigned char>(jmeno[i]));
        platne = i == 0 ? ZacatekJmena(z) : ZnakJmena(z);
    }
    if (!platne) throw ChybaXml("Název „" + cp1250::DoZpravy(jmeno) + "“ nelze použít jako název elementu XML.");
    return cp1250::DoUtf8(jmeno);
}

// UTF-8 of every windows-1250 byte, computed once.
struct Utf8Bajtu {
    std::string_view znak[256];
    std::string data;
    Utf8Bajtu() {
        // The views are cut only after data is complete: appending can move its buffer and would
        // leave earlier views dangling. Byte b occupies konce[b] up to konce[b + 1].
        std::size_t konce[257] = {0};
        for (int b = 0; b < 256; ++b) {
            const char z = static_cast<char>(b);
            data += cp1250::DoUtf8(std::string_view(&z, 1));
            konce[b + 1] = data.size();
        }
        for (int b = 0; b < 256; ++b) znak[b] = std::string_view(data).substr(konce[b], konce[b + 1] - konce[b]);
    }
};

// Control characters other than TAB, LF and CR have no place in XML 1.0.
bool JeZakazanyVXml(unsigned char u) { return u < 0x20 && u != '\t' && u != '\n' && u != '\r'; }

[[noreturn]] void ZakazanyZnak(unsigned char u, std::size_t zaznam) {
    throw ChybaXml("Záznam " + std::to_string(zaznam) + " obsahuje znak s kódem " + std::to_string(u) +
                   ", který XML nepřipouští.");
}

// The first byte XML refuses, or npos. Eight bytes are tested at once for any below 0x20, since
// almost no text holds one: a byte at a time the check would cost a third of the export.
std::size_t PrvniZakazany(std::string_view h) {
    constexpr std::uint64_t k01 = 0x0101010101010101ull, k80 = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= h.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, h.data() + i, 8);
        if (((x - 0x20 * k01) & ~x & k80) == 0) continue;
        for (std::size_t j = i; j < i + 8; ++j)
            if (JeZakazanyVXml(static_cast<unsigned char>(h[j]))) return j;
    }
    for (; i < h.size(); ++i)
        if (JeZakazanyVXml(static_cast<unsigned char>(h[i]))) return i;
    return std::string_view::npos;
}

// Every exported value checked as the writer checks it, before the first byte goes out: a pipe
// or standard output cannot take back the records before a refused one, as a file written
// atomically can. A row whose stored bytes XML takes whole needs no split into values.
void KontrolaXml(const Tabulka& t, const ZadaniExportu& z, const Prubeh& prubeh) {
    std::vector<std::string_view> pole;
    const std::size_t n = t.PocetRadku();
    for (std::size_t r = 1; r < n; ++r) {
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, n);
        if (PrvniZakazany(t.BajtyRadku(r)) == std::string_view::npos && !t.PrekrytyRadek(r)) continue;
        t.NacistRadek(r, pole);
        for (const std::size_t c : z.sloupce) {
            if (c < 1 || c > pole.size()) continue;
            if (const std::size_t i = PrvniZakazany(pole[c - 1]); i != std::string_view::npos)
                ZakazanyZnak(static_cast<unsigned char>(pole[c - 1][i]), r);
        }
    }
}

// A value as XML text in UTF-8: the three reserved characters as entities, CR as a character
// reference so a reader keeps it.
void XmlText(std::string& out, std::string_view hodnota, std::size_t zaznam) {
    static const Utf8Bajtu utf8;
    for (const char b : hodnota) {
        const auto u = static_cast<unsigned char>(b);
        switch (b) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break;
        default:
            if (JeZakazanyVXml(u)) ZakazanyZnak(u, zaznam);
            if (u < 0x80) out += b;
            else out += utf8.znak[u];
        }
    }
}

// ---- HTML ----

// Runs between the reserved characters are appended whole: a byte at a time costs more than
// the rest of the export together.
void HtmlText(std::string& out, std::string_view hodnota) {
    // od marks the start of the text not yet copied. For a<b the run "a" is appended, then the
    // entity, od becomes 2, and the tail "b" is added after the loop.
    std::size_t od = 0;
    for (std::size_t i = 0; i < hodnota.size(); ++i) {
        const char* nahrada;
        switch (hodnota[i]) {
        case '&': nahrada = "&amp;"; break;
        case '<': nahrada = "&lt;"; break;
        case '>': nahrada = "&gt;"; break;
        case '"': nahrada = "&quot;"; break;
        default: continue;
        }
        out.append(hodnota.data() + od, i - od);
        out += nahrada;
        od = i + 1;
    }
    out.append(hodnota.data() + od, hodnota.size() - od);
}

// A UTF-8 text into the windows-1250 page; characters the code page lacks as references.
std::string HtmlZUtf8(std::string_view utf8) {
    std::string out, bajt;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length of the sequence, so "č" (C4 8D) takes two bytes. A stray
        // continuation byte counts as one, which keeps the loop moving; substr shortens a sequence
        // cut off at the end.
        const std::size_t delka = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t kod = 0;
        // Converting one character at a time confines a failure to that character: Greek alpha,
        // U+03B1, comes out as &#945; and the rest stays plain text.
        if (cp1250::ZUtf8(utf8.substr(i, delka), bajt, &kod)) HtmlText(out, bajt);
        else out += "&#" + std::to_string(static_cast<std::uint32_t>(kod)) + ";";
        i += delka;
    }
    return out;
}

} // namespace

// This label doubles as a marker: an item equal to it means the inserted empty field, not a field
// of the table.
const std::string& PrazdnePole() {
    static const std::string p = Text("Prázdné pole");
    return p;
}

// Judged by shape alone: the names row plus one record, and the number column plus one field. The
// contents are not looked at.
bool JePrazdnaTabulka(const Tabulka& t) { return t.PocetSloupcu() == 2 && t.PocetRadku() == 2; }

bool KontrolaZahlavi(const Tabulka& t) {
    // The names row read once: a row still in its file form costs O(index) per single field.
    std::vector<std::string_view> nazvy;
    t.NacistRadek(0, nazvy);
    if (std::any_of(nazvy.begin(), nazvy.end(), [](std::string_view n) { return n.empty(); })) return false;
    // Sorting brings equal names together, so comparing neighbours finds every duplicate. Names
    // are compared by bytes, so "Cena" and "cena" count as different.
    std::sort(nazvy.begin(), nazvy.end());
    return std::adjacent_find(nazvy.begin(), nazvy.end()) == nazvy.end();
}

// The keys are views, not copies, so an index must not outlive the names it was built from. Going
// backwards lets the lowest column overwrite later ones: for A, B, A the entry for A is first 3,
// then 1.
IndexNazvu::IndexNazvu(const Tabulka& t) {
    std::vector<std::string_view> nazvy;
    t.NacistRadek(0, nazvy);
    sloupce_.reserve(nazvy.size());
    for (std::size_t c = nazvy.size(); c >= 1; --c) sloupce_[nazvy[c - 1]] = c;  // the first wins
}

// An unknown name gives 0, the same number as the empty field, so such an item is exported with
// empty values.
std::size_t IndexNazvu::Sloupec(std::string_view nazev) const {
    const auto i = sloupce_.find(nazev);
    return i == sloupce_.end() ? 0 : i->second;
}

// Builds a whole index for a single lookup; for a list of items ExportovaneSloupce builds it once.
// The label is tested first, so a real field of that name cannot be reached.
std::size_t IndexSloupce(const Tabulka& t, std::string_view polozka) {
    if (polozka == PrazdnePole()) return 0;
    return IndexNazvu(t).Sloupec(polozka);
}

std::vector<std::size_t> ExportovaneSloupce(const Tabulka& t, const std::vector<std::string>& polozky) {
    const IndexNazvu index(t);
    std::vector<std::size_t> s;
    s.reserve(polozky.size());
    for (const auto& p : polozky) s.push_back(p == PrazdnePole() ? 0 : index.Sloupec(p));
    return s;
}

std::string DoplnitPriponu(std::string_view cesta, std::string_view pripona) {
    std::string s(cesta);
    const std::size_t lomitko = s.find_last_of("/\\");
    const std::size_t tecka = s.rfind('.');
    // A dot counts only after the last slash: "data.v2/soupis" has no extension and gets one
    // appended.
    const bool maPriponu = tecka != std::string::npos && (lomitko == std::string::npos || tecka > lomitko);
    if (!maPriponu) {
        s += pripona;
        return s;
    }
    std::string ma = s.substr(tecka);
    std::transform(ma.begin(), ma.end(), ma.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // With ".csv", "soupis.TXT" becomes "soupis.csv", while "soupis.CSV" keeps its spelling
    // because the comparison uses the lowered copy.
    if (ma != pripona) s = s.substr(0, tecka) + std::string(pripona);
    return s;
}

// The semicolon form has a first line of names and a separator after the last value too; the other
// separators give records only, with separators just between values. nalez may be null when the
// caller does not want the report.
void ExportTXT(const Tabulka& t, const ZadaniExportu& z, char oddelovac, const VystupBajtu& vystup,
               const Prubeh& prubeh, OddelovacVHodnote* nalez) {
    DavkaVystupu d(vystup);
    const bool strednik = oddelovac == ';';
    if (strednik) {
        for (const auto& p : z.polozky) d << p << ';';
        d << "\r\n";
    }
    if (nalez) *nalez = {};
    std::size_t zaznam = 0;
    ProKazdyZaznam(t, z, prubeh, [&](const std::vector<std::string_view>& hodnoty) {
        ++zaznam;
        for (std::size_t i = 0; i < hodnoty.size(); ++i) {
            if (i) d << oddelovac;
            // An inserted field stays bare even with quoting on, whereas an empty value of a real
            // field is written as "". Columns 1, 0, 2 holding a and b give "a";;"b"; in the quoted
            // semicolon form.
            if (z.sloupce[i] == 0) continue;
            const std::string_view h = hodnoty[i];
            if (!z.uvozovky) {
                // Written unchanged; the first value a reader would split is reported.
                if (nalez && nalez->zaznam == 0 && h.find(oddelovac) != std::string_view::npos)
                    *nalez = {zaznam, i};
                d << h;
                continue;
            }
            // Inside quotes a quote is doubled, so a reader takes the value back whole.
            d << '"';
            // Each pass writes up to and including a quote, then a second one: a"b goes out as a""
            // and then b. After a quote at the very end od equals the length, and substr still
            // yields an empty view.
            for (std::size_t od = 0;;) {
                const std::size_t q = h.find('"', od);
                if (q == std::string_view::npos) {
                    d << h.substr(od);
                    break;
                }
                d << h.substr(od, q + 1 - od) << '"';
                od = q + 1;
            }
            d << '"';
        }
        if (strednik) d << ';';
        d << "\r\n";
    });
    d.Odeslat();
}

// Expects a filled report: zaznam counts from 1, with 0 meaning nothing was found, while polozka
// is a zero-based index into the items.
std::string ZpravaOddelovace(const ZadaniExportu& z, const OddelovacVHodnote& nalez, char oddelovac) {
    const char* znak = oddelovac == '\t' ? "tabulátor" : oddelovac == ';' ? "středník „;“" : "svislá čára „|“";
    return "Pozor: hodnota záznamu " + std::to_string(nalez.zaznam) + " v poli „" +
           cp1250::DoZpravy(z.polozky[nalez.polozka]) + "“ obsahuje oddělovač polí (" + znak +
           "); program, který soubor načte, ji rozdělí do více polí.";
}

void ExportXML(const Tabulka& t, const ZadaniExportu& z, const VystupBajtu& vystup, const Prubeh& prubeh) {
    std::vector<std::string> jmena;
    for (const auto& p : z.polozky) jmena.push_back(JmenoElementu(p));
    // The check takes the first half of the progress, the writing the second.
    KontrolaXml(t, z, prubeh ? Prubeh([&prubeh](std::uint64_t h, std::uint64_t c) { return prubeh(h, 2 * c); })
                             : Prubeh());
    const Prubeh zapis = prubeh ? Prubeh([&prubeh](std::uint64_t h, std::uint64_t c) { return prubeh(c + h, 2 * c); })
                                : Prubeh();
    DavkaVystupu d(vystup);
    d << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<data>\r\n";
    std::string radek;
    std::size_t zaznam = 0;
    ProKazdyZaznam(t, z, zapis, [&](const std::vector<std::string_view>& hodnoty) {
        ++zaznam;
        radek = "  <zaznam>\r\n";
        for (std::size_t i = 0; i < hodnoty.size(); ++i) {
            radek += "    <";
            radek += jmena[i];
            radek += '>';
            XmlText(radek, hodnoty[i], zaznam);
            radek += "</";
            radek += jmena[i];
            radek += ">\r\n";
        }
        radek += "  </zaznam>\r\n";
        d << radek;
    });
    d << "</data>\r\n";
    d.Odeslat();
}

void ExportHTML(const Tabulka& t, const ZadaniExportu& z, std::string_view titulek, std::string_view web,
                const VystupBajtu& vystup, const Prubeh& prubeh) {
    DavkaVystupu d(vystup);
    d << "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
         "<meta name=\"GENERATOR\" content=\"Tabulon, "
      << HtmlZUtf8(web) << "\">\r\n<title>" << HtmlZUtf8(titulek) << "</title>\r\n</head>\r\n<body>\r\n<table>\r\n  <tr>\r\n";
    std::string radek;
    for (const auto& p : z.polozky) {
        radek = "    <td>";
        HtmlText(radek, p);
        d << radek << "</td>\r\n";
    }
    d << "  </tr>\r\n";
    ProKazdyZaznam(t, z, prubeh, [&](const std::vector<std::string_view>& hodnoty) {
        radek = "  <tr>\r\n";
        for (const std::string_view h : hodnoty) {
            // Inserted fields arrive here as empty values too, so they get the same filler.
            if (h.empty()) {
                radek += "    <td>&nbsp;</td>\r\n";
                continue;
            }
            radek += "    <td>";
            HtmlText(radek, h);
            radek += "</td>\r\n";
        }
        radek += "  </tr>\r\n";
        d << radek;
    });
    d << "</table>\r\n</body>\r\n</html>\r\n";
    d.Odeslat();
}

char OddelovacExportu(DruhExportu druh) {
    switch (druh) {
    case DruhExportu::CsvStrednik: return ';';
    case DruhExportu::CsvRoura: return '|';
    case DruhExportu::Txt: return '\t';
    default: return 0;
    }
}

OddelovacVHodnote Exportovat(const Tabulka& t, const ZadaniExportu& z, DruhExportu druh, const std::filesystem::path& cesta,
                             std::string_view web, const Prubeh& prubeh) {
    if (druh < DruhExportu::Xml || druh > DruhExportu::Html) throw std::invalid_argument("unknown export kind");
    AtomickyZapis soubor(cesta);
    const VystupBajtu vystup = [&soubor](const char* data, std::size_t delka) { soubor.Zapsat(data, delka); };
    OddelovacVHodnote nalez;
    switch (druh) {
    case DruhExportu::Xml: ExportXML(t, z, vystup, prubeh); break;
    case DruhExportu::Html: ExportHTML(t, z, CestaUtf8(cesta.filename()), web, vystup, prubeh); break;
    default: ExportTXT(t, z, OddelovacExportu(druh), vystup, prubeh, &nalez); break;
    }
    soubor.Dokoncit();
    return nalez;
}

} // namespace tabulon
