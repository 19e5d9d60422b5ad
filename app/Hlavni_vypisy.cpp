// Sorting and restoring the file order, the field names editor, and the read-only listings
// and sums of a field.

#include <QTableView>

#include "Dialogy.h"
#include "Hlavni_f.h"
#include "ModelTabulky.h"
#include "Prevod.h"
#include "SeznamRadkuTextu.h"
#include "Zpravy.h"
#include "dialogs/NazvyPoli_f.h"
#include "retezce.h"
#include "trideni.h"
#include "vypisy.h"
#include "zaznamy.h"

namespace tabulon {

namespace {

// The editable list window of the listings; what the user changes in it is discarded.
void OknoSeznamu(const QString& titulek, const QString& text) {
    TextoveOknoVolby(titulek, text, {});
}

// The lines of a listing, made from the table when the list shows them. The window is modal,
// so the table stays as it was searched while the window is open.
class RadkyZTabulky final : public ZdrojRadku {
public:
    RadkyZTabulky(const Tabulka& t, RadkyVypisu v) : t_(t), v_(std::move(v)) {}
    int Pocet() const override { return static_cast<int>(v_.radky.size()); }
    QString Radek(int r) const override {
        std::string s;
        PridatRadekVypisu(t_, v_, static_cast<std::size_t>(r), s);
        return NaText(s);
    }
    std::vector<int> NejdelsiRadky(std::size_t pocet) const override {
        std::vector<int> v;
        for (std::size_t i = 0; i < pocet && i < v_.nejdelsi.size(); ++i) v.push_back(static_cast<int>(v_.nejdelsi[i]));
        return v;
    }

private:
    const Tabulka& t_;
    const RadkyVypisu v_;
};

// A short listing shows as text, a long one as a list of lines made from the table.
void OknoVypisu(const QString& titulek, const Tabulka& t, RadkyVypisu v) {
    if (v.radky.size() < static_cast<std::size_t>(kRadkuSeznamu)) OknoSeznamu(titulek, NaText(TextVypisu(t, v)));
    else OknoSeznamuVolby(titulek, std::make_unique<RadkyZTabulky>(t, std::move(v)), {});
}

} // namespace

void THlavni::Akce_SetriditExecute() {
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    DlouhaOperace([this, c](const Prubeh& p) { dok_.Setridit(c, p); });
}

void THlavni::Akce_SetriditAbecedneExecute() {
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    DlouhaOperace([this, c](const Prubeh& p) { dok_.Seradit(c, DruhRazeni::Cesky, false, p); });
}

void THlavni::Akce_SetriditCiselneExecute() {
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    DlouhaOperace([this, c](const Prubeh& p) { dok_.Seradit(c, DruhRazeni::Cisla, false, p); });
}

void THlavni::Akce_SetriditSestupneExecute() {
    // The reverse of the order the last sort used, as a sort of its own.
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    DlouhaOperace([this, c](const Prubeh& p) { dok_.Seradit(c, dok_.PosledniRazeni(), true, p); });
}

void THlavni::Akce_ObnovitVychoziSetrideniExecute() {
    // The order is the file's again, so the document's changed state stays as it was.
    DlouhaOperace([this](const Prubeh& p) { dok_.ObnovitPoradi(p); });
}

void THlavni::Akce_NazvyPoliExecute() {
    UkoncitEditaci();
    TNazvyPoli dialog(dok_, *this);
    Dialogy().Spustit(dialog);
}

void THlavni::Akce_VypisDuplicitExecute() {
    // What a filter shows, as a table of its own.
    const Tabulka t = dok_.ZobrazenaData();
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    RadkyVypisu v;
    DlouhaOperace([&](const Prubeh& p) { v = NajitDuplicity(t, c, p); });
    if (v.radky.empty()) Informace(NaText(ZpravaBezDuplicit(t.Pole(c, 0))));
    else OknoVypisu(QStringLiteral("Výpis vícenásobně vyskytujících výrazů") + VZobrazenych(), t, std::move(v));
}

void THlavni::Akce_VypisJedinecnychExecute() {
    // What a filter shows, as a table of its own.
    const Tabulka t = dok_.ZobrazenaData();
    if (t.PocetRadku() <= 2) {
        Informace(QString::fromUtf8(kNeniCoPorovnavat));
        return;
    }
    RadkyVypisu v;
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    DlouhaOperace([&](const Prubeh& p) { v = NajitJedinecne(t, c, p); });
    OknoVypisu(QStringLiteral("Výpis jedinečných výrazů") + VZobrazenych(), t, std::move(v));
}

void THlavni::Akce_VypisDelkyPoliExecute() {
    // What a filter shows, as a table of its own.
    const Tabulka t = dok_.ZobrazenaData();
    QString text;
    DlouhaOperace([&](const Prubeh& p) { text = NaText(VypisDelkyPoli(t, p)); });
    TextoveOkno(QStringLiteral("Vlastnosti souboru") + VZobrazenych(), text, true);
}

void THlavni::Akce_VypisPrekracDelkuExecute() {
    // What a filter shows, as a table of its own.
    const Tabulka t = dok_.ZobrazenaData();
    const auto odpoved = Dialogy().Vstup(this, QStringLiteral("Výpis výrazů překrač. délku"),
                                         QStringLiteral("Zadejte limit počtu znaků:"), QStringLiteral("1"));
    if (!odpoved) return;
    if (odpoved->isEmpty()) {
        Informace(QString::fromUtf8(kZpravaZadnaHodnota));
        return;
    }
    std::string text;
    std::uint64_t limit = 0;
    if (!NaBajty(*odpoved, text) || !CistCislo(text, limit)) {
        Informace(QString::fromUtf8(kZpravaNeplatnaHodnota));
        return;
    }
    // A limit beyond a 32-bit integer fails as a conversion, shown as the error handler does.
    if (limit > 2147483647u) {
        Chyba(QString::fromStdString(ZpravaPrevodu(odpoved->toStdString())));
        return;
    }
    RadkyVypisu v;
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    DlouhaOperace([&](const Prubeh& p) { v = NajitPrekracDelku(t, c, static_cast<std::uint32_t>(limit), p); });
    OknoVypisu(QStringLiteral("Výpis záznamů v aktuálním poli překračující délku") + VZobrazenych(), t, std::move(v));
}

void THlavni::Akce_VypisNazvuPoliExecute() {
    OknoSeznamu(QStringLiteral("Výpis názvů poli"), NaText(VypisNazvuPoli(dok_.Data())));
}

void THlavni::Akce_SoucetCelehoCislaExecute() {
    // What a filter shows, as a table of its own.
    const Tabulka t = dok_.ZobrazenaData();
    if (t.PocetRadku() <= 2) {
        Informace(QString::fromUtf8(kNeniCoScitat));
        return;
    }
    QString text;
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    DlouhaOperace([&](const Prubeh& p) { text = NaText(SoucetCelehoCisla(t, c, p)); });
    TextoveOkno(QStringLiteral("Matematický součet pole - celá čísla") + VZobrazenych(), text, false);
}

void THlavni::Akce_SoucetRealnehoCislaExecute() {
    // What a filter shows, as a table of its own.
    const Tabulka t = dok_.ZobrazenaData();
    if (t.PocetRadku() <= 2) {
        Informace(QString::fromUtf8(kNeniCoScitat));
        return;
    }
    QString text;
    const auto c = static_cast<std::size_t>(AktualniSloupec());
    DlouhaOperace([&](const Prubeh& p) { text = NaText(SoucetRealnehoCisla(t, c, p)); });
    TextoveOkno(QStringLiteral("Matematický součet pole - reálné pole") + VZobrazenych(), text, false);
}

} // namespace tabulon
