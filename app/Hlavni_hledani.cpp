// Find, find-next, replace all, the bulk edits and the export.

#include <QTableView>

#include "Dialogy.h"
#include "Hlavni_f.h"
#include "ModelTabulky.h"
#include "Prace.h"
#include "Prevod.h"
#include "Zpravy.h"
#include "dialogs/ExportDatabaze_f.h"
#include "dialogs/Hledat_f.h"
#include "dialogs/HromadneUpravy_f.h"
#include "dialogs/Nahradit_f.h"
#include "export.h"
#include "hledani.h"

namespace tabulon {

bool THlavni::HledatVyraz(const std::string& text, int sloupec, bool celeVyrazy, int od) {
    std::size_t nalezeno;
    {
        const KurzorCekani kurzor;
        nalezeno = NajitRadek(Dok.tabulka, Hledac(text, celeVyrazy), static_cast<std::size_t>(std::max(sloupec, 0)),
                              static_cast<std::size_t>(std::max(od, 1)));
    }
    // The rows walked over are not shown one by one: the view moves once, to the record found
    // or to the last one.
    NastavitAktualniRadek(nalezeno ? static_cast<int>(nalezeno) : Model->rowCount());
    return nalezeno != 0;
}

void THlavni::Akce_HledatExecute() {
    UkoncitEditaci();
    THledat dialog(*this);
    Dialogy().Spustit(dialog);
}

void THlavni::Akce_HledatDalsiExecute() {
    int od = AktualniRadek() + 1;
    if (AktualniRadek() >= Model->rowCount()) {
        if (Dotaz(QStringLiteral("Hledat"),
                  QStringLiteral("Nacházíte se na posledním záznamu, chcete pokračovat ve vyhledávání od počátku databáze?"),
                  1) == kNe)
            return;
        od = 1;
    }
    if (!HledatVyraz(HledanyVyraz, HledanySloupec, HledatCeleVyrazy, od))
        Informace(QStringLiteral("Hledaný výraz: ") + NaText(HledanyVyraz) + QStringLiteral(" nebyl nalezen."));
}

void THlavni::Akce_HledatNahraditExecute() {
    UkoncitEditaci();
    TNahradit dialog(*this);
    Dialogy().Spustit(dialog);
}

void THlavni::Akce_HromadneUpravyExecute() {
    UkoncitEditaci();
    {
        THromadneUpravy dialog(*this);
        Dialogy().Spustit(dialog);
    }
    ObnovitStav();
}

void THlavni::Akce_ExportDatExecute() {
    if (JePrazdnaTabulka(Dok.tabulka)) {
        Informace(QString::fromUtf8(kZpravaPrazdnaTabulka));
        return;
    }
    if (!KontrolaZahlavi(Dok.tabulka)) {
        Informace(QString::fromUtf8(kZpravaZahlavi));
        return;
    }
    UkoncitEditaci();
    TExportDatabaze dialog(*this);
    Dialogy().Spustit(dialog);
}

} // namespace tabulon
