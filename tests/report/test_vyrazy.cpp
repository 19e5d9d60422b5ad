// Expressions in memo text: values, aggregates, display formats, report variables, and what
// cannot be evaluated reported by the object's name.

#include <QFile>
#include <QTest>

#include "Fr3.h"
#include "Prevod.h"
#include "RexorJadro.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "ZaznamySestavy.h"
#include "Vyrazy.h"

using namespace tabulon;
using namespace tabulon::report;

using Promenne = std::vector<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(Promenne)

namespace {

const QDateTime kCas(QDate(2026, 12, 15), QTime(9, 30));
const QString kNbsp(QChar(0x00A0));

QByteArray Sablona(const char* nazev) {
    QFile f(QStringLiteral(TABULON_SABLONY "/") + QLatin1String(nazev));
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", nazev);
    return f.readAll();
}

// Adam|1234,5|3 · Běla|10|1 · Cyril||1 · Dana|0.25|0: a decimal comma, a full stop, an empty cell.
rexor::Vystup Vystup(const char* sablona) {
    rexor::Vystup v;
    v.druh = rexor::Vystup::Druh::Sablona;
    v.sablona = Sablona(sablona);
    v.data.pole = QStringList{QStringLiteral("Jmeno"), QStringLiteral("Cena"), QStringLiteral("Ks")};
    const QList<QStringList> zaznamy{{QStringLiteral("Adam"), QStringLiteral("1234,5"), QStringLiteral("3")},
                                     {QStringLiteral("Běla"), QStringLiteral("10"), QStringLiteral("1")},
                                     {QStringLiteral("Cyril"), QString(), QStringLiteral("1")},
                                     {QStringLiteral("Dana"), QStringLiteral("0.25"), QStringLiteral("0")}};
    test::NastavitZaznamy(v.data, zaznamy);
    return v;
}

// Field references written short in the tables below.
QString Pole(QString vyraz) {
    for (const char* p : {"Jmeno", "Cena", "Ks"})
        vyraz.replace(QStringLiteral("<%1>").arg(QLatin1String(p)), QStringLiteral("<frxUserDataSet1.\"%1\">").arg(QLatin1String(p)));
    return vyraz;
}

QString TextMema(const PripravenaSestava& p, int stranka, const QString& jmeno) {
    for (const TextNaStrance& t : TextyStranky(p, stranka))
        if (t.memo && t.memo->jmeno == jmeno) return t.text;
    return QStringLiteral("(chybí)");
}

// The row's expression in a memo of vyrazy.fr3 over the test records: its text and warning.
void OveritVyraz() {
    QFETCH(QString, vyraz);
    QFETCH(int, zaznam);
    QFETCH(QString, text);
    QFETCH(QString, chyba);
    const auto s = rexor::VytvoritSestavu(Vystup("vyrazy.fr3"));
    s->promenne.emplace_back(QStringLiteral("Spojeni"), QStringLiteral("<Firma> + ' a.s.'"));
    s->promenne.emplace_back(QStringLiteral("A"), QStringLiteral("<B>"));
    s->promenne.emplace_back(QStringLiteral("B"), QStringLiteral("<A> + 1"));
    for (int i = 0; i < 30; ++i)
        s->promenne.emplace_back(QStringLiteral("V%1").arg(i), QStringLiteral("<V%1> + <V%1> + <V%1>").arg(i + 1));
    s->promenne.emplace_back(QStringLiteral("V30"), QStringLiteral("1"));
    s->promenne.emplace_back(QStringLiteral("Celkem"), Pole(QStringLiteral("SUM(<Cena>,MasterData1)")));
    const PripravenaSestava p = Pripravit(*s, kCas);
    p.varovani.clear();
    Memo memo;
    memo.jmeno = QStringLiteral("Pokus");
    QCOMPARE(RozvinoutText(p, QLatin1Char('[') + vyraz + QLatin1Char(']'), zaznam, 0, &memo), text);
    if (chyba.isEmpty()) {
        QCOMPARE(p.varovani, QStringList());
    } else {
        QCOMPARE(p.varovani.size(), 1);
        QVERIFY2(p.varovani[0].startsWith(QStringLiteral("Objekt Pokus: výraz ")), qPrintable(p.varovani[0]));
        QVERIFY2(p.varovani[0].endsWith(chyba + QLatin1Char('.')), qPrintable(p.varovani[0]));
    }
}

// Variables V0 … V<n-1>, each naming the next; the last one holds `konec`.
std::vector<std::pair<QString, QString>> Retez(int n, const QString& konec) {
    std::vector<std::pair<QString, QString>> v;
    for (int i = 0; i + 1 < n; ++i) v.emplace_back(QStringLiteral("V%1").arg(i), QStringLiteral("<V%1>").arg(i + 1));
    v.emplace_back(QStringLiteral("V%1").arg(n - 1), konec);
    return v;
}

} // namespace

