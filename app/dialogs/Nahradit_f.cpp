/*
 * Adds a replacement field and a replace button to the shared search dialog and runs the
 * replacement over one column. A press passes through checks and questions, counts the matches,
 * asks once more with the count, and then changes the document. Counting and replacing are
 * separate long operations that share one Hledac, so both use the same criteria. The button is
 * disabled at the start and after a completed press, and edits enable it again.
 */
#include "Nahradit_f.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "TextBunky.h"
#include "Prevod.h"
#include "dokument.h"
#include "Velikost.h"
#include "Zpravy.h"
#include "hledani.h"
#include "retezce.h"

namespace tabulon {

// The document goes to the base class and is also kept here as a non-const reference, because
// NahraditVse changes it.
TNahradit::TNahradit(Dokument& dokument, Pohled& pohled, Nastaveni& nastaveni)
    : HledaciDialog(dokument, pohled, nastaveni, "TNahradit", QStringLiteral("Nahradit"), 371, 136),
      menenyDokument_(dokument) {
    La_Nahrada = new QLabel(QStringLiteral("Čím nahradit"), this);
    La_Nahrada->setObjectName(QStringLiteral("La_Nahrada"));
    Nahrada = new QLineEdit(this);
    Nahrada->setObjectName(QStringLiteral("Nahrada"));
    La_Nahrada->setBuddy(Nahrada);
    mrizka_->setRowMinimumHeight(4, 4);
    mrizka_->addWidget(La_Nahrada, 5, 0);
    mrizka_->addWidget(Nahrada, 6, 0);
    // Beside the replacement's caption, under the buttons.
    mrizka_->addWidget(CeleVyrazy, 5, 1);
    Tl_NahraditVse = new QPushButton(QStringLiteral("Nahradit vše"), this);
    Tl_NahraditVse->setObjectName(QStringLiteral("Tl_NahraditVse"));
    Tl_Storno = new QPushButton(QStringLiteral("Storno"), this);
    Tl_Storno->setObjectName(QStringLiteral("Tl_Storno"));
    // With autoDefault off, Enter pressed in a field does not trigger one of these buttons through
    // the dialog.
    for (QPushButton* t : {Tl_NahraditVse, Tl_Storno}) {
        t->setAutoDefault(false);
        VelikostTlacitka(t, 115, 25);
        tlacitka_->addWidget(t);
    }
    Dokoncit(3);

    setTabOrder(Sloupec, Retezec);
    setTabOrder(Retezec, Nahrada);
    setTabOrder(Nahrada, CeleVyrazy);
    setTabOrder(CeleVyrazy, Tl_NahraditVse);
    setTabOrder(Tl_NahraditVse, Tl_Storno);

    // Editing the replacement enables the button when there is something to search for; an empty
    // search is enabled through RetezecChange instead.
    connect(Nahrada, &QLineEdit::textChanged, this, [this] {
        // NahradaChange
        if (!Retezec->currentText().isEmpty()) Tl_NahraditVse->setEnabled(true);
    });
    connect(Tl_NahraditVse, &QPushButton::clicked, this, [this] { ProvestAHlasit([this] { Tl_NahraditVseClick(); }); });
    connect(Tl_Storno, &QPushButton::clicked, this, &TNahradit::Tl_StornoClick);
    Tl_NahraditVse->setEnabled(false);
}

// Applies to an emptied field too, since an empty expression is a valid search for empty fields,
// confirmed by a question at the press.
void TNahradit::RetezecChange() { Tl_NahraditVse->setEnabled(true); }

void TNahradit::Tl_NahraditVseClick() {
    // One run at a time: a press that arrives while one is going on is dropped.
    if (pohled_.Zaneprazdneno()) return;
    std::string hledany;
    if (!TextHledani(hledany)) return;
    // Stored before the questions, so the expression stays in the list even if the user then
    // answers no.
    if (!Retezec->currentText().isEmpty()) PridatDoSeznamu(Retezec->currentText());
    // The text before trimming. The question about an empty replacement looks at this copy, so it
    // appears when nothing at all was typed.
    const QString napsana = Nahrada->text();
    if (hledany.empty() && Dotaz(QStringLiteral("Není zadán hledaný výraz."),
                                 QStringLiteral("Opravdu chcete vyhledávat pouze prázdná pole?"), DruhDotazu::AnoNe) == Odpoved::Ne)
        return;
    std::string nahrada;
    if (!TextDoBunky(napsana, dokument_.Oddelovac(), nahrada)) return;
    // The trimmed text becomes a string of its own before it overwrites the one it was taken from.
    nahrada = std::string(Orezat(nahrada));
    {
        const QSignalBlocker blok(Nahrada);  // trimming the box is not an edit of it
        Nahrada->setText(NaText(nahrada));
    }
    if (napsana.isEmpty() && Dotaz(QStringLiteral("Není zadán žádný text pro náhradu"),
                                   QStringLiteral("Opravdu chcete nalezené výrazy pouze odstranit?"), DruhDotazu::AnoNe) == Odpoved::Ne)
        return;

    // Remembered so that the view can return to this row at the end, whether or not anything was
    // replaced.
    const int radek = pohled_.AktualniRadek();
    const auto c = static_cast<std::size_t>(VybranySloupec());
    const Hledac hledac(hledany, CeleVyrazy->isChecked());
    std::size_t pocet = 0;
    // `pocet` is filled through the reference and read right after, so the operation must be
    // complete when the call returns.
    pohled_.DlouhaOperace([&](const Prubeh& prubeh) { pocet = SpocitatShody(dokument_.ZobrazenaData(), hledac, c, prubeh); });
    if (pocet == 0) {
        InformaceTitulek(QStringLiteral("Výsledek hledání"),
                         QStringLiteral("Nebyl nalezen ani jeden záznam, který vyhovuje zadání."));
    } else if (Dotaz(QStringLiteral("Výsledek hledání"),
                     QStringLiteral("Bylo nalezeno %1 záznamů%2. Opravdu chcete v těchto záznamech provést náhradu textu?.")
                         .arg(pocet)
                         .arg(VZobrazenychZaznamech(dokument_)),
                     DruhDotazu::AnoNe) != Odpoved::Ne) {
        // The final message uses the number returned by NahraditVse, not the count of records
        // found before.
        std::size_t nahrazeno = 0;
        pohled_.DlouhaOperace(
            [&](const Prubeh& prubeh) { nahrazeno = menenyDokument_.NahraditVse(hledac, c, nahrada, prubeh); });
        InformaceTitulek(QStringLiteral("Zpráva"), QStringLiteral("Bylo provedeno: %1 náhrad textu.").arg(nahrazeno));
    }
    pohled_.NastavitAktualniRadek(radek);
    // Also reached after no match or a "no" to the last question; the earlier returns leave the
    // button enabled for another try.
    Tl_NahraditVse->setEnabled(false);
}

// Just closes the dialog; replacements already made remain.
void TNahradit::Tl_StornoClick() { reject(); }

} // namespace tabulon
