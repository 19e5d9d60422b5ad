/*
 * Serves an output while it draws a laid-out report: collects its warnings, passes on its progress
 * and works out restarted page numbers.
 */
#include "Priprava.h"

#include <algorithm>

namespace tabulon::report {

// Render-time warnings kept at most: past them one note says more were left out.
constexpr qsizetype kNejviceVarovani = 100;

void VarovatVystup(const PripravenaSestava& p, const QString& text) {
    // At 100 entries a repeated message is still dropped, and only a new one adds the closing note
    // as the 101st.
    if (p.varovani.size() > kNejviceVarovani || p.varovani.contains(text)) return;
    p.varovani.append(p.varovani.size() < kNejviceVarovani ? text
                                                          : QStringLiteral("Další výrazy, které nelze vyhodnotit, se neuvádějí."));
}

void PripravenaSestava::HlasitVystup(int hotovo, int celkem) const {
    if (prubehVystupu && !prubehVystupu(hotovo, celkem)) throw PrerusenyVystup();
}

std::pair<int, int> PripravenaSestava::Cislovani(int stranka) const {
    // The starts must ascend for this search; with starts 0 and 3 of 5 pages, page index 3 gives
    // {1, 2}.
    const auto dalsi = std::upper_bound(zacatkyCislovani.begin(), zacatkyCislovani.end(), stranka);
    const int zacatek = dalsi == zacatkyCislovani.begin() ? 0 : *(dalsi - 1);
    const int konec = dalsi == zacatkyCislovani.end() ? static_cast<int>(stranky.size()) : *dalsi;
    return {stranka - zacatek + 1, konec - zacatek};
}

} // namespace tabulon::report
