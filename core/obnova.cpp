#include "obnova.h"

#include <charconv>
#include <cstring>
#include <system_error>
#include <string_view>

#include "chyby.h"
#include "csv.h"
#include "soubory.h"

namespace tabulon {

namespace {

constexpr std::string_view kZacatek = "Tabulon obnova 1\n";
constexpr std::string_view kKonec = "\nTabulon obnova konec ";

const char* NazevKodovani(Kodovani k) {
    switch (k) {
    case Kodovani::Utf8: return "utf-8";
    case Kodovani::Utf8Bom: return "utf-8-bom";
    default: return "windows-1250";
    }
}

} // namespace

void ZapsatObnovu(const std::filesystem::path& soubor, const Tabulka& t, const ObnovaDokumentu& o) {
    AtomickyZapis zapis(soubor, AtomickyZapis::Prava::Soukrome);
    std::string hlava(kZacatek);
    hlava += "cesta=" + o.cesta + "\n";
    hlava += "oddelovac=" + std::to_string(static_cast<unsigned char>(o.oddelovac)) + "\n";
    hlava += std::string("zahlavi=") + (o.jeZahlavi ? "1" : "0") + "\n";
    hlava += std::string("kodovani=") + NazevKodovani(o.kodovani) + "\n";
    if (o.podpis)
        hlava += "podpis=" + std::to_string(o.podpis->existuje ? 1 : 0) + " " + std::to_string(o.podpis->velikost) + " " +
                 std::to_string(o.podpis->otisk) + " " + std::to_string(o.podpis->cas) + "\n";
    hlava += "\n";
    zapis.Zapsat(hlava.data(), hlava.size());
    // The data's length and hash close the file: a file cut short is told from a whole one.
    std::uint64_t bajtu = 0;
    Otisk otisk;
    ZapsatCsv(t, o.oddelovac, o.jeZahlavi, [&](const char* d, std::size_t n) {
        zapis.Zapsat(d, n);
        otisk.Pridat(d, n);
        bajtu += n;
    });
    const std::string konec = std::string(kKonec) + std::to_string(bajtu) + " " + std::to_string(otisk.Hotovo()) + "\n";
    zapis.Zapsat(konec.data(), konec.size());
    zapis.Dokoncit();
}

Tabulka CistObnovu(const std::filesystem::path& soubor, ObnovaDokumentu& o) {
    const auto necitelny = [&](const char* proc) {
        throw Chyba("Soubor obnovy „" + CestaUtf8(soubor) + "“ nelze použít: " + proc + ".");
    };
    Buffer b = NacistCelySoubor(soubor);
    const std::string_view v(b.data(), b.size());
    if (v.substr(0, kZacatek.size()) != kZacatek) necitelny("není to soubor obnovy");
    const std::size_t konecHlavy = v.find("\n\n", kZacatek.size() - 1);
    const std::size_t konec = v.rfind(kKonec);
    if (konecHlavy == std::string_view::npos || konec == std::string_view::npos || konec < konecHlavy + 2)
        necitelny("není celý");
    ObnovaDokumentu precteno;
    std::string_view hlava = v.substr(kZacatek.size(), konecHlavy - kZacatek.size());
    while (!hlava.empty()) {
        const std::size_t n = hlava.find('\n');
        const std::string_view radek = hlava.substr(0, n);
        hlava = n == std::string_view::npos ? std::string_view() : hlava.substr(n + 1);
        const std::size_t rovno = radek.find('=');
        if (rovno == std::string_view::npos) continue;
        const std::string_view klic = radek.substr(0, rovno), hodnota = radek.substr(rovno + 1);
        if (klic == "cesta") precteno.cesta = std::string(hodnota);
        else if (klic == "oddelovac") {
            unsigned c = 0;
            std::from_chars(hodnota.data(), hodnota.data() + hodnota.size(), c);
            precteno.oddelovac = static_cast<char>(c);
        } else if (klic == "zahlavi") precteno.jeZahlavi = hodnota == "1";
        else if (klic == "podpis") {
            // "<exists> <size> <hash> <time>"; a line that does not read whole is left out.
            PodpisSouboru p;
            unsigned existuje = 0;
            const char* z = hodnota.data();
            const char* k = z + hodnota.size();
            bool dobre = true;
            const auto cislo = [&](auto& cil) {
                while (z < k && *z == ' ') ++z;
                const auto r = std::from_chars(z, k, cil);
                dobre = dobre && r.ec == std::errc() && r.ptr != z;
                z = r.ptr;
            };
            cislo(existuje);
            cislo(p.velikost);
            cislo(p.otisk);
            cislo(p.cas);
            p.existuje = existuje == 1;
            if (dobre && z == k) precteno.podpis = p;
        } else if (klic == "kodovani")
            precteno.kodovani = hodnota == "utf-8" ? Kodovani::Utf8 : hodnota == "utf-8-bom" ? Kodovani::Utf8Bom : Kodovani::Windows1250;
    }
    if (precteno.cesta.empty() || (precteno.oddelovac != '|' && precteno.oddelovac != '\t' && precteno.oddelovac != ';'))
        necitelny("chybí v něm soubor nebo oddělovač");
    const std::string_view data = v.substr(konecHlavy + 2, konec - konecHlavy - 2);
    std::uint64_t bajtu = 0, otisk = 0;
    // The last line whole: "<bytes> <hash>" and its line end.
    const std::string_view pata = v.substr(konec + kKonec.size());
    const std::size_t mezera = pata.find(' ');
    if (mezera == std::string_view::npos || pata.empty() || pata.back() != '\n') necitelny("není celý");
    const auto prvni = std::from_chars(pata.data(), pata.data() + mezera, bajtu);
    const auto druhe = std::from_chars(pata.data() + mezera + 1, pata.data() + pata.size() - 1, otisk);
    if (prvni.ptr != pata.data() + mezera || druhe.ptr != pata.data() + pata.size() - 1 || bajtu != data.size() ||
        otisk != OtiskBajtu(data.data(), data.size()))
        necitelny("není celý");
    Buffer jenData(data.size());
    if (!data.empty()) std::memcpy(jenData.data(), data.data(), data.size());
    Tabulka t = NacistCsv(std::move(jenData), precteno.oddelovac, precteno.jeZahlavi);
    o = precteno;
    return t;
}

} // namespace tabulon
