// The entry points of the report module. Nothing may escape them: every failure is shown in
// the module's own error box.

#include "Rexor.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <memory>

#include "Dialogy.h"
#include "Fr3.h"
#include "Prevod.h"
#include "RexorJadro.h"
#include "SestavaTisku.h"
#include "RozvinutiTextu.h"
#include "Zpravy.h"

namespace {

using namespace tabulon;

// The caller's application object, or one made for this call when the caller has none.
class Aplikace {
public:
    explicit Aplikace(void* aplikace) {
        QCoreApplication* stavajici = QCoreApplication::instance();
        if (aplikace && aplikace != stavajici) {
            chyba_ = "předaný aplikační objekt není aplikací volajícího.";
            return;
        }
        if (stavajici) {
            if (QThread::currentThread() != stavajici->thread()) chyba_ = "volání musí přijít z grafického vlákna.";
            else if (!qobject_cast<QApplication*>(stavajici)) chyba_ = "volající nemá aplikační objekt s okny.";
            return;
        }
        static int argc = 1;
        static char nazev[] = "Rexor";
        static char* argv[] = {nazev, nullptr};
        vlastni_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Rexor"));
        NacistCeskyPreklad();
    }
    /// False (after telling on stderr, as no window can be shown) when the call is refused.
    bool Platna() const {
        if (!chyba_) return true;
        std::fprintf(stderr, "Rexor: volání odmítnuto: %s\n", chyba_);
        return false;
    }

private:
    std::unique_ptr<QApplication> vlastni_;
    const char* chyba_ = nullptr;
};

// What the template holds that the report leaves out, told once before the preview opens;
// returns what was told.
QStringList UkazatVarovani(const report::Sestava& sestava, QStringList varovani) {
    varovani += report::ProveritVyrazy(sestava, QDateTime::currentDateTime());
    if (varovani.isEmpty()) return varovani;
    TextoveOkno(QStringLiteral("Upozornění k předloze sestavy"),
                QStringLiteral("Sestava se zobrazí, ale tato část předlohy se nepoužije:\n\n") + varovani.join(QLatin1Char('\n')),
                true);
    return varovani;
}

// The folder of the caller's data file, for the pictures a template finds by relative paths.
QString& SlozkaDat() {
    static QString slozka;
    return slozka;
}

void Zobrazit(const rexor::Vystup& vystup) {
    QStringList varovani;
    auto sestava = rexor::VytvoritSestavu(vystup, &varovani);
    rexor::UkladaniVystupu ukladani(vystup);
    rexor::ZobrazitNahled(*sestava, vystup.titulek, UkazatVarovani(*sestava, varovani), &ukladani);
}

} // namespace

extern "C" REXOR_API void SestavaText(void* aplikace, const char* titulek, const char* telo) {
    Aplikace a(aplikace);
    if (!a.Platna()) return;
    ProvestAHlasit([&] {
        rexor::Vystup v;
        v.druh = rexor::Vystup::Druh::Text;
        v.titulek = NaText(titulek ? titulek : "");
        // The body outlives the preview, which ends before this call returns: it is not copied.
        v.radky = rexor::RadkyTela::Odkaz(telo ? telo : "");
        Zobrazit(v);
    });
}

extern "C" REXOR_API void SestavaTextRadky(void* aplikace, const char* titulek, const RexorRadky* radky) {
    Aplikace a(aplikace);
    if (!a.Platna()) return;
    ProvestAHlasit([&] {
        if (!radky || !radky->radek || radky->pocet < 0 || radky->odsazeni < -1)
            throw std::runtime_error("Modul tisku dostal neplatné řádky.");
        rexor::Vystup v;
        v.druh = rexor::Vystup::Druh::Text;
        v.titulek = NaText(titulek ? titulek : "");
        // The lines are the caller's until this call returns, after the preview has closed.
        const RexorRadky zdroj = *radky;
        v.radky = rexor::RadkyTela::Generovane(
            static_cast<std::size_t>(zdroj.pocet), static_cast<std::size_t>(std::max(0LL, zdroj.nejdelsi)), zdroj.odsazeni,
            [zdroj](std::size_t r, std::string& cil) {
                std::size_t delka = 0;
                const char* b = zdroj.radek(zdroj.kontext, static_cast<long long>(r), &delka);
                if (b) cil.append(b, delka);
            });
        Zobrazit(v);
    });
}

extern "C" REXOR_API void SestavaStringGrid(void* aplikace, const char* sablona, const char* nazevDat, int radekNazvu,
                                            int prvniZaznam, const RexorTabulka* tabulka) {
    Aplikace a(aplikace);
    if (!a.Platna()) return;
    ProvestAHlasit([&] {
        const QString cesta = QString::fromLocal8Bit(sablona ? sablona : "");
        if (!tabulka || !tabulka->bunka || tabulka->radku < 0 || tabulka->sloupcu < 1 || radekNazvu < 0 ||
            prvniZaznam < 0 || (tabulka->radku > 0 && radekNazvu >= tabulka->radku))
            throw std::runtime_error("Modul tisku dostal neplatnou tabulku.");
        rexor::Vystup v;
        v.druh = rexor::Vystup::Druh::Sablona;
        v.titulek = NaText(nazevDat ? nazevDat : "");
        v.sablona = report::NacistSouborSablony(cesta);
        v.data = rexor::DataSestavy::ZTabulky(*tabulka, radekNazvu, prvniZaznam);
        if (!SlozkaDat().isEmpty()) v.slozkyObrazku << SlozkaDat();
        v.slozkyObrazku << QFileInfo(cesta).absolutePath();
        Zobrazit(v);
    });
}

extern "C" REXOR_API void OpakovanyVystupSestav(void* aplikace) {
    Aplikace a(aplikace);
    if (!a.Platna()) return;
    ProvestAHlasit([] {
        rexor::Vystup v;
        if (!rexor::NacistVystup(v)) {
            InformaceTitulek(QStringLiteral("Opakovaný výstup sestav"),
                             QStringLiteral("Zatím nebyla vytvořena žádná sestava, kterou by bylo možné zobrazit znovu."));
            return;
        }
        QStringList varovani;
        auto sestava = rexor::VytvoritSestavu(v, &varovani);
        rexor::ZobrazitNahled(*sestava, v.titulek, UkazatVarovani(*sestava, varovani));
    });
}

extern "C" REXOR_API const char* OznaceniVerzeDLL(void) { return rexor::Oznaceni(); }

extern "C" REXOR_API void RexorNastavitSlozkuDat(const char* slozka) {
    SlozkaDat() = slozka ? QString::fromLocal8Bit(slozka) : QString();
}

extern "C" REXOR_API void RexorNastavitDialogy(void* dialogy) {
    tabulon::NastavitDialogy(static_cast<tabulon::RozhraniDialogu*>(dialogy));
}