class TestVyrazy : public QObject {
    Q_OBJECT
private slots:
    void vyrazy_data() {
        QTest::addColumn<QString>("vyraz");
        QTest::addColumn<int>("zaznam");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chyba");  // part of the warning; empty when none
        auto radek = [](const char* nazev, const char* vyraz, int zaznam, const QString& text, const QString& chyba = {}) {
            QTest::newRow(nazev) << Pole(QString::fromUtf8(vyraz)) << zaznam << text << chyba;
        };
        radek("field in angle brackets", "<Jmeno>", 0, QStringLiteral("Adam"));
        radek("field without brackets", "frxUserDataSet1.\"Jmeno\"", 1, QStringLiteral("Běla"));
        radek("field as shown, not reformatted", "<Cena>", 0, QStringLiteral("1234,5"));
        radek("decimal comma in a cell", "<Cena> * 2", 0, QStringLiteral("2469"));
        radek("full stop in a cell", "<Cena> + 1", 3, QStringLiteral("1,25"));
        radek("texts concatenate", "'a' + 'b'", 0, QStringLiteral("ab"));
        radek("fields and texts concatenate", "<Jmeno> + ' (' + <Ks> + ')'", 0, QStringLiteral("Adam (3)"));
        radek("two number fields add up", "<Cena> + <Ks>", 0, QStringLiteral("1237,5"));
        radek("a number field and a text field join", "<Ks> + <Jmeno>", 0, QStringLiteral("3Adam"));
        radek("number texts written in the template join", "'10' + '5'", 0, QStringLiteral("105"));
        radek("doubled quote", "'it''s'", 0, QStringLiteral("it's"));
        radek("precedence", "1 + 2 * 3", 0, QStringLiteral("7"));
        radek("parentheses", "(1 + 2) * 3", 0, QStringLiteral("9"));
        radek("division", "7 / 2", 0, QStringLiteral("3,5"));
        radek("div and mod", "7 div 2 * 10 + 7 mod 2", 0, QStringLiteral("31"));
        radek("unary minus", "-<Ks> + 1", 0, QStringLiteral("-2"));
        radek("IIF true", "IIF(<Ks> >= 3, 'sleva', '')", 0, QStringLiteral("sleva"));
        radek("IIF false", "IIF(<Ks> >= 3, 'sleva', '')", 1, QString());
        radek("IIF skips the other branch", "IIF(<Ks> = 0, 0, 10 / <Ks>)", 3, QStringLiteral("0"));
        radek("and, not without parentheses", "IIF(<Jmeno> = 'Adam' and not <Ks> < 1, 'ano', 'ne')", 0, QStringLiteral("ano"));
        radek("and false", "IIF(<Jmeno> = 'Adam' and not (<Ks> < 1), 'ano', 'ne')", 3, QStringLiteral("ne"));
        radek("number comparison of a cell", "<Cena> >= 12.5", 0, QStringLiteral("True"));
        radek("cells compare as numbers against a number", "<Cena> > 9", 1, QStringLiteral("True"));
        radek("text comparison", "'b' < 'a'", 0, QStringLiteral("False"));
        radek("or", "1 <> 1 or 2 <= 2", 0, QStringLiteral("True"));
        radek("Line", "Line", 2, QStringLiteral("3"));
        radek("Line#", "<Line#>", 2, QStringLiteral("3"));
        radek("Line outside a data band", "Line", -1, QString());
        radek("Page", "Page", 0, QStringLiteral("1"));
        radek("TotalPages", "TotalPages", 0, QStringLiteral("1"));
        radek("Date", "Date", 0, QStringLiteral("15.12.2026"));
        radek("Time", "Time", 0, QStringLiteral("9:30:00"));
        radek("date format", "Date #dyyyy-mm-dd hh:nn", 0, QStringLiteral("2026-12-15 00:00"));
        radek("string variable", "Firma", 0, QStringLiteral("Tabulon s.r.o."));
        radek("number variable", "<Sazba> * 2", 0, QStringLiteral("42"));
        radek("variable of variables", "Spojeni", 0, QStringLiteral("Tabulon s.r.o. a.s."));
        radek("inline format, comma", "<Cena> #n%2,2f", 0, QStringLiteral("1234,50"));
        radek("inline format, full stop and thousands", "<Cena> #n%2.2n", 0, QStringLiteral("1") + kNbsp + QStringLiteral("234.50"));
        radek("inline FormatFloat mask", "1234567.891 #n#,##0.00", 0,
              QStringLiteral("1") + kNbsp + QStringLiteral("234") + kNbsp + QStringLiteral("567,89"));
        radek("a field of no record is empty", "<Jmeno>", -1, QString());

        radek("text is not a number", "<Jmeno> * 2", 0, {}, QStringLiteral("(„Adam“ není číslo)"));
        radek("empty cell in arithmetic", "<Cena> + 1", 2, {}, QStringLiteral("(„“ není číslo)"));
        radek("unknown variable", "Nezname", 0, {}, QStringLiteral("(neznámá proměnná „Nezname“)"));
        radek("unknown function", "Zkratit(<Jmeno>)", 0, {}, QStringLiteral("(neznámá funkce „Zkratit“)"));
        // A field the table lacks is empty (the template's load names it once).
        radek("field the table lacks", "<frxUserDataSet1.\"Nepole\"> + 'x'", 0, QStringLiteral("x"), {});
        radek("incomplete", "1 +", 0, {}, QStringLiteral("(výraz je neúplný)"));
        radek("unclosed parenthesis", "(1 + 2", 0, {}, QStringLiteral("(chybí „)“)"));
        radek("division by zero", "1 / 0", 0, {}, QStringLiteral("(dělení nulou)"));
        radek("condition not logical", "IIF(1, 'a', 'b')", 0, {}, QStringLiteral("(podmínka nemá logickou hodnotu)"));
        radek("variables in a loop", "A", 0, {}, QStringLiteral("se odkazují v kruhu)"));
        radek("unexpected character", "1 ? 2", 0, {}, QStringLiteral("(nečekaný znak „?“)"));
        radek("nested too deep", QByteArray(100, '(').append('1').append(QByteArray(100, ')')).constData(), 0, {},
              QStringLiteral("(výraz je příliš dlouhý nebo vnořený)"));
        radek("too long", QByteArray("1").append(QByteArray("+1").repeated(2000)).constData(), 0, {},
              QStringLiteral("(výraz je příliš dlouhý nebo vnořený)"));
        radek("too many unary minus signs", QByteArray(5000, '-').append('1').constData(), 0, {},
              QStringLiteral("(výraz je příliš dlouhý nebo vnořený)"));
        radek("aggregate in a variable within an aggregate", "SUM(Celkem,MasterData1)", 0, {},
              QStringLiteral("(záznam 1: souhrn uvnitř souhrnu)"));
        radek("aggregate in a variable", "Celkem", 0, QStringLiteral("1244,75"));
        radek("variables multiplying", "V0", 0, {}, QStringLiteral("se rozvíjí příliš mnohokrát)"));
        radek("aggregate over no data band", "SUM(<Cena>,Neni)", 0, {}, QStringLiteral("(„Neni“ není datový pás)"));
        radek("aggregate within an aggregate", "SUM(SUM(<Cena>,MasterData1),MasterData1)", 0, {},
              QStringLiteral("(záznam 1: souhrn uvnitř souhrnu)"));
    }

