#pragma once
// The main window: the grid of the open document, its commands (actions, menus, tool bar) and
// the status bar. Command handlers live in Hlavni_*.cpp files by subject. The document owns
// the table and its history; the window wires actions to the document's commands and shows it.

#include <QElapsedTimer>
#include <QIcon>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "Nastaveni.h"
#include "Pohled.h"
#include "csv.h"
#include "dokument.h"
#include "historie.h"

class QLabel;
class QMenu;
class QHeaderView;
class QFileSystemWatcher;
class QLockFile;
class QTimer;
class QProgressBar;
class QTableView;
class QToolButton;

namespace tabulon {

class ModelTabulky;
class ListaFiltru;
struct BehFiltru;
struct BehObnovy;
class Filtr;
struct VolbyFiltru;

/// The program's own icon, a table, drawn for every size.
QIcon IkonaProgramu();
/// Gives the application its icon and the name of its desktop entry, so windows, the About
/// window and the desktop's task list show the program's icon.
void NastavitIkonuProgramu();

class THlavni final : public QMainWindow, public Pohled {
    Q_OBJECT
public:
    /// `adresarProgramu` holds the settings file and, unless `adresarDat` is given, the
    /// templates folder "Ses"; the report module is loaded from `adresarModulu` (by default
    /// `adresarProgramu` as well).
    explicit THlavni(const QString& adresarProgramu, QWidget* rodic = nullptr, const QString& adresarDat = QString(),
                     const QString& adresarModulu = QString());
    ~THlavni() override;

    /// The templates folder could not be made: the program must end at once.
    bool MaSkoncit() const { return ukoncit_; }
    /// The file named on the command line, opened when the window is first shown.
    void NastavitArgument(const QString& cesta) { argument_ = CestaZArgumentu(cesta); }
    /// A command-line argument as a path: a file:// URI becomes its local file.
    static QString CestaZArgumentu(const QString& argument);
    /// Takes the window's place, size and maximised state from the settings file, kept on a
    /// screen; call before the window is shown.
    void ObnovitUmisteni();
    /// Opens a file dropped on the window: an open document is closed first, with the
    /// question "Zavřít" asks.
    void OtevritPretazeny(const QString& cesta);

    /// A document is open exactly when the grid is shown.
    bool JeOtevren() const;
    /// Opens after asking for the separator and the header flag.
    void OtevritSNastavenim(const QString& cesta);
    /// Opens with the current separator and header flag. Shows its own errors; false when
    /// the file could not be read (the empty state remains).
    bool OtevritSoubor(const QString& cesta);
    /// Recomputes the status panels and every enabled state.
    void ObnovitStav();
    /// The path of the open document (the third status panel).
    QString CestaDokumentu() const override;
    /// Current record (1-based; 1 when no cell is current, 0 when the filter shows none).
    int AktualniRadek() const override;
    /// Current field (1-based; 1 when no cell is current).
    int AktualniSloupec() const override;
    /// True while a file is read or written: commands and edits wait.
    bool Zaneprazdneno() const override { return zaneprazdneno_; }
    QWidget* Okno() override { return this; }
    /// Shows the document just opened: the grid, the path, the history of files.
    void ZobrazitOtevreny(const QString& cesta) override;
    /// Saves the document to its file, as "Uložit" does (whether or not it changed).
    void Ulozit() { Akce_UlozitExecute(); }
    /// Sorts by a field in the last-used order kind, with an arrow in its header.
    void SetriditPodlePole(int sloupec, bool sestupne);
    /// Only records whose field `sloupec` has (rovno) or has not the current record's value.
    void FiltrovatHodnotu(int sloupec, bool rovno);
    /// True while a filter is still being computed.
    bool FiltrBezi() const;
    /// How many fields from the first stay in view when the grid scrolls sideways.
    int PocetUkotvenych() const { return ukotveno_; }
    /// Rebuilds the templates submenu from the reports folder.
    void NacistSestavy();
    /// Runs work over the whole table as long work: busy cursor, progress after half a second,
    /// the window repainting, no input, command, edit or second run meanwhile; Esc stops work
    /// that reports progress. A change of the document shows once it ends.
    void DlouhaOperace(const std::function<void(const Prubeh&)>& prace) override;
    /// The settings file: file and search histories.
    QString CestaNastaveni() const { return nastaveni_.Cesta(); }

