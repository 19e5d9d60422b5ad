#include "Hlavni_f.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QFontMetrics>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "BehFiltru.h"
#include "EditorBunky.h"
#include "ListaFiltru.h"
#include "ModelTabulky.h"
#include "Prace.h"
#include "Prevod.h"
#include "Zpravy.h"

// The icons live in the editor's static library: registered by hand before the first use.
static void RegistrovatIkony() { Q_INIT_RESOURCE(ikony); }

namespace tabulon {

namespace {

enum class Pravidlo { Vzdy, BezDokumentu, SDokumentem, Zmeneno, NePrvni, NePosledni, Hledani, Zpet, Znovu, MimoEditor, Ukotveno };

// Starting width of a column in pixels, used until something resizes it.
constexpr int kSirkaPole = 40;
// Height of each grid row in pixels; it serves as both default and minimum, and the rows are
// fixed, so the user cannot change it.
constexpr int kVyskaRadku = 18;

// Callers run this before building an icon from a ":/ikony/" path, which resolves only once the
// resource is registered. The registering function stands outside the namespace because
// Q_INIT_RESOURCE cannot be used inside one.
void PripravitIkony() {
    // A local static is initialised once, on the first call; the comma expression does the
    // registering and yields true for the variable.
    static const bool pripraveno = (RegistrovatIkony(), true);
    (void)pripraveno;
}

// The desktop theme's icon when the theme has the name; else ours, so every command has a picture
// in one style that also reads on a dark palette.
QIcon Ikona(const char* tema, const char* nase) {
    // Needed even when the theme may supply the picture, because the fallback below reads the
    // resource.
    PripravitIkony();
    // An empty name skips the theme lookup; the pointer itself must not be null, as it is
    // dereferenced here.
    if (*tema) {
        QIcon zTematu = QIcon::fromTheme(QString::fromLatin1(tema));
        // The theme gives a null icon for a name it does not have, and the search then goes on to
        // our own picture.
        if (!zTematu.isNull()) return zTematu;
    }
    // The name is the bare file name: "ulozit" becomes ":/ikony/ulozit.svg".
    return QIcon(QStringLiteral(":/ikony/%1.svg").arg(QLatin1String(nase)));
}

} // namespace

QIcon IkonaProgramu() {
    PripravitIkony();
    return QIcon(QStringLiteral(":/ikony/tabulon.svg"));
}

// Sets the default for all windows of the application; the main window also sets the same icon on
// itself in its constructor.
void NastavitIkonuProgramu() {
    QApplication::setWindowIcon(IkonaProgramu());
    // The desktop matches the windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tabulon"));
}

struct THlavni::PopisAkce {
    // Empty in the window until VytvoritAkce has run; ObnovitStav and eventFilter follow it
    // without a null check.
    QAction* THlavni::*clen;
    // Becomes the object name of the action. It is read as Latin-1, as are the category and the
    // shortcut, so these three must stay plain ASCII.
    const char* jmeno;
    // UTF-8 text; '&' marks the mnemonic letter.
    const char* titulek;
    const char* kategorie;
    // An empty string means no shortcut. It must not be nullptr, because VytvoritAkce looks at its
    // first character.
    const char* zkratka;
    const char* napoveda;  // tool tip; nullptr: the caption
    const char* tema;  // name in the desktop's icon theme; "": none fits
    const char* ikona;  // our own picture, app/ikony/<ikona>.svg
    // May be nullptr: the action is then created and enabled by its rule, but triggering it does
    // nothing.
    void (THlavni::*obsluha)();
    Pravidlo pravidlo;
};

// The one place the window hears of the document's changes: before one, an open cell editor
// closes (its text is stored already, and an editor left open would later write it into
// whatever record moved under it); after each step the state, the enabled commands and the
// "cannot undo" message follow, at once or when the long work it is part of ends. An order not
// made from a header drops the header's arrow.
struct THlavni::Posluchac final : PosluchacDokumentu {
    explicit Posluchac(THlavni& okno) : okno_(okno) { okno_.dok_.PridatPosluchace(this); }
    ~Posluchac() override { okno_.dok_.OdebratPosluchace(this); }
    void PredZmenou(const Zmena& z) override {
        // The editor's own typing is a cell change; everything else closes it.
        if (okno_.edituje_ && z.druh != Zmena::Druh::Bunka) okno_.UkoncitEditaci();
    }
    void PoKroku(bool) override {
        okno_.krokHotov_ = true;
        if (!okno_.zaneprazdneno_) okno_.PoZmenach();
    }
    void PoZmene(const Zmena& z) override {
        if (z.druh == Zmena::Druh::Poradi && !okno_.razenoZeZahlavi_ && okno_.poleRazeni_ >= 0) {
            // The keys stay as the sort dialog's choice.
            okno_.poleRazeni_ = -1;
            okno_.Grid1->horizontalHeader()->setSortIndicatorShown(false);
        }
        if (z.druh == Zmena::Druh::Vse && !okno_.dok_.Filtrovano() && !okno_.nacitaZnovu_) okno_.podminky_.clear();
        // The bar's field is a field, not a place: it follows the field, and a filter over a
        // field that is gone looks in all of them, later, outside this change.
        const bool pole = z.druh == Zmena::Druh::VlozenySloupec || z.druh == Zmena::Druh::OdstranenySloupec ||
                          z.druh == Zmena::Druh::PresunutySloupec || z.druh == Zmena::Druh::Nazvy || z.druh == Zmena::Druh::Vse ||
                          z.druh == Zmena::Druh::Data || (z.druh == Zmena::Druh::Bunka && z.radek == 0);
        // A reload filters again itself.
        if (pole && okno_.ObnovitPoleFiltru() && okno_.ListaFiltru1->isVisible() && !okno_.nacitaZnovu_)
            QTimer::singleShot(0, &okno_, [o = &okno_] { o->SpustitFiltr(); });
        // A change of the table; another table opened, or a filter, is none.
        if (z.druh != Zmena::Druh::Vyber && z.druh != Zmena::Druh::Vse) okno_.NaplanovatObnovu();
    }
    THlavni& okno_;
};

// Fills the first two fields of a row, clen and jmeno, from one word, so the member and the object
// name cannot drift apart. It relies on those two fields standing first in PopisAkce.
#define AKCE(jmeno) &THlavni::jmeno, #jmeno

// Commands whose handlers belong to later work have none yet; their enabled rules hold already.
const THlavni::PopisAkce THlavni::kAkce[] = {
    {AKCE(Akce_NovySoubor), "&Nový soubor", "Soubor", "Ctrl+N", nullptr, "document-new", "novy-soubor",
     &THlavni::Akce_NovySouborExecute, Pravidlo::BezDokumentu},
    {AKCE(Akce_MaxSirka), "Šířka polí podle o&bsahu", "Nastroje", "", nullptr, "zoom-fit-best", "sirka-podle-obsahu",
     &THlavni::Akce_MaxSirkaExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_MinSirka), "Výc&hozí šířka polí", "Nastroje", "", nullptr, "zoom-original", "vychozi-sirka",
     &THlavni::Akce_MinSirkaExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_MaxSirkaZahlavi), "Šířka polí podle &záhlaví", "Nastroje", "", nullptr, "format-justify-fill", "sirka-podle-zahlavi",
     &THlavni::Akce_MaxSirkaZahlaviExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_OtevritDatabazi), "&Otevřít", "Soubor", "Ctrl+O", "Otevřít databázi", "document-open", "otevrit",
     &THlavni::Akce_OtevritDatabaziExecute, Pravidlo::BezDokumentu},
    {AKCE(Akce_Ulozit), "&Uložit", "Soubor", "Ctrl+S", "Uložit databázi", "document-save", "ulozit",
     &THlavni::Akce_UlozitExecute, Pravidlo::Zmeneno},
    {AKCE(Akce_UlozitJako), "Uložit &jako", "Soubor", "Shift+Ctrl+S", nullptr, "document-save-as", "ulozit-jako",
     &THlavni::Akce_UlozitJakoExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_ExportDat), "&Export databáze", "Soubor", "", nullptr, "document-export", "export",
     &THlavni::Akce_ExportDatExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_ZavritDatabazi), "&Zavřít", "Soubor", "Ctrl+W", "Zavřít databazi", "document-close", "zavrit",
     &THlavni::Akce_ZavritDatabaziExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_Tisk), "&Tisk", "Soubor", "Ctrl+P", nullptr, "document-print", "tisk",
     &THlavni::Akce_TiskExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_NovaSestava), "&Nová sestava", "Soubor", "", nullptr, "document-new", "nova-sestava",
     &THlavni::Akce_NovaSestavaExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_OpakovanyVystupSestav), "&Opakovaný výstup sestav", "Soubor", "", nullptr, "view-refresh", "opakovany-vystup",
     &THlavni::Akce_OpakovanyVystupSestavExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_Konec), "&Konec", "Soubor", "", "Konec programu", "application-exit", "konec",
     &THlavni::Akce_KonecExecute, Pravidlo::Vzdy},
    {AKCE(Akce_Napoveda), "&Nápověda", "Napoveda", "F1", nullptr, "help-contents", "napoveda",
     &THlavni::Akce_NapovedaExecute, Pravidlo::Vzdy},
    {AKCE(Akce_OProgramu), "&O programu", "Napoveda", "", nullptr, "help-about", "o-programu",
     &THlavni::Akce_OProgramuExecute, Pravidlo::Vzdy},
    {AKCE(Akce_VypisDuplicit), "Výpis &vícenásobně vyskytujících výrazů", "Nastroje", "", nullptr, "", "vypis-duplicit",
     &THlavni::Akce_VypisDuplicitExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_Setridit), "&Setřídit", "Data", "", "Setřídit záznamy", "view-sort-ascending", "setridit",
     &THlavni::Akce_SetriditExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_SetriditAbecedne), "Setřídit podle &abecedy", "Data", "", "Setřídit záznamy podle abecedy", "", "setridit-abecedne",
     &THlavni::Akce_SetriditAbecedneExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_SetriditCiselne), "Setřídi&t podle čísla", "Data", "", "Setřídit záznamy podle čísla", "", "setridit-ciselne",
     &THlavni::Akce_SetriditCiselneExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_SetriditSestupne), "Setřídit sest&upně", "Data", "", "Setřídit záznamy sestupně", "", "setridit-sestupne",
     &THlavni::Akce_SetriditSestupneExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_ObnovitVychoziSetrideni), "&Obnovit výchozí setřídění", "Data", "", nullptr, "view-sort-descending", "vychozi-setrideni",
     &THlavni::Akce_ObnovitVychoziSetrideniExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_NovyZaznam), "&Nový záznam", "Data", "Ctrl+Ins", nullptr, "list-add", "novy-zaznam",
     &THlavni::Akce_NovyZaznamExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_OdstranitZaznam), "O&dstranit záznam", "Data", "Ctrl+Del", nullptr, "list-remove", "odstranit-zaznam",
     &THlavni::Akce_OdstranitZaznamExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_PrvniZaznam), "&První záznam", "Data", "", "", "go-first", "prvni-zaznam",
     &THlavni::Akce_PrvniZaznamExecute, Pravidlo::NePrvni},
    {AKCE(Akce_PredchoziZaznam), "Předc&házející záznam", "Data", "", nullptr, "go-previous", "predchozi-zaznam",
     &THlavni::Akce_PredchoziZaznamExecute, Pravidlo::NePrvni},
    {AKCE(Akce_NasledujiciZaznam), "Nás&ledující záznam", "Data", "", nullptr, "go-next", "nasledujici-zaznam",
     &THlavni::Akce_NasledujiciZaznamExecute, Pravidlo::NePosledni},
    {AKCE(Akce_PosledniZaznam), "Posl&ední záznam", "Data", "", nullptr, "go-last", "posledni-zaznam",
     &THlavni::Akce_PosledniZaznamExecute, Pravidlo::NePosledni},
    {AKCE(Akce_Kopirovat), "&Kopírovat záznam do schránky", "Upravy", "Ctrl+Alt+C", nullptr, "edit-copy", "kopirovat",
     &THlavni::Akce_KopirovatExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_KopirovatBunky), "Kopírovat &buňky", "Upravy", "Ctrl+C", nullptr, "", "kopirovat-bunky",
     &THlavni::Akce_KopirovatBunkyExecute, Pravidlo::MimoEditor},
    {AKCE(Akce_Vlozit), "Vlož&it", "Upravy", "Ctrl+V", nullptr, "edit-paste", "vlozit",
     &THlavni::Akce_VlozitExecute, Pravidlo::MimoEditor},
    {AKCE(Akce_Hledat), "&Hledat", "Upravy", "Ctrl+F", "Hledat výraz", "edit-find", "hledat",
     &THlavni::Akce_HledatExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_HledatDalsi), "Hledat &další", "Upravy", "F3", "Hledat zadaný výraz", "go-down-search", "hledat-dalsi",
     &THlavni::Akce_HledatDalsiExecute, Pravidlo::Hledani},
    {AKCE(Akce_HledatNahradit), "Nah&radit", "Upravy", "Ctrl+H", "Hledat výraz a nahradit", "edit-find-replace", "nahradit",
     &THlavni::Akce_HledatNahraditExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_PrejitNaPozici), "&Přejít na pozici", "Upravy", "Ctrl+G", "Přejít na určenou pozici", "go-jump", "prejit-na-pozici",
     &THlavni::Akce_PrejitNaPoziciExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_VypisJedinecnych), "Výpis &jedinečných výrazů", "Nastroje", "", nullptr, "", "vypis-jedinecnych",
     &THlavni::Akce_VypisJedinecnychExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_VypisDelkyPoli), "Výpis &max. délky řetězců v polích", "Nastroje", "", nullptr, "", "vypis-delky-poli",
     &THlavni::Akce_VypisDelkyPoliExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_VypisPrekracDelku), "Výpis záznamů v &aktuálním poli překračující délku", "Nastroje", "", nullptr, "", "vypis-prekroceni-delky",
     &THlavni::Akce_VypisPrekracDelkuExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_SoucetCelehoCisla), "Matematický součet pole - &celá čísla", "Nastroje", "", nullptr, "", "soucet-celych-cisel",
     &THlavni::Akce_SoucetCelehoCislaExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_SoucetRealnehoCisla), "Matematický součet pole - &reálné pole", "Nastroje", "", nullptr, "", "soucet-realnych-cisel",
     &THlavni::Akce_SoucetRealnehoCislaExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_NazvyPoli), "&Upravit názvy polí", "Nastroje", "", nullptr, "edit-rename", "nazvy-poli",
     &THlavni::Akce_NazvyPoliExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_VypisNazvuPoli), "Výpis &názvů poli", "Nastroje", "", nullptr, "", "vypis-nazvu-poli",
     &THlavni::Akce_VypisNazvuPoliExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_OdstranitSloupec), "&Odstranit sloupec", "Nastroje", "Shift+Ctrl+Del", nullptr, "edit-table-delete-column", "odstranit-sloupec",
     &THlavni::Akce_OdstranitSloupecExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_VyprazdnitSloupec), "&Vyprázdnit sloupec", "Upravy", "", nullptr, "edit-clear", "vyprazdnit-sloupec",
     &THlavni::Akce_VyprazdnitSloupecExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_VyplnitSloupecVyrazem), "Vyp&lnit sloupec výrazem", "Upravy", "", nullptr, "", "vyplnit-sloupec",
     &THlavni::Akce_VyplnitSloupecVyrazemExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_OdstranitMezery), "Odstranit &mezery", "Upravy", "", nullptr, "", "odstranit-mezery",
     &THlavni::Akce_OdstranitMezeryExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_OdstranitUvozovky), "Odstranit &uvozovky", "Upravy", "", nullptr, "", "odstranit-uvozovky",
     &THlavni::Akce_OdstranitUvozovkyExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_HromadneUpravy), "Hr&omadné úpravy", "Upravy", "", nullptr, "", "hromadne-upravy",
     &THlavni::Akce_HromadneUpravyExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_Zpet), "&Zpět", "Upravy", "Ctrl+Z", nullptr, "edit-undo", "zpet",
     &THlavni::Akce_ZpetExecute, Pravidlo::Zpet},
    {AKCE(Akce_Znovu), "Z&novu", "Upravy", "Ctrl+Y", nullptr, "edit-redo", "znovu",
     &THlavni::Akce_ZnovuExecute, Pravidlo::Znovu},
    {AKCE(Akce_Filtr), "&Filtr", "Data", "Ctrl+Shift+L", "Zobrazit jen záznamy, které obsahují text", "view-filter", "filtr",
     &THlavni::Akce_FiltrExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_OdstranitDuplicity), "Odstranit duplicitní &záznamy...", "Data", "", nullptr, "", "odstranit-duplicity",
     &THlavni::Akce_OdstranitDuplicityExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_RozdelitPole), "&Rozdělit pole...", "Data", "", nullptr, "", "rozdelit-pole",
     &THlavni::Akce_RozdelitPoleExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_SkrytPole), "Skrýt po&le", "Nastroje", "", nullptr, "", "skryt-pole",
     &THlavni::Akce_SkrytPoleExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_ZobrazitVsechnaPole), "Zobrazi&t všechna pole", "Nastroje", "", nullptr, "", "zobrazit-pole",
     &THlavni::Akce_ZobrazitVsechnaPoleExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_UkotvitPole), "U&kotvit pole až po toto", "Nastroje", "", nullptr, "", "ukotvit-pole",
     &THlavni::Akce_UkotvitPoleExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_ZrusitUkotveni), "Zruš&it ukotvení polí", "Nastroje", "", nullptr, "", "zrusit-ukotveni",
     &THlavni::Akce_ZrusitUkotveniExecute, Pravidlo::Ukotveno},
    {AKCE(Akce_SetriditPodleVice), "Setřídit podle &více polí...", "Data", "", nullptr, "", "setridit-podle-vice",
     &THlavni::Akce_SetriditPodleViceExecute, Pravidlo::SDokumentem},
    {AKCE(Akce_PridatSloupec), "&Přidat sloupec", "Nastroje", "Shift+Ctrl+Ins", nullptr, "edit-table-insert-column-right", "pridat-sloupec",
     &THlavni::Akce_PridatSloupecExecute, Pravidlo::SDokumentem},
};
#undef AKCE

