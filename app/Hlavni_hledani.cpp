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

void THlavni::Akce_HledatExecute() {
    UkoncitEditaci();
    THledat dialog(dok_, *this, nastaveni_, Hledani);
    Dialogy().Spustit(dialog);
}

void THlavni::Akce_HledatDalsiExecute() {
    int od = AktualniRadek() + 1;
    if (PoziceAktualni() >= Model->rowCount()) {
        if (Dotaz(QStringLiteral("Hledat"),
                  QStringLiteral("Nacházíte se na posledním záznamu, chcete pokračovat ve vyhledávání od počátku databáze?"),
                  DruhDotazu::AnoNe) == Odpoved::Ne)
            return;
        od = 1;
    }
    if (!HledatVyraz(dok_, *this, Hledani, od))
        Informace(QStringLiteral("Hledaný výraz: ") + NaText(Hledani.vyraz) + QStringLiteral(" nebyl nalezen."));
}

void THlavni::Akce_HledatNahraditExecute() {
    UkoncitEditaci();
    TNahradit dialog(dok_, *this, nastaveni_);
    Dialogy().Spustit(dialog);
}

void THlavni::Akce_HromadneUpravyExecute() {
    UkoncitEditaci();
    THromadneUpravy dialog(dok_, *this);
    Dialogy().Spustit(dialog);
}

void THlavni::Akce_ExportDatExecute() {
    if (JePrazdnaTabulka(dok_.Data())) {
        Informace(QString::fromUtf8(kZpravaPrazdnaTabulka));
        return;
    }
    if (!KontrolaZahlavi(dok_.Data())) {
        Informace(QString::fromUtf8(kZpravaZahlavi));
        return;
    }
    UkoncitEditaci();
    TExportDatabaze dialog(dok_, *this);
    Dialogy().Spustit(dialog);
}

} // namespace tabulon
