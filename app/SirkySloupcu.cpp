#include "SirkySloupcu.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <array>
#include <cmath>

#include "ModelTabulky.h"
#include "Prevod.h"
#include "tabulka.h"

namespace tabulon {

namespace {

// Candidates measured exactly per column. Kerning and rounding move a width by a pixel or two,
// so only texts whose estimate is among the very widest can turn out the widest.
constexpr std::size_t kKandidatu = 24;

struct Kandidat {
    double odhad = 0;
    std::string_view text;
};

// The widest estimates of one column, smallest first once full; equal texts are kept once.
class NejsirsiOdhady {
public:
    void Pridat(double odhad, std::string_view text) {
        if (odhad <= 0) return;
        if (kandidati_.size() == kKandidatu && odhad <= kandidati_.front().odhad) return;
        for (const Kandidat& k : kandidati_)
            if (k.text == text) return;
        // A heap with the smallest estimate in front.
        auto podleOdhadu = [](const Kandidat& a, const Kandidat& b) { return a.odhad > b.odhad; };
        if (kandidati_.size() == kKandidatu) {
            std::pop_heap(kandidati_.begin(), kandidati_.end(), podleOdhadu);
            kandidati_.pop_back();
        }
        kandidati_.push_back({odhad, text});
        std::push_heap(kandidati_.begin(), kandidati_.end(), podleOdhadu);
    }
    const std::vector<Kandidat>& Kandidati() const { return kandidati_; }

private:
    std::vector<Kandidat> kandidati_;
};

char16_t ZnakCp1250(int bajt) {
    const char z = static_cast<char>(bajt);
    const QString text = NaText(std::string_view(&z, 1));
    return text.isEmpty() ? u' ' : text.at(0).unicode();
}

// What a cell adds to its text: the style's text margin on both sides and the grid line.
int OkrajBunky(const QTableView& grid) {
    const int okraj = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return std::max(kOkrajSirky, 2 * okraj + (grid.showGrid() ? 1 : 0));
}

// Measured as the grid shows it: a very long value by its shown part and mark, which bounds
// the width and keeps the measuring fast.
int SirkaTextu(const QFontMetricsF& metriky, std::string_view text) {
    return static_cast<int>(std::ceil(metriky.horizontalAdvance(TextZobrazeni(text))));
}

} // namespace

std::vector<int> SirkyPodleObsahu(const QTableView& grid, const Tabulka& t, const Prubeh& prubeh) {
    const QFontMetricsF metriky(grid.font());
    std::array<double, 256> znaky{};
    for (int b = 0; b < 256; ++b) znaky[static_cast<std::size_t>(b)] = metriky.horizontalAdvance(QChar(ZnakCp1250(b)));
    const double pokracuje = metriky.horizontalAdvance(QChar(kPokracuje));

    const std::size_t n = t.PocetRadku(), m = t.PocetSloupcu() - 1;
    std::vector<NejsirsiOdhady> odhady(m);
    std::vector<double> prah(m, 0.0);  // the smallest estimate a column's candidates still take
    std::vector<std::string_view> pole;
    for (std::size_t r = 1; r < n; ++r) {
        t.NacistRadek(r, pole);
        for (std::size_t i = 0; i < m; ++i) {
            double s = 0;
            for (const char z : pole[i].substr(0, kZobrazenychZnaku)) s += znaky[static_cast<unsigned char>(z)];
            if (pole[i].size() > kZobrazenychZnaku) s += pokracuje;
            if (s > prah[i]) {
                odhady[i].Pridat(s, pole[i]);
                if (odhady[i].Kandidati().size() == kKandidatu) prah[i] = odhady[i].Kandidati().front().odhad;
            }
        }
        if (prubeh && r % 16384 == 0) prubeh(r, n);
    }
    std::vector<int> sirky(m, kOkrajSirky);
    const int okraj = OkrajBunky(grid);
    for (std::size_t i = 0; i < m; ++i) {
        int nejvic = 0;
        for (const Kandidat& k : odhady[i].Kandidati()) nejvic = std::max(nejvic, SirkaTextu(metriky, k.text));
        if (nejvic > 0) sirky[i] = nejvic + okraj;
    }
    return sirky;
}

} // namespace tabulon