namespace {

// The commands that read or change the records shown or the current one.
constexpr std::string_view kNadZaznamy[] = {
    "Akce_Hledat", "Akce_HledatDalsi", "Akce_Kopirovat", "Akce_KopirovatBunky", "Akce_Vlozit", "Akce_OdstranitZaznam", "Akce_PrejitNaPozici",
    "Akce_VyprazdnitSloupec", "Akce_VyplnitSloupecVyrazem", "Akce_OdstranitMezery", "Akce_OdstranitUvozovky",
    "Akce_HromadneUpravy", "Akce_HledatNahradit", "Akce_ExportDat", "Akce_Tisk", "Akce_VypisDuplicit",
    "Akce_VypisJedinecnych", "Akce_VypisDelkyPoli", "Akce_VypisPrekracDelku", "Akce_SoucetCelehoCisla",
    "Akce_SoucetRealnehoCisla", "Akce_OdstranitDuplicity"};

} // namespace

THlavni::THlavni(const QString& adresarProgramu, QWidget* rodic, const QString& adresarDat, const QString& adresarModulu)
    : QMainWindow(rodic) {
    setObjectName(QStringLiteral("Hlavni"));
    setWindowTitle(QStringLiteral("Tabulon"));
    setWindowIcon(IkonaProgramu());
    auto slozka = [](QString s) {
        if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
        return s;
    };
    AdresarProgramu = slozka(adresarProgramu);
    AdresarSestav = slozka(adresarDat.isEmpty() ? adresarProgramu : adresarDat);
    AdresarModulu = slozka(adresarModulu.isEmpty() ? adresarProgramu : adresarModulu);
    nastaveni_ = Nastaveni(AdresarProgramu + QStringLiteral("Tabulon.ini"));
    PripravitObnovu(AdresarSestav);  // the data folder: the templates' "Ses" is added later
    hlidac_ = new QFileSystemWatcher(this);
    connect(hlidac_, &QFileSystemWatcher::fileChanged, this, [this] { SouborZmenen(); });
    connect(hlidac_, &QFileSystemWatcher::directoryChanged, this, [this] { SlozkaZmenena(); });
    VytvoritAkce();
    Akce_Znovu->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    VytvoritMenu();
    VytvoritNastrojovouListu();
    VytvoritMrizku();
    VytvoritStavovyRadek();
    installEventFilter(this);
    setAcceptDrops(true);  // a file dropped on the window opens
    // The described size, but the whole window, its frame included, opens on the screen even
    // at a high scale.
    const QSize ramecek(16, 48);
    QSize velikost(780, 552 + menuBar()->sizeHint().height());
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect();
    if (!plocha.isEmpty()) velikost = velikost.boundedTo(plocha.size() - ramecek);
    resize(velikost);
    setMinimumSize(velikost);  // never smaller than it starts
    if (!plocha.isEmpty())
        move(plocha.x() + (plocha.width() - velikost.width() - ramecek.width()) / 2,
             plocha.y() + (plocha.height() - velikost.height() - ramecek.height()) / 2);
    FormCreate();
}