    // Variables naming variables: a chain of any length evaluates, a loop is told wherever it
    // closes, and an aggregate may read for each record the variable that holds it.
    void retezyPromennych_data() {
        QTest::addColumn<Promenne>("promenne");
        QTest::addColumn<QString>("vyraz");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chyba");
        const QString kruh = QStringLiteral("se odkazují v kruhu)");
        QTest::newRow("41 in a chain") << Retez(41, QStringLiteral("7")) << QStringLiteral("V0") << QStringLiteral("7") << QString();
        QTest::newRow("1000 in a chain") << Retez(1000, QStringLiteral("'konec'")) << QStringLiteral("V0 + '!'")
                                         << QStringLiteral("konec!") << QString();
        QTest::newRow("20000 in a chain, in any case") << Retez(20000, QStringLiteral("2 * 3")) << QStringLiteral("v0")
                                                       << QStringLiteral("6") << QString();
        QTest::newRow("a chain named from its middle") << Retez(1000, QStringLiteral("1")) << QStringLiteral("V500 + V999")
                                                       << QStringLiteral("2") << QString();
        QTest::newRow("a variable naming itself") << Promenne{{QStringLiteral("A"), QStringLiteral("<A> + 1")}}
                                                  << QStringLiteral("A") << QString() << kruh;
        QTest::newRow("a loop closing after 1000") << Retez(1000, QStringLiteral("<V0>")) << QStringLiteral("V0") << QString() << kruh;
        QTest::newRow("a loop below a chain") << Retez(1000, QStringLiteral("<V998>")) << QStringLiteral("V0") << QString() << kruh;
        QTest::newRow("a loop in a branch not taken") << Promenne{{QStringLiteral("A"), QStringLiteral("IIF(1 = 2, <A>, 'a')")}}
                                                      << QStringLiteral("A") << QStringLiteral("a") << QString();
        // Outside the band the field is empty, so A sums its own value for each record: 3+1+1+0.
        QTest::newRow("an aggregate of itself per record")
            << Promenne{{QStringLiteral("A"), Pole(QStringLiteral("IIF(<Jmeno> = '', SUM(<A>, MasterData1), <Ks>)"))}}
            << QStringLiteral("A") << QStringLiteral("5") << QString();
        QTest::newRow("the first of equal names") << Promenne{{QStringLiteral("X"), QStringLiteral("1")}, {QStringLiteral("x"), QStringLiteral("2")}}
                                                  << QStringLiteral("x") << QStringLiteral("1") << QString();
    }
    void retezyPromennych() {
        QFETCH(Promenne, promenne);
        QFETCH(QString, vyraz);
        QFETCH(QString, text);
        QFETCH(QString, chyba);
        const auto s = rexor::VytvoritSestavu(Vystup("vyrazy.fr3"));
        s->promenne = promenne;
        const PripravenaSestava p = Pripravit(*s, kCas);
        p.varovani.clear();
        Memo memo;
        memo.jmeno = QStringLiteral("Pokus");
        QCOMPARE(RozvinoutText(p, QLatin1Char('[') + vyraz + QLatin1Char(']'), -1, 0, &memo), text);
        if (chyba.isEmpty()) {
            QCOMPARE(p.varovani, QStringList());
        } else {
            QCOMPARE(p.varovani.size(), 1);
            QVERIFY2(p.varovani[0].endsWith(chyba + QLatin1Char('.')), qPrintable(p.varovani[0]));
        }
    }

