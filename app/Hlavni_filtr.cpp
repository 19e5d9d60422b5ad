// The views of the table: the filter bar and the field headers' value filters, find in every
// field, hidden and frozen fields, sorts from the header and by several fields, duplicate
// records removed and a field split.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "BehFiltru.h"
#include "Dialogy.h"
#include "EditorBunky.h"
#include "Hlavni_f.h"
#include "ListaFiltru.h"
#include "ModelTabulky.h"
#include "Prace.h"
#include "Prevod.h"
#include "TextBunky.h"
#include "cesky.h"
#include "Zpravy.h"
#include "dialogs/PoleDialogy.h"
#include "upravy.h"

namespace tabulon {

namespace {

// A value for a menu item: short, on one line.
QString KratkaHodnota(std::string_view hodnota) {
    // The cut comes first and the doubling of & last, so the limit of 40 bytes applies to the
    // value itself and cannot split a doubled pair. A menu reads a tab as the start of its
    // shortcut column and a single & as a mnemonic, so neither may reach it as it stands. A value
    // of 45 bytes shows its first 40 and an ellipsis.
    QString text = NaText(hodnota.substr(0, 40));
    if (hodnota.size() > 40) text += QChar(0x2026);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// ---- the filter ----

QString THlavni::VZobrazenych() const { return VZobrazenychZaznamech(dok_); }

// Wires the filter bar, the highlighting of matches and the header's menu and arrow. Grid1 must
// already carry its EditorBunky delegate, as the cast below is unchecked, and Model must be set
// before a header signal arrives.
void THlavni::VytvoritFiltr() {
    ListaFiltru1 = new ListaFiltru(this);
    ListaFiltru1->hide();
    // A change of the text goes straight to SpustitFiltr, which does its own waiting; searching
    // and closing go through Spustit like other commands.
    connect(ListaFiltru1, &ListaFiltru::zmeneno, this, [this] { SpustitFiltr(); });
    connect(ListaFiltru1, &ListaFiltru::hledat, this, [this](bool dopredu) { Spustit([=, this] { HledatVeFiltru(dopredu); }); });
    connect(ListaFiltru1, &ListaFiltru::zavrit, this, [this] { Spustit([this] { ZrusitFiltr(); }); });
    auto* editor = static_cast<EditorBunky*>(Grid1->itemDelegate());
    // The delegate asks this for each cell it wants to highlight. False means no highlight; true
    // fills in the start and length of the match. The bar counts fields from 1 with 0 for every
    // field, while the model counts columns from 0, hence the + 1.
    editor->zvyrazneni = [this](const QModelIndex& index, int& od, int& delka) {
        if (!zvyrazneni_ || !ListaFiltru1->isVisible()) return false;
        const int pole = ListaFiltru1->VybranePole();
        if (pole != 0 && pole != index.column() + 1) return false;
        const std::string_view hodnota = dok_.Data().Pole(static_cast<std::size_t>(index.column()) + 1,
                                                         dok_.ZobrazenyRadek(static_cast<std::size_t>(index.row())));
        std::size_t o = 0, d = 0;
        // A regular expression such as a* can match an empty stretch; there is nothing to mark
        // then.
        if (!zvyrazneni_->Najit(hodnota, o, d) || d == 0) return false;
        od = static_cast<int>(o);
        delka = static_cast<int>(d);
        return true;
    };

    // The header's own context menu is replaced: the position of the click decides which field the
    // menu is for.
    QHeaderView* hlavicka = Grid1->horizontalHeader();
    hlavicka->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(hlavicka, &QHeaderView::customContextMenuRequested, this, [this](const QPoint& kde) {
        if (!zaneprazdneno_) OtevritMenuZahlavi(kde);
    });
    // The arrow shows the last sort from a header; a click on a header selects, it does not sort.
    connect(hlavicka, &QHeaderView::sortIndicatorChanged, this, [this, hlavicka] {
        // Putting the arrow back changes the indicator again, and without the blocker that would
        // call this same handler once more.
        const QSignalBlocker blok(hlavicka);
        // The sorted field is remembered by its stored number, not its position, so the arrow
        // finds it after fields have moved. With poleRazeni_ at -1, or the field gone, no column
        // matches and the arrow is hidden.
        for (int c = 0; c < Model->columnCount(); ++c)
            if (static_cast<long long>(dok_.Data().UlozenePole(static_cast<std::size_t>(c) + 1)) == poleRazeni_) {
                hlavicka->setSortIndicator(c, razeniSestupne_ ? Qt::DescendingOrder : Qt::AscendingOrder);
                return;
            }
        hlavicka->setSortIndicatorShown(false);
    });
}

// Reads the bar into volby. On false, chyba says which characters cannot be converted, and the
// field and the check boxes have not been read, so volby must not be used. A regular expression is
// not compiled here: callers learn of a bad one from Filtr::Chyba.
bool THlavni::VolbyListy(VolbyFiltru& volby, QString& chyba) const {
    QString chybne;
    if (!NaBajty(ListaFiltru1->Text->text(), volby.text, &chybne)) {
        chyba = TextNepodporovanychZnaku(chybne);
        return false;
    }
    volby.sloupec = static_cast<std::size_t>(ListaFiltru1->VybranePole());
    volby.celeHodnoty = ListaFiltru1->CeleHodnoty->isChecked();
    volby.velikostPismen = ListaFiltru1->VelikostPismen->isChecked();
    volby.regularni = ListaFiltru1->Regularni->isChecked();
    return true;
}

// Passes the bar the current field names, from row 0, with their stored numbers. The loop starts
// at 1 because column 0 of the table is not a field shown to the user.
bool THlavni::ObnovitPoleFiltru() {
    QStringList nazvy;
    QList<quint32> pole;
    for (std::size_t c = 1; c < dok_.Data().PocetSloupcu(); ++c) {
        nazvy << TextZobrazeni(dok_.Data().Pole(c, 0));
        pole << dok_.Data().UlozenePole(c);
    }
    return ListaFiltru1->NastavitPole(nazvy, pole);
}

// Whether the bar was hidden has to be asked before it is shown. If it was open already, its
// filter is left running and the command only moves the focus to the text.
void THlavni::Akce_FiltrExecute() {
    ObnovitPoleFiltru();
    const bool bylaSkryta = ListaFiltru1->isHidden();
    ListaFiltru1->show();
    ListaFiltru1->Text->setFocus();
    ListaFiltru1->Text->selectAll();
    // Opened again with the last text: it filters at once.
    if (bylaSkryta && !ListaFiltru1->Text->text().isEmpty()) FiltrovatNyni();
}

// False as soon as the thread has finished, even if PrijmoutFiltr has not taken the result yet.
bool THlavni::FiltrBezi() const { return filtr_ && !filtr_->hotovo; }

// Call it before the shown records change, while the current cell still tells the field. The
// answer is cut to the present number of fields: a remembered 7 in a table of 4 gives 4, and a
// table without fields gives 1.
int THlavni::SloupecFiltru() {
    // A filter that shows nothing leaves no current cell: its field is kept for the next one.
    if (Grid1->currentIndex().isValid()) sloupecFiltru_ = AktualniSloupec();
    // The inner max keeps the limit at 1 or more when the model has no columns.
    return std::min(sloupecFiltru_, std::max(Model->columnCount(), 1));
}

// True while long work, a command or a modal window is on: changing the shown records then would
// move rows under code that still counts on them.
bool THlavni::FiltrMusiCekat() const {
    return zaneprazdneno_ || prikazBezi_ || QApplication::activeModalWidget() != nullptr;
}

void THlavni::SpustitFiltr() {
    // Not inside a command, its long work or a question it asks: the shown records must stay
    // as the command found them. The filter runs once that is over.
    if (VysledekFiltruCeka()) {
        // The flag keeps a single timer pending however many letters are typed meanwhile. The
        // timer calls SpustitFiltr again, so the wait repeats every 50 ms until the way is clear,
        // and the bar is read only then, with its latest text.
        if (!filtrCeka_) QTimer::singleShot(50, this, [this] {
            filtrCeka_ = false;
            SpustitFiltr();
        });
        filtrCeka_ = true;
        return;
    }
    FiltrovatNyni();
}

// Builds the text filter and the value conditions, then either shows everything again or starts a
// run in the background whose result PrijmoutFiltr takes over. It does not wait for a command to
// end, so callers that may come at a bad time use SpustitFiltr.
void THlavni::FiltrovatNyni() {
    filtr_.reset();  // a run under way stops: its result is of no use now
    zvyrazneni_.reset();
    QString chyba;
    VolbyFiltru volby;
    std::unique_ptr<Filtr> filtr;
    if (ListaFiltru1->isVisible() && VolbyListy(volby, chyba)) {
        filtr = std::make_unique<Filtr>(volby);
        // A regular expression that does not compile filters nothing, and says why.
        if (!filtr->Chyba().empty()) chyba = QString::fromStdString(filtr->Chyba());
        // The filter is handed to the thread below, so the highlighting gets an object of its own,
        // made from the same options. With an error or an empty text there is neither a filter nor
        // a highlight, but the value conditions still apply.
        if (!filtr->Chyba().empty() || filtr->Prazdny()) filtr.reset();
        else zvyrazneni_ = std::make_unique<Filtr>(volby);
    }
    ListaFiltru1->ZobrazitChybu(chyba);
    std::vector<PodminkaHodnoty> podminky;
    QStringList popis;
    // Conditions hold stored field numbers, so each run looks up where their fields are now. One
    // whose field is missing is passed over but stays in podminky_, and counts again if the field
    // comes back.
    for (const Podminka& p : podminky_) {
        std::size_t c = 0;
        for (std::size_t i = 1; i < dok_.Data().PocetSloupcu(); ++i)
            if (dok_.Data().UlozenePole(i) == p.pole) c = i;
        if (c == 0) continue;  // its field was removed
        podminky.push_back({c, p.hodnota, p.rovno});
        // KratkaHodnota doubles & for menus; in this text the pairs are turned back into single
        // ones.
        popis << (p.rovno ? QStringLiteral("%1 = „%2“") : QStringLiteral("%1 ≠ „%2“"))
                     .arg(TextZobrazeni(dok_.Data().Pole(c, 0)), KratkaHodnota(p.hodnota).replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    ListaFiltru1->Podminky->setText(popis.join(QStringLiteral(", ")));
    ListaFiltru1->Podminky->setAccessibleName(ListaFiltru1->Podminky->text());
    ListaFiltru1->Podminky->setVisible(!popis.isEmpty());
    Grid1->viewport()->update();
    // Nothing to filter by: no thread is started. The current record and field are read before
    // ZobrazitVse, because afterwards the rows of the grid stand for other records.
    if (!filtr && podminky.empty()) {
        if (dok_.Filtrovano()) {
            const int radek = AktualniRadek(), sloupec = SloupecFiltru();
            dok_.ZobrazitVse();
            NastavitAktualniBunku(std::max(radek, 1), sloupec);
        }
        ObnovitStav();
        return;
    }
    auto beh = std::make_unique<BehFiltru>();
    // The thread reads this copy, so the user can go on editing the document. The version noted
    // beside it tells PrijmoutFiltr whether the result still fits the table.
    beh->snimek = std::make_unique<Tabulka>(dok_.Data());
    beh->volby = volby;
    beh->filtr = std::move(filtr);
    beh->podminky = std::move(podminky);
    beh->verze = dok_.Verze();
    // The plain pointer stays good when beh is moved into filtr_ below, as only the ownership
    // moves, not the object.
    BehFiltru* b = beh.get();
    beh->vlakno = std::thread([this, b] {
        // Parts of the table on several threads, each with a filter of its own (a regular
        // expression keeps its match data); the parts join in order.
        const std::size_t n = b->snimek->PocetRadku();
        // Tables up to 65536 rows use one thread, larger ones at most 8. hardware_concurrency may
        // return 0 when it does not know, and the lower bound turns that into 1.
        const std::size_t vlaken = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, n > 65536 ? 8 : 1);
        // Both vectors get their full size before a helper starts. Each thread then writes only
        // its own slot, so no lock is needed and no element moves under a running thread.
        std::vector<std::vector<std::uint32_t>> casti(vlaken);
        std::vector<std::unique_ptr<Filtr>> filtry(vlaken);
        std::vector<std::thread> pomocnici;
        const auto zastavit = [b](std::uint64_t, std::uint64_t) { return !b->zrusit.load(); };
        const bool sFiltrem = b->filtr != nullptr;
        for (std::size_t i = 0; i < vlaken; ++i) {
            // The first part takes the filter already made and the others build their own from the
            // same options. With value conditions alone every slot stays null, and b->volby is not
            // used.
            if (sFiltrem) filtry[i] = i == 0 ? std::move(b->filtr) : std::make_unique<Filtr>(b->volby);
            // Ranges run from od up to but not including po, and row 0, the field names, is left
            // out. For 100001 rows and 8 threads the first part is 1 to 12501 and the last 87501
            // to 100001; each po equals the next od, so no record is lost or taken twice.
            const std::size_t od = 1 + (n - 1) * i / vlaken, po = 1 + (n - 1) * (i + 1) / vlaken;
            const auto prace = [&, i, od, po] { casti[i] = Filtrovat(*b->snimek, filtry[i].get(), b->podminky, zastavit, od, po); };
            // The last part runs on this thread itself, so there is one helper fewer than there
            // are parts.
            if (i + 1 < vlaken) pomocnici.emplace_back(prace);
            else prace();
        }
        // The helpers use local variables of this function by reference, so they must end before
        // the parts are read and before the function returns.
        for (auto& v : pomocnici) v.join();
        std::size_t celkem = 0;
        for (const auto& c : casti) celkem += c.size();
        b->vysledek.reserve(celkem);
        for (const auto& c : casti) b->vysledek.insert(b->vysledek.end(), c.begin(), c.end());
        for (auto& f : filtry)
            if (f) b->nevyhodnoceno += f->Nevyhodnoceno();
        // Set last: the main thread reads the result once it sees hotovo, so the rows and the
        // count must be complete by now.
        b->hotovo = true;
        // Queued, so PrijmoutFiltr runs on the window's thread and not before the event loop is
        // reached, when filtr_ already holds this run. The pointer is only compared, which drops a
        // call left over from a run that has since been replaced.
        if (!b->zrusit) QMetaObject::invokeMethod(this, [this, b] { if (filtr_.get() == b) PrijmoutFiltr(); }, Qt::QueuedConnection);
    });
    filtr_ = std::move(beh);
}

// Takes over a finished run on the window's thread. It can be called more than once for a run, by
// the queued call and by its own timer; the first line turns away calls that find no run or one
// not finished.
void THlavni::PrijmoutFiltr() {
    if (!filtr_ || !filtr_->hotovo) return;
    // Not inside a command or a cell's editor: the result waits for it.
    if (VysledekFiltruCeka()) {
        QTimer::singleShot(50, this, [this] { PrijmoutFiltr(); });
        return;
    }
    // The thread has set hotovo but may still be on its last lines; it has to be joined before the
    // run is destroyed.
    filtr_->vlakno.join();
    if (filtr_->verze != dok_.Verze()) return FiltrovatNyni();  // the table changed meanwhile
    // The count and the rows are taken out before reset destroys the run that holds them.
    const std::size_t nevyhodnoceno = filtr_->nevyhodnoceno;
    std::vector<std::uint32_t> radky = std::move(filtr_->vysledek);
    filtr_.reset();
    // Read before Zobrazit, while the grid's rows still match the records shown until now.
    const int radek = AktualniRadek(), sloupec = SloupecFiltru();
    dok_.Zobrazit(std::move(radky));
    // The record stays current when it is still shown, else the next one; the field stays.
    NastavitAktualniBunku(std::max(radek, 1), sloupec);
    if (nevyhodnoceno)
        ListaFiltru1->ZobrazitChybu(
            TextPoctu(nevyhodnoceno) +
            TvarPoctu(nevyhodnoceno, QStringLiteral(" hodnota je na regulární výraz příliš dlouhá nebo složitá; počítá se jako neshodná."),
                      QStringLiteral(" hodnoty jsou na regulární výraz příliš dlouhé nebo složité; počítají se jako neshodné."),
                      QStringLiteral(" hodnot je na regulární výraz příliš dlouhých nebo složitých; počítají se jako neshodné.")));
    ObnovitStav();
}

// Shows how many records pass the filter and fixes the width of the record numbers. Without a
// filter the minimum width goes back to 0 and the header sizes itself.
void THlavni::ObnovitPanelFiltru() {
    if (!PanelFiltr) return;
    const bool filtrovano = JeOtevren() && dok_.Filtrovano();
    NastavitPanel(PanelFiltr, filtrovano ? QStringLiteral("Zobrazeno ") + ZobrazenoZ(dok_) : QString());
    PanelFiltr->setVisible(filtrovano);
    // The record numbers keep the width the whole table gives them: a filter that shows few
    // records, or none, does not move the fields sideways.
    QHeaderView* cisla = Grid1->verticalHeader();
    int sirka = 0;
    if (filtrovano) {
        QStyleOptionHeader popis;
        popis.initFrom(cisla);
        // Measured as the header measures its sections: in bold.
        QFont tucne = cisla->font();
        tucne.setBold(true);
        popis.fontMetrics = QFontMetrics(tucne);
        popis.orientation = Qt::Vertical;
        // Only the number of digits matters: 1234 records are measured as 9999. The lower limit of
        // 1 leaves one digit for a table without records.
        popis.text = QString(QString::number(std::max<std::size_t>(dok_.Data().PocetRadku() - 1, 1)).size(), QLatin1Char('9'));
        sirka = cisla->style()->sizeFromContents(QStyle::CT_HeaderSection, &popis, QSize(), cisla).width();
    }
    if (cisla->minimumWidth() != sirka) cisla->setMinimumWidth(sirka);
}

// The conditions are cleared and the bar hidden first, as FiltrovatNyni reads both: with neither
// left it shows every record again.
void THlavni::ZrusitFiltr() {
    podminky_.clear();
    ListaFiltru1->hide();
    FiltrovatNyni();
    Grid1->setFocus();
}

// Adds a condition on the current record's value in this field; sloupec counts from 1. The value
// is copied into a string of its own, so later edits of the cell do not change the condition.
// Earlier conditions stay in force beside it.
void THlavni::FiltrovatHodnotu(int sloupec, bool rovno) {
    const auto c = static_cast<std::size_t>(sloupec);
    podminky_.push_back({dok_.Data().UlozenePole(c), std::string(dok_.Data().Pole(c, static_cast<std::size_t>(AktualniRadek()))), rovno});
    // Opening the bar may start a run by itself if it still holds a text. The call below starts
    // over, and the focus returns to the grid because the command came from there.
    if (!ListaFiltru1->isVisible()) {
        Akce_FiltrExecute();
        Grid1->setFocus();
    }
    FiltrovatNyni();
}

// Looks for the bar's text from the current cell on, among the shown records and fields only. An
// empty text or a faulty expression ends the search without moving.
void THlavni::HledatVeFiltru(bool dopredu) {
    VolbyFiltru volby;
    QString chyba;
    if (!VolbyListy(volby, chyba) || volby.text.empty()) return;
    const Filtr f(volby);
    if (!f.Chyba().empty()) return;
    const int radku = Model->rowCount(), sloupcu = Model->columnCount();
    if (radku == 0 || sloupcu == 0) return;
    const QModelIndex aktualni = Grid1->currentIndex();
    const long long celkem = static_cast<long long>(radku) * sloupcu;
    // Cells are numbered row by row, in long long because rows times columns can exceed an int.
    // With 4 columns, row 1 and column 2 give 6, and the next cell forward, 7, is row 1 and column
    // 3. Without a current cell, -1 makes a forward search begin at cell 0.
    long long i = aktualni.isValid() ? static_cast<long long>(aktualni.row()) * sloupcu + aktualni.column() : -1;
    const KurzorCekani kurzor;
    // Cell after cell, record after record, round the end once.
    for (long long krok = 0; krok < celkem; ++krok) {
        // Adding celkem keeps the remainder from going negative: back from cell 0 of 12 leads to
        // 11. The start cell comes up in the last step, so a match found only there is still
        // reported.
        i = dopredu ? (i + 1) % celkem : (i - 1 + celkem) % celkem;
        const int r = static_cast<int>(i / sloupcu), c = static_cast<int>(i % sloupcu);
        if (Grid1->isColumnHidden(c) || (volby.sloupec != 0 && static_cast<std::size_t>(c) + 1 != volby.sloupec)) continue;
        if (f.Hodnota(dok_.Data().Pole(static_cast<std::size_t>(c) + 1, dok_.ZobrazenyRadek(static_cast<std::size_t>(r))))) {
            const QModelIndex cil = Model->index(r, c);
            Grid1->selectionModel()->setCurrentIndex(cil, QItemSelectionModel::ClearAndSelect);
            Grid1->scrollTo(cil);
            ListaFiltru1->ZobrazitChybu(QString());
            return;
        }
    }
    ListaFiltru1->ZobrazitChybu(QStringLiteral("Text nebyl nalezen."));
}

// ---- the header's menu ----

int THlavni::SloupecPrikazu() const { return sloupecMenu_ >= 0 ? sloupecMenu_ : AktualniSloupec() - 1; }

// Builds the menu anew each time, as its texts hold the current record's value in the clicked
// field. The menu is opened with popup, which returns at once; the choice arrives later through
// triggered.
void THlavni::OtevritMenuZahlavi(const QPoint& kde) {
    QHeaderView* hlavicka = Grid1->horizontalHeader();
    const int sloupec = hlavicka->logicalIndexAt(kde);
    if (sloupec < 0 || !JeOtevren()) return;
    // An open editor is closed first, so that the value offered below is the one in the table.
    UkoncitEditaci();
    delete MenuZahlavi;
    MenuZahlavi = new QMenu(this);
    MenuZahlavi->setObjectName(QStringLiteral("MenuZahlavi"));
    const auto c = static_cast<std::size_t>(sloupec) + 1;
    const std::string_view hodnota = Model->rowCount() > 0 ? dok_.Data().Pole(c, static_cast<std::size_t>(AktualniRadek())) : "";
    QAction* jen = MenuZahlavi->addAction(QStringLiteral("Jen hodnota „%1“").arg(KratkaHodnota(hodnota)));
    jen->setObjectName(QStringLiteral("Menu_JenHodnota"));
    QAction* bez = MenuZahlavi->addAction(QStringLiteral("Bez hodnoty „%1“").arg(KratkaHodnota(hodnota)));
    bez->setObjectName(QStringLiteral("Menu_BezHodnoty"));
    jen->setEnabled(Model->rowCount() > 0);
    bez->setEnabled(Model->rowCount() > 0);
    QAction* zrusit = MenuZahlavi->addAction(QStringLiteral("Zrušit filtr"));
    zrusit->setObjectName(QStringLiteral("Menu_ZrusitFiltr"));
    zrusit->setEnabled(dok_.Filtrovano() || ListaFiltru1->isVisible());
    MenuZahlavi->addSeparator();
    MenuZahlavi->addActions({Akce_SkrytPole, Akce_ZobrazitVsechnaPole, Akce_UkotvitPole, Akce_ZrusitUkotveni});
    MenuZahlavi->addSeparator();
    QAction* vzestupne = MenuZahlavi->addAction(QStringLiteral("Setřídit vzestupně"));
    vzestupne->setObjectName(QStringLiteral("Menu_SetriditVzestupne"));
    QAction* sestupne = MenuZahlavi->addAction(QStringLiteral("Setřídit sestupně"));
    sestupne->setObjectName(QStringLiteral("Menu_SetriditSestupne"));
    MenuZahlavi->addAction(Akce_SetriditPodleVice);
    // Actions shared with the main menu ask SloupecPrikazu for their column. While this is set
    // they get the column clicked on, otherwise that of the current cell.
    sloupecMenu_ = sloupec;
    // The shared actions arrive here too, but match no branch: their own handlers do the work.
    // Columns count from 0 in the header and from 1 in the commands, hence sloupec + 1.
    connect(MenuZahlavi, &QMenu::triggered, this, [=, this](QAction* a) {
        Spustit([=, this] {
            if (a == jen || a == bez) FiltrovatHodnotu(sloupec + 1, a == jen);
            else if (a == zrusit) ZrusitFiltr();
            else if (a == vzestupne || a == sestupne) SetriditPodlePole(sloupec + 1, a == sestupne);
        });
    });
    connect(MenuZahlavi, &QMenu::aboutToHide, this, [this] {
        // The actions' own handlers run after the menu hides: the column is let go after them.
        QTimer::singleShot(0, this, [this] { sloupecMenu_ = -1; });
    });
    MenuZahlavi->popup(hlavicka->mapToGlobal(kde));
}

// ---- hidden and frozen fields ----

void THlavni::Akce_SkrytPoleExecute() {
    const int c = SloupecPrikazu();
    int zobrazenych = 0;
    for (int i = 0; i < Model->columnCount(); ++i) zobrazenych += !Grid1->isColumnHidden(i);
    if (zobrazenych <= 1) {
        Informace(QStringLiteral("Poslední zobrazené pole nelze skrýt."));
        return;
    }
    Grid1->setColumnHidden(c, true);
    OpustitSkrytePole();
    SrovnatUkotvene();
    UlozitPohled();
    ObnovitStav();
}

void THlavni::Akce_ZobrazitVsechnaPoleExecute() {
    for (int i = 0; i < Model->columnCount(); ++i) Grid1->setColumnHidden(i, false);
    SrovnatUkotvene();
    UlozitPohled();
}

void THlavni::Akce_UkotvitPoleExecute() { UkotvitPole(SloupecPrikazu() + 1); }

void THlavni::Akce_ZrusitUkotveniExecute() { UkotvitPole(0); }

// Freezes the first pocet fields; 0 releases them. The frozen fields are a second table view laid
// over the left edge of Grid1. It is made at the first use, later only shown or hidden, and Grid1
// owns it as its parent.
void THlavni::UkotvitPole(int pocet) {
    ukotveno_ = std::clamp(pocet, 0, Model->columnCount());
    if (ukotveno_ > 0 && !ukotvene_) {
        ukotvene_ = new QTableView(Grid1);
        ukotvene_->setObjectName(QStringLiteral("Grid1Ukotvene"));
        ukotvene_->setModel(Model);
        // This has to follow setModel, which gives a view a new selection model. Sharing Grid1's
        // makes the current cell and the selection the same in both views.
        ukotvene_->setSelectionModel(Grid1->selectionModel());
        ukotvene_->setItemDelegate(Grid1->itemDelegate());
        ukotvene_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ukotvene_->setSelectionMode(Grid1->selectionMode());
        // The keyboard stays with Grid1.
        ukotvene_->setFocusPolicy(Qt::NoFocus);
        ukotvene_->setWordWrap(false);
        ukotvene_->verticalHeader()->hide();
        // Both views need equal row heights, or the same scroll position would show different
        // records side by side.
        ukotvene_->verticalHeader()->setDefaultSectionSize(Grid1->verticalHeader()->defaultSectionSize());
        ukotvene_->verticalHeader()->setMinimumSectionSize(Grid1->verticalHeader()->minimumSectionSize());
        ukotvene_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        ukotvene_->horizontalHeader()->setHighlightSections(false);
        ukotvene_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ukotvene_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ukotvene_->setStyleSheet(QStringLiteral("QTableView { border: none; border-right: 2px solid palette(mid); }"));
        ukotvene_->viewport()->installEventFilter(this);
        // The two bars drive each other. This does not go round for ever, because setValue sends
        // no signal when the value stays the same.
        connect(Grid1->verticalScrollBar(), &QScrollBar::valueChanged, ukotvene_->verticalScrollBar(), &QScrollBar::setValue);
        connect(ukotvene_->verticalScrollBar(), &QScrollBar::valueChanged, Grid1->verticalScrollBar(), &QScrollBar::setValue);
        connect(Grid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { SrovnatUkotvene(); });
        connect(Grid1->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { SrovnatUkotvene(); });
        connect(Model, &QAbstractItemModel::columnsInserted, this, [this] { SrovnatUkotvene(); });
        connect(Model, &QAbstractItemModel::columnsRemoved, this, [this] { SrovnatUkotvene(); });
        connect(Model, &QAbstractItemModel::modelReset, this, [this] { SrovnatUkotvene(); });
        // A cell scrolled in under the frozen fields comes out beside them.
        connect(Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
            if (!ukotvene_ || !ukotvene_->isVisible() || !i.isValid() || i.column() < ukotveno_) return;
            // The overlap in the grid's coordinates: a cell that starts at 150 under a strip 202
            // wide gives 52, which is taken off the scroll position. Fields of the strip itself
            // are left out above, as they are in view anyway.
            const int prekryto = ukotvene_->width() - Grid1->visualRect(i).left();
            if (prekryto > 0) Grid1->horizontalScrollBar()->setValue(Grid1->horizontalScrollBar()->value() - prekryto);
        });
    }
    SrovnatUkotvene();
    UlozitPohled();
    Akce_ZrusitUkotveni->setEnabled(JeOtevren() && ukotveno_ > 0);
}

// Makes the strip match Grid1 again: which columns it shows, their widths, its place and its
// scroll position. It is called on every change of the header's sizes or the model's columns, and
// does nothing until the strip exists.
void THlavni::SrovnatUkotvene() {
    if (!ukotvene_) return;
    // Fields may have been removed since the freeze, so the number must not exceed those left.
    ukotveno_ = std::min(ukotveno_, Model->columnCount());
    int sirka = 0;
    for (int c = 0; c < Model->columnCount(); ++c) {
        // The number frozen counts hidden fields too: with 3 frozen and the second hidden, the
        // strip shows the first and the third.
        const bool skryty = c >= ukotveno_ || Grid1->isColumnHidden(c);
        ukotvene_->setColumnHidden(c, skryty);
        if (skryty) continue;
        ukotvene_->setColumnWidth(c, Grid1->columnWidth(c));
        sirka += Grid1->columnWidth(c);
    }
    // The width is also 0 when every frozen field is hidden; an empty strip would leave only its
    // border over the grid.
    if (ukotveno_ == 0 || sirka == 0 || !JeOtevren()) {
        ukotvene_->hide();
        return;
    }
    const int ram = Grid1->frameWidth();
    ukotvene_->horizontalHeader()->setFixedHeight(Grid1->horizontalHeader()->height());
    // The strip starts right of the record numbers, inside the frame, and covers header and cells
    // together. The extra 2 is room for the right border set in its style sheet.
    ukotvene_->setGeometry(Grid1->verticalHeader()->width() + ram, ram, sirka + 2,
                           Grid1->viewport()->height() + Grid1->horizontalHeader()->height());
    ukotvene_->verticalScrollBar()->setValue(Grid1->verticalScrollBar()->value());
    ukotvene_->show();
    ukotvene_->raise();
}

// ---- sorts ----

void THlavni::SetriditPodlePole(int sloupec, bool sestupne) {
    SeraditSeSipkou({{static_cast<std::size_t>(sloupec), dok_.PosledniRazeni(), sestupne}});
}

// Runs a change with razenoZeZahlavi_ set, which marks that the header's arrow still holds
// afterwards. The former value is put back, not simply false, so calls may nest, and it is put
// back on an exception too.
void THlavni::SeSipkou(const std::function<void(const Prubeh&)>& zmena) {
    const bool predtim = std::exchange(razenoZeZahlavi_, true);
    try {
        DlouhaOperace(zmena);
    } catch (...) {
        razenoZeZahlavi_ = predtim;
        throw;
    }
    razenoZeZahlavi_ = predtim;
}

// Sorts by the keys, the first being the main one, and keeps them for the sort dialog and the
// saved view. klice must not be empty. If the sort throws, the lines after it do not run, so the
// keys and the arrow still describe the former order.
void THlavni::SeraditSeSipkou(const std::vector<Dokument::KlicRazeni>& klice) {
    // The arrow stays: this order is the one it shows.
    SeSipkou([&](const Prubeh& p) { dok_.Seradit(klice, p); });
    klice_ = klice;
    // These two must be set before setSortIndicator: its signal runs the handler from
    // VytvoritFiltr, which puts the arrow wherever they say.
    poleRazeni_ = dok_.Data().UlozenePole(klice[0].sloupec);
    razeniSestupne_ = klice[0].sestupne;
    QHeaderView* hlavicka = Grid1->horizontalHeader();
    hlavicka->setSortIndicatorShown(true);
    hlavicka->setSortIndicator(static_cast<int>(klice[0].sloupec) - 1,
                               razeniSestupne_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    UlozitPohled();
}

// Offers the last keys used, or else the clicked or current field in ascending order. The dialog
// works on a copy, so cancelling it leaves klice_ as it was.
void THlavni::Akce_SetriditPodleViceExecute() {
    QStringList nazvy;
    for (std::size_t c = 1; c < dok_.Data().PocetSloupcu(); ++c) nazvy << TextZobrazeni(dok_.Data().Pole(c, 0));
    std::vector<Dokument::KlicRazeni> klice = klice_;
    if (klice.empty()) klice = {{static_cast<std::size_t>(SloupecPrikazu()) + 1, dok_.PosledniRazeni(), false}};
    TRazeniPodleVice dialog(this, nazvy, klice);
    if (Dialogy().Spustit(dialog) != QDialog::Accepted) return;
    klice = dialog.Klice();
    if (!klice.empty()) SeraditSeSipkou(klice);
}

// ---- duplicates and splitting ----

void THlavni::Akce_OdstranitDuplicityExecute() {
    QStringList nazvy;
    for (std::size_t c = 1; c < dok_.Data().PocetSloupcu(); ++c) nazvy << TextZobrazeni(dok_.Data().Pole(c, 0));
    TOdstranitDuplicity dialog(this, nazvy, AktualniSloupec());
    if (Dialogy().Spustit(dialog) != QDialog::Accepted) return;
    const std::vector<std::size_t> sloupce = dialog.Sloupce();
    // An empty list is refused only when the user chose to pick fields; with the other choice it
    // is passed on as it is.
    if (dialog.VybranaPole->isChecked() && sloupce.empty()) {
        Informace(QStringLiteral("Nebylo vybráno žádné pole."));
        return;
    }
    // The work is done in two passes: this one only counts, so that the question can name a
    // number, and the records go after a yes.
    std::size_t pocet = 0;
    DlouhaOperace([&](const Prubeh& p) { pocet = dok_.PocetDuplicit(sloupce, p); });
    if (pocet == 0) {
        Informace(QStringLiteral("Nebyly nalezeny žádné duplicitní záznamy") + VZobrazenych() + QStringLiteral("."));
        return;
    }
    const QString nalezeno = TvarPoctu(pocet, QStringLiteral("Nalezen %1 duplicitní záznam"),
                                       QStringLiteral("Nalezeny %1 duplicitní záznamy"), QStringLiteral("Nalezeno %1 duplicitních záznamů"))
                                 .arg(TextPoctu(pocet));
    if (Dotaz(QStringLiteral("Odstranit duplicitní záznamy"),
              nalezeno + VZobrazenych() + QStringLiteral(". Ze shodných záznamů zůstane vždy první.\r\nChcete je odstranit?"),
              DruhDotazu::AnoNe) == Odpoved::Ne)
        return;
    // Removing records keeps the order of the others: a header's arrow still holds.
    SeSipkou([&](const Prubeh& p) { dok_.OdstranitDuplicity(sloupce, p); });
}

// Splits the current field at a text the user enters, a space being offered. No answer ends the
// command silently, while an empty one is reported, as there would be nothing to split at.
void THlavni::Akce_RozdelitPoleExecute() {
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    const QString nazev = NazevAktualnihoPole();
    // A new field is a field of every record: under a filter the hidden ones are split too.
    const QString vsechny = dok_.Filtrovano() ? QStringLiteral(" (ve všech záznamech, i skrytých filtrem)") : QString();
    const auto odpoved = Dialogy().Vstup(this, QStringLiteral("Rozdělit pole"),
                                         QStringLiteral("Rozdělit pole „%1“%2 u znaku nebo textu:").arg(nazev, vsechny),
                                         QStringLiteral(" "));
    if (!odpoved) return;
    if (odpoved->isEmpty()) {
        Informace(QString::fromUtf8(kZpravaBezTextu));
        return;
    }
    std::string text;
    if (!TextDoBunky(*odpoved, text)) return;
    std::size_t novych = 0;
    DlouhaOperace([&](const Prubeh& p) { novych = dok_.RozdelitPole(c, text, p); });
    // RozdelitPole also reports through its result: 0 when no value contains the text, and the
    // largest size_t, written as -1, when a value would give too many fields. Check for that
    // before using it as a count.
    if (novych == 0) Informace(QStringLiteral("Žádná hodnota pole „%1“ neobsahuje „%2“.").arg(nazev, *odpoved));
    else if (novych == static_cast<std::size_t>(-1))
        Informace(QStringLiteral("Pole „%1“ nelze rozdělit: hodnota by se rozdělila na více než 1000 polí.").arg(nazev));
}

// ---- kept per document ----

namespace {

// Names the settings section by the first 16 hex digits of the path's hash, so its length is fixed
// and no character of the path can upset the section header. The path itself is saved under Soubor
// and compared when the view is read.
std::string SekcePohledu(const QString& cesta) {
    const QByteArray otisk = QCryptographicHash::hash(cesta.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return "Pohled " + otisk.toStdString();
}

} // namespace

// Writes the whole view each time: hidden fields, the number frozen and the sort keys. Fields
// count from 1, so hiding the second and fifth gives 2,5, and a descending sort of field 3 with
// kind 1 gives 3:1:1. A document without a path has no section to keep it in.
void THlavni::UlozitPohled() {
    if (!JeOtevren() || CestaDokumentu().isEmpty()) return;
    QStringList skryta;
    for (int c = 0; c < Model->columnCount(); ++c)
        if (Grid1->isColumnHidden(c)) skryta << QString::number(c + 1);
    QStringList razeni;
    for (const auto& k : klice_)
        razeni << QStringLiteral("%1:%2:%3").arg(k.sloupec).arg(static_cast<int>(k.druh)).arg(k.sestupne ? 1 : 0);
    const std::string sekce = SekcePohledu(CestaDokumentu());
    try {
        nastaveni_.Zmenit([&](IniSoubor& ini) {
            ini.Zapsat(sekce, "Soubor", CestaDokumentu().toStdString());
            ini.Zapsat(sekce, "SkrytaPole", skryta.join(QLatin1Char(',')).toStdString());
            ini.Zapsat(sekce, "UkotvenaPole", std::to_string(ukotveno_));
            ini.Zapsat(sekce, "Razeni", razeni.join(QLatin1Char(';')).toStdString());
        });
    } catch (const std::exception&) {
        // The view is a convenience: a settings file that cannot be written costs only it.
    }
}

// Clears what the last document left, then reads the view saved for this one. The settings may be
// old or edited by hand, so each number is checked against the present table and unfit entries are
// skipped.
void THlavni::ObnovitPohled() {
    podminky_.clear();
    klice_.clear();
    poleRazeni_ = -1;
    Grid1->horizontalHeader()->setSortIndicatorShown(false);
    for (int c = 0; c < Model->columnCount(); ++c) Grid1->setColumnHidden(c, false);
    ukotveno_ = 0;
    const IniSoubor ini = nastaveni_.Nacist();
    const std::string sekce = SekcePohledu(CestaDokumentu());
    // The section name is a shortened hash, so the full path decides. Without a match the view
    // stays at its defaults, and SrovnatUkotvene hides a strip left from before.
    if (QString::fromStdString(ini.Cist(sekce, "Soubor", "")) != CestaDokumentu()) return SrovnatUkotvene();
    const int sloupcu = Model->columnCount();
    int skrytych = 0;
    for (const QString& s : QString::fromStdString(ini.Cist(sekce, "SkrytaPole", "")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // toInt gives 0 for text that is not a number, and the range check below then refuses it.
        const int c = s.toInt();
        // Never every field: one stays shown.
        if (c >= 1 && c <= sloupcu && skrytych + 1 < sloupcu) {
            Grid1->setColumnHidden(c - 1, true);
            ++skrytych;
        }
    }
    for (const QString& k : QString::fromStdString(ini.Cist(sekce, "Razeni", "")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList casti = k.split(QLatin1Char(':'));
        // An entry needs exactly three parts, and no more than five keys are taken.
        if (casti.size() != 3 || klice_.size() >= 5) continue;
        const int c = casti[0].toInt(), druh = casti[1].toInt();
        // The kind is checked before the cast, so that no number outside 0 to 2 becomes a
        // DruhRazeni.
        if (c < 1 || c > sloupcu || druh < 0 || druh > 2) continue;
        klice_.push_back({static_cast<std::size_t>(c), static_cast<DruhRazeni>(druh), casti[2] == QLatin1String("1")});
    }
    // The keys come back as the sort dialog's choice; the arrow only shows a sort made now, as
    // the file may have been saved in another order.
    const int ukotveno = std::atoi(ini.Cist(sekce, "UkotvenaPole", "0").c_str());
    // UkotvitPole saves the whole view again, so the hidden fields and sort keys must be restored
    // before it; called earlier, it would write them over as empty.
    if (ukotveno > 0) UkotvitPole(ukotveno);
    else SrovnatUkotvene();
    OpustitSkrytePole();
}

// Moves the current cell out of a hidden field within the same record. With fields 3 and 4 of 4
// hidden and the cell in 4, the search to the right finds nothing and the one to the left stops at
// 2. If no field is shown, the cell stays where it is.
void THlavni::OpustitSkrytePole() {
    const QModelIndex i = Grid1->currentIndex();
    if (!i.isValid() || !Grid1->isColumnHidden(i.column())) return;
    // The next field shown, else the one before.
    int c = i.column();
    while (c < Model->columnCount() && Grid1->isColumnHidden(c)) ++c;
    if (c >= Model->columnCount()) {
        c = i.column();
        while (c >= 0 && Grid1->isColumnHidden(c)) --c;
    }
    if (c >= 0) Grid1->setCurrentIndex(Model->index(i.row(), c));
}

} // namespace tabulon