THlavni::~THlavni() {
    // The program ends normally: nothing to recover, and the lock goes with it.
    OdstranitObnovu();
    zamekObnovy_.reset();
    filtr_.reset();  // a filter run stops before its copy of the table goes
    posluchac_.reset();
    // The filter reads the grid: the events of dying widgets must not reach it.
    removeEventFilter(this);
    tlacitkoPrvni_->removeEventFilter(this);
    Grid1->viewport()->removeEventFilter(this);
    Grid1->removeEventFilter(this);
    if (ukotvene_) ukotvene_->viewport()->removeEventFilter(this);
    delete ukotvene_;
    ukotvene_ = nullptr;
    // The view and the model refer to dok_, which dies before the child widgets would.
    delete Grid1;
    delete Model;
}

void THlavni::VytvoritAkce() {
    for (const PopisAkce& a : kAkce) {
        auto* akce = new QAction(Ikona(a.tema, a.ikona), QString::fromUtf8(a.titulek), this);
        akce->setObjectName(QString::fromLatin1(a.jmeno));
        akce->setProperty("kategorie", QString::fromLatin1(a.kategorie));
        if (*a.zkratka) akce->setShortcut(QKeySequence(QString::fromLatin1(a.zkratka)));
        if (a.napoveda) akce->setToolTip(QString::fromUtf8(a.napoveda));
        if (a.obsluha) {
            const auto obsluha = a.obsluha;
            // A command over records, while the filter shows none, says so and does nothing.
            const bool zaznamy = std::find(std::begin(kNadZaznamy), std::end(kNadZaznamy), std::string_view(a.jmeno)) !=
                                 std::end(kNadZaznamy);
            connect(akce, &QAction::triggered, this, [this, obsluha, zaznamy] {
                Spustit([this, obsluha, zaznamy] {
                    if (zaznamy && dok_.Filtrovano() && dok_.PocetZobrazenych() == 0)
                        return Informace(QString::fromUtf8(kZpravaNicZobrazeno));
                    (this->*obsluha)();
                });
            });
        }
        this->*a.clen = akce;
        addAction(akce);  // shortcuts work while the menus are closed
    }
}

