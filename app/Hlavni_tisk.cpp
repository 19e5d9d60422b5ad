// Printing and report templates through the report module Rexor, which is loaded from the
// program folder for each call and unloaded after it.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMenu>
#include <QTableView>
#include <stdexcept>

#include "Dialogy.h"
#include "Hlavni_f.h"
#include "ModelTabulky.h"
#include "Prace.h"
#include "Prevod.h"
#include "Rexor.h"
#include "TextBunky.h"
#include "Zpravy.h"
#include "export.h"
#include "moduly.h"
#include "soubory.h"
#include "tisk.h"

// The embedded template lives in the editor's static library, whose resources are registered
// by hand (outside any namespace).
static void RegistrovatPredlohu() { Q_INIT_RESOURCE(predloha); }

namespace tabulon {

namespace {

// The module loaded by its full path — never through the library search path, which would
// let a library of another folder run in the editor — and unloaded however the call ends.
class ModulTisku {
public:
    explicit ModulTisku(const QString& cesta) : knihovna_(cesta) {}
    ~ModulTisku() {
        if (knihovna_.isLoaded()) knihovna_.unload();
    }
    /// False when the module cannot be loaded or must not be (others may write it).
    bool Nacist() { return DuvodOdmitnutiModulu(NaCestu(knihovna_.fileName())).empty() && knihovna_.load(); }
    /// Loads the module; a module others may write is refused with the reason, one that
    /// cannot be loaded gives "Nelze načíst DLL!".
    void NacistNebo() {
        if (const std::string duvod = DuvodOdmitnutiModulu(NaCestu(knihovna_.fileName())); !duvod.empty())
            throw std::runtime_error(duvod);
        if (!knihovna_.load()) throw std::runtime_error("Nelze načíst DLL!");
    }
    /// An entry point; a module without it is not called and the user learns why.
    template <class F>
    F Funkce(const char* jmeno) {
        if (auto f = reinterpret_cast<F>(knihovna_.resolve(jmeno))) return f;
        throw std::runtime_error(std::string("Modul tisku (") + knihovna_.fileName().toStdString() + ") neobsahuje funkci " + jmeno +
                    ". Modul je poškozený nebo jiné verze.");
    }
    QFunctionPointer Najit(const char* jmeno) { return knihovna_.resolve(jmeno); }

private:
    QLibrary knihovna_;
};

// The table as the module reads it: cell by cell along each row, so the row last read is kept
// split; reading a field of a row in its file form alone costs O(its index).
struct CteniTabulky {
    const Tabulka& t;
    std::size_t radek = static_cast<std::size_t>(-1);
    std::vector<std::string_view> pole;
    std::string cislo;
};

const char* BunkaTabulky(const void* kontext, int sloupec, int radek, size_t* delka) {
    auto& cteni = *static_cast<CteniTabulky*>(const_cast<void*>(kontext));
    const Tabulka& t = cteni.t;
    std::string_view h;
    if (radek >= 0 && sloupec >= 0 && static_cast<std::size_t>(radek) < t.PocetRadku() &&
        static_cast<std::size_t>(sloupec) < t.PocetSloupcu()) {
        const auto r = static_cast<std::size_t>(radek);
        if (sloupec == 0) {
            cteni.cislo = t.Bunka(0, r);
            h = cteni.cislo;
        } else {
            if (cteni.radek != r) {
                t.NacistRadek(r, cteni.pole);
                cteni.radek = r;
            }
            const auto c = static_cast<std::size_t>(sloupec) - 1;
            if (c < cteni.pole.size()) h = cteni.pole[c];
        }
    }
    *delka = h.size();
    return h.data() ? h.data() : "";
}

} // namespace

QString THlavni::CestaModulu() const {
#if defined(Q_OS_WIN)
    return AdresarModulu + QStringLiteral("Rexor.dll");
#elif defined(Q_OS_MACOS)
    return AdresarModulu + QStringLiteral("libRexor.dylib");
#else
    return AdresarModulu + QStringLiteral("libRexor.so");
#endif
}

QString THlavni::VerzeTiskovehoModulu() const {
    ModulTisku modul(CestaModulu());
    if (!modul.Nacist()) return {};
    const auto oznaceni = reinterpret_cast<OznaceniVerzeDLLFn>(modul.Najit("OznaceniVerzeDLL"));
    if (!oznaceni) return {};
    const char* text = oznaceni();
    return text ? NaText(text) : QString();
}

void THlavni::Akce_TiskExecute() {
    if (!QFileInfo(CestaModulu()).isFile()) {
        InformaceTitulek(QStringLiteral("Tisk tabulky"), QStringLiteral("Tisk nelze spustit. Nebyl nalezen modul tisku."));
        return;
    }
    UkoncitEditaci();
    // A filter prints the records it shows; hidden fields are left out, as on the screen.
    Tabulka t = dok_.ZobrazenaData();
    for (int c = Model->columnCount() - 1; c >= 0; --c)
        if (Grid1->isColumnHidden(c) && t.PocetSloupcu() > 2) t.OdstranitSloupec(static_cast<std::size_t>(c) + 1);
    SirkyTisku sirky;
    DlouhaOperace([&t, &sirky](const Prubeh& prubeh) { sirky = ZmeritTisk(t, prubeh); });
    std::string titulek;
    QString nadpis = QStringLiteral("Soubor - ") + QFileInfo(CestaDokumentu()).fileName();
    // The title says the records are the ones shown.
    if (dok_.Filtrovano()) nadpis += QStringLiteral(" (zobrazeno ") + ZobrazenoZ(dok_) + QLatin1Char(')');
    NaBajty(nadpis, titulek);
    ModulTisku modul(CestaModulu());
    modul.NacistNebo();
    // The module asks for the lines one by one: the whole printout of a large table would
    // cost more than the table itself.
    if (const auto poRadcich = reinterpret_cast<SestavaTextRadkyFn>(modul.Najit("SestavaTextRadky"))) {
        struct Cteni {
            const Tabulka& t;
            const SirkyTisku& sirky;
            std::string radek;
        } cteni{t, sirky, {}};
        const RexorRadky radky{static_cast<long long>(t.PocetRadku()), static_cast<long long>(sirky.nejdelsi),
                               sirky.sirky.empty() || sirky.sirky[0] == 0 ? 0 : static_cast<int>(sirky.sirky[0]) + 2,
                               &cteni, [](const void* kontext, long long i, size_t* delka) -> const char* {
                                   auto& c = *static_cast<Cteni*>(const_cast<void*>(kontext));
                                   c.radek.clear();
                                   if (i >= 0 && static_cast<std::size_t>(i) < c.t.PocetRadku())
                                       PridatRadekTisku(c.t, c.sirky, static_cast<std::size_t>(i), c.radek);
                                   *delka = c.radek.size();
                                   return c.radek.c_str();
                               }};
        poRadcich(QCoreApplication::instance(), titulek.c_str(), &radky);
        return;
    }
    // A module with the text entry point alone gets the body whole; a byte 0 of a cell is
    // already a visible mark in it, so the zero-terminated text holds every line.
    const auto text = modul.Funkce<SestavaTextFn>("SestavaText");
    std::string telo;
    DlouhaOperace([&t, &telo](const Prubeh& prubeh) { telo = RadkyTisku(t, prubeh); });
    text(QCoreApplication::instance(), titulek.c_str(), telo.c_str());
}

void THlavni::NacistSestavy() {
    HMenu_Sestavy->clear();
    HMenu_Sestavy->addAction(Akce_NovaSestava);
    HMenu_Sestavy->addAction(Akce_OpakovanyVystupSestav);
    HMenu_Sestavy->addSeparator();
    QDir slozka(AdresarSestav);
    const QStringList soubory =
        slozka.entryList({QStringLiteral("*.fr3")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& soubor : soubory) {
        const QString titulek = soubor.left(soubor.size() - 4);
        // '&' would become an accelerator: the caption shows the name as it is.
        QAction* polozka = HMenu_Sestavy->addAction(QString(titulek).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Runs the very file listed, whatever the letter case of its extension.
        polozka->setData(soubor);
        connect(polozka, &QAction::triggered, this, [this, polozka] { Spustit([this, polozka] { SpustitSestavu(polozka); }); });
    }
}

void THlavni::SpustitSestavu(QAction* polozka) {
    if (dok_.Filtrovano() && dok_.PocetZobrazenych() == 0) return Informace(QString::fromUtf8(kZpravaNicZobrazeno));
    const QString cesta = AdresarSestav + polozka->data().toString();
    if (!QFileInfo::exists(cesta)) {
        Zprava(QStringLiteral("Nebyla nalezena předloha sestavy (soubor \"%1\").").arg(cesta));
        return;
    }
    UkoncitEditaci();
    std::string nazev;
    NaBajty(QFileInfo(CestaDokumentu()).completeBaseName(), nazev);
    const Tabulka zobrazena = dok_.ZobrazenaData();
    CteniTabulky cteni{zobrazena, static_cast<std::size_t>(-1), {}, {}};
    const RexorTabulka tabulka{static_cast<int>(zobrazena.PocetRadku()), static_cast<int>(zobrazena.PocetSloupcu()),
                               &cteni, &BunkaTabulky};
    ModulTisku modul(CestaModulu());
    modul.NacistNebo();
    // Relative picture paths in the data are the data file's: an older module cannot be told.
    if (auto slozka = reinterpret_cast<RexorNastavitSlozkuDatFn>(modul.Najit("RexorNastavitSlozkuDat")))
        slozka(CestaDokumentu().isEmpty() ? "" : QFileInfo(CestaDokumentu()).absolutePath().toLocal8Bit().constData());
    modul.Funkce<SestavaStringGridFn>("SestavaStringGrid")(QCoreApplication::instance(), cesta.toLocal8Bit().constData(),
                                                          nazev.c_str(), 0, 1, &tabulka);
}

void THlavni::Akce_NovaSestavaExecute() {
    ZadostSouboru zadost;
    zadost.ulozit = true;
    zadost.titulek = QStringLiteral("Nový soubor sestavy Fast Report ...");
    zadost.filtr = FiltrQt(QStringLiteral("Předloha sestav Fast Report (*.fr3)|*.fr3"));
    zadost.pocatecni = AdresarSestav + QFileInfo(CestaDokumentu()).completeBaseName() + QStringLiteral(".fr3");
    zadost.vychoziPripona = QStringLiteral("fr3");
    zadost.potvrditPrepsani = false;
    const QString zvolena = Dialogy().Soubor(this, zadost);
    if (zvolena.isEmpty()) return;
    const QString cesta = QString::fromStdString(DoplnitPriponu(zvolena.toStdString(), ".fr3"));
    if (QFileInfo::exists(cesta) &&
        Dotaz(QString(), QStringLiteral("Soubor \"%1\" již existuje. Chcete ho přepsat?").arg(cesta), DruhDotazu::AnoNe) == Odpoved::Ne)
        return;
    UlozitPredlohu(cesta);
    NacistSestavy();
}

void THlavni::UlozitPredlohu(const QString& cesta) const {
    RegistrovatPredlohu();
    QFile predloha(QStringLiteral(":/PREDLOHA"));
    if (!predloha.open(QIODevice::ReadOnly)) throw std::runtime_error("Vestavěná předloha sestavy chybí.");
    const QByteArray obsah = predloha.readAll();
    AtomickyZapis soubor(NaCestu(cesta));
    soubor.Zapsat(obsah.constData(), static_cast<std::size_t>(obsah.size()));
    soubor.Dokoncit();
}

void THlavni::Akce_OpakovanyVystupSestavExecute() {
    ModulTisku modul(CestaModulu());
    modul.NacistNebo();
    modul.Funkce<OpakovanyVystupSestavFn>("OpakovanyVystupSestav")(QCoreApplication::instance());
}

} // namespace tabulon
