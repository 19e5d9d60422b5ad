#pragma once
// The text report: print lines kept as the bytes they came in, and laid out for the page
// chosen — landscape when the widest line needs it, a smaller font when even that is not
// enough, and only lines still too wide wrapped under the text past the record number.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Sestava.h"

namespace tabulon::rexor {

/// Print lines in windows-1250, split at CR LF, CR or LF (a final line end makes no extra line).
/// A line becomes text only when asked for: a million lines cost their bytes and an offset each.
class RadkyTela {
public:
    RadkyTela() = default;
    /// Refers to `telo`, which must outlive this and every copy.
    static RadkyTela Odkaz(std::string_view telo);
    /// Owns the bytes.
    static RadkyTela Vlastni(std::string telo);
    static RadkyTela Vlastni(QByteArray telo);
    /// Bytes held by `vlastnik` (kept alive by this and every copy).
    static RadkyTela Vlastni(std::shared_ptr<const void> vlastnik, std::string_view telo);
    /// Appends line `radek` (without its line end) to `cil`; called from any thread.
    using Generator = std::function<void(std::size_t radek, std::string& cil)>;
    /// Lines made when asked for, none kept: `nejdelsi` is the longest (trailing blanks not
    /// counted) and `odsazeni` what OdsazeniPokracovani gives for them.
    static RadkyTela Generovane(std::size_t pocet, std::size_t nejdelsi, int odsazeni, Generator generator);

    std::size_t Pocet() const { return generator_ ? pocet_ : zacatky_ ? zacatky_->Pocet() : 0; }
    /// A made line lives until the next call on the same thread.
    std::string_view Bajty(std::size_t radek) const;
    /// Appends the bytes of a line to `cil`.
    void PridatBajty(std::size_t radek, std::string& cil) const;
    /// True when lines are made on demand: Telo() is then empty.
    bool Generovane() const { return static_cast<bool>(generator_); }
    /// For made lines, their continuation indent; else -1.
    int Odsazeni() const { return odsazeni_; }
    QString Radek(std::size_t radek) const;
    /// The whole body as it came.
    std::string_view Telo() const { return telo_; }
    /// The number of the longest line, trailing blanks not counted (0 when there is none).
    std::size_t Nejdelsi() const { return nejdelsi_; }

private:
    // Line starts: four bytes each while the body is under 4 GB, as it nearly always is;
    // eight past that.
    struct Zacatky {
        std::vector<std::uint32_t> kratke;
        std::vector<std::size_t> dlouhe;
        bool dlouha = false;
        std::size_t Pocet() const { return dlouha ? dlouhe.size() : kratke.size(); }
        std::size_t operator[](std::size_t i) const { return dlouha ? dlouhe[i] : kratke[i]; }
        void Pridat(std::size_t zacatek) {
            if (dlouha) dlouhe.push_back(zacatek);
            else kratke.push_back(static_cast<std::uint32_t>(zacatek));
        }
    };
    void Rozdelit();
    std::shared_ptr<const void> vlastnik_;
    std::string_view telo_;
    // Shared by copies: the report and the kept output hold the same lines.
    std::shared_ptr<const Zacatky> zacatky_;
    std::size_t nejdelsi_ = 0;
    std::shared_ptr<const Generator> generator_;
    std::size_t pocet_ = 0;
    int odsazeni_ = -1;
};

/// Characters before the text of a record in print lines: the leading blank, the record number
/// column and its blank. 0 when the lines do not start with record numbers.
int OdsazeniPokracovani(const RadkyTela& radky);

/// A line cut into pieces of at most `znaku` characters, at a blank where one is near; each
/// continuation is indented by `odsazeni` blanks. Pieces are joined by '\n'.
QString ZalomitRadek(const QString& radek, int znaku, int odsazeni);

/// How the text report lays its lines out.
struct RozlozeniTextu {
    bool nasirku = false;
    int pixelu = 13;    // the data font's pixel size in report units
    int znaku = 0;      // characters a line holds
    int odsazeni = 0;   // indentation of a wrapped line's continuation
};

/// Fits the lines to the report's page: with `volitOrientaci` landscape is taken when the
/// widest line does not fit in portrait; then the largest font from 10 down to 7 points in
/// which it fits (7 points when none). Memo widths and the footer follow the page.
RozlozeniTextu PrizpusobitStrance(report::Sestava& sestava, const RadkyTela& radky, bool volitOrientaci);

/// The report of a text output with the lines fitted to the page; after a page setup the
/// lines are fitted again to the page chosen there.
std::unique_ptr<report::Sestava> VytvoritTextovouSestavu(const QString& titulek, const RadkyTela& radky);

} // namespace tabulon::rexor