void THlavni::VytvoritMenu() {
    QMenuBar* lista = menuBar();
    lista->setObjectName(QStringLiteral("MainMenu1"));
    auto polozky = [](QMenu* menu, std::initializer_list<QAction*> akce) {
        for (QAction* a : akce) {
            if (a) menu->addAction(a);
            else menu->addSeparator();
        }
    };
    HMenu_Historie = new QMenu(QStringLiteral("&Historie"), this);
    HMenu_Historie->setObjectName(QStringLiteral("HMenu_Historie"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (std::size_t i = 0; i < kPocetHistorie; ++i) {
        HMenu_Hist[i] = HMenu_Historie->addAction(QString::fromLatin1(kPrazdnaPolozka.data(), kPrazdnaPolozka.size()));
        HMenu_Hist[i]->setObjectName(QStringLiteral("HMenu_Hist%1").arg(i + 1));
        PMenu_Hist[i] = PopupMenu1->addAction(HMenu_Hist[i]->text());
        PMenu_Hist[i]->setObjectName(QStringLiteral("PMenu_Hist%1").arg(i + 1));
        for (QAction* polozka : {HMenu_Hist[i], PMenu_Hist[i]})
            connect(polozka, &QAction::triggered, this, [this, polozka] { Spustit([this, polozka] { HMenu_Hist1Click(polozka); }); });
    }
    HMenu_Sestavy = new QMenu(QStringLiteral("&Generování sestav pro tisk"), this);
    HMenu_Sestavy->setObjectName(QStringLiteral("HMenu_Sestavy"));
    // Read from the folder each time it opens: templates copied there meanwhile are listed.
    connect(HMenu_Sestavy, &QMenu::aboutToShow, this, &THlavni::NacistSestavy);
    auto* zkratkaSestav = new QShortcut(QKeySequence(QStringLiteral("Shift+Ctrl+P")), this);
    connect(zkratkaSestav, &QShortcut::activated, this, [this] {
        if (HMenu_Sestavy->isEnabled() && !zaneprazdneno_) HMenu_Sestavy->popup(mapToGlobal(Grid1->geometry().topLeft()));
    });

    QMenu* soubor = lista->addMenu(QStringLiteral("&Soubor"));
    polozky(soubor, {Akce_NovySoubor, Akce_OtevritDatabazi});
    soubor->addMenu(HMenu_Historie);
    polozky(soubor, {nullptr, Akce_Ulozit, Akce_UlozitJako, Akce_ExportDat, nullptr, Akce_ZavritDatabazi, nullptr,
                     Akce_Tisk});
    soubor->addMenu(HMenu_Sestavy);
    polozky(soubor, {nullptr, Akce_Konec});
    polozky(lista->addMenu(QStringLiteral("Ú&pravy")),
            {Akce_Zpet, Akce_Znovu, nullptr, Akce_Kopirovat, Akce_KopirovatBunky, Akce_Vlozit, nullptr, Akce_Hledat, Akce_HledatDalsi, Akce_HledatNahradit, nullptr, Akce_PrejitNaPozici,
             nullptr, Akce_VyprazdnitSloupec, Akce_VyplnitSloupecVyrazem, Akce_OdstranitUvozovky, Akce_OdstranitMezery,
             nullptr, Akce_HromadneUpravy});
    polozky(lista->addMenu(QStringLiteral("&Data")),
            {Akce_Setridit, Akce_SetriditAbecedne, Akce_SetriditCiselne, Akce_SetriditSestupne,
             Akce_ObnovitVychoziSetrideni, nullptr, Akce_NovyZaznam, Akce_OdstranitZaznam, nullptr,
             Akce_PrvniZaznam, Akce_PredchoziZaznam, Akce_NasledujiciZaznam, Akce_PosledniZaznam, nullptr,
             Akce_Filtr, Akce_SetriditPodleVice, Akce_OdstranitDuplicity, Akce_RozdelitPole});
    polozky(lista->addMenu(QStringLiteral("&Nástroje")),
            {Akce_MaxSirkaZahlavi, Akce_MaxSirka, Akce_MinSirka, nullptr, Akce_VypisDuplicit, Akce_VypisJedinecnych,
             Akce_VypisDelkyPoli, Akce_VypisPrekracDelku, Akce_SoucetCelehoCisla, Akce_SoucetRealnehoCisla, nullptr,
             Akce_NazvyPoli, Akce_VypisNazvuPoli, Akce_OdstranitSloupec, Akce_PridatSloupec, nullptr, Akce_SkrytPole,
             Akce_ZobrazitVsechnaPole, Akce_UkotvitPole, Akce_ZrusitUkotveni});
    polozky(lista->addMenu(QStringLiteral("Nápo&věda")), {Akce_Napoveda, nullptr, Akce_OProgramu});
}

// Lays out the same actions as the menus in groups, then gives two of the buttons special
// behaviour.
void THlavni::VytvoritNastrojovouListu() {
    QToolBar* lista = addToolBar(QStringLiteral("ToolBar1"));
    lista->setObjectName(QStringLiteral("ToolBar1"));
    lista->setMovable(false);
    lista->setFloatable(false);
    lista->setIconSize(QSize(16, 16));
    // Otherwise a right click would reach the main window, whose own menu offers to hide the tool
    // bar.
    lista->setContextMenuPolicy(Qt::PreventContextMenu);
    const std::initializer_list<std::initializer_list<QAction*>> skupiny{
        {Akce_Konec},
        {Akce_NovySoubor, Akce_OtevritDatabazi, Akce_Ulozit, Akce_ExportDat, Akce_ZavritDatabazi},
        {Akce_Tisk},
        {Akce_Kopirovat},
        {Akce_Zpet, Akce_Znovu},
        {Akce_Hledat, Akce_HledatNahradit, Akce_PrejitNaPozici},
        {Akce_Setridit},
        {Akce_PrvniZaznam, Akce_PredchoziZaznam, Akce_NasledujiciZaznam, Akce_PosledniZaznam},
        {Akce_NovyZaznam, Akce_OdstranitZaznam},
        {Akce_MaxSirkaZahlavi, Akce_MaxSirka, Akce_MinSirka},
        {Akce_Napoveda}};
    // Puts a separator before each group but the first, so eleven groups get ten separators and
    // none stands at either end.
    bool prvni = true;
    for (const auto& skupina : skupiny) {
        if (!prvni) lista->addSeparator();
        prvni = false;
        for (QAction* a : skupina) lista->addAction(a);
    }
    // The button exists only after its action was added, so this has to follow the loop.
    auto* otevrit = qobject_cast<QToolButton*>(lista->widgetForAction(Akce_OtevritDatabazi));
    otevrit->setMenu(PopupMenu1);
    // Splits the button: its main part opens a database, the arrow beside it shows the history.
    otevrit->setPopupMode(QToolButton::MenuButtonPopup);
    // "První záznam" has no hint: its button must not fall back to the caption.
    tlacitkoPrvni_ = qobject_cast<QToolButton*>(lista->widgetForAction(Akce_PrvniZaznam));
    // From here on events can reach eventFilter although the grid is created later, which is why
    // the filter checks Grid1 for null.
    tlacitkoPrvni_->installEventFilter(this);
}

void THlavni::VytvoritStavovyRadek() {
    QStatusBar* radek = statusBar();
    radek->setObjectName(QStringLiteral("StatusBar1"));
    radek->setSizeGripEnabled(true);
    auto panel = [radek](const char* jmeno, int sirka, int natazeni) {
        auto* l = new QLabel(radek);
        l->setObjectName(QString::fromLatin1(jmeno));
        l->setTextFormat(Qt::PlainText);  // field names and paths, never markup
        if (sirka) l->setFixedWidth(sirka);
        radek->addWidget(l, natazeni);
        return l;
    };
    // Wide enough for the largest counts a table of a million records shows.
    const QFontMetrics metriky(radek->font());
    Panel1 = panel("Panel1", std::max(100, metriky.horizontalAdvance(QStringLiteral("1000000 z 1000000")) + 12), 0);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel2 = panel("Panel2", 150, 0);
    Panel3 = panel("Panel3", 0, 1);
    // A long path gives way to the panels after it.
    Panel3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    PanelFiltr = new QLabel(radek);
    PanelFiltr->setObjectName(QStringLiteral("PanelFiltr"));
    PanelFiltr->setTextFormat(Qt::PlainText);
    radek->addPermanentWidget(PanelFiltr);
    PanelFiltr->hide();
    ukazatel_ = new QProgressBar(radek);
    ukazatel_->setObjectName(QStringLiteral("Prubeh"));
    ukazatel_->setMaximumWidth(200);
    ukazatel_->setTextVisible(false);
    radek->addPermanentWidget(ukazatel_);
    ukazatel_->hide();
}

void THlavni::VytvoritMrizku() {
    // The window hears of a change before the model does: the editor closes before the rows move.
    posluchac_ = std::make_unique<Posluchac>(*this);
    Model = new ModelTabulky(dok_, this);
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Tabulka"));
    Grid1->setModel(Model);
    auto* editor = new EditorBunky(Grid1);
    Grid1->setItemDelegate(editor);
    // What is typed between opening and closing the editor is one step of the history; Esc
    // writes the starting text back, so the document is as it was.
    connect(editor, &EditorBunky::zahajeno, this, [this](const QModelIndex& index) {
        dok_.ZahajitUpravu(static_cast<std::size_t>(index.column()) + 1, dok_.ZobrazenyRadek(static_cast<std::size_t>(index.row())));
        edituje_ = true;
        ObnovitStav();
    });
    connect(editor, &EditorBunky::zruseno, this, &THlavni::ObnovitUlozit);
    connect(editor, &EditorBunky::ukonceno, this, [this] {
        edituje_ = false;
        ProvestAHlasit([this] { dok_.DokoncitUpravu(); });
        ObnovitStav();  // undo and paste are the grid's again
    });
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Grid1->setWordWrap(false);
    Grid1->setShowGrid(true);
    QHeaderView* radky = Grid1->verticalHeader();
    radky->setSectionResizeMode(QHeaderView::Fixed);
    radky->setDefaultSectionSize(kVyskaRadku);
    radky->setMinimumSectionSize(kVyskaRadku);
    QHeaderView* pole = Grid1->horizontalHeader();
    pole->setDefaultSectionSize(kSirkaPole);
    pole->setMinimumSectionSize(5);
    pole->setSectionResizeMode(QHeaderView::Interactive);
    pole->setSectionsMovable(true);
    pole->setHighlightSections(false);
    // The filter bar over the grid; the grid alone shows whether a document is open.
    auto* plocha = new QWidget(this);
    plocha->setObjectName(QStringLiteral("Plocha"));
    auto* svisle = new QVBoxLayout(plocha);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);
    VytvoritFiltr();
    svisle->addWidget(ListaFiltru1);
    svisle->addWidget(Grid1, 1);
    setCentralWidget(plocha);
    Grid1->viewport()->installEventFilter(this);
    Grid1->installEventFilter(this);

    connect(Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Grid1Click(); });
    connect(pole, &QHeaderView::sectionMoved, this,
            [this](int, int zPozice, int naPozici) { Grid1ColumnMoved(zPozice, naPozici); });
    connect(Model, &ModelTabulky::upraveno, this, &THlavni::Grid1SetEditText);
    connect(Model, &ModelTabulky::odmitnuto, this, [this](const QString& zprava) {
        // Shown after the editor has settled, not from inside its key handler.
        QTimer::singleShot(0, this, [zprava] {
            InformaceTitulek(QStringLiteral("Upozornění"), zprava + QStringLiteral("\r\nObsah buňky zůstal beze změny."));
        });
    });
}