    // Functions by their names in any case; a wrong argument leaves the memo empty and says why.
    void funkce_data() {
        QTest::addColumn<QString>("vyraz");
        QTest::addColumn<int>("zaznam");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chyba");
        auto radek = [](const char* nazev, const char* vyraz, int zaznam, const QString& text, const QString& chyba = {}) {
            QTest::newRow(nazev) << Pole(QString::fromUtf8(vyraz)) << zaznam << text << chyba;
        };
        radek("UpperCase of a field", "UpperCase(<Jmeno>)", 1, QStringLiteral("BĚLA"));
        radek("name in any case", "lowercase('ŽLUŤOUČKÝ')", 0, QStringLiteral("žluťoučký"));
        radek("Trim", "'<' + Trim('  a b  ') + '>'", 0, QStringLiteral("<a b>"));
        radek("Length counts characters", "Length(<Jmeno>)", 1, QStringLiteral("4"));
        radek("Copy from 1", "Copy(<Jmeno>, 2, 2)", 0, QStringLiteral("da"));
        radek("Copy past the end", "Copy('abc', 3, 10) + Copy('abc', 5, 1)", 0, QStringLiteral("c"));
        radek("Copy from before the start", "Copy('abc', 0, 2)", 0, QStringLiteral("ab"));
        radek("Copy of a number field", "Copy(<Cena>, 1, 4)", 0, QStringLiteral("1234"));
        radek("Pos found and not", "IntToStr(Pos('la', <Jmeno>)) + IntToStr(Pos('x', <Jmeno>))", 1, QStringLiteral("30"));
        radek("NameCase", "NameCase('jan NOVÁK-dvořák')", 0, QStringLiteral("Jan Novák-Dvořák"));
        radek("IntToStr of a field sum", "IntToStr(<Ks> * 2)", 0, QStringLiteral("6"));
        radek("FloatToStr", "FloatToStr(7 / 2)", 0, QStringLiteral("3,5"));
        radek("StrToInt with blanks", "StrToInt(' 42 ') + 1", 0, QStringLiteral("43"));
        radek("StrToFloat with a decimal comma", "StrToFloat(<Cena>) * 2", 0, QStringLiteral("2469"));
        radek("StrToFloat with a full stop", "StrToFloat('0.5') + StrToFloat('12,5')", 0, QStringLiteral("13"));
        radek("ValidInt, ValidFloat", "IIF(ValidInt('12') and not ValidInt('1,5') and ValidFloat(<Cena>) and not ValidFloat(<Jmeno>), 'ano', 'ne')",
              0, QStringLiteral("ano"));
        radek("FormatFloat", "FormatFloat('#,##0.00', <Cena>)", 0, QStringLiteral("1") + kNbsp + QStringLiteral("234,50"));
        radek("Format of one number", "Format('%2.2f Kč', [<Cena>])", 0, QStringLiteral("1234,50 Kč"));
        radek("Format of several values", "Format('%s: %d ks, 100%%', [<Jmeno>, <Ks>])", 0, QStringLiteral("Adam: 3 ks, 100%"));
        radek("Format widths and a text's precision", "Format('%5d|%-4s|%.2s|%8.2f|', [3, 'ab', 'xyz', 1234.5])", 0,
              QStringLiteral("    3|ab  |xy| 1234,50|"));
        radek("FormatDateTime", "FormatDateTime('yyyy-mm-dd hh:nn', Now)", 0, QStringLiteral("2026-12-15 09:30"));
        radek("FormatDateTime of a cell", "FormatDateTime('d. mmmm yyyy', '5.3.2024')", 0, QStringLiteral("5. března 2024"));
        radek("DateToStr, TimeToStr", "DateToStr(Now) + ' ' + TimeToStr(Now)", 0, QStringLiteral("15.12.2026 9:30:00"));
        radek("Date as a function", "Date()", 0, QStringLiteral("15.12.2026"));
        radek("Round halves to even", "IntToStr(Round(2.5)) + IntToStr(Round(3.5)) + IntToStr(Round(-1.6))", 0, QStringLiteral("24-2"));
        radek("Trunc, Int, Frac, Abs", "FloatToStr(Trunc(-2.7)) + ' ' + FloatToStr(Int(2.7)) + ' ' + FloatToStr(Frac(2.75)) + ' ' + FloatToStr(Abs(-<Cena>))",
              0, QStringLiteral("-2 2 0,75 1234,5"));

        radek("EncodeDate", "FormatDateTime('d.m.yyyy', EncodeDate(2019, 06, 12))", 0, QStringLiteral("12.6.2019"));
        radek("DayOf, MonthOf, YearOf", "IntToStr(DayOf('5.3.2024')) + ' ' + IntToStr(MonthOf('5.3.2024')) + ' ' + IntToStr(YearOf(EncodeDate(2024, 3, 5)))",
              0, QStringLiteral("5 3 2024"));
        radek("DayOfWeek from Sunday, DaysInMonth, IsLeapYear",
              "IntToStr(DayOfWeek('5.3.2024')) + IntToStr(DayOfWeek('10.3.2024')) + ' ' + IntToStr(DaysInMonth('5.2.2024')) + "
              "IIF(IsLeapYear(2023), ' ano', ' ne')", 0, QStringLiteral("31 29 ne"));
        radek("IncMonth to a shorter month", "DateToStr(IncMonth('31.1.2024', 1)) + ' ' + DateToStr(IncMonth('15.3.2024', -3))", 0,
              QStringLiteral("29.02.2024 15.12.2023"));
        radek("StrToDate, DateTimeToStr, ValidDate",
              "DateTimeToStr(StrToDate('5.3.2024')) + ' ' + DateTimeToStr('5.3.2024 8:07:09') + IIF(ValidDate('31.2.2024'), ' ano', ' ne')",
              0, QStringLiteral("05.03.2024 05.03.2024 8:07:09 ne"));
        radek("Chr and Ord in windows-1250", "Chr(65) + Chr(138) + IntToStr(Ord('Š')) + IntToStr(Ord('A'))", 0, QStringLiteral("AŠ13865"));
        radek("CompareText, StringReplace", "IntToStr(CompareText('abc', 'ABC')) + StringReplace('a(09)b(09)', '(09)', '-')", 0,
              QStringLiteral("0a-b-"));
        radek("Sqrt, Power", "FloatToStr(Sqrt(16)) + ' ' + FloatToStr(Power(2, 10))", 0, QStringLiteral("4 1024"));
        radek("FormatFloat sections", "FormatFloat('#,##0.00;(#,##0.00);nula', -1234.5) + ' ' + FormatFloat('0.00;(0.00);nula', 0) + ' ' + "
              "FormatFloat('0.0;;x', -2) + ' ' + FormatFloat('0.0 \"a;b\";(0)', 3)", 0,
              QStringLiteral("(1") + kNbsp + QStringLiteral("234,50) nula -2,0 3,0 a;b"));
        radek("a day that does not exist", "EncodeDate(2019, 2, 30)", 0, {}, QStringLiteral("(funkce EncodeDate: datum 30.2.2019 neexistuje)"));
        radek("a character code past a byte", "Chr(300)", 0, {}, QStringLiteral("(funkce Chr: kód znaku 300 je mimo 0 až 255)"));
        radek("Sqrt of a negative number", "Sqrt(-1)", 0, {}, QStringLiteral("(funkce Sqrt: odmocnina záporného čísla)"));
        radek("too few arguments", "Copy(<Jmeno>, 1)", 0, {}, QStringLiteral("(funkce Copy potřebuje 3 argumenty)"));
        radek("one argument expected", "UpperCase()", 0, {}, QStringLiteral("(funkce UpperCase potřebuje 1 argument)"));
        radek("no arguments expected", "Now(1)", 0, {}, QStringLiteral("(funkce Now nemá argumenty)"));
        radek("text for a number", "Copy(<Jmeno>, 'x', 1)", 0, {}, QStringLiteral("(funkce Copy: „x“ není číslo)"));
        radek("StrToInt of a fraction", "StrToInt(<Cena>)", 0, {}, QStringLiteral("(funkce StrToInt: „1234,5“ není celé číslo)"));
        radek("StrToFloat of an empty cell", "StrToFloat(<Cena>)", 2, {}, QStringLiteral("(funkce StrToFloat: „“ není číslo)"));
        radek("not a date", "DateToStr(<Jmeno>)", 0, {}, QStringLiteral("(funkce DateToStr: „Adam“ není datum)"));
        radek("Format short of values", "Format('%d/%d', [1])", 0, {}, QStringLiteral("(funkce Format: pro „%d“ chybí hodnota)"));
        radek("Format of a text as a number", "Format('%2.2f', [<Jmeno>])", 0, {}, QStringLiteral("(funkce Format: „Adam“ není číslo)"));
        radek("FormatFloat with a Format mask", "FormatFloat('%2.2f', 1)", 0, {}, QStringLiteral("(funkce FormatFloat: maska „%2.2f“ není maska čísla)"));
        radek("a list outside Format", "UpperCase([1, 2])", 0, {}, QStringLiteral("(seznam hodnot v [ ] patří jen do funkce Format)"));
    }
    void funkce() { OveritVyraz(); }

