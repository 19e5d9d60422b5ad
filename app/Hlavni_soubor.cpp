// Start-up, opening, saving and closing the document, the file history, help and About.

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>

#include "Dialogy.h"
#include "BehFiltru.h"
#include "Hlavni_f.h"
#include "ListaFiltru.h"
#include "ModelTabulky.h"
#include "Pamet.h"
#include "Prace.h"
#include "Prevod.h"
#include "Zpravy.h"
#include "chyby.h"
#include "csv.h"
#include "detekce.h"
#include "dialogs/Nastav_f.h"
#include "dialogs/NovySoubor_f.h"
#include "dialogs/RadioSkupina.h"
#include "ini.h"

namespace tabulon {

namespace {
const QString kFiltrOtevreni = QStringLiteral("Tabulon (*.csv)|*.csv|Textový soubor s tabulátory TXT (*.txt)|*.txt");
} // namespace

void THlavni::FormCreate() {
    AdresarSestav += QStringLiteral("Ses");
    if (!QDir().mkpath(AdresarSestav)) {
        Varovani(QString(), QStringLiteral("Nebyl nalezen adresář pro předlohy sestav a pokus o jeho založení selhal.\r\n"
                                           "Aplikace bude ukončena."));
        ukoncit_ = true;
        return;
    }
    AdresarSestav += QLatin1Char('/');
    NacistSestavy();
    historie_ = NacistHistorii(nastaveni_.Nacist());
    dok_.NastavitCteni('|', false);
    AktualizovatHistorii(QString());
    Grid1->hide();
    ObnovitStav();
}

void THlavni::showEvent(QShowEvent* udalost) {
    QMainWindow::showEvent(udalost);
    if (zobrazeno_) return;
    zobrazeno_ = true;
    // The window starts at its smallest size: the frame never shrinks below it. A size kept
    // from the last run is no minimum.
    if (!obnoveno_) setMinimumSize(size());
    // After the window is on the screen, as a dialog shown from here needs it.
    QTimer::singleShot(0, this, [this] { Spustit([this] { FormShow(); }); });
}

void THlavni::FormShow() {
    // What a program that did not end normally left comes first; the start-up check of the
    // installation opens nothing else.
    if (!qEnvironmentVariableIsSet("TABULON_ZKOUSKA_STARTU") && NabidnoutObnovu()) return;
    if (!argument_.isEmpty() && QFileInfo(argument_).isFile()) OtevritSNastavenim(QFileInfo(argument_).absoluteFilePath());
}

void THlavni::Akce_OtevritDatabaziExecute() {
    ZadostSouboru zadost;
    zadost.filtr = FiltrQt(kFiltrOtevreni);
    zadost.pocatecni = PocatecniCesta(QString(), QString());
    const QString cesta = Dialogy().Soubor(this, zadost);
    if (!cesta.isEmpty()) OtevritSNastavenim(cesta);
}

void THlavni::OtevritSNastavenim(const QString& cesta) {
    // The guess at the file presets the choices; a file that cannot be looked at is reported by
    // the open itself.
    Detekce detekce;
    try {
        detekce = DetekovatSoubor(NaCestu(cesta));
    } catch (const std::exception&) {
    }
    const Kodovani zjistene = JeUtf8(detekce.kodovani) ? Kodovani::Utf8 : Kodovani::Windows1250;
    {
        TNastav nastav(this);
        nastav.NastavitSoubor(cesta);
        char oddelovac = dok_.Oddelovac();
        // The last separator stays preset while it splits the file as well as the one the guess
        // found; otherwise it would open the file wrongly split, often as one column.
        if (detekce.oddelovac != 0 && !detekce.StejneDobry(oddelovac)) oddelovac = detekce.oddelovac;
        // Field names are preset only when the guess is sure of them, for the separator shown.
        const bool zahlavi = dok_.JeZahlavi() || (detekce.zahlaviJiste && oddelovac == detekce.oddelovac);
        nastav.ChBox_JeZahlavi->setChecked(zahlavi);
        nastav.RG_Oddel->NastavitPolozku(RadioSkupina::PolozkaOddelovace(oddelovac));
        nastav.NastavitUtf8(JeUtf8(zjistene));
        dok_.NastavitKodovani(zjistene);
        if (Dialogy().Spustit(nastav) == QDialog::Accepted) {
            dok_.NastavitCteni(RadioSkupina::Oddelovac(nastav.RG_Oddel->Polozka()), nastav.ChBox_JeZahlavi->isChecked());
            dok_.NastavitKodovani(nastav.JeUtf8() ? Kodovani::Utf8 : Kodovani::Windows1250);
        } else {
            // Closed without "Ok": the file opens as the dialog showed it when it opened, not with
            // choices it never showed; changes made in the dialog count only with "Ok".
            dok_.NastavitCteni(oddelovac, zahlavi);
        }
    }
    OtevritSoubor(cesta);
}

void THlavni::NacistSoubor(const QString& cesta) {
    DlouhaPrace prace(zaneprazdneno_, ukazatel_);
    // The table is replaced only once the whole file was read: a failed read leaves the
    // empty state untouched.
    dok_.Otevrit(NaCestu(cesta), prace.Zpetne());
}

bool THlavni::OtevritSoubor(const QString& cesta) {
    if (!ProvestAHlasit([&] { NacistSoubor(cesta); })) return false;
    ZobrazitOtevreny(cesta);
    return true;
}

void THlavni::ZobrazitOtevreny(const QString& cesta) {
    sirkyPoli_.clear();
    cestaDokumentu_ = cesta;
    NastavitPanel(Panel3, JeUtf8(dok_.Kodovani()) ? cesta + QStringLiteral(" (UTF-8)") : cesta);
    ZapamatovatSlozku(cesta);
    // A settings file that cannot be written must not leave half an open: finish it first.
    QString chybaHistorie;
    try {
        AktualizovatHistorii(cesta);
    } catch (const std::exception& chyba) {
        chybaHistorie = TextChyby(chyba);
    }
    HlidatSoubor();
    chybiOd_.invalidate();
    Grid1->show();
    Grid1->setCurrentIndex(Model->index(0, 0));
    ObnovitStav();
    Akce_MinSirkaExecute();
    ObnovitPohled();
    Grid1->setFocus();
    if (!chybaHistorie.isEmpty()) Chyba(chybaHistorie);
}

// ---- another program's changes to the open file ----

void THlavni::HlidatSoubor() {
    const QString cesta = CestaDokumentu();
    if (!hlidac_->files().isEmpty()) hlidac_->removePaths(hlidac_->files());
    if (!hlidac_->directories().isEmpty()) hlidac_->removePaths(hlidac_->directories());
    if (cesta.isEmpty()) return;
    if (QFileInfo::exists(cesta)) {
        hlidac_->addPath(cesta);
        return;
    }
    // A file gone is looked for through the nearest folder there still is: another program
    // may write it anew, its folder too.
    QString slozka = QFileInfo(cesta).absolutePath();
    while (!QFileInfo(slozka).isDir()) {
        const QString nad = QFileInfo(slozka).absolutePath();
        if (nad == slozka) return;
        slozka = nad;
    }
    hlidac_->addPath(slozka);
}

void THlavni::SlozkaZmenena() {
    // Only the file's coming back counts; a folder on the way to it is watched in turn.
    if (QFileInfo::exists(CestaDokumentu())) SouborZmenen();
    else HlidatSoubor();
}

void THlavni::SouborZmenen() {
    zmenaNaDisku_ = true;
    if (QFileInfo::exists(CestaDokumentu())) chybiOd_.invalidate();  // back: a removal later counts anew
    // A file replaced by a rename is a new one to watch.
    HlidatSoubor();
    // A moment later: a program that writes the file anew in steps has done so by then.
    if (isActiveWindow()) QTimer::singleShot(150, this, [this] { OveritSoubor(); });
}

void THlavni::OveritSoubor() {
    if (!zmenaNaDisku_ || !JeOtevren()) return;
    // Not inside a command or a question: told when the window is next free and active.
    if (FiltrMusiCekat() || edituje_ || !isActiveWindow()) {
        QTimer::singleShot(200, this, [this] { if (isActiveWindow()) OveritSoubor(); });
        return;
    }
    const QString jmeno = QDir::toNativeSeparators(CestaDokumentu());
    const auto stav = dok_.ZkontrolovatSoubor();
    // A file gone may be a file being written anew (removed, then created): it counts as
    // removed once it has stayed away a moment. Its return is heard through the folder.
    if (stav == Dokument::StavSouboru::Odstraneny && (!chybiOd_.isValid() || !chybiOd_.hasExpired(kChybiNejmene / 2))) {
        if (!chybiOd_.isValid()) chybiOd_.start();
        QTimer::singleShot(kChybiNejmene, this, [this] { if (isActiveWindow()) OveritSoubor(); });
        return;
    }
    chybiOd_.invalidate();
    zmenaNaDisku_ = false;
    if (stav == Dokument::StavSouboru::Stejny) return;
    if (stav == Dokument::StavSouboru::Odstraneny) {
        Informace(QStringLiteral("Soubor %1 odstranil jiný program. Tabulka zůstává otevřená a „Uložit“ ji do souboru "
                                 "uloží znovu.").arg(jmeno));
        dok_.OznacitZmeneno();  // the table is no longer on the disk
        NaplanovatObnovu();
        HlidatSoubor();  // its folder now, in case it comes back
        ObnovitStav();
        return;
    }
    QString text = QStringLiteral("Soubor %1 byl změněn jiným programem.").arg(jmeno);
    text += dok_.Zmeneno() ? QStringLiteral("\r\n„Načíst znovu“ načte soubor; neuložené změny tabulky se ztratí a načtení nelze vrátit zpět.")
                           : QStringLiteral("\r\n„Načíst znovu“ načte soubor; načtení nelze vrátit zpět.");
    text += QStringLiteral("\r\n„Ponechat“ nechá tabulku, jak je; „Uložit“ se pak před přepsáním souboru zeptá.");
    if (Volba(QStringLiteral("Soubor byl změněn"), text, QStringLiteral("Načíst znovu"), QStringLiteral("Ponechat"))) {
        Spustit([this] { NacistZnovu(); });
        return;
    }
    dok_.OznacitZmeneno();  // the table differs from the file now
    NaplanovatObnovu();
    ObnovitStav();
}

void THlavni::NacistZnovu() {
    // The current cell, the widths, the hidden and the frozen fields stay where they were.
    const int radek = AktualniRadek(), sloupec = AktualniSloupec();
    std::vector<int> sirky;
    std::vector<bool> skryte;
    for (int c = 0; c < Model->columnCount(); ++c) {
        sirky.push_back(Grid1->columnWidth(c));
        skryte.push_back(Grid1->isColumnHidden(c));
    }
    // The header value filters stay: a field read again has the stored number it had when the
    // file was first read, whatever columns moved since; a field added since is gone.
    {
        nacitaZnovu_ = true;
        const auto konec = qScopeGuard([this] { nacitaZnovu_ = false; });
        DlouhaOperace([this](const Prubeh& p) { dok_.NacistZnovu(p); });
    }
    HlidatSoubor();  // the file read may be a new one
    if (!dok_.Zmeneno()) OdstranitObnovu();  // the file is the table now
    sirkyPoli_.clear();
    for (int c = 0; c < Model->columnCount(); ++c) {
        if (static_cast<std::size_t>(c) < sirky.size()) {
            Grid1->setColumnWidth(c, sirky[static_cast<std::size_t>(c)]);
            Grid1->setColumnHidden(c, skryte[static_cast<std::size_t>(c)]);
        } else {
            Grid1->setColumnWidth(c, Grid1->horizontalHeader()->defaultSectionSize());
        }
    }
    NastavitAktualniBunku(std::clamp(radek, 1, std::max(1, Model->rowCount())), std::min(sloupec, Model->columnCount()));
    SrovnatUkotvene();
    if (ListaFiltru1->isVisible() || !podminky_.empty()) FiltrovatNyni();
    ObnovitStav();
}

void THlavni::UlozitSoubor(const QString& cesta) {
    // Just before writing over the document's own file: is it still the one read or saved?
    if (NaCestu(cesta).string() == dok_.Cesta()) {
        const QString jmeno = QDir::toNativeSeparators(cesta);
        switch (dok_.ZkontrolovatSoubor()) {
        case Dokument::StavSouboru::Stejny: break;
        case Dokument::StavSouboru::Zmeneny:
            // No keeps both: the other program's file and the table, still unsaved.
            if (Dotaz(QStringLiteral("Uložit"),
                      QStringLiteral("Soubor %1 mezitím změnil jiný program. Přepsat jeho změny?").arg(jmeno),
                      DruhDotazu::AnoNeVarovani) == Odpoved::Ne)
                return;
            break;
        case Dokument::StavSouboru::Odstraneny:
            if (Dotaz(QStringLiteral("Uložit"), QStringLiteral("Soubor %1 mezitím jiný program odstranil. Uložit ho znovu?").arg(jmeno),
                      DruhDotazu::AnoNe) == Odpoved::Ne)
                return;
            break;
        }
    }
    {
        DlouhaPrace prace(zaneprazdneno_, ukazatel_);
        dok_.Ulozit(NaCestu(cesta), prace.Zpetne());
    }
    HlidatSoubor();  // a file saved anew is watched again
    if (!dok_.Zmeneno()) OdstranitObnovu();
    ObnovitStav();
}

void THlavni::Akce_UlozitExecute() { UlozitSoubor(CestaDokumentu()); }

void THlavni::Akce_UlozitJakoExecute() {
    ZadostSouboru zadost;
    zadost.ulozit = true;
    zadost.titulek = QStringLiteral("Uložit jako ...");
    zadost.filtr = FiltrQt(QStringLiteral("Tabulon (*.csv)|*.csv"));
    zadost.pocatecni = PocatecniCesta(CestaDokumentu(), QFileInfo(CestaDokumentu()).fileName());
    zadost.potvrditPrepsani = false;  // asked below, in the program's own words
    const QString jmeno = Dialogy().Soubor(this, zadost);
    if (jmeno.isEmpty()) return;
    const QString soubor = QFileInfo(jmeno).fileName();
    const qsizetype tecka = soubor.lastIndexOf(QLatin1Char('.'));
    const QString pripona = tecka < 0 ? QString() : soubor.mid(tecka);
    if (!pripona.isEmpty() && pripona.toLower() != QStringLiteral(".csv")) {
        Informace(QStringLiteral("Chybně zadané jméno souboru."));
        return;
    }
    const QString cil = pripona.isEmpty() ? jmeno + QStringLiteral(".csv") : jmeno;
    if (QFileInfo::exists(cil) &&
        Dotaz(QStringLiteral("Varování"),
              QStringLiteral("Soubor s tímto jménem na určené cestě již existuje. Chcete ho opravdu přepsat?"), DruhDotazu::AnoNeVarovani) == Odpoved::Ne)
        return;
    UlozitSoubor(cil);
}

bool THlavni::PotvrditZavreni() {
    if (!dok_.Zmeneno()) return true;
    const Odpoved odpoved = Dotaz(QStringLiteral("Pozor"), QStringLiteral("Obsah databáze byl změněn. Chcete změny uložit?"), DruhDotazu::AnoNeStorno);
    if (odpoved == Odpoved::Storno) return false;
    // Not saved (it failed, or the user kept another program's file): the document stays open.
    return odpoved != Odpoved::Ano || (ProvestAHlasit([this] { Akce_UlozitExecute(); }) && !dok_.Zmeneno());
}

void THlavni::Zavrit() {
    UlozitPohled();  // hidden fields where the last column changes left them
    OdstranitObnovu();  // saved, or the user chose not to
    zmenaNaDisku_ = false;
    chybiOd_.invalidate();
    NastavitPanel(Panel1, QStringLiteral("0 z 0"));
    NastavitPanel(Panel2, QString());
    NastavitPanel(Panel3, QString());
    cestaDokumentu_.clear();
    HlidatSoubor();  // nothing to watch
    UkoncitEditaci();
    filtr_.reset();
    zvyrazneni_.reset();
    ListaFiltru1->hide();
    dok_.Zavrit();
    sirkyPoli_.clear();
    Grid1->hide();
    ukotveno_ = 0;
    SrovnatUkotvene();
    ObnovitStav();
    VratitUvolnenouPamet();
}

void THlavni::Akce_ZavritDatabaziExecute() {
    if (PotvrditZavreni()) Zavrit();
}

void THlavni::Akce_KonecExecute() { close(); }

void THlavni::closeEvent(QCloseEvent* udalost) {
    // FormCloseQuery; a file being read or written is finished first.
    if (zaneprazdneno_ || !PotvrditZavreni()) {
        udalost->ignore();
        return;
    }
    UlozitUmisteni();
    UlozitPohled();
    OdstranitObnovu();
    udalost->accept();
}

void THlavni::Akce_NapovedaExecute() { Informace(QStringLiteral("Nápověda on-line není zpracována. Pracuje se na tom...")); }

void THlavni::Akce_OProgramuExecute() {
    OknoOProgramu(VerzeSouboru() + QStringLiteral("     2020-09-24"), QStringLiteral("Rexor  ") + VerzeTiskovehoModulu());
}

void THlavni::Akce_NovySouborExecute() {
    TNovySoubor dialog(dok_, *this);
    Dialogy().Spustit(dialog);
}

void THlavni::AktualizovatHistorii(const QString& cesta) {
    std::string bajty;
    // A path the settings file's code page cannot hold is left out of the history.
    const bool zmena = !cesta.isEmpty() && NaBajty(cesta, bajty) && tabulon::AktualizovatHistorii(historie_, bajty);
    const QString prazdna = QString::fromLatin1(kPrazdnaPolozka.data(), kPrazdnaPolozka.size());
    for (std::size_t i = 0; i < kPocetHistorie; ++i) {
        const QString text = NaText(historie_[i]);
        HMenu_Hist[i]->setData(text);
        // '&' would turn into a menu accelerator; the caption must show the path as stored.
        QString popisek = text;
        popisek.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (QAction* polozka : {HMenu_Hist[i], PMenu_Hist[i]}) {
            polozka->setText(popisek);
            polozka->setData(text);
            polozka->setVisible(text != prazdna);
        }
    }
    // The menus are updated before the write, which may fail.
    if (zmena) ZapsatHistorii();
}

void THlavni::ZapsatHistorii() {
    nastaveni_.Zmenit([this](IniSoubor& ini) { tabulon::ZapsatHistorii(historie_, ini); });
}

void THlavni::HMenu_Hist1Click(QAction* polozka) {
    const QString cesta = polozka->data().toString();
    if (QFileInfo(cesta).isFile()) OtevritSNastavenim(cesta);
    else InformaceTitulek(QStringLiteral("Upozornění"), QStringLiteral("Soubor ") + cesta + QStringLiteral(" neexistuje nebo je poškozený."));
}

} // namespace tabulon