void THlavni::Spustit(const std::function<void()>& prikaz) {
    if (zaneprazdneno_) return;
    // A filter result waits while a command runs: it must find the records it asked about.
    const bool predtim = std::exchange(prikazBezi_, true);
    ProvestAHlasit(prikaz);
    prikazBezi_ = predtim;
}

void THlavni::DlouhaOperace(const std::function<void(const Prubeh&)>& prace) {
    try {
        DlouhaPrace dlouha(zaneprazdneno_, ukazatel_);
        prace(dlouha.Zpetne());
    } catch (...) {
        PoZmenach();
        throw;
    }
    PoZmenach();
}

void THlavni::PoZmenach() {
    if (!krokHotov_) return;
    krokHotov_ = false;
    OpustitSkrytePole();  // fields removed or undone may leave the current cell on a hidden one
    HlasitNevratnouZmenu();
    ObnovitStav();
}

void THlavni::HlasitNevratnouZmenu() {
    if (dok_.VzitUpozorneni())
        InformaceTitulek(QStringLiteral("Upozornění"),
                         QStringLiteral("Tuto změnu nelze vrátit zpět: je větší, než kolik paměti smí historie úprav "
                                        "zabrat. Historie úprav byla vyprázdněna."));
}

void THlavni::ObnovitUlozit() {
    // At once, not at the next refresh: a Ctrl+S right after an edit must save it.
    Akce_Ulozit->setEnabled(JeOtevren() && dok_.Zmeneno());
}