    void vyrazy() { OveritVyraz(); }

    // A memo's own delimiters replace the square brackets; without expressions the text is
    // shown as written. Delimiters that cannot be used are told and the brackets stay.
    void oddelovace() {
        const struct {
            const char* nazev;
            const char* atributy;
            const char* text;
            QString vysledek;
            QString varovani;
        } pripady[] = {
            {"square brackets", "", "a [1+1] b", "a 2 b", {}},
            {"expressions off", "AllowExpressions=\"False\"", "a [1+1] [nic] b", "a [1+1] [nic] b", {}},
            {"percent delimiters", "ExpressionDelimiters=\"&lt;%,%&gt;\"", "a &lt;%1+1%&gt; [x] &lt;%&lt;Page&gt;%&gt;", "a 2 [x] 1", {}},
            {"doubled brackets", "ExpressionDelimiters=\"[[,]]\"", "[[1+1]] [x] [[Page]]", "2 [x] 1", {}},
            {"same on both sides", "ExpressionDelimiters=\"|,|\"", "a |2*3| b |Page|", "a 6 b 1", {}},
            {"never closed", "ExpressionDelimiters=\"{,}\"", "x {1", "x {1", {}},
            {"one part only", "ExpressionDelimiters=\"&lt;%\"", "[1+1] &lt;%2%&gt;", "2 <%2%>",
             "Objekt M: oddělovače výrazů <% nelze použít, výrazy se čtou v hranatých závorkách."},
            {"empty closing part", "ExpressionDelimiters=\"{,\"", "[1+1]", "2",
             "Objekt M: oddělovače výrazů {, nelze použít, výrazy se čtou v hranatých závorkách."},
        };
        for (const auto& c : pripady) {
            const QByteArray xml = QByteArray("<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
                                              "<TfrxMemoView Name=\"M\" Width=\"100\" Height=\"20\" ") +
                                   c.atributy + " Text=\"" + c.text + "\"/></TfrxReportTitle></TfrxReportPage></TfrxReport>";
            QStringList varovani;
            const auto s = NacistFr3(xml, &varovani);
            QCOMPARE(varovani, c.varovani.isEmpty() ? QStringList() : QStringList{c.varovani});
            const PripravenaSestava p = Pripravit(*s, kCas);
            const Memo& m = *s->Najit<Memo>(QStringLiteral("M"));
            QVERIFY2(RozvinoutText(p, m.text, -1, 0, &m) == c.vysledek,
                     qPrintable(QStringLiteral("%1: „%2“").arg(QLatin1String(c.nazev), RozvinoutText(p, m.text, -1, 0, &m))));
            QCOMPARE(p.varovani, QStringList());
        }
        // A memo showing a data field shows it whatever its text's delimiters.
        const auto s = NacistFr3("<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
                                 "<TfrxMemoView Name=\"M\" Width=\"100\" Height=\"20\" DataSetName=\"D\" DataField=\"Jmeno\" "
                                 "AllowExpressions=\"False\" ExpressionDelimiters=\"&lt;%,%&gt;\"/>"
                                 "</TfrxReportTitle></TfrxReportPage></TfrxReport>");
        s->PridatZdroj(QStringLiteral("D")).pocet = 1;
        s->hodnota = [](const QString& v, int zaznam) { return v == QLatin1String("D.\"Jmeno\"") && zaznam == 0 ? QVariant(QStringLiteral("Adam")) : QVariant(); };
        const PripravenaSestava p = Pripravit(*s, kCas);
        QCOMPARE(TextMema(p, 0, QStringLiteral("M")), QStringLiteral("Adam"));
    }

    // Text around expressions stays; a bracket inside a quoted text does not end the expression.
    void textKolemVyrazu() {
        const auto s = rexor::VytvoritSestavu(Vystup("vyrazy.fr3"));
        const PripravenaSestava p = Pripravit(*s, kCas);
        QCOMPARE(RozvinoutText(p, QStringLiteral("[Line]) [IIF(1 = 1, '[x]', 'y')] a [Page] z [TotalPages#]"), 0, 0),
                 QStringLiteral("1) [x] a 1 z 1"));
        // An expression never closed stays as written.
        QCOMPARE(RozvinoutText(p, QStringLiteral("neuzavřená [Page"), 0, 0), QStringLiteral("neuzavřená [Page"));
        QCOMPARE(RozvinoutText(p, QStringLiteral("['abc]"), 0, 0), QStringLiteral("['abc]"));
    }