    /// Makes a record row (1-based) current in the current column, scrolled into view; the
    /// state follows as after a click. The row already current stays, its state refreshed.
    void NastavitAktualniRadek(int radek) override;
    /// True while a cell's in-place editor is open.
    bool Edituje() const;

    // What tests and tools reach of the window's state.
    Dokument& Dok() { return dok_; }
    const Dokument& Dok() const { return dok_; }
    QTableView* Mrizka() const { return Grid1; }
    ModelTabulky* ModelMrizky() const { return Model; }
    ListaFiltru* FiltrovaciLista() const { return ListaFiltru1; }
    const QString& SlozkaSestav() const { return AdresarSestav; }
    /// The last search, kept across documents.
    StavHledani& PosledniHledani() { return Hledani; }

protected:
    void closeEvent(QCloseEvent* udalost) override;
    void dragEnterEvent(QDragEnterEvent* udalost) override;
    void dropEvent(QDropEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    Dokument dok_;
    QTableView* Grid1 = nullptr;
    ModelTabulky* Model = nullptr;
    QString AdresarProgramu;
    QString AdresarSestav;
    QString AdresarModulu;
    /// The last search, kept across documents.
    StavHledani Hledani;

    QAction *Akce_NovySoubor, *Akce_MaxSirka, *Akce_MinSirka, *Akce_MaxSirkaZahlavi, *Akce_OtevritDatabazi,
        *Akce_Ulozit, *Akce_UlozitJako, *Akce_ExportDat, *Akce_ZavritDatabazi, *Akce_Tisk, *Akce_NovaSestava,
        *Akce_OpakovanyVystupSestav, *Akce_Konec, *Akce_Napoveda, *Akce_OProgramu, *Akce_VypisDuplicit,
        *Akce_Setridit, *Akce_ObnovitVychoziSetrideni, *Akce_NovyZaznam, *Akce_OdstranitZaznam,
        *Akce_PrvniZaznam, *Akce_PredchoziZaznam, *Akce_NasledujiciZaznam, *Akce_PosledniZaznam,
        *Akce_Kopirovat, *Akce_Hledat, *Akce_HledatDalsi, *Akce_HledatNahradit, *Akce_PrejitNaPozici,
        *Akce_VypisJedinecnych, *Akce_VypisDelkyPoli, *Akce_VypisPrekracDelku, *Akce_SoucetCelehoCisla,
        *Akce_SoucetRealnehoCisla, *Akce_NazvyPoli, *Akce_VypisNazvuPoli, *Akce_OdstranitSloupec,
        *Akce_VyprazdnitSloupec, *Akce_VyplnitSloupecVyrazem, *Akce_OdstranitMezery, *Akce_OdstranitUvozovky,
        *Akce_HromadneUpravy, *Akce_PridatSloupec, *Akce_Zpet, *Akce_Znovu;
    QAction *Akce_KopirovatBunky, *Akce_Vlozit;
    QAction *Akce_SetriditAbecedne, *Akce_SetriditCiselne, *Akce_SetriditSestupne;
    QAction *Akce_Filtr, *Akce_OdstranitDuplicity, *Akce_RozdelitPole, *Akce_SkrytPole, *Akce_ZobrazitVsechnaPole,
        *Akce_UkotvitPole, *Akce_ZrusitUkotveni, *Akce_SetriditPodleVice;
    /// The filter bar above the grid, and the status panel of what it shows.
    ListaFiltru* ListaFiltru1 = nullptr;
    QLabel* PanelFiltr = nullptr;
    /// The field header's context menu (built when it opens).
    QMenu* MenuZahlavi = nullptr;

    QMenu* HMenu_Historie = nullptr;
    QMenu* HMenu_Sestavy = nullptr;
    QMenu* PopupMenu1 = nullptr;
    std::array<QAction*, kPocetHistorie> HMenu_Hist{};
    std::array<QAction*, kPocetHistorie> PMenu_Hist{};
    QLabel* Panel1 = nullptr;
    QLabel* Panel2 = nullptr;
    QLabel* Panel3 = nullptr;

    // Command handlers.
    void Akce_NovySouborExecute();
    void Akce_OtevritDatabaziExecute();
    void Akce_UlozitExecute();
    void Akce_UlozitJakoExecute();
    void Akce_ZavritDatabaziExecute();
    void Akce_KonecExecute();
    void Akce_NapovedaExecute();
    void Akce_OProgramuExecute();
    void Akce_MinSirkaExecute();
    void Akce_MaxSirkaExecute();
    void Akce_MaxSirkaZahlaviExecute();
    void HMenu_Hist1Click(QAction* polozka);

    void Akce_PrvniZaznamExecute();
    void Akce_PredchoziZaznamExecute();
    void Akce_NasledujiciZaznamExecute();
    void Akce_PosledniZaznamExecute();
    void Akce_PrejitNaPoziciExecute();
    void Akce_NovyZaznamExecute();
    void Akce_OdstranitZaznamExecute();
    void Akce_KopirovatExecute();
    void Akce_KopirovatBunkyExecute();
    void Akce_VlozitExecute();
    void Akce_ZpetExecute();
    void Akce_ZnovuExecute();

    void Akce_PridatSloupecExecute();
    void Akce_OdstranitSloupecExecute();
    void Akce_VyprazdnitSloupecExecute();
    void Akce_VyplnitSloupecVyrazemExecute();
    void Akce_OdstranitMezeryExecute();
    void Akce_OdstranitUvozovkyExecute();

    void Akce_SetriditExecute();
    void Akce_SetriditAbecedneExecute();
    void Akce_SetriditCiselneExecute();
    void Akce_SetriditSestupneExecute();
    void Akce_ObnovitVychoziSetrideniExecute();
    void Akce_NazvyPoliExecute();

    void Akce_VypisDuplicitExecute();
    void Akce_VypisJedinecnychExecute();
    void Akce_VypisDelkyPoliExecute();
    void Akce_VypisPrekracDelkuExecute();
    void Akce_VypisNazvuPoliExecute();
    void Akce_SoucetCelehoCislaExecute();
    void Akce_SoucetRealnehoCislaExecute();

    void Akce_FiltrExecute();
    void Akce_OdstranitDuplicityExecute();
    void Akce_RozdelitPoleExecute();
    void Akce_SkrytPoleExecute();
    void Akce_ZobrazitVsechnaPoleExecute();
    void Akce_UkotvitPoleExecute();
    void Akce_ZrusitUkotveniExecute();
    void Akce_SetriditPodleViceExecute();
    /// Shows every record again and closes the filter bar.
    void ZrusitFiltr();
    /// Runs the filter of the bar and the header value filters off the GUI thread: now, or
    /// once the command under way is over.
    void SpustitFiltr();
    /// Enter and Shift+Enter in the filter bar: the next or previous matching cell.
    void HledatVeFiltru(bool dopredu);
    /// Frozen fields: the first `pocet` stay in view when the grid scrolls sideways.
    void UkotvitPole(int pocet);
    /// Position of the current record among those shown (from 1), and moving by it.
    int PoziceAktualni() const;
    void NastavitPozici(int pozice);
    /// " v 1 204 zobrazených záznamech" while a filter is on, else empty.
    QString VZobrazenych() const;
    void Akce_HledatExecute();
    void Akce_HledatDalsiExecute();
    void Akce_HledatNahraditExecute();
    void Akce_HromadneUpravyExecute();
    void Akce_ExportDatExecute();
    void Akce_TiskExecute();
    void Akce_NovaSestavaExecute();
    void Akce_OpakovanyVystupSestavExecute();
    /// Runs the template of a submenu item over the table.
    void SpustitSestavu(QAction* polozka);
    /// The print module's file in the program folder.
    QString CestaModulu() const;


    /// "Uložit" follows the document's changed state at once.
    void ObnovitUlozit();
    /// Text for a cell or a field name in windows-1250; false (after saying why) when it cannot
    /// be stored: characters the code page lacks, a line end or the file's separator.
    bool TextDoBunky(const QString& text, std::string& bajty);

    /// Runs a command unless long work is under way; its error is shown, the program goes on.
    void Spustit(const std::function<void()>& prikaz);


    struct PopisAkce;
    static const PopisAkce kAkce[];

    void VytvoritAkce();
    void VytvoritMenu();
    void VytvoritNastrojovouListu();
    void VytvoritStavovyRadek();
    void VytvoritMrizku();
    void FormCreate();
    void FormShow();
    /// Keeps the window's place in the settings file (its own section).
    void UlozitUmisteni();

    /// Sets a status panel's text, which is also what accessibility tools read.
    static void NastavitPanel(QLabel* panel, const QString& text);
    void Grid1Click();
    void Grid1ColumnMoved(int zPozice, int naPozici);
    void Grid1SetEditText(int radek, int sloupec);

    void NacistSoubor(const QString& cesta);
    void UlozitSoubor(const QString& cesta);
    /// The open document's path; the path panel may show more after it (the encoding).
    QString cestaDokumentu_;
    /// Shows an undone or redone step: its record and field current, widths kept.
    void UkazatKrok(const std::function<MistoKroku()>& krok);

    /// Asks about unsaved changes; false when the user cancelled or saving failed.
    bool PotvrditZavreni();
    void Zavrit();
    void AktualizovatHistorii(const QString& cesta);
    void ZapsatHistorii();
    QString VerzeTiskovehoModulu() const;
    /// Writes the embedded template to a file (atomically).
    void UlozitPredlohu(const QString& cesta) const;

    /// Closes an open cell editor before a command rewrites cells: its text is stored already,
    /// and an editor left open would later write it into whatever record moved under it.
    void UkoncitEditaci();
    void SmazatZaznam(int radek);
    void NastavitSirkuPodleObsahu(int sloupec);
    /// The current field's name for messages.
    QString NazevAktualnihoPole() const;
    /// Asks a kind-1 question about the current field: true unless the answer is No.
    bool PotvrditProPole(const QString& titulek, const QString& zacatek, const QString& konec);
    /// Trimming and quote stripping: the question, then the whole table (Yes) or the field.
    void UpravitHodnoty(const QString& titulek, const QString& otazka, std::string_view (*uprava)(std::string_view),
                        const char* nazevKroku);

    void VytvoritFiltr();
    void OtevritMenuZahlavi(const QPoint& kde);
    void PrijmoutFiltr();
    void ObnovitPanelFiltru();
    /// Hidden and frozen fields and sort keys of the document, kept by its path.
    void UlozitPohled();
    /// A sort from the header or the keys dialog: one step, the arrow on its first key.
    void SeraditSeSipkou(const std::vector<Dokument::KlicRazeni>& klice);
    /// Long work whose change of the record order keeps the header's arrow.
    void SeSipkou(const std::function<void(const Prubeh&)>& zmena);
    void ObnovitPohled();
    /// The frozen view follows the grid's widths, rows and scrolling.
    void SrovnatUkotvene();
    /// A current cell in a hidden field moves to the nearest field shown.
    void OpustitSkrytePole();
    /// The column the header menu was opened on (0-based); the current one otherwise.
    int SloupecPrikazu() const;

    /// Tells the user, once per document, that a change was too large to be undone.
    void HlasitNevratnouZmenu();
    /// Makes a record row current in field `sloupec` (both 1-based): a row the filter hides
    /// gives the next one shown, or the last.
    void NastavitAktualniBunku(int radek, int sloupec);
    /// The line a question over many records adds while a filter is on; empty without one.
    QString PoznamkaZobrazenych() const;
    /// The open file, watched for another program's changes.
    QFileSystemWatcher* hlidac_ = nullptr;
    bool zmenaNaDisku_ = false;
    QElapsedTimer chybiOd_;  // since when the file has been missing, while it is not told yet
    static constexpr int kChybiNejmene = 1000;
    void HlidatSoubor();
    void SouborZmenen();
    void SlozkaZmenena();
    /// Tells the user of a change on the disk, once the window is active and free.
    void OveritSoubor();
    /// "Načíst znovu": the file read again, the view kept.
    void NacistZnovu();
    // Recovery of unsaved changes (Hlavni_obnova.cpp).
    void PripravitObnovu(const QString& slozkaDat);
    QString SouborObnovy() const;
    /// A change: the recovery file is written a few seconds later, at most every 30 s.
    void NaplanovatObnovu();
    void ZapsatObnovu();
    void DokoncitObnovu();
    /// Saved, closed or ended normally: nothing to recover.
    void OdstranitObnovu();
    /// The recovery folder made and this program's lock in it held; false when neither can be.
    bool DrzetZamekObnovy();
    /// Offers what a program that did not end normally left; true when a table was restored.
    bool NabidnoutObnovu();
    QString slozkaObnovy_, idObnovy_;
    bool obnovaZapnuta_ = true;
    QTimer* casovacObnovy_ = nullptr;
    QElapsedTimer posledniObnova_;
    std::unique_ptr<QLockFile> zamekObnovy_;
    std::unique_ptr<BehObnovy> behObnovy_;
    bool filtrCeka_ = false;  // a filter asked for during a command runs after it
    bool prikazBezi_ = false;
    /// The current field as a filter change finds it (the one before, when nothing was shown).
    int SloupecFiltru();
    int sloupecFiltru_ = 1;
    /// True while a command, its long work or a question is under way.
    bool FiltrMusiCekat() const;
    /// The shown records change only when no cell is being typed into either: closing the
    /// editor under the user's keys would make the next key start the value anew.
    bool VysledekFiltruCeka() const { return FiltrMusiCekat() || edituje_; }
    /// The bar's field choice follows its field when fields are added, removed, moved or
    /// renamed; true when its field is gone and the bar now looks in all of them.
    bool ObnovitPoleFiltru();
    /// SpustitFiltr, from a command of the filter itself.
    void FiltrovatNyni();
    struct Posluchac;
    /// After the steps made since the last time: the "cannot undo" message and the state.
    void PoZmenach();
    bool krokHotov_ = false;
    std::unique_ptr<Posluchac> posluchac_;
    std::unique_ptr<BehFiltru> filtr_;
    /// The bar's filter on the GUI thread: highlighting and Enter.
    std::unique_ptr<Filtr> zvyrazneni_;
    /// The bar's text as windows-1250, false when it has characters the code page lacks.
    bool VolbyListy(VolbyFiltru& volby, QString& chyba) const;
    struct Podminka {
        std::uint32_t pole;  // stored field: it stays through drags
        std::string hodnota;
        bool rovno;
    };
    std::vector<Podminka> podminky_;
    int sloupecMenu_ = -1;
    int ukotveno_ = 0;
    QTableView* ukotvene_ = nullptr;
    /// The field with the sort arrow (stored field) and its direction; none: -1.
    long long poleRazeni_ = -1;
    bool razeniSestupne_ = false;
    bool razenoZeZahlavi_ = false;
    std::vector<Dokument::KlicRazeni> klice_;

    SeznamHistorie historie_;
    Nastaveni nastaveni_{QString()};
    QString argument_;
    bool ukoncit_ = false;
    bool zobrazeno_ = false;
    bool obnoveno_ = false;  // place and size came from the settings file
    bool zaneprazdneno_ = false;
    bool edituje_ = false;
    bool nacitaZnovu_ = false;  // "Načíst znovu" keeps the header value filters
    /// Column widths by stored field, so undo and redo keep them.
    std::unordered_map<std::uint32_t, int> sirkyPoli_;
    QProgressBar* ukazatel_ = nullptr;
    QToolButton* tlacitkoPrvni_ = nullptr;
};

} // namespace tabulon
