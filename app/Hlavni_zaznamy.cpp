// Moving between records, adding, deleting and copying records, the field commands (add,
// remove, empty, fill, trim, strip quotes), undo and redo, and the column widths.

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "Dialogy.h"
#include "Hlavni_f.h"
#include "ModelTabulky.h"
#include "Prace.h"
#include "Prevod.h"
#include "SirkySloupcu.h"
#include "Zpravy.h"
#include "zaznamy.h"

namespace tabulon {

// Takes a row of the stored table, where row 0 holds the field names and records start at 1. The
// current column is kept.
void THlavni::NastavitAktualniRadek(int radek) {
    // The row already current stays; the state still follows (a search found it again).
    if (radek == AktualniRadek() && Grid1->currentIndex().isValid()) return ObnovitStav();
    NastavitAktualniBunku(radek, AktualniSloupec());
}

// Both arguments count from 1, the row in the stored table and the column among the fields, while
// the model counts from 0. Under a filter the two row numbers differ, so the row has to go through
// the model's mapping and cannot just be lowered by one.
void THlavni::NastavitAktualniBunku(int radek, int sloupec) {
    // Raising the row to 1 keeps the names row, and a negative value that the cast would turn into
    // a huge one, out of the mapping.
    int pozice = Model->RadekModelu(static_cast<std::size_t>(std::max(radek, 1)));
    // A negative result means the row is not among those shown. The place where it would be
    // inserted stands in for it, held to the last shown row.
    if (pozice < 0) pozice = std::min(Model->PoziceVlozeni(static_cast<std::size_t>(std::max(radek, 1))), Model->rowCount() - 1);
    const QModelIndex cil = Model->index(pozice, sloupec - 1);
    // Only the new current cell is selected, whatever keys are held while a command runs.
    Grid1->selectionModel()->setCurrentIndex(cil, QItemSelectionModel::ClearAndSelect);
    Grid1->scrollTo(cil);
}

bool THlavni::Edituje() const { return edituje_; }

// The grid has no index widgets of its own: a widget at the current cell is its open editor.
void THlavni::UkoncitEditaci() {
    // closeEditor is a protected slot of the view, so it is called by name. The direct connection
    // runs it before this method returns, so the calling command goes on with the editor already
    // closed.
    if (QWidget* editor = Grid1->indexWidget(Grid1->currentIndex()))
        QMetaObject::invokeMethod(Grid1, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

// Row 0 of the table is the names row, so the current column read there gives the field's name.
QString THlavni::NazevAktualnihoPole() const {
    return NaText(dok_.Data().Pole(static_cast<std::size_t>(AktualniSloupec()), 0));
}

// Passes the document's separator to the free function of the same name, which the member would
// hide without the qualifier. Callers give up their command when the result is false.
bool THlavni::TextDoBunky(const QString& text, std::string& bajty) {
    return tabulon::TextDoBunky(text, dok_.Oddelovac(), bajty);
}

// ---- undo and redo ----

void THlavni::UkazatKrok(const std::function<MistoKroku()>& krok) {
    // Runs one undo or redo step and puts the grid back around it. Widths and the current cell are
    // read before the step, because the step may change which rows and columns exist.
    UkoncitEditaci();
    // Widths belong to the stored fields, so a column that comes back gets its own again.
    auto ulozene = [this](int sloupec) { return dok_.Data().UlozenePole(static_cast<std::size_t>(sloupec) + 1); };
    // The key is the stored field and not the grid position: when a step brings back a column
    // before this one, the position shifts but the key still finds the right width.
    for (int c = 0; c < Model->columnCount(); ++c) sirkyPoli_[ulozene(c)] = Grid1->columnWidth(c);
    const int radek = AktualniRadek(), sloupec = AktualniSloupec();
    MistoKroku misto;
    DlouhaOperace([&](const Prubeh&) { misto = krok(); });
    // The same lookup now runs on the columns after the step. A field with no remembered width
    // keeps the one the grid gave it.
    for (int c = 0; c < Model->columnCount(); ++c)
        if (const auto s = sirkyPoli_.find(ulozene(c)); s != sirkyPoli_.end()) Grid1->setColumnWidth(c, s->second);
    // A zero in the step's place means it names no row, so the former one is used. The limit is
    // taken after the step: with 8 table rows left, names row included, a former row 10 becomes 7.
    const int tabulky = std::clamp(misto.radek ? static_cast<int>(misto.radek) : radek, 1,
                                   std::max(1, static_cast<int>(dok_.Data().PocetRadku()) - 1));
    int r = Model->RadekModelu(static_cast<std::size_t>(tabulky));
    // The step may have touched a record the filter hides, so the nearest insertion place among
    // the shown rows is used instead.
    if (r < 0) r = std::min(Model->PoziceVlozeni(static_cast<std::size_t>(tabulky)), Model->rowCount() - 1);
    const int c = std::clamp(misto.sloupec ? static_cast<int>(misto.sloupec) : sloupec, 1, Model->columnCount());
    const QModelIndex cil = Model->index(r, c - 1);
    Grid1->setCurrentIndex(cil);
    OpustitSkrytePole();  // the step's place may be a field hidden now
    // The current index is read again because leaving a hidden field may have moved it away from
    // the computed cell.
    Grid1->scrollTo(Grid1->currentIndex());
    ObnovitStav();
}

void THlavni::Akce_ZpetExecute() {
    // Nothing happens while a cell is being edited, so a step cannot change the table under an
    // open editor.
    if (dok_.MuzeZpet() && !edituje_) UkazatKrok([this] { return dok_.Zpet(); });
}

void THlavni::Akce_ZnovuExecute() {
    if (dok_.MuzeZnovu() && !edituje_) UkazatKrok([this] { return dok_.Znovu(); });
}

// ---- records ----

void THlavni::Akce_PrvniZaznamExecute() { NastavitPozici(1); }

void THlavni::Akce_PredchoziZaznamExecute() {
    // Positions count from 1 among the shown records, so under a filter this steps over the hidden
    // ones. On the first record nothing happens.
    if (PoziceAktualni() > 1) NastavitPozici(PoziceAktualni() - 1);
}

void THlavni::Akce_NasledujiciZaznamExecute() {
    if (PoziceAktualni() < Model->rowCount()) NastavitPozici(PoziceAktualni() + 1);
}

void THlavni::Akce_PosledniZaznamExecute() { NastavitPozici(Model->rowCount()); }

void THlavni::Akce_PrejitNaPoziciExecute() {
    // Positions among the records shown.
    const int r = PoziceAktualni();
    // The current position is offered as the answer, so confirming it unchanged asks for no move.
    const auto odpoved = Dialogy().Vstup(this, QStringLiteral("Přejít na záznam ..."),
                                         QStringLiteral("Zadejte pořadí záznamu od 1 do %1  :").arg(Model->rowCount()),
                                         QString::number(r));
    if (!odpoved) return;
    std::string text;
    // A character the code page lacks is no digit either.
    const Pozice p = NaBajty(*odpoved, text)
                         ? CistPozici(text, static_cast<std::size_t>(Model->rowCount()), static_cast<std::size_t>(r))
                         : Pozice{Pozice::Neplatna};
    // Only a valid position different from the current one moves the grid. An empty, unreadable or
    // out-of-range answer gets its own message, and the same position passes silently.
    switch (p.stav) {
    case Pozice::Prazdna: Informace(QString::fromUtf8(kZpravaZadnaHodnota)); break;
    case Pozice::Neplatna: Informace(QString::fromUtf8(kZpravaNeplatnaHodnota)); break;
    case Pozice::MimoRozsah: Informace(QString::fromUtf8(kZpravaMimoRozsah)); break;
    case Pozice::Stejna: break;
    case Pozice::Platna: NastavitPozici(static_cast<int>(p.radek)); break;
    }
}

// The document returns the table row of the new record, which then becomes the current one in the
// same column.
void THlavni::Akce_NovyZaznamExecute() { NastavitAktualniRadek(static_cast<int>(dok_.NovyZaznam())); }

void THlavni::Akce_OdstranitZaznamExecute() {
    // SmazatZaznam reports no result, so a refusal is recognised by the row count staying the
    // same.
    const std::size_t zaznamu = dok_.Data().PocetRadku();
    SmazatZaznam(AktualniRadek());
    // Refused (the only record, or one being edited): the document counts as changed all the same.
    if (dok_.Data().PocetRadku() == zaznamu) {
        dok_.OznacitZmeneno();
        ObnovitStav();
    }
}

void THlavni::SmazatZaznam(int radek) {
    // The names row counts too, so 2 rows mean a single record, and that one is never deleted.
    if (dok_.Data().PocetRadku() <= 2 || Edituje()) return;
    const KurzorCekani kurzor;
    const int sloupec = AktualniSloupec();
    // The position has to be read before the removal, as the row no longer stands for this record
    // afterwards. With 5 shown records, deleting position 2 selects index 1 again, while deleting
    // position 5 leaves 4 rows and selects index 3.
    const int pozice = std::max(Model->RadekModelu(static_cast<std::size_t>(radek)), 0) + 1;
    dok_.OdstranitZaznam(static_cast<std::size_t>(radek));
    // The row index stays (now the next record), or moves up from a deleted last row.
    const QModelIndex cil = Model->index(std::min(pozice, Model->rowCount()) - 1, sloupec - 1);
    if (Grid1->currentIndex() != cil) Grid1->selectionModel()->setCurrentIndex(cil, QItemSelectionModel::ClearAndSelect);
}

void THlavni::Akce_KopirovatExecute() {
    QGuiApplication::clipboard()->setText(
        NaText(ZaznamSTabulatory(dok_.Data(), static_cast<std::size_t>(AktualniRadek()))));
}

// ---- fields ----

void THlavni::Akce_PridatSloupecExecute() {
    // The suggested name carries the next number: with 4 fields it is "Pole 5".
    const auto nazev = Dialogy().Vstup(this, QStringLiteral("Založit nový slopupec ..."),
                                       QStringLiteral("Zadejte název sloupce:"),
                                       QStringLiteral("Pole %1").arg(Model->columnCount() + 1));
    if (!nazev) return;
    std::string bajty;
    // Text that cannot be stored in a cell ends the command before the table is touched.
    if (!TextDoBunky(*nazev, bajty)) return;
    dok_.PridatSloupec(bajty);
}

void THlavni::Akce_OdstranitSloupecExecute() {
    const int c = AktualniSloupec();
    // The question's box takes the focus and so closes the cell editor: whether a cell was
    // being edited is told before asking.
    const bool editovalo = Edituje();
    if (Dotaz(QString(), QStringLiteral("Opravdu chcete odstranit aktuální sloupec \"%1\"?").arg(NazevAktualnihoPole()),
              DruhDotazu::AnoNe) == Odpoved::Ne)
        return;
    // Column 0 of the table is not a field, so 2 columns mean a single field, which has to stay.
    if (dok_.Data().PocetSloupcu() <= 2 || editovalo || Edituje()) return;
    const KurzorCekani kurzor;
    const int radek = AktualniRadek();
    // Undoing the removal gives the column its width back.
    sirkyPoli_[dok_.Data().UlozenePole(static_cast<std::size_t>(c))] = Grid1->columnWidth(c - 1);
    dok_.OdstranitSloupec(static_cast<std::size_t>(c));
    // The row is mapped again after the removal, and the column index now belongs to the following
    // field. Removing the last of 4 fields gives min(4, 3) - 1 = 2, the new last one.
    const QModelIndex cil = Model->index(std::max(Model->RadekModelu(static_cast<std::size_t>(radek)), 0),
                                         std::min(c, Model->columnCount()) - 1);
    if (Grid1->currentIndex() != cil) Grid1->selectionModel()->setCurrentIndex(cil, QItemSelectionModel::ClearAndSelect);
    Akce_MaxSirka->trigger();
}

// Empty without a filter, so callers can append it to a question unconditionally. The leading line
// break puts the warning on a line of its own.
QString THlavni::PoznamkaZobrazenych() const {
    return dok_.Filtrovano() ? QStringLiteral("\r\nZměna proběhne jen") + VZobrazenych() + QLatin1Char('.') : QString();
}

// Builds the question as the beginning, the quoted field name, the ending and the filter note.
// Anything but a No counts as consent.
bool THlavni::PotvrditProPole(const QString& titulek, const QString& zacatek, const QString& konec) {
    return Dotaz(titulek,
                 zacatek + QStringLiteral(" \"") + NazevAktualnihoPole() + QStringLiteral("\"") + konec + PoznamkaZobrazenych(),
                 DruhDotazu::AnoNe) != Odpoved::Ne;
}

void THlavni::Akce_VyprazdnitSloupecExecute() {
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    if (!PotvrditProPole(QStringLiteral("Upozornění"), QStringLiteral("Opravdu chcete vyprázdnit aktuální sloupec"),
                         QStringLiteral("? (V tomto sloupci budou smazány všechny texty.)")))
        return;
    DlouhaOperace([this, c](const Prubeh& p) { dok_.VyprazdnitSloupec(c, p); });
}

void THlavni::Akce_VyplnitSloupecVyrazemExecute() {
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    if (!PotvrditProPole(QStringLiteral("Upozornění"),
                         QStringLiteral("Opravdu chcete vložit libovolný výraz do každého záznamu aktuálního sloupec"),
                         QStringLiteral("? (Případný obsah v tomto sloupci bude vymazán a nahrazen zadaným výrazem.)")))
        return;
    const auto vyraz = Dialogy().Vstup(this, QStringLiteral("Výraz"), QStringLiteral("Zadejte výraz pro vložení :"), {});
    if (!vyraz) return;
    // This buffer has to outlive the fill below, because the trimmed value is only a view into it.
    std::string bajty;
    if (!TextDoBunky(*vyraz, bajty)) return;
    const std::string_view hodnota = BezMezer(bajty);
    // An expression made of spaces alone is empty once trimmed and is refused here; emptying a
    // field has its own command.
    if (hodnota.empty()) {
        InformaceTitulek(QStringLiteral("Zpráva"), QStringLiteral("Zadali jste neplatnou hodnotu"));
        return;
    }
    DlouhaOperace([this, c, hodnota](const Prubeh& p) { dok_.VyplnitSloupec(c, hodnota, p); });
}

// Shared by the trimming and the quote stripping, which differ in the function applied to each
// value, the texts and the name of the step. Answering No does not cancel; it narrows the change
// to the current field.
void THlavni::UpravitHodnoty(const QString& titulek, const QString& otazka,
                             std::string_view (*uprava)(std::string_view), const char* nazevKroku) {
    const auto pole = static_cast<std::size_t>(AktualniSloupec());
    const bool celaTabulka =
        Dotaz(titulek,
              otazka + QStringLiteral("\r\nStiskem tlačítka Ne budou odstraněny jen v aktuální sloupci (") +
                  NazevAktualnihoPole() + QStringLiteral(").") + PoznamkaZobrazenych(),
              DruhDotazu::AnoNe) == Odpoved::Ano;
    // Fields are numbered from 1, so 0 is free to mean the whole table.
    const std::size_t c = celaTabulka ? 0 : pole;
    DlouhaOperace([=, this](const Prubeh& p) { dok_.UpravitHodnoty(c, uprava, nazevKroku, p); });
}

void THlavni::Akce_OdstranitMezeryExecute() {
    UpravitHodnoty(QStringLiteral("Odstranění mezer (na začátku a konci výrazu)"),
                   QStringLiteral("Chcete odstranit mezery ve výrazech z celé tabulky? "), BezMezer,
                   "Odstranit mezery");
}

void THlavni::Akce_OdstranitUvozovkyExecute() {
    UpravitHodnoty(QStringLiteral("Odstranění uvozovek (na začátku a konci výrazu)"),
                   QStringLiteral("Chcete odstranit uvozovky ve výrazech z celé tabulky? "), BezUvozovek,
                   "Odstranit uvozovky");
}

// ---- column widths ----

void THlavni::Akce_MaxSirkaExecute() {
    // Measuring runs as a long operation with progress; the grid is changed only after it has
    // finished.
    std::vector<int> sirky;
    DlouhaOperace([&](const Prubeh& p) { sirky = SirkyPodleObsahu(*Grid1, dok_.Data(), p); });
    for (std::size_t i = 0; i < sirky.size(); ++i) Grid1->setColumnWidth(static_cast<int>(i), sirky[i]);
}

void THlavni::NastavitSirkuPodleObsahu(int sloupec) {
    // All columns cost one pass over the rows, as one column does.
    const std::vector<int> sirky = SirkyPodleObsahu(*Grid1, dok_.Data());
    // The column counts from 1 here and from 0 in the grid and the vector. A column out of range
    // makes at() throw.
    Grid1->setColumnWidth(sloupec - 1, sirky.at(static_cast<std::size_t>(sloupec) - 1));
}

void THlavni::Akce_MaxSirkaZahlaviExecute() {
    const KurzorCekani kurzor;
    const QFontMetrics metriky(Grid1->font());
    std::vector<std::string_view> nazvy;  // the names row read once
    // The row's fields come without the table's column 0, so item 0 is the name of grid column 0.
    // The widths follow the names alone, whatever the records hold.
    dok_.Data().NacistRadek(0, nazvy);
    for (std::size_t i = 0; i < nazvy.size(); ++i)
        Grid1->setColumnWidth(static_cast<int>(i), metriky.horizontalAdvance(TextZobrazeni(nazvy[i])) + kOkrajSirky);
}

void THlavni::Akce_MinSirkaExecute() {
    // Every column gets the header's default width, not the smallest one possible.
    const int sirka = Grid1->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < Model->columnCount(); ++c) Grid1->setColumnWidth(c, sirka);
}

} // namespace tabulon