    // Totals of the summary run over all records; empty cells are skipped as in the editor's
    // sums; the display format and HideZeros apply.
    void souhrnyVeStrance() {
        QStringList varovani;
        const auto s = rexor::VytvoritSestavu(Vystup("vyrazy.fr3"), &varovani);
        QCOMPARE(varovani, QStringList());
        const PripravenaSestava p = Pripravit(*s, kCas);
        QCOMPARE(p.stranky.size(), std::size_t(1));
        QStringList ceny;
        for (const TextNaStrance& t : TextyStranky(p, 0))
            if (t.memo && t.memo->jmeno == QLatin1String("Cena")) ceny << t.text;  // the empty cell draws nothing
        QCOMPARE(ceny, (QStringList{QStringLiteral("1") + kNbsp + QStringLiteral("234,50"), QStringLiteral("10,00"), QStringLiteral("0,25")}));
        QCOMPARE(TextMema(p, 0, QStringLiteral("Soucet")), QStringLiteral("Celkem: 1") + kNbsp + QStringLiteral("244,75"));
        QCOMPARE(TextMema(p, 0, QStringLiteral("Statistika")),
                 QStringLiteral("4 záznamy, průměr 414,92, nejméně 0,25, nejvíce 1234,5"));
        Memo nula = *s->Najit<Memo>(QStringLiteral("Nula"));
        QCOMPARE(RozvinoutText(p, nula.text, -1, 0, &nula), QString());
        nula.format.skrytNuly = false;
        QCOMPARE(RozvinoutText(p, nula.text, -1, 0, &nula), QStringLiteral("0"));
        QCOMPARE(TextMema(p, 0, QStringLiteral("Firma")), QStringLiteral("Tabulon s.r.o., sazba 42 %"));
        QCOMPARE(p.varovani, QStringList());
    }

    // A placement with a record range (a group) limits the aggregates and [Line] to it.
    void souhrnyRozsahu() {
        const auto s = rexor::VytvoritSestavu(Vystup("vyrazy.fr3"));
        const PripravenaSestava p = Pripravit(*s, kCas);
        Umisteni skupina;
        skupina.pas = s->NajitPas(QStringLiteral("ReportSummary1"));
        skupina.od = 1;
        skupina.po = 2;
        const QString text = Pole(QStringLiteral("[SUM(<Cena>,MasterData1)] [COUNT(MasterData1)] [COUNT(<Cena>,MasterData1)] "
                                                 "[MIN(<Ks>,MasterData1)] [AVG(<Ks>,MasterData1)]"));
        QCOMPARE(RozvinoutText(p, text, -1, 0, nullptr, &skupina), QStringLiteral("10 2 1 1 1"));
        QCOMPARE(RozvinoutText(p, QStringLiteral("[Line]/[Line#]"), 2, 0, nullptr, &skupina), QStringLiteral("2/3"));
        // Without a range, over all records of the band.
        Memo memo;
        memo.jmeno = QStringLiteral("Nic");
        QCOMPARE(RozvinoutText(p, text, -1, 0, &memo), QStringLiteral("1244,75 4 3 0 1,25"));
        // Over no records: sums and counts are 0, MIN has no value.
        s->NajitZdroj(QStringLiteral("frxUserDataSet1"))->pocet = 0;
        QCOMPARE(RozvinoutText(p, text, -1, 0, &memo), QStringLiteral("0 0 0  0"));
        QCOMPARE(p.varovani, QStringList());
    }

