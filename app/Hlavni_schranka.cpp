// Cells to and from the clipboard as spreadsheets exchange them: tab-separated lines of text.

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <limits>

#include "Hlavni_f.h"
#include "ModelTabulky.h"
#include "Prace.h"
#include "Prevod.h"
#include "Zpravy.h"
#include "schranka.h"

namespace tabulon {

namespace {

// "1 hodnota byla", "2 hodnoty byly", "5 hodnot bylo" vynechána/y/o.
QString ZpravaVynechanych(std::size_t pocet) {
    const QString n = QString::number(pocet);
    QString cast;
    if (pocet == 1) cast = n + QStringLiteral(" hodnota byla vynechána");
    else if (pocet >= 2 && pocet <= 4) cast = n + QStringLiteral(" hodnoty byly vynechány");
    else cast = n + QStringLiteral(" hodnot bylo vynecháno");
    return QStringLiteral("Vkládané hodnoty přesahovaly poslední pole tabulky: %1.").arg(cast);
}

} // namespace

void THlavni::Akce_KopirovatBunkyExecute() {
    if (edituje_) return;
    const QModelIndex aktualni = Grid1->currentIndex();
    if (!aktualni.isValid()) return;
    // The bounding box of the selection; the current cell when nothing is selected.
    int r1 = aktualni.row(), r2 = r1, c1 = aktualni.column(), c2 = c1;
    const QItemSelection vyber = Grid1->selectionModel()->selection();
    if (!vyber.isEmpty()) {
        r1 = c1 = std::numeric_limits<int>::max();
        r2 = c2 = -1;
        for (const QItemSelectionRange& rozsah : vyber) {
            r1 = std::min(r1, rozsah.top());
            r2 = std::max(r2, rozsah.bottom());
            c1 = std::min(c1, rozsah.left());
            c2 = std::max(c2, rozsah.right());
        }
    }
    const KurzorCekani kurzor;
    // Rows of the grid are the records a filter shows.
    const std::string text =
        ZapsatTabulatory(dok_.ZobrazenaData(), static_cast<std::size_t>(c1) + 1, static_cast<std::size_t>(r1) + 1,
                         static_cast<std::size_t>(c2) + 1, static_cast<std::size_t>(r2) + 1);
    QGuiApplication::clipboard()->setText(NaText(text));
}

void THlavni::Akce_VlozitExecute() {
    if (edituje_) return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    // The whole paste or nothing: a single value the file cannot hold refuses it.
    const auto odmitnout = [](const QString& zprava) {
        InformaceTitulek(QStringLiteral("Upozornění"), zprava + QStringLiteral("\r\nNic nebylo vloženo."));
    };
    std::string bajty;
    QString chybne;
    if (!NaBajty(text, bajty, &chybne)) return odmitnout(TextNepodporovanychZnaku(chybne));
    const BlokHodnot blok = CistTabulatory(bajty);
    if (const std::string zprava = ZpravaBloku(blok, dok_.Oddelovac()); !zprava.empty())
        return odmitnout(QString::fromStdString(zprava));

    const int radek = AktualniRadek(), sloupec = AktualniSloupec();
    // Lines go to the records below one another: not across records a filter hides.
    for (std::size_t i = 1; dok_.Filtrovano() && i < blok.PocetRadku(); ++i) {
        const std::size_t r = static_cast<std::size_t>(radek) + i;
        if (r < dok_.Data().PocetRadku() && dok_.PoziceRadku(r) == Dokument::kNeni)
            return odmitnout(QStringLiteral("Filtr skrývá záznamy, do kterých by se řádky vložily. Vložte je bez filtru."));
    }
    std::size_t vynechano = 0;
    DlouhaOperace([&](const Prubeh& prubeh) {
        vynechano = dok_.Vlozit(static_cast<std::size_t>(sloupec), static_cast<std::size_t>(radek), blok, prubeh);
    });
    // The pasted block is selected, its first cell current.
    std::size_t sirka = 1;
    for (std::size_t i = 0; i < blok.PocetRadku(); ++i) sirka = std::max(sirka, blok.Radek(i).size());
    const int posledniSloupec = std::min(Model->columnCount(), sloupec + static_cast<int>(sirka) - 1);
    const int pozice = Model->RadekModelu(static_cast<std::size_t>(radek)) + 1;
    const int posledniRadek = std::min(Model->rowCount(), pozice + static_cast<int>(blok.PocetRadku()) - 1);
    const QModelIndex prvni = Model->index(pozice - 1, sloupec - 1);
    Grid1->selectionModel()->setCurrentIndex(prvni, QItemSelectionModel::NoUpdate);
    Grid1->selectionModel()->select(QItemSelection(prvni, Model->index(posledniRadek - 1, posledniSloupec - 1)),
                                    QItemSelectionModel::ClearAndSelect);
    Grid1->scrollTo(prvni);
    ObnovitStav();
    if (vynechano) Informace(ZpravaVynechanych(vynechano));
}

} // namespace tabulon