// A document counts as open while the grid is not hidden, so showing or hiding Grid1 switches the
// state of the whole window. isHidden looks at the grid's own state: a minimised or not yet shown
// window does not make the document closed.
bool THlavni::JeOtevren() const { return !Grid1->isHidden(); }

int THlavni::AktualniRadek() const {
    // The record's row in the table, whatever a filter shows.
    const QModelIndex i = Grid1->currentIndex();
    if (i.isValid()) return static_cast<int>(dok_.ZobrazenyRadek(static_cast<std::size_t>(i.row())));
    if (dok_.PocetZobrazenych() > 0) return static_cast<int>(dok_.ZobrazenyRadek(0));
    return dok_.Filtrovano() ? 0 : 1;
}

int THlavni::PoziceAktualni() const {
    const QModelIndex i = Grid1->currentIndex();
    return i.isValid() ? i.row() + 1 : 1;
}

void THlavni::NastavitPozici(int pozice) {
    if (pozice < 1 || pozice > Model->rowCount()) return;
    NastavitAktualniRadek(static_cast<int>(dok_.ZobrazenyRadek(static_cast<std::size_t>(pozice) - 1)));
}

// Field number counted from one, again 1 when no cell is current.
int THlavni::AktualniSloupec() const {
    const QModelIndex i = Grid1->currentIndex();
    return i.isValid() ? i.column() + 1 : 1;
}