    // A memo's Formats: the expressions of its text in turn, an empty item or none left as the
    // memo's own display format says.
    void formatyVyrazu() {
        QStringList varovani;
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
            "<TfrxMemoView Name=\"M\" Width=\"400\" Height=\"20\" DisplayFormat.Kind=\"fkNumeric\" DisplayFormat.FormatStr=\"%0.1f\" "
            "Text=\"[1234.5] | [1234.5] | [EncodeDate(2026, 12, 24)] | [7]\"><Formats>"
            "<item Kind=\"fkNumeric\" FormatStr=\"%2.2n\" ThousandSeparator=\".\"/><item/>"
            "<item Kind=\"fkDateTime\" FormatStr=\"d. m. yyyy\"/></Formats></TfrxMemoView>"
            "</TfrxReportTitle></TfrxReportPage></TfrxReport>",
            &varovani);
        QCOMPARE(varovani, QStringList());
        const PripravenaSestava p = Pripravit(*s);
        QCOMPARE(TextyStranky(p, 0).at(0).text, QStringLiteral("1.234,50 | 1234,5 | 24. 12. 2026 | 7,0"));
    }

    void formaty() {
        using D = FormatHodnoty::Druh;
        const QByteArray nuly(100000, '0');
        const QString tisicNul = QString(999, QLatin1Char('0')) + QLatin1Char('7');
        const struct {
            const char* nazev;
            Hodnota hodnota;
            D druh;
            const char* maska;
            bool skrytNuly;
            QString text;
        } pripady[] = {
            {"%n groups and rounds", Hodnota::Cislo(1234.567), D::Cislo, "%2.2n", false, "1" + kNbsp + "234,57"},
            {"%n negative", Hodnota::Cislo(-1234567.5), D::Cislo, "%.1n", false, "-1" + kNbsp + "234" + kNbsp + "567,5"},
            {"%f without thousands", Hodnota::Cislo(1234.5), D::Cislo, "%0.3f", false, "1234,500"},
            {"no negative zero", Hodnota::Cislo(-0.001), D::Cislo, "%2.2f", false, "0,00"},
            {"%d rounds", Hodnota::Cislo(7.6), D::Cislo, "%d", false, "8"},
            {"%g", Hodnota::Cislo(42.5), D::Cislo, "%g", false, "42,5"},
            {"%m with the currency", Hodnota::Cislo(1234.5), D::Cislo, "%2.2m", false, "1" + kNbsp + "234,50 Kč"},
            {"text around %", Hodnota::Cislo(3), D::Cislo, "cena %2.2f Kč", false, "cena 3,00 Kč"},
            {"mask #,##0.00", Hodnota::Cislo(1234567), D::Cislo, "#,##0.00", false, "1" + kNbsp + "234" + kNbsp + "567,00"},
            {"optional decimals", Hodnota::Cislo(3.14159), D::Cislo, "0.##", false, "3,14"},
            {"optional decimals dropped", Hodnota::Cislo(3), D::Cislo, "0.##", false, "3"},
            {"leading zeros", Hodnota::Cislo(7), D::Cislo, "000", false, "007"},
            {"mask with a suffix", Hodnota::Cislo(1234.6), D::Cislo, "#,##0 \"Kč\"", false, "1" + kNbsp + "235 Kč"},
            {"cell text as a number", Hodnota::Text("12,5"), D::Cislo, "%2.2f", false, "12,50"},
            {"not a number stays", Hodnota::Text("abc"), D::Cislo, "%2.2f", false, "abc"},
            {"no mask: general format", Hodnota::Cislo(0.1 + 0.2), D::Cislo, "", false, "0,3"},
            {"a number in a text memo", Hodnota::Cislo(1e20), D::Text, "", false, QString::fromStdString("1E20")},
            {"HideZeros number", Hodnota::Cislo(0), D::Cislo, "%2.2f", true, ""},
            {"HideZeros cell text", Hodnota::Text("0,00"), D::Text, "", true, ""},
            {"HideZeros keeps others", Hodnota::Cislo(0.5), D::Text, "", true, "0,5"},
            {"date of a cell", Hodnota::Text("5.3.2024"), D::Datum, "dd.mm.yyyy", false, "05.03.2024"},
            {"ISO date of a cell", Hodnota::Text("2024-03-05"), D::Datum, "d.m.yy", false, "5.3.24"},
            {"minutes after hours", Hodnota::Datum(QDateTime(QDate(2024, 3, 5), QTime(8, 7, 9))), D::Datum, "hh:mm:ss d/m/yyyy",
             false, "08:07:09 5.3.2024"},
            {"default date format", Hodnota::Datum(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), D::Datum, "", false, "05.03.2024"},
            {"boolean texts", Hodnota::Logicka(true), D::Logicka, "Ne,Ano", false, "Ano"},
            {"nothing is empty", Hodnota{}, D::Cislo, "%2.2f", false, ""},
            // Leading zeros stop at a thousand digits.
            {"%d of a huge precision", Hodnota::Cislo(7), D::Cislo, "%.100000d", false, tisicNul},
            {"mask of many zeros", Hodnota::Cislo(7), D::Cislo, nuly.constData(), false, tisicNul},
            {"grouped zeros", Hodnota::Cislo(1234), D::Cislo, "#,#000000", false, "001" + kNbsp + "234"},
        };
        for (const auto& c : pripady) {
            FormatHodnoty f;
            f.druh = c.druh;
            f.maska = QString::fromUtf8(c.maska);
            f.skrytNuly = c.skrytNuly;
            QVERIFY2(Formatovat(c.hodnota, f) == c.text, qPrintable(QStringLiteral("%1: „%2“").arg(QLatin1String(c.nazev), Formatovat(c.hodnota, f))));
        }
    }

    // Variables from PropData of both string kinds, categories left out; the format's sample
    // streams read without a warning, a damaged one is reported.
    void promenne() {
        QStringList varovani;
        const auto s = NacistFr3(Sablona("vyrazy.fr3"), &varovani);
        QCOMPARE(varovani, QStringList());
        const std::vector<std::pair<QString, QString>> ocekavane{{QStringLiteral("Firma"), QStringLiteral("'Tabulon s.r.o.'")},
                                                                 {QStringLiteral("Sazba"), QStringLiteral("21")}};
        QCOMPARE(s->promenne, ocekavane);

        const char* vzorky[] = {
            "044C65667403900303546F7003900008446174617365747301010C3000000020446174615365743D2266727844426A61"
            "6477616C2220446174615365744E616D653D2266727844426A616477616C220000095661726961626C65730100055374"
            "796C650100",
            "044C65667403E00003546F70020808446174617365747301010C3800000020446174615365743D2266727855736572"
            "44617461536574312220446174615365744E616D653D22667278557365724461746153657431220000095661726961"
            "626C65730100055374796C650100",
            "0844617461736574730101062920446174615365743D22667278444264617461736574312220446174615365744E61"
            "6D653D224453220000095661726961626C65730100055374796C650100",
        };
        for (const char* hex : vzorky) {
            varovani.clear();
            const QByteArray t = QByteArray("<TfrxReport PropData=\"") + hex + "\"><TfrxReportPage Name=\"P\"/></TfrxReport>";
            const auto r = NacistFr3(t, &varovani);
            QCOMPARE(varovani, QStringList());
            QVERIFY(r->promenne.empty());
        }
        // Older builds keep the variables as a collection: items of named properties, an item
        // perhaps after its order number; a set and other values on the way are passed over.
        varovani.clear();
        const auto kolekce = NacistFr3("<TfrxReport PropData=\"044C6566740388000844617461736574730E00044F7074730B02616200095661726961626C65730E01044E"
                                       "616D650605536C6576610556616C7565060627612226622700020501044E616D6506014E0000\"><TfrxReportPage Name=\"P\"/></TfrxReport>",
                                       &varovani);
        QCOMPARE(varovani, QStringList());
        const std::vector<std::pair<QString, QString>> zKolekce{{QStringLiteral("Sleva"), QStringLiteral("'a\"&b'")}, {QStringLiteral("N"), QString()}};
        QCOMPARE(kolekce->promenne, zKolekce);
        for (const char* zla : {"0956617269", "095661726961626C6573010C", "XYZ", "095661726961626C657301FF00", "095661726961626C65730E0200"}) {
            varovani.clear();
            NacistFr3(QByteArray("<TfrxReport PropData=\"") + zla + "\"><TfrxReportPage Name=\"P\"/></TfrxReport>", &varovani);
            QCOMPARE(varovani, QStringList{QStringLiteral("Údaje PropData předlohy jsou poškozené; proměnné sestavy z nich chybí.")});
        }
    }

    // The script is told once: alone, or with the events that rely on it (the first twenty).
    void skriptAUdalosti() {
        QByteArray mnoho;
        for (int i = 1; i <= 25; ++i) mnoho += "<TfrxMemoView Name=\"M" + QByteArray::number(i) + "\" OnBeforePrint=\"X\"/>";
        const struct {
            const char* nazev;
            QByteArray koren, pas;
            QString varovani;
        } pripady[] = {
            {"nothing", "ScriptText.Text=\"begin&#13;&#10;end.\"", "", {}},
            {"a script", "ScriptText.Text=\"begin x := 1; end.\"", "", QStringLiteral("Skript předlohy se neprovádí.")},
            {"an event without script text", "Name=\"\" OnStartReport=\"Start\"", "",
             QStringLiteral("Skript předlohy se neprovádí; nespustí se ani události, na kterých předloha staví: TfrxReport.OnStartReport.")},
            {"many events", "", mnoho,
             QStringLiteral("Skript předlohy se neprovádí; nespustí se ani události, na kterých předloha staví: M1.OnBeforePrint, "
                            "M2.OnBeforePrint, M3.OnBeforePrint, M4.OnBeforePrint, M5.OnBeforePrint, M6.OnBeforePrint, M7.OnBeforePrint, "
                            "M8.OnBeforePrint, M9.OnBeforePrint, M10.OnBeforePrint, M11.OnBeforePrint, M12.OnBeforePrint, M13.OnBeforePrint, "
                            "M14.OnBeforePrint, M15.OnBeforePrint, M16.OnBeforePrint, M17.OnBeforePrint, M18.OnBeforePrint, M19.OnBeforePrint, "
                            "M20.OnBeforePrint, a 5 dalších.")},
        };
        for (const auto& p : pripady) {
            QStringList varovani;
            NacistFr3("<TfrxReport " + p.koren + "><TfrxReportPage Name=\"P\"><TfrxPageHeader Name=\"H\" Height=\"20\">" + p.pas +
                          "</TfrxPageHeader></TfrxReportPage></TfrxReport>",
                      &varovani);
            varovani.removeIf([](const QString& v) { return !v.startsWith(QStringLiteral("Skript")); });
            QCOMPARE(varovani, p.varovani.isEmpty() ? QStringList() : QStringList{p.varovani});
        }
    }

    // Everything the engine leaves out is told once, by name; what can be drawn still is.
    void nepodporovane() {
        QStringList varovani;
        const auto s = rexor::VytvoritSestavu(Vystup("nepodporovane.fr3"), &varovani);
        QCOMPARE(varovani, (QStringList{
            // Once, with the events the template relies on the script for.
            QStringLiteral("Skript předlohy se neprovádí; nespustí se ani události, na kterých předloha staví: "
                           "ReportTitle1.OnBeforePrint, Memo1.OnBeforePrint."),
            QStringLiteral("Objekt Memo2: oddělovače výrazů { nelze použít, výrazy se čtou v hranatých závorkách."),
            QStringLiteral("Objekt Kod1 (TfrxOLEView) se přeskakuje."),
        }));
        const QStringList vyrazy{
            QStringLiteral("Objekt Memo2: výraz Zkratit(<frxUserDataSet1.\"Jmeno\">) nelze vyhodnotit (neznámá funkce „Zkratit“)."),
            QStringLiteral("Objekt Memo7: výraz SUM(<frxUserDataSet1.\"Cena\">,MasterData9) nelze vyhodnotit („MasterData9“ není datový pás)."),
            QStringLiteral("Objekt Memo8: výraz SUM(<frxUserDataSet1.\"Jmeno\">,MasterData1) nelze vyhodnotit (záznam 1: „Adam“ není číslo)."),
        };
        // Before anything is drawn, and again, once each, after every page was.
        QCOMPARE(ProveritVyrazy(*s, kCas), vyrazy);
        const PripravenaSestava p = Pripravit(*s, kCas);
        for (int i = 0; i < static_cast<int>(p.stranky.size()); ++i) TextyStranky(p, i);
        QCOMPARE(p.varovani, vyrazy);
        QCOMPARE(TextMema(p, 0, QStringLiteral("Memo1")), QStringLiteral("Neúplná sestava"));
    }

    // Past the cap one note stands for the rest.
    void varovaniMaMez() {
        Sestava s;
        PripravenaSestava p;
        p.sestava = &s;
        Memo memo;
        memo.jmeno = QStringLiteral("M");
        for (int i = 0; i < 500; ++i) RozvinoutText(p, QStringLiteral("[x%1]").arg(i), -1, 0, &memo);
        QCOMPARE(p.varovani.size(), 101);
        QCOMPARE(p.varovani.back(), QStringLiteral("Další výrazy, které nelze vyhodnotit, se neuvádějí."));
    }
};

QTEST_MAIN(TestVyrazy)
#include "test_vyrazy.moc"
