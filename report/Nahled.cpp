/*
 * Shows a prepared report page by page and sends it to a printer, PDF or HTML. Pripravit lays out
 * just until a first page stands; PokracovatPripravu adds the rest in short slices run by zero
 * timers, into the same pripravena_ that the page widget draws from. The last page, find and
 * output first go through DokoncitPripravu, which takes over the slicing behind a progress dialog,
 * with dokoncuje_ holding the timer's slices back. priprava_ is kept while layout is under way and
 * dropped when it ends or fails. Moving to a page ends in NastavitMeritko, which sizes the widget
 * and places the highlight.
 */
#include "Nahled.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>
#include <limits>

#include "Dialogy.h"
#include "Vykresleni.h"
#include "ZnackyNahledu.h"
#include "Zpravy.h"

namespace tabulon::report {

// Holds a reference to the window's prepared report, not a copy, so pages laid out later are drawn
// without being handed over.
class PlochaStranky final : public QWidget {
public:
    PlochaStranky(const PripravenaSestava& p, std::function<void()> poKresleni, QWidget* rodic)
        : QWidget(rodic), p_(p), poKresleni_(std::move(poKresleni)) {
        setAccessibleName(QStringLiteral("Stránka sestavy"));
    }
    // The page index is not checked here: ZobrazitStranku clamps it first. With no pages the
    // values are stored but the widget keeps its size.
    void Nastavit(int stranka, double meritko, QRectF zvyrazneni) {
        stranka_ = stranka;
        meritko_ = meritko;
        zvyrazneni_ = zvyrazneni;
        if (p_.stranky.empty()) return;
        const PripravenaStranka& s = p_.stranky[static_cast<std::size_t>(stranka)];
        // Rounded up so that the last fraction of a pixel is not cut off: 718.5 units at a scale
        // of 1.5 make 1077.75, so 1078 pixels.
        setFixedSize(qCeil(s.vzor->Sirka() * meritko), qCeil(s.Vyska() * meritko));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter malir(this);
        malir.fillRect(rect(), Qt::white);
        if (p_.stranky.empty()) return;
        malir.setRenderHint(QPainter::Antialiasing);
        malir.setRenderHint(QPainter::TextAntialiasing);
        // From here on the painter works in page units, so the highlight rectangle, kept in those
        // units, needs no conversion.
        malir.scale(meritko_, meritko_);
        VykreslitStranku(malir, p_, stranka_);
        // Painted over the finished page and partly transparent, so the text found stays readable.
        if (!zvyrazneni_.isNull()) malir.fillRect(zvyrazneni_, QColor(255, 200, 0, 90));
        // Called last, when drawing has had its chance to add warnings, but with the painter still
        // active: the callback must not change widgets directly.
        if (poKresleni_) poKresleni_();
    }

private:
    const PripravenaSestava& p_;
    std::function<void()> poKresleni_;
    int stranka_ = 0;
    double meritko_ = 1;
    QRectF zvyrazneni_;
};

Nahled::Nahled(Sestava& sestava, const NastaveniPdf& pdf, const QString& nazev, QWidget* rodic)
    : QDialog(rodic), sestava_(sestava), pdf_(pdf), nazev_(nazev) {
    setObjectName(QStringLiteral("Nahled"));
    setWindowTitle(QStringLiteral("Náhled"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(900, 760);
    // Runs before the widgets exist, because the page count is needed to set up the spin box
    // below. The timers it starts fire from the event loop, after this constructor has set the
    // pointers they use.
    Pripravit();

    auto* lista = new QToolBar(this);
    lista->setIconSize(QSize(16, 16));
    auto akce = [&](const QString& text, QStyle::StandardPixmap ikona, auto obsluha) {
        QAction* a = lista->addAction(style()->standardIcon(ikona), text);
        a->setToolTip(text);
        connect(a, &QAction::triggered, this, obsluha);
        return a;
    };
    // Glyphs a style draws in black; ours take the palette's colour.
    auto akceZnacky = [&](const QString& text, Znacka znacka, auto obsluha) {
        QAction* a = lista->addAction(IkonaZnacky(znacka, lista), text);
        a->setToolTip(text);
        connect(a, &QAction::triggered, this, obsluha);
        return a;
    };
    // Turns a member function into a handler that runs inside ProvestAHlasit. The pointer is
    // captured by value, as the handler outlives this constructor.
    auto spustit = [this](auto clen) {
        return [this, clen] { ProvestAHlasit([this, clen] { (this->*clen)(); }); };
    };
    akce(QStringLiteral("Tisk"), QStyle::SP_DialogYesButton, spustit(&Nahled::Tisknout));
    akce(QStringLiteral("Export do PDF"), QStyle::SP_DialogSaveButton, spustit(&Nahled::ExportovatPdf));
    akce(QStringLiteral("Export do HTML"), QStyle::SP_FileDialogDetailedView, spustit(&Nahled::ExportovatHtml));
    akce(QStringLiteral("Vzhled stránky"), QStyle::SP_FileDialogInfoView, spustit(&Nahled::NastavitStranku));
    lista->addSeparator();
    meritko_ = new QComboBox(lista);
    meritko_->setAccessibleName(QStringLiteral("Měřítko"));
    meritko_->addItems({QStringLiteral("Celá stránka"), QStringLiteral("Šířka stránky"), QStringLiteral("50 %"),
                        QStringLiteral("75 %"), QStringLiteral("100 %"), QStringLiteral("150 %"), QStringLiteral("200 %")});
    // Set before the signal is connected: NastavitMeritko uses posuv_ and plocha_, which are
    // created further down.
    meritko_->setCurrentIndex(1);
    lista->addWidget(meritko_);
    connect(meritko_, &QComboBox::currentIndexChanged, this, [this] { NastavitMeritko(); });
    lista->addSeparator();
    akceZnacky(QStringLiteral("První stránka"), Znacka::PrvniStranka, [this] { ZobrazitStranku(0); });
    akceZnacky(QStringLiteral("Předchozí stránka"), Znacka::PredchoziStranka, [this] { ZobrazitStranku(stranka_ - 1); });
    cisloStranky_ = new QSpinBox(lista);
    cisloStranky_->setAccessibleName(QStringLiteral("Stránka"));
    // Room for six-digit page numbers from the start, so the bar does not jump as pages come.
    cisloStranky_->setRange(1, 999999);
    cisloStranky_->setMinimumWidth(cisloStranky_->sizeHint().width());
    cisloStranky_->setRange(1, std::max(1, PocetStranek()));
    lista->addWidget(cisloStranky_);
    pocetStranek_ = new QLabel(lista);
    pocetStranek_->setMinimumWidth(pocetStranek_->fontMetrics().horizontalAdvance(QStringLiteral(" z 999999… ")));
    lista->addWidget(pocetStranek_);
    connect(cisloStranky_, &QSpinBox::valueChanged, this, [this](int n) { ZobrazitStranku(n - 1); });
    akceZnacky(QStringLiteral("Další stránka"), Znacka::DalsiStranka, [this] { ZobrazitStranku(stranka_ + 1); });
    akceZnacky(QStringLiteral("Poslední stránka"), Znacka::PosledniStranka, [this] {
        // The result is ignored on purpose of reach: after Storno or a layout error the jump goes
        // to the last page there is so far.
        DokoncitPripravu();
        ZobrazitStranku(PocetStranek() - 1);
    });
    lista->addSeparator();
    hledat_ = new QLineEdit(lista);
    hledat_->setPlaceholderText(QStringLiteral("Hledat text"));
    hledat_->setAccessibleName(QStringLiteral("Hledat text"));
    hledat_->setMaximumWidth(160);
    lista->addWidget(hledat_);
    auto najit = [this](bool dalsi) {
        // Najit also returns true when the layout was not finished, so stopping it with Storno
        // does not bring up the message that the text was not found.
        if (!hledat_->text().isEmpty() && !Najit(hledat_->text(), dalsi))
            Informace(QStringLiteral("Text „%1“ nebyl nalezen.").arg(hledat_->text()));
    };
    // Enter goes on behind the last match, while the Najít button starts again at the top of the
    // current page.
    connect(hledat_, &QLineEdit::returnPressed, this, [najit] { najit(true); });
    akce(QStringLiteral("Najít"), QStyle::SP_FileDialogContentsView, [najit] { najit(false); });
    akce(QStringLiteral("Najít další"), QStyle::SP_ArrowDown, [najit] { najit(true); });
    lista->addSeparator();
    akceZnacky(QStringLiteral("Zavřít"), Znacka::Zavrit, [this] { accept(); });
    // Expressions that fail only on later records come to light as their pages are drawn.
    upozorneni_ = akce(QStringLiteral("Upozornění"), QStyle::SP_MessageBoxWarning, [this] {
        TextoveOkno(QStringLiteral("Upozornění k sestavě"),
                    QStringLiteral("Při kreslení stránek se objevilo, co sestava nezobrazí:\n\n") + nova_.join(QLatin1Char('\n')),
                    true);
    });
    upozorneni_->setObjectName(QStringLiteral("Upozorneni"));
    upozorneni_->setVisible(false);

    // Painting must not change the tool bar under it: the check follows the paint.
    plocha_ = new PlochaStranky(
        pripravena_, [this] { QMetaObject::invokeMethod(this, [this] { ObnovitUpozorneni(); }, Qt::QueuedConnection); }, this);
    posuv_ = new QScrollArea(this);
    posuv_->setWidget(plocha_);
    posuv_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    posuv_->setBackgroundRole(QPalette::Dark);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->setSpacing(0);
    rozlozeni->addWidget(lista);
    rozlozeni->addWidget(posuv_);
    ObnovitPocetStranek();
    ZobrazitStranku(0);
}

Nahled::~Nahled() = default;

namespace {
// Records handed to one Pokracovat call. The clock is read between calls, so a slow step can run
// past kKrokMs.
constexpr int kZaznamuNaKrok = 500;
constexpr qint64 kKrokMs = 30;  // at most this long between repaints
} // namespace

// While the layout runs, the finished pages are counted by priprava_; the size of the list counts
// once the layout has ended.
int Nahled::PocetStranek() const {
    return priprava_ ? priprava_->HotovychStranek() : static_cast<int>(pripravena_.stranky.size());
}

// Starts the layout over and returns as soon as one page is ready. The constructor calls it before
// the widgets exist, so it touches none of them and leaves both the error message and the
// remaining pages to timers.
void Nahled::Pripravit() {
    priprava_ = std::make_unique<PostupnaPriprava>(sestava_, pripravena_);
    chybaPripravy_.clear();
    // A new layout (after a page setup) starts its list of warnings again.
    prectenoVarovani_ = 0;
    try {
        // The second condition ends the loop for a report that finishes without a single page.
        while (priprava_->HotovychStranek() == 0 && !priprava_->Pokracovat(kZaznamuNaKrok)) {
        }
    } catch (const ChybaRozvrzeni& e) {
        // Told once the window is up; the pages so far are shown.
        chybaPripravy_ = QString::fromUtf8(e.what());
        priprava_.reset();
        QTimer::singleShot(0, this, [this] { Chyba(chybaPripravy_); });
        return;
    }
    // Dropping priprava_ is what marks the layout as complete for PocetStranek, the count label
    // and DokoncitPripravu.
    if (priprava_->Hotovo()) priprava_.reset();
    else QTimer::singleShot(0, this, [this] { PokracovatPripravu(); });
}

void Nahled::PokracovatPripravu() {
    // While the layout is being finished, that loop lays out; it resumes this when stopped.
    if (!priprava_ || dokoncuje_) return;
    QElapsedTimer cas;
    cas.start();
    bool hotovo = false;
    try {
        // A step runs before the time is checked, so each slice makes progress. With steps of 12
        // ms it stops after the third, at 36 ms.
        while (!(hotovo = priprava_->Pokracovat(kZaznamuNaKrok)) && cas.elapsed() < kKrokMs) {
        }
    } catch (const ChybaRozvrzeni& e) {
        UkoncitPripravu(QString::fromUtf8(e.what()));
        return;
    }
    if (hotovo) priprava_.reset();
    ObnovitPocetStranek();
    // The page shown may carry the page count: it is drawn again as the count grows.
    plocha_->update();
    // A new zero timer instead of a longer loop lets waiting input and paint events in between
    // slices.
    if (!hotovo) QTimer::singleShot(0, this, [this] { PokracovatPripravu(); });
}

// The error is stored and the count refreshed before Chyba is called, so the window is already
// consistent when the message appears.
void Nahled::UkoncitPripravu(const QString& chyba) {
    // The pages so far stay shown; the rest of the report is not laid out.
    chybaPripravy_ = chyba;
    priprava_.reset();
    ObnovitPocetStranek();
    plocha_->update();
    Chyba(chyba);
}

bool Nahled::DokoncitPripravu() {
    // Must come before the test of priprava_: a layout stopped by an error has no priprava_ either
    // and would pass for a complete one.
    if (!chybaPripravy_.isEmpty()) return false;
    if (!priprava_) return true;
    // processEvents below can bring a second request in here while the first is still looping.
    if (dokoncuje_) return false;
    // In slices between events, with its progress and Storno: a long report takes a while.
    dokoncuje_ = true;
    // A range of 0 to 0 shows a busy bar, as the final number of pages is not known yet.
    QProgressDialog prubeh(QStringLiteral("Připravují se stránky sestavy…"), QStringLiteral("Storno"), 0, 0, this);
    prubeh.setWindowTitle(windowTitle());
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(500);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor and releases dokoncuje_ on each way out: completion, Storno or an
    // exception.
    struct Konec {
        Nahled* n;
        ~Konec() {
            QApplication::restoreOverrideCursor();
            n->dokoncuje_ = false;
        }
    } konec{this};
    QElapsedTimer cas;
    cas.start();
    try {
        while (!priprava_->Pokracovat(kZaznamuNaKrok)) {
            // Steps run back to back until the slice is used up; then the count, the label and the
            // events get their turn.
            if (cas.elapsed() < kKrokMs) continue;
            ObnovitPocetStranek();
            prubeh.setLabelText(QStringLiteral("Připravují se stránky sestavy… (%1)").arg(PocetStranek()));
            QCoreApplication::processEvents();
            cas.restart();
            if (prubeh.wasCanceled()) {
                // The rest goes on laying out in the background as before.
                QTimer::singleShot(0, this, [this] { PokracovatPripravu(); });
                return false;
            }
        }
    } catch (const ChybaRozvrzeni& e) {
        UkoncitPripravu(QString::fromUtf8(e.what()));
        return false;
    }
    // Dropped before the count is refreshed, so the label loses its ellipsis.
    priprava_.reset();
    ObnovitPocetStranek();
    plocha_->update();
    return true;
}

void Nahled::ObnovitPocetStranek() {
    // Changing the range may change the value too, and the signal would then move the view to
    // another page.
    const QSignalBlocker blok(cisloStranky_);
    cisloStranky_->setRange(1, std::max(1, PocetStranek()));
    // The ellipsis marks a count still growing: 12 pages read as 12… during layout and as plain 12
    // afterwards.
    pocetStranek_->setText(priprava_ ? QStringLiteral(" z %1… ").arg(PocetStranek())
                                     : QStringLiteral(" z %1 ").arg(PocetStranek()));
}

void Nahled::NastavitMeritko() {
    if (pripravena_.stranky.empty()) return;
    const PripravenaStranka& stranka = pripravena_.stranky[static_cast<std::size_t>(stranka_)];
    const Stranka& s = *stranka.vzor;
    // Room beside a vertical scroll bar, which a page taller than the window needs.
    const QSize volno = posuv_->size() - QSize(posuv_->verticalScrollBar()->sizeHint().width() + 6, 6);
    double meritko = 1;
    switch (meritko_->currentIndex()) {
    // The smaller ratio lets both sides fit: room of 600 by 400 for a page of 750 by 1000 units
    // gives min(0.8, 0.4) = 0.4.
    case 0: meritko = std::min(volno.width() / s.Sirka(), volno.height() / stranka.Vyska()); break;
    case 1: meritko = volno.width() / s.Sirka(); break;
    // Reads the number before the space, so "75 %" gives 0.75. Items added to the list need that
    // form, and the two fitting modes must stay at indexes 0 and 1.
    default: meritko = meritko_->currentText().section(QLatin1Char(' '), 0, 0).toDouble() / 100.0; break;
    }
    QRectF zvyrazneni;
    // nalezenyText_ is an index into the page's texts; the rectangle is looked up again at each
    // call.
    if (nalezenyText_ >= 0) {
        const auto texty = TextyStranky(pripravena_, stranka_);
        if (nalezenyText_ < static_cast<int>(texty.size())) zvyrazneni = texty[static_cast<std::size_t>(nalezenyText_)].obdelnik;
    }
    // The lower bound keeps the scale positive when a tiny window leaves no room, or less than
    // none.
    plocha_->Nastavit(stranka_, std::max(0.1, meritko), zvyrazneni);
}

// Affects warnings read from now on; those already in nova_ stay there.
void Nahled::ZnamaVarovani(const QStringList& varovani) {
    znama_ = varovani;
    ObnovitUpozorneni();
}

void Nahled::ObnovitUpozorneni() {
    const QStringList& vse = pripravena_.varovani;
    // prectenoVarovani_ remembers how far the list was read, so repeated paints look just at what
    // was added since.
    for (; prectenoVarovani_ < vse.size(); ++prectenoVarovani_) {
        const QString& v = vse[prectenoVarovani_];
        if (!znama_.contains(v) && !nova_.contains(v)) nova_.append(v);
    }
    if (nova_.isEmpty()) return;
    const QString text = QStringLiteral("Upozornění (%1)").arg(nova_.size());
    upozorneni_->setText(text);
    upozorneni_->setToolTip(text);
    upozorneni_->setVisible(true);
}

void Nahled::ZobrazitStranku(int stranka) {
    if (PocetStranek() == 0) return;
    // Lets the previous and next buttons call with an index one past either end; the view then
    // stays where it is.
    stranka = std::clamp(stranka, 0, PocetStranek() - 1);
    // The index of the found text belongs to the page being left.
    if (stranka != stranka_) nalezenyText_ = -1;
    stranka_ = stranka;
    {
        // Without the blocker, setting the number would call this method again through
        // valueChanged.
        const QSignalBlocker blok(cisloStranky_);
        cisloStranky_->setValue(stranka + 1);
    }
    NastavitMeritko();
}

// Searches from the current page to the end without wrapping round. True also stands for a layout
// that was not completed, where nothing can be said about the text.
bool Nahled::Najit(const QString& hledany, bool dalsi) {
    if (!DokoncitPripravu()) return true;
    // After a match at index 4, find next starts at 5; a fresh search starts at 0. The loop sets
    // it back to 0 for later pages.
    int od = nalezenyText_ >= 0 && dalsi ? nalezenyText_ + 1 : 0;
    for (int s = stranka_; s < PocetStranek(); ++s, od = 0) {
        const auto texty = TextyStranky(pripravena_, s);
        for (int i = od; i < static_cast<int>(texty.size()); ++i) {
            if (!texty[static_cast<std::size_t>(i)].text.contains(hledany, Qt::CaseInsensitive)) continue;
            // Makes ZobrazitStranku see a change of page even when the match is on the one shown.
            // It then clears nalezenyText_, which is why the new index is set after the call.
            stranka_ = -1;
            ZobrazitStranku(s);
            nalezenyText_ = i;
            // The call inside ZobrazitStranku ran without the index, so this second one places the
            // highlight.
            NastavitMeritko();
            return true;
        }
    }
    return false;
}

void TisknoutSDialogem(const PripravenaSestava& p, const QString& nazev, QWidget* rodic, int aktualni) {
    const int stranek = std::max(1, static_cast<int>(p.stranky.size()));
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(nazev);
    QPrintDialog dialog(&tiskarna, rodic);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    dialog.setMinMax(1, stranek);
    if (dialog.exec() != QDialog::Accepted) return;
    int od = 0, po = stranek - 1;
    if (tiskarna.printRange() == QPrinter::PageRange) {
        // The dialog counts pages from 1 and drawing from 0: pages 3 to 5 become 2 to 4.
        od = tiskarna.fromPage() - 1;
        po = tiskarna.toPage() - 1;
    } else if (tiskarna.printRange() == QPrinter::CurrentPage) {
        od = po = aktualni;
    }
    VykreslitNaZarizeni(p, tiskarna, od, po);
}

bool Nahled::CelaSestava() {
    // A layout stopped by its limit earlier is told again: the output would lack pages.
    const QString drivejsi = chybaPripravy_;
    if (DokoncitPripravu()) return true;
    if (!drivejsi.isEmpty()) Chyba(drivejsi);
    return false;
}

void Nahled::VystupSPrubehem(const QString& text, const std::function<void()>& vystup) {
    // Every page of a long report takes a while: drawn with its progress and Storno, the
    // window repainting; Storno leaves no file and no print job.
    QProgressDialog prubeh(text, QStringLiteral("Storno"), 0, 1, this);
    prubeh.setWindowTitle(windowTitle());
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(500);
    QElapsedTimer cas;
    cas.start();
    // Returning true lets the output go on, false asks it to stop. The dialog is updated at most
    // once per kKrokMs, so short pages are not slowed by event handling.
    pripravena_.prubehVystupu = [&prubeh, &cas](int hotovo, int celkem) {
        if (cas.elapsed() < kKrokMs) return true;
        cas.restart();
        prubeh.setMaximum(celkem);
        prubeh.setValue(hotovo);
        QCoreApplication::processEvents();
        return !prubeh.wasCanceled();
    };
    // The callback refers to the local dialog and clock, so it is removed here before they go;
    // konec is declared after them and destroyed first.
    struct Konec {
        PripravenaSestava& p;
        ~Konec() { p.prubehVystupu = nullptr; }
    } konec{pripravena_};
    try {
        vystup();
    } catch (const PrerusenyVystup&) {
    }
}

void Nahled::Tisknout() {
    if (!CelaSestava()) return;
    VystupSPrubehem(QStringLiteral("Tisknou se stránky sestavy…"),
                    [this] { TisknoutSDialogem(pripravena_, pdf_.titulek, this, stranka_); });
    // Output draws pages the user may not have looked at, so new warnings can have turned up.
    ObnovitUpozorneni();
}

void Nahled::NastavitStranku() {
    if (sestava_.stranky.empty()) return;
    // The dialog opens with the first page's settings, but its result is written to all pages of
    // the report.
    Stranka& vzor = *sestava_.stranky.front();
    QPrinter tiskarna;
    tiskarna.setPageLayout(QPageLayout(QPageSize(QSizeF(vzor.sirkaMm, vzor.vyskaMm), QPageSize::Millimeter, QString(),
                                                 QPageSize::FuzzyMatch),
                                       vzor.nasirku ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(vzor.okrajVlevo, vzor.okrajNahore, vzor.okrajVpravo, vzor.okrajDole),
                                       QPageLayout::Millimeter));
    QPageSetupDialog dialog(&tiskarna, this);
    dialog.setWindowTitle(QStringLiteral("Vzhled stránky"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QPageLayout vysledek = tiskarna.pageLayout();
    // The paper size does not include the turn: landscape A4 gives 210 by 297 here, with the
    // orientation kept separately in nasirku.
    const QSizeF papir = vysledek.pageSize().size(QPageSize::Millimeter);
    const QMarginsF okraje = vysledek.margins(QPageLayout::Millimeter);
    for (auto& s : sestava_.stranky) {
        s->sirkaMm = papir.width();
        s->vyskaMm = papir.height();
        s->nasirku = vysledek.orientation() == QPageLayout::Landscape;
        s->okrajVlevo = okraje.left();
        s->okrajNahore = okraje.top();
        s->okrajVpravo = okraje.right();
        s->okrajDole = okraje.bottom();
    }
    // Runs before Pripravit, so that what the hook changes in the report enters the new layout.
    if (sestava_.poZmeneStranky) sestava_.poZmeneStranky(sestava_);
    Pripravit();
    ObnovitPocetStranek();
    // Forces the page to count as changed, which drops a found text whose index belonged to the
    // old layout.
    stranka_ = -1;
    ZobrazitStranku(0);
}

QString Nahled::ZvolitCil(const QString& titulek, const QString& filtr, const QString& pripona) {
    ZadostSouboru zadost;
    zadost.ulozit = true;
    zadost.titulek = titulek;
    zadost.filtr = filtr;
    zadost.vychoziPripona = pripona;
    zadost.pocatecni = nazev_ + QLatin1Char('.') + pripona;
    return Dialogy().Soubor(this, zadost);
}

void Nahled::ExportovatPdf() {
    const QString cesta = ZvolitCil(QStringLiteral("Export do PDF"), QStringLiteral("Soubor PDF (*.pdf)"), QStringLiteral("pdf"));
    // The target is asked for first, so cancelling the dialog costs no wait for the layout.
    if (cesta.isEmpty() || !CelaSestava()) return;
    VystupSPrubehem(QStringLiteral("Stránky sestavy se ukládají do PDF…"),
                    [&] { report::ExportovatPdf(pripravena_, cesta, pdf_); });
    ObnovitUpozorneni();
}

void Nahled::ExportovatHtml() {
    const QString cesta =
        ZvolitCil(QStringLiteral("Export do HTML"), QStringLiteral("Soubor HTML (*.html *.htm)"), QStringLiteral("html"));
    if (cesta.isEmpty() || !CelaSestava()) return;
    VystupSPrubehem(QStringLiteral("Stránky sestavy se ukládají do HTML…"),
                    [&] { report::ExportovatHtml(pripravena_, cesta, pdf_.titulek); });
    ObnovitUpozorneni();
}

void Nahled::resizeEvent(QResizeEvent* udalost) {
    QDialog::resizeEvent(udalost);
    // The scroll area settles its viewport after this event: measure it then.
    QTimer::singleShot(0, this, [this] { NastavitMeritko(); });
}

void Nahled::showEvent(QShowEvent* udalost) {
    QDialog::showEvent(udalost);
    // The scale set in the constructor was measured before the window had its final layout.
    QTimer::singleShot(0, this, [this] { NastavitMeritko(); });
}

} // namespace tabulon::report