QString THlavni::CestaDokumentu() const { return cestaDokumentu_; }

void THlavni::ObnovitStav() {
    const bool otevren = JeOtevren();
    // Positions among the records shown: all of them without a filter.
    const auto zaznamu = static_cast<long long>(dok_.PocetZobrazenych());
    const int radek = zaznamu > 0 ? PoziceAktualni() : 0;
    if (otevren) {
        const int sloupec = AktualniSloupec();
        NastavitPanel(Panel1, QStringLiteral("%1 z %2").arg(radek).arg(zaznamu));
        NastavitPanel(Panel2, QStringLiteral("%1  %2").arg(sloupec).arg(TextZobrazeni(dok_.Data().Pole(static_cast<std::size_t>(sloupec), 0))));
    } else {
        NastavitPanel(Panel1, QStringLiteral("0 z 0"));
        NastavitPanel(Panel2, QString());
    }
    for (const PopisAkce& a : kAkce) {
        bool povoleno = true;
        switch (a.pravidlo) {
        case Pravidlo::Vzdy: povoleno = true; break;
        case Pravidlo::BezDokumentu: povoleno = !otevren; break;
        case Pravidlo::SDokumentem: povoleno = otevren; break;
        case Pravidlo::Zmeneno: povoleno = otevren && dok_.Zmeneno(); break;
        case Pravidlo::NePrvni: povoleno = otevren && radek > 1; break;
        case Pravidlo::NePosledni: povoleno = otevren && radek < zaznamu; break;
        case Pravidlo::Hledani: povoleno = otevren && !Hledani.vyraz.empty(); break;
        // Not while a cell is typed into: there Ctrl+Z is the editor's own.
        case Pravidlo::Zpet: povoleno = otevren && dok_.MuzeZpet() && !edituje_ && !zaneprazdneno_; break;
        case Pravidlo::Znovu: povoleno = otevren && dok_.MuzeZnovu() && !edituje_ && !zaneprazdneno_; break;
        // In the cell editor Ctrl+C and Ctrl+V copy and paste its text.
        case Pravidlo::MimoEditor: povoleno = otevren && !edituje_ && !zaneprazdneno_; break;
        case Pravidlo::Ukotveno: povoleno = otevren && ukotveno_ > 0; break;
        }
        (this->*a.clen)->setEnabled(povoleno);
    }
    // The caption keeps its mnemonic; '&' in a field name of the step must show, not become one.
    const auto popsat = [](QAction* akce, const QString& titulek, const std::string& krok) {
        const QString text = krok.empty() ? QString() : QStringLiteral(": ") + QString::fromStdString(krok);
        akce->setText(titulek + QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        akce->setToolTip(QString(titulek).remove(QLatin1Char('&')) + text);
    };
    popsat(Akce_Zpet, QStringLiteral("&Zpět"), otevren ? dok_.NazevZpet() : std::string());
    popsat(Akce_Znovu, QStringLiteral("Z&novu"), otevren ? dok_.NazevZnovu() : std::string());
    HMenu_Historie->setEnabled(!otevren);
    HMenu_Sestavy->setEnabled(otevren);
    ObnovitPanelFiltru();
}

// ObnovitStav runs at each change of the current cell; an unchanged text returns early and spares
// the repaint and the notice to assistive tools.
void THlavni::NastavitPanel(QLabel* panel, const QString& text) {
    if (panel->text() == text) return;
    panel->setText(text);
    // A screen reader reads the panel's text, not the name of the widget.
    panel->setAccessibleName(text);
}

// Connected to the change of the current cell, so it runs for keyboard moves and moves made by
// commands too, not just for clicks.
void THlavni::Grid1Click() { ObnovitStav(); }

void THlavni::Grid1ColumnMoved(int zPozice, int naPozici) {
    QHeaderView* hlavicka = Grid1->horizontalHeader();
    // The header only moved its picture; undo that and move the field itself, so the table,
    // the writer and every command see the new order. Widths, read in the dragged order,
    // travel with their fields.
    std::vector<int> sirky(static_cast<std::size_t>(hlavicka->count()));
    for (int i = 0; i < hlavicka->count(); ++i) sirky[static_cast<std::size_t>(i)] = hlavicka->sectionSize(hlavicka->logicalIndex(i));
    {
        const QSignalBlocker blok(hlavicka);
        hlavicka->moveSection(naPozici, zPozice);
    }
    ProvestAHlasit([&] { dok_.PresunoutSloupec(static_cast<std::size_t>(zPozice) + 1, static_cast<std::size_t>(naPozici) + 1); });
    for (int i = 0; i < hlavicka->count(); ++i) hlavicka->resizeSection(i, sirky[static_cast<std::size_t>(i)]);
}

// The position of the cell is not needed: a stored key press can change whether there is something
// to save, and the full refresh follows when the editor closes.
void THlavni::Grid1SetEditText(int, int) { ObnovitUlozit(); }

bool THlavni::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == tlacitkoPrvni_ && udalost->type() == QEvent::ToolTip) return true;
    // Hints are tool tips only: the status bar keeps its three panels.
    if (objekt == this && udalost->type() == QEvent::StatusTip) return true;
    if (!Grid1) return QMainWindow::eventFilter(objekt, udalost);
    if (objekt == Grid1 && udalost->type() == QEvent::Resize) SrovnatUkotvene();
    // Another program's change is told when the window is active again.
    if (objekt == this && udalost->type() == QEvent::WindowActivate && zmenaNaDisku_)
        QTimer::singleShot(0, this, [this] { OveritSoubor(); });
    // A click on a frozen field makes its cell current in the grid itself.
    if (ukotvene_ && objekt == ukotvene_->viewport() && udalost->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex i = ukotvene_->indexAt(static_cast<QMouseEvent*>(udalost)->position().toPoint());
        if (i.isValid()) Grid1->edit(i);
        return true;
    }
    if (udalost->type() == QEvent::ChildAdded && objekt == Grid1->viewport()) {
        // The cell editor: the window's shortcuts come before its own keys.
        static_cast<QChildEvent*>(udalost)->child()->installEventFilter(this);
    } else if (udalost->type() == QEvent::ShortcutOverride && objekt->parent() == Grid1->viewport()) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        const QKeySequence stisk(klavesa->keyCombination());
        for (const PopisAkce& a : kAkce) {
            const QAction* akce = this->*a.clen;
            if (akce->isEnabled() && akce->shortcuts().contains(stisk)) {
                udalost->ignore();  // not taken by the editor: the shortcut fires
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(objekt, udalost);
}

} // namespace tabulon
