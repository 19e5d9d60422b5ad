// Reading the objects of a template: memos, lines, shapes and pictures with their looks.

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "CarovyKod.h"
#include "Fr3.h"
#include "Fr3Cteni.h"

namespace tabulon::report::fr3 {

Ramecek CistRamecek(const Uzel& u) {
    Ramecek r;
    const int typ = u.Atribut("Frame.Typ").toInt();
    r.vlevo = typ & 1;
    r.vpravo = typ & 2;
    r.nahore = typ & 4;
    r.dole = typ & 8;
    r.sirka = std::min(Rozmer(u.Atribut("Frame.Width"), 1), kNejsilnejsiCara);
    r.barva = Barva(u.Atribut("Frame.Color"), Qt::black);
    if (Pravda(u.Atribut("Frame.DropShadow"), false)) {
        r.stin = std::min(Rozmer(u.Atribut("Frame.ShadowWidth"), 4), kNejsilnejsiCara);
        r.barvaStinu = Barva(u.Atribut("Frame.ShadowColor"), Qt::black);
        if (!r.barvaStinu.isValid()) r.barvaStinu = Qt::black;
    }
    if (!r.barva.isValid()) r.barva = Qt::black;
    static const QHash<QString, StylCary> kStyly{{QStringLiteral("fsDash"), StylCary::Carkovana},
                                                 {QStringLiteral("fsDot"), StylCary::Teckovana},
                                                 {QStringLiteral("fsDashDot"), StylCary::CarkaTecka},
                                                 {QStringLiteral("fsDashDotDot"), StylCary::CarkaTeckaTecka},
                                                 {QStringLiteral("fsDouble"), StylCary::Dvojita}};
    r.styl = kStyly.value(u.Atribut("Frame.Style"), StylCary::Plna);
    return r;
}

// DisplayFormat and HideZeros: how the values of the memo's expressions are shown. An item
// of the memo's Formats has the same properties without the prefix.
void CistFormat(const Uzel& u, FormatHodnoty& f, const QString& predpona) {
    const auto atribut = [&](const char* jmeno) { return u.atributy.value(predpona + QLatin1String(jmeno)); };
    const QString druh = atribut("Kind");
    // By name or by number, as enums are written.
    f.druh = druh == QLatin1String("fkNumeric") || druh == QLatin1String("1")    ? FormatHodnoty::Druh::Cislo
             : druh == QLatin1String("fkDateTime") || druh == QLatin1String("2") ? FormatHodnoty::Druh::Datum
             : druh == QLatin1String("fkBoolean") || druh == QLatin1String("3")  ? FormatHodnoty::Druh::Logicka
                                                                                 : FormatHodnoty::Druh::Text;
    f.maska = atribut("FormatStr");
    if (const QString d = atribut("DecimalSeparator"); d.size() == 1) f.desetinna = d[0];
    if (const QString t = atribut("ThousandSeparator"); t.size() == 1) f.tisice = t[0];
}

// What a memo shows besides its text: padding, line spacing, clipping, rotation.
void CistVzhledMema(const Uzel& u, Memo& m, const Varovat& varovat) {
    m.orezat = Pravda(u.Atribut("Clipped"), true);
    m.html = Pravda(u.Atribut("AllowHTMLTags"), false);
    static const QRegularExpression kTucne(QStringLiteral("<(b|strong)[\\s/>]"), QRegularExpression::CaseInsensitiveOption);
    m.tucneZnacky = m.html && m.text.contains(kTucne);
    m.doVyskyPasu = u.Atribut("StretchMode") == QLatin1String("smMaxHeight");
    m.autoSirka = Pravda(u.Atribut("AutoWidth"), false);
    m.mezeraX = std::min(Rozmer(u.Atribut("GapX"), 2), kNejvetsiPismo);
    m.mezeraY = std::min(Rozmer(u.Atribut("GapY"), 1), kNejvetsiPismo);
    m.radkovani = std::clamp(Cislo(u.Atribut("LineSpacing"), 2), -kNejvetsiPismo, kNejvetsiPismo);
    m.otoceni = ((u.Atribut("Rotation").toInt() % 360) + 360) % 360;
    static const std::pair<const char*, const char*> kNepouzite[] = {
        {"SuppressRepeated", "opakované hodnoty se nepotlačují"},
        {"Underlines", "linkování řádků se nekreslí"},
    };
    for (const auto& [atribut, co] : kNepouzite)
        if (Pravda(u.Atribut(atribut), false)) varovat(QStringLiteral("Objekt %1: %2.").arg(JmenoObjektu(u), QString::fromUtf8(co)));

    // Expressions between other delimiters ("<%,%>"), or none: the text as written. A memo
    // showing a data field has the field's expression in the brackets instead of its text.
    const bool pole = !u.Atribut("DataField").isEmpty() && !u.Atribut("DataSetName", u.Atribut("DataSet")).isEmpty();
    m.vyrazy = pole || Pravda(u.Atribut("AllowExpressions"), true);
    if (const QString z = u.Atribut("ExpressionDelimiters"); !z.isEmpty() && !pole) {
        const qsizetype carka = z.indexOf(QLatin1Char(','));
        if (carka > 0 && carka + 1 < z.size()) {
            m.otevreni = z.left(carka);
            m.zavreni = z.mid(carka + 1);
        } else {
            varovat(QStringLiteral("Objekt %1: oddělovače výrazů %2 nelze použít, výrazy se čtou v hranatých závorkách.")
                        .arg(JmenoObjektu(u), TextDoZpravy(z)));
        }
    }
    const QString styl = u.Atribut("Frame.Style");
    if (!styl.isEmpty() && styl != QLatin1String("fsSolid") && m.ramecek.styl == StylCary::Plna)
        varovat(QStringLiteral("Objekt %1: styl rámečku %2 není znám, kreslí se plnou čarou.").arg(JmenoObjektu(u), TextDoZpravy(styl)));
    // The highlight's font where it gives one (its own attributes over the memo's font), its
    // fill where it is a colour; the rest stays the memo's.
    if (const QString podminka = u.Atribut("Highlight.Condition").trimmed(); !podminka.isEmpty() && Pravda(u.Atribut("Highlight.Active"), true)) {
        auto z = std::make_shared<Memo>(m);
        PismoRodice pismo{m.pismo.family(), m.pismo.pixelSize(), (m.pismo.bold() ? 1 : 0) | (m.pismo.italic() ? 2 : 0) |
                                                                     (m.pismo.underline() ? 4 : 0) | (m.pismo.strikeOut() ? 8 : 0),
                          m.barva};
        if (u.Ma("Highlight.Font.Name")) pismo.rodina = u.Atribut("Highlight.Font.Name");
        if (u.Ma("Highlight.Font.Height"))
            pismo.pixely = qRound(std::clamp(std::abs(Cislo(u.Atribut("Highlight.Font.Height"))), 1.0, kNejvetsiPismo));
        if (u.Ma("Highlight.Font.Style")) pismo.styl = u.Atribut("Highlight.Font.Style").toInt();
        z->pismo = Pismo(pismo);
        if (u.Ma("Highlight.Font.Color")) z->barva = Barva(u.Atribut("Highlight.Font.Color"), m.barva);
        if (!z->barva.isValid()) z->barva = m.barva;
        if (const QColor vypln = Barva(u.Atribut("Highlight.Color"), QColor()); vypln.isValid()) z->vypln = vypln;
        m.podminkaVzhledu = podminka;
        m.zvyrazneny = std::move(z);
    }
}

void CistCaru(const Uzel& u, Pas& pas, double sirkaPasu, const Varovat& varovat) {
    if (Pravda(u.Atribut("ArrowStart"), false) || Pravda(u.Atribut("ArrowEnd"), false))
        varovat(QStringLiteral("Objekt %1: šipky čáry se nekreslí.").arg(JmenoObjektu(u)));
    Cara& c = pas.Pridat<Cara>(QString());
    Umistit(u, c, sirkaPasu, pas.vyska);
    const Ramecek r = CistRamecek(u);
    c.barva = r.barva;
    c.tloustka = r.sirka;
    c.styl = r.styl;
    if (Pravda(u.Atribut("Diagonal"), false)) {
        // A diagonal may be drawn up or to the left: its size is then negative.
        double sirka = Cislo(u.Atribut("Width")), vyska = Cislo(u.Atribut("Height"));
        if (u.Atribut("Align").isEmpty() || u.Atribut("Align") == QLatin1String("baNone")) {
            if (sirka < 0) c.vlevo += sirka;
            if (vyska < 0) c.nahore += vyska;
            c.sirka = std::abs(sirka);
            c.vyska = std::abs(vyska);
        }
        c.stoupa = (sirka < 0) != (vyska < 0);
    } else if (c.sirka > c.vyska) {
        c.vyska = 0;
    } else {
        c.sirka = 0;
    }
}

// A gradient's colours default to white and grey, as the format declares them.
void CistPrechod(const Uzel& u, Pas& pas, double sirkaPasu, const Varovat& varovat) {
    Prechod& p = pas.Pridat<Prechod>(QString());
    Umistit(u, p, sirkaPasu, pas.vyska);
    static const QHash<QString, Prechod::Styl> kStyly{{QStringLiteral("gsHorizontal"), Prechod::Styl::Vodorovny},
                                                      {QStringLiteral("gsVertical"), Prechod::Styl::Svisly},
                                                      {QStringLiteral("gsElliptic"), Prechod::Styl::Elipsa},
                                                      {QStringLiteral("gsRectangle"), Prechod::Styl::Obdelnik},
                                                      {QStringLiteral("gsVertCenter"), Prechod::Styl::SvisleOdStredu},
                                                      {QStringLiteral("gsHorizCenter"), Prechod::Styl::VodorovneOdStredu}};
    const QString styl = u.Atribut("Style", QStringLiteral("gsHorizontal"));
    const auto it = kStyly.find(styl);
    if (it == kStyly.end())
        varovat(QStringLiteral("Objekt %1: přechod %2 není znám, kreslí se vodorovný.").arg(JmenoObjektu(u), TextDoZpravy(styl)));
    else p.styl = *it;
    p.zacatek = Barva(u.Atribut("BeginColor"), QColor(Qt::white));
    p.konec = Barva(u.Atribut("EndColor"), QColor(128, 128, 128));
    p.ramecek = CistRamecek(u);
}

// A barcode or a two-dimensional code: its value from a data field, an expression or its text
// (a two-dimensional code may keep the text as hexadecimal UTF-16, HexData).
void CistKod(const Uzel& u, Pas& pas, double sirkaPasu, const PismoRodice& rodic, const Varovat& varovat) {
    CarovyKod& k = pas.Pridat<CarovyKod>(QString());
    Umistit(u, k, sirkaPasu, pas.vyska);
    k.dvourozmerny = u.nazev == QLatin1String("TfrxBarcode2DView");
    const QString druh = u.Atribut("BarType", k.dvourozmerny ? QStringLiteral("bcCodeQR") : QStringLiteral("bcCode39"));
    k.symbologie = SymbologieKodu(druh, k.druh);
    if (!k.symbologie) varovat(QStringLiteral("Objekt %1: druh kódu %2 není znám, kód se netiskne.").arg(JmenoObjektu(u), TextDoZpravy(druh)));
    const QString pole = u.Atribut("DataField"), zdroj = u.Atribut("DataSetName", u.Atribut("DataSet"));
    if (!pole.isEmpty() && !zdroj.isEmpty()) {
        k.text = QStringLiteral("[%1.\"%2\"]").arg(zdroj, pole);
    } else if (const QString vyraz = u.Atribut("Expression").trimmed(); !vyraz.isEmpty()) {
        k.text = QLatin1Char('[') + vyraz + QLatin1Char(']');
    } else if (u.Ma("Text")) {
        k.text = u.Atribut("Text");
    } else {
        const QByteArray utf16 = QByteArray::fromHex(u.Atribut("HexData").toLatin1());
        k.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
    }
    k.kontrolniCislice = Pravda(u.Atribut("CalcCheckSum"), true);
    k.zobrazitText = Pravda(u.Atribut("ShowText"), true);
    const int otoceni = ((u.Atribut("Rotation").toInt() % 360) + 360) % 360;
    if (otoceni % 90 == 0) k.otoceni = otoceni;
    else varovat(QStringLiteral("Objekt %1: kód lze otočit jen o pravý úhel, tiskne se vodorovně.").arg(JmenoObjektu(u)));
    static const QHash<QString, int> kOpravy{{QStringLiteral("ecL"), 1}, {QStringLiteral("ecM"), 2}, {QStringLiteral("ecQ"), 3},
                                             {QStringLiteral("ecH"), 4}};
    k.oprava = kOpravy.value(u.Atribut("BarProperties.ErrorLevels"), 0);
    const PismoRodice p = CistPismo(u, rodic);
    k.pismo = Pismo(p);
    k.barva = p.barva;
    k.vypln = Barva(u.Atribut("Color", u.Atribut("Fill.BackColor")), QColor());
    k.ramecek = CistRamecek(u);
}

// A cross-tab: its fields, and its looks from the memos its PropData keeps as markup of its own
// (lenient: it is no well-formed XML, "<item 1/>" holds a bare value). A memo's Tag tells its
// role: 0.. cells (four a cell field: itself, in the row totals' column, in the column totals'
// row, in the grand total), 100.. column headers, 200.. row headers, 300.. and 400.. the
// totals' headers, 501 the title over the column headers.
void CistKrizovou(const Uzel& u, Stranka& st, std::size_t zaPasem, const PismoRodice& rodic, const Varovat& varovat) {
    auto k = std::make_unique<KrizovaTabulka>();
    k->jmeno = u.Atribut("Name");
    k->zdrojDat = u.Atribut("DataSetName", u.Atribut("DataSet"));
    k->zaPasem = zaPasem;
    const auto pole = [&](const char* jmeno) {
        QStringList v;
        for (const QString& p : u.Atribut(jmeno).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            if (!p.trimmed().isEmpty()) v << p.trimmed();
        return v;
    };
    k->radky = pole("RowFields.Text");
    k->sloupce = pole("ColumnFields.Text");
    k->bunky = pole("CellFields.Text");
    k->souctySloupcu = Pravda(u.Atribut("ShowColumnTotal"), true);
    k->souctyRadku = Pravda(u.Atribut("ShowRowTotal"), true);
    k->mezera = std::min(Rozmer(u.Atribut("NextCrossGap")), kNejvetsiPapir);
    k->vlevo = std::clamp(Rozmer(u.Atribut("Left")), 0.0, kNejvetsiPapir * kJednotekNaMm);
    const QString znacky = QString::fromUtf8(BinarniVlastnost(u.Atribut("PropData"), "Memos"));
    const auto sekce = [&](const char* jmeno) {
        const QRegularExpression r(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(jmeno)), QRegularExpression::DotMatchesEverythingOption);
        return r.match(znacky).captured(1);
    };
    static const QRegularExpression kMemo(QStringLiteral("<TfrxMemoView\\s([^<>]*?)/?>"));
    static const QRegularExpression kAtribut(QStringLiteral("([A-Za-z_][\\w.]*)=\"([^\"]*)\""));
    std::map<int, Memo> vzhledy;
    Pas pomocny;
    for (auto m = kMemo.globalMatch(znacky); m.hasNext();) {
        Uzel memo;
        memo.nazev = QStringLiteral("TfrxMemoView");
        for (auto a = kAtribut.globalMatch(m.next().captured(1)); a.hasNext();) {
            const QRegularExpressionMatch am = a.next();
            QString hodnota = am.captured(2);
            hodnota.replace(QLatin1String("&#13;&#10;"), QLatin1String("\n")).replace(QLatin1String("&#34;"), QLatin1String("\""));
            hodnota.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
            hodnota.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
            memo.atributy.insert(am.captured(1), hodnota);
        }
        CistMemo(memo, pomocny, kNejvetsiPapir * kJednotekNaMm, rodic);
        Memo& vzhled = static_cast<Memo&>(*pomocny.objekty.back());
        CistVzhledMema(memo, vzhled, [](const QString&) {});
        vzhled.vyrazy = false;
        vzhledy[memo.Atribut("Tag").toInt()] = vzhled;
    }
    const auto vzhled = [&](int tag, const Memo& jinak) {
        const auto i = vzhledy.find(tag);
        return i == vzhledy.end() || i->second.sirka <= 0 ? jinak : i->second;
    };
    Memo vychozi;
    vychozi.sirka = 80;
    vychozi.vyska = 22;
    vychozi.pismo = Pismo(rodic);
    vychozi.ramecek.vlevo = vychozi.ramecek.nahore = vychozi.ramecek.vpravo = vychozi.ramecek.dole = true;
    for (qsizetype f = 0; f < std::max<qsizetype>(1, k->bunky.size()); ++f) {
        const Memo bunka = vzhled(static_cast<int>(4 * f), vychozi);
        k->bunka.push_back(bunka);
        k->bunkaSouctu.push_back(vzhled(static_cast<int>(4 * f + 3), vzhled(static_cast<int>(4 * f + 1), bunka)));
    }
    for (qsizetype i = 0; i < std::max<qsizetype>(1, k->sloupce.size()); ++i) k->sloupec.push_back(vzhled(100 + static_cast<int>(i), vychozi));
    for (qsizetype i = 0; i < std::max<qsizetype>(1, k->radky.size()); ++i) k->radek.push_back(vzhled(200 + static_cast<int>(i), vychozi));
    k->soucetSloupcu = vzhled(300, k->sloupec.front());
    k->soucetRadku = vzhled(400, k->radek.front());
    if (const auto t = vzhledy.find(501); t != vzhledy.end() && t->second.viditelny && !t->second.text.isEmpty()) {
        k->titulSloupcu = t->second;
        k->titul = true;
    }
    if (k->soucetSloupcu.text.isEmpty()) k->soucetSloupcu.text = QStringLiteral("Celkem");
    if (k->soucetRadku.text.isEmpty()) k->soucetRadku.text = QStringLiteral("Celkem");
    static const QRegularExpression kPolozka(QStringLiteral("<item\\s+(\\d+)\\s*/>"));
    const auto polozky = [&](const char* jmeno) {
        std::vector<int> v;
        for (auto m = kPolozka.globalMatch(sekce(jmeno)); m.hasNext();) v.push_back(m.next().captured(1).toInt());
        return v;
    };
    const std::vector<int> funkce = polozky("cellfunctions");
    for (qsizetype f = 0; f < k->bunky.size(); ++f) {
        const int i = f < static_cast<qsizetype>(funkce.size()) ? funkce[static_cast<std::size_t>(f)] : 1;
        using F = KrizovaTabulka::Funkce;
        static const F kFunkce[] = {F::Zadna, F::Soucet, F::Minimum, F::Maximum, F::Prumer, F::Pocet};
        k->funkce.push_back(i >= 0 && i < 6 ? kFunkce[i] : F::Soucet);
    }
    const auto razeni = [&](const char* jmeno, qsizetype urovni) {
        const std::vector<int> v = polozky(jmeno);
        std::vector<KrizovaTabulka::Razeni> r;
        for (qsizetype i = 0; i < urovni; ++i) {
            const int h = i < static_cast<qsizetype>(v.size()) ? v[static_cast<std::size_t>(i)] : 0;
            r.push_back(h == 1 ? KrizovaTabulka::Razeni::Sestupne : h == 0 ? KrizovaTabulka::Razeni::Vzestupne : KrizovaTabulka::Razeni::Zadne);
        }
        return r;
    };
    k->razeniRadku = razeni("rowsort", k->radky.size());
    k->razeniSloupcu = razeni("columnsort", k->sloupce.size());
    if (k->radky.size() > 1 || k->sloupce.size() > 1)
        varovat(QStringLiteral("Křížová tabulka %1: mezisoučty vnořených úrovní se netisknou, jen celkové součty.").arg(JmenoObjektu(u)));
    if (k->zdrojDat.isEmpty() || k->bunky.isEmpty())
        varovat(QStringLiteral("Křížová tabulka %1 nemá datovou sadu nebo pole buněk, netiskne se.").arg(JmenoObjektu(u)));
    else st.krizove.push_back(std::move(k));
}

void CistTvar(const Uzel& u, Pas& pas, double sirkaPasu, const Varovat& varovat) {
    Tvar& t = pas.Pridat<Tvar>(QString());
    Umistit(u, t, sirkaPasu, pas.vyska);
    static const QHash<QString, Tvar::Druh> kDruhy{{QStringLiteral("skRectangle"), Tvar::Druh::Obdelnik},
                                                  {QStringLiteral("skRoundRectangle"), Tvar::Druh::ZaoblenyObdelnik},
                                                  {QStringLiteral("skEllipse"), Tvar::Druh::Elipsa},
                                                  {QStringLiteral("skTriangle"), Tvar::Druh::Trojuhelnik},
                                                  {QStringLiteral("skDiamond"), Tvar::Druh::Kosoctverec},
                                                  {QStringLiteral("skDiagonal1"), Tvar::Druh::Diagonala1},
                                                  {QStringLiteral("skDiagonal2"), Tvar::Druh::Diagonala2}};
    const QString druh = u.Atribut("Shape", QStringLiteral("skRectangle"));
    const auto it = kDruhy.find(druh);
    if (it == kDruhy.end())
        varovat(QStringLiteral("Objekt %1: tvar %2 není znám, kreslí se obdélník.").arg(JmenoObjektu(u), TextDoZpravy(druh)));
    else t.druh = *it;
    const Ramecek r = CistRamecek(u);
    t.barva = r.barva;
    t.tloustka = r.sirka;
    t.styl = r.styl;
    t.vypln = Barva(u.Atribut("Color", u.Atribut("Fill.BackColor")), QColor());
    t.zaobleni = std::min(Rozmer(u.Atribut("Curve")), kNejvetsiPapir);
}

QByteArray BinarniVlastnost(const QString& hex, QByteArrayView hledana) {
    const QByteArray b = QByteArray::fromHex(hex.toLatin1());
    qsizetype i = 0;
    auto bajt = [&b, &i](qsizetype kde) { return kde < b.size() ? static_cast<unsigned char>(b[kde]) : 0u; };
    auto delka4 = [&](qsizetype kde) {
        return qsizetype(bajt(kde)) | qsizetype(bajt(kde + 1)) << 8 | qsizetype(bajt(kde + 2)) << 16 | qsizetype(bajt(kde + 3)) << 24;
    };
    while (i < b.size()) {
        const qsizetype n = bajt(i);
        const QByteArray jmeno = b.mid(i + 1, n);
        i += 1 + n;
        const unsigned typ = bajt(i++);
        qsizetype data = i, delka = 0;
        switch (typ) {
        case 0x02: delka = 1; break;
        case 0x03: delka = 2; break;
        case 0x04: delka = 4; break;
        case 0x05: delka = 10; break;
        case 0x06: case 0x07: delka = bajt(i); data = i + 1; break;
        case 0x08: case 0x09: break;
        case 0x0A: case 0x0C: case 0x14: delka = delka4(i); data = i + 4; break;
        case 0x12: delka = 2 * delka4(i); data = i + 4; break;
        default: return {};
        }
        if (delka < 0 || data + delka > b.size()) return {};
        if (typ == 0x0A && jmeno == hledana) return b.mid(data, delka);
        i = data + delka;
    }
    return {};
}

// The graphic of a picture: the property Data of its PropData holds the graphic's class
// name as a short string, then the file's bytes (some writers put the length first).
QByteArray SouborZPropData(const QString& hex, QString& trida) {
    const QByteArray obsah = BinarniVlastnost(hex, "Data");
    if (obsah.isEmpty()) return {};
    const qsizetype t = static_cast<unsigned char>(obsah[0]);
    trida = QString::fromLatin1(obsah.mid(1, t));
    return obsah.mid(1 + t);
}

void CistObrazek(const Uzel& u, Pas& pas, double sirkaPasu, ObrazkyPredlohy& obrazky, const Varovat& varovat) {
    Obrazek& o = pas.Pridat<Obrazek>(QString());
    Umistit(u, o, sirkaPasu, pas.vyska);
    o.roztahnout = Pravda(u.Atribut("Stretched"), true);
    o.zachovatPomer = Pravda(u.Atribut("KeepAspectRatio"), true);
    o.naStred = Pravda(u.Atribut("Center"), false);
    o.vypln = Barva(u.Atribut("Color", u.Atribut("Fill.BackColor")), QColor());
    o.ramecek = CistRamecek(u);
    const QString data = u.Atribut("Picture.PropData");
    if (!data.isEmpty()) {
        QString trida;
        // Decoded when the whole template is read, each distinct picture once.
        if (!obrazky.Pridat(o, SouborZPropData(data, trida), JmenoObjektu(u)))
            varovat(trida.isEmpty() ? QStringLiteral("Objekt %1: data obrázku nelze přečíst.").arg(JmenoObjektu(u))
                                    : QStringLiteral("Objekt %1: obrázek typu %2 nelze zobrazit.").arg(JmenoObjektu(u), TextDoZpravy(trida)));
    }
    if (Pravda(u.Atribut("Transparent"), false))
        varovat(QStringLiteral("Objekt %1: průhledná barva obrázku se nepoužije.").arg(JmenoObjektu(u)));
    // A data field's value or the file link names the picture's file, read as it is drawn; the
    // field comes first, as the format loads it last over the link.
    const QString pole = u.Atribut("DataField"), zdroj = u.Atribut("DataSetName", u.Atribut("DataSet"));
    if (!pole.isEmpty() && !zdroj.isEmpty()) o.cesta = QStringLiteral("[%1.\"%2\"]").arg(zdroj, pole);
    else o.cesta = u.Atribut("FileLink");
}

void CistMemo(const Uzel& u, Pas& pas, double sirkaPasu, const PismoRodice& rodic) {
    Memo& m = pas.Pridat<Memo>(QString());
    Umistit(u, m, sirkaPasu, pas.vyska);
    const QString pole = u.Atribut("DataField");
    const QString zdroj = u.Atribut("DataSetName", u.Atribut("DataSet"));
    // Templates of the older 3.x form keep the text as Memo.Text.
    m.text = !pole.isEmpty() && !zdroj.isEmpty() ? QStringLiteral("[%1.\"%2\"]").arg(zdroj, pole) : u.Atribut("Text", u.Atribut("Memo.Text"));
    const PismoRodice p = CistPismo(u, rodic);
    m.pismo = Pismo(p);
    m.barva = p.barva;
    m.vypln = Barva(u.Atribut("Color", u.Atribut("Fill.BackColor")), QColor());
    m.ramecek = CistRamecek(u);
    Qt::Alignment a;
    const QString h = u.Atribut("HAlign"), v = u.Atribut("VAlign");
    a |= h == QLatin1String("haRight") ? Qt::AlignRight
         : h == QLatin1String("haCenter") ? Qt::AlignHCenter
         : h == QLatin1String("haBlock") ? Qt::AlignJustify
                                           : Qt::AlignLeft;
    a |= v == QLatin1String("vaBottom") ? Qt::AlignBottom : v == QLatin1String("vaCenter") ? Qt::AlignVCenter : Qt::AlignTop;
    m.zarovnani = a;
    m.zalamovat = Pravda(u.Atribut("WordWrap"), true);
    const QString tah = u.Atribut("StretchMode");
    m.roste = tah == QLatin1String("smActualHeight") || tah == QLatin1String("smMaxHeight");
    CistFormat(u, m.format);
    m.format.skrytNuly = Pravda(u.Atribut("HideZeros"), false);
    // Formats: one item for each expression of the text in turn; an empty one shows it as the
    // memo's display format does.
    for (const Uzel& d : u.deti) {
        if (d.nazev != QLatin1String("Formats")) continue;
        for (const Uzel& i : d.deti) {
            if (i.atributy.isEmpty()) {
                m.formaty.emplace_back();
                continue;
            }
            FormatHodnoty f;
            CistFormat(i, f, QString());
            f.skrytNuly = m.format.skrytNuly;
            m.formaty.emplace_back(f);
        }
    }
}

} // namespace tabulon::report::fr3
