#include "csv.h"

#include "chyby.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace tabulon {

bool JePlatnyOddelovac(char oddelovac) { return oddelovac == '|' || oddelovac == '\t' || oddelovac == ';'; }

std::string VychoziNazevPole(std::size_t c) { return "Pole " + std::to_string(c); }

class CteniCsv {
public:
    static Tabulka Nacist(Buffer data, char oddelovac, bool jeZahlavi, const Prubeh& prubeh);
};

class ZapisCsv {
public:
    static void Zapsat(const Tabulka& t, char oddelovac, bool jeZahlavi, const VystupBajtu& vystup,
                       const Prubeh& prubeh);
};

void HlasitPrubeh(const Prubeh& prubeh, std::uint64_t hotovo, std::uint64_t celkem) {
    if (prubeh && !prubeh(hotovo, celkem)) throw Preruseno();
}

namespace {

constexpr std::uint64_t kKrokPrubehu = 1u << 20;

} // namespace

Tabulka CteniCsv::Nacist(Buffer data, char oddelovac, bool jeZahlavi, const Prubeh& prubeh) {
    char* const zacatek = data.data();
    std::size_t velikost = data.size();
    if (velikost > 0)
        if (const void* z = std::memchr(zacatek, 0x1A, velikost))
            velikost = static_cast<std::size_t>(static_cast<char*>(const_cast<void*>(z)) - zacatek);

    // Count the lines first so the row list is allocated once at its final size.
    std::size_t radku = 0;
    for (const char* p = zacatek; p < zacatek + velikost;) {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(zacatek + velikost - p));
        ++radku;
        if (!lf) break;
        p = static_cast<const char*>(lf) + 1;
    }
    if (radku >= std::numeric_limits<std::uint32_t>::max() - 1)
        throw Chyba("Soubor má příliš mnoho řádků.");

    const std::size_t pocetRadku = std::max<std::size_t>(2, jeZahlavi ? radku : radku + 1);
    Tabulka t;
    std::vector<Tabulka::Radek>& radky = t.radky_.Zapis();
    Tabulka::SRezervou(radky, pocetRadku);
    radky.assign(pocetRadku, Tabulka::Radek{});
    t.oddelovacBloku_ = oddelovac;

    std::size_t nejvicPoli = 0;
    std::uint64_t dalsiHlaseni = kKrokPrubehu;
    char* p = zacatek;
    char* const konecDat = zacatek + velikost;
    for (std::size_t k = 1; k <= radku; ++k) {
        char* lf = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(konecDat - p)));
        char* konec = lf ? lf : konecDat;
        // Every CR is dropped: the one before LF ends the line, a lone one vanishes.
        if (char* cr = static_cast<char*>(std::memchr(p, '\r', static_cast<std::size_t>(konec - p)))) {
            char* w = cr;
            for (char* q = cr; q < konec; ++q)
                if (*q != '\r') *w++ = *q;
            konec = w;
        }
        const std::size_t t_radek = jeZahlavi ? k - 1 : k;
        const char* prvni = p;
        while (prvni < konec && static_cast<unsigned char>(*prvni) <= 0x20) ++prvni;
        if (prvni < konec) {  // not blank
            const auto delka = static_cast<std::size_t>(konec - p);
            if (delka >= Tabulka::kVlastni) throw Chyba("Řádek " + std::to_string(k) + " souboru je příliš dlouhý.");
            const std::size_t poli = 1 + static_cast<std::size_t>(std::count(p, konec, oddelovac));
            nejvicPoli = std::max(nejvicPoli, poli);
            auto& radek = radky[t_radek];
            radek.data = p;
            radek.delka = static_cast<std::uint32_t>(delka);
            radek.cislo = static_cast<std::uint32_t>(t_radek);
        }
        if (!lf) break;
        p = lf + 1;
        if (static_cast<std::uint64_t>(p - zacatek) >= dalsiHlaseni) {
            HlasitPrubeh(prubeh, static_cast<std::uint64_t>(p - zacatek), velikost);
            dalsiHlaseni += kKrokPrubehu;
        }
    }
    if (nejvicPoli >= std::numeric_limits<std::uint32_t>::max() / 8)
        throw Chyba("Soubor má příliš mnoho polí.");

    const std::size_t pocetSloupcu = std::max<std::size_t>(2, nejvicPoli + 1);
    t.sloupce_.resize(pocetSloupcu);
    for (std::size_t c = 1; c < pocetSloupcu; ++c) t.sloupce_[c] = static_cast<std::uint32_t>(c - 1);
    t.dalsiFyzPole_ = static_cast<std::uint32_t>(pocetSloupcu - 1);
    t.identita_ = true;
    if (velikost > 0) t.bloky_.push_back(std::make_shared<const Buffer>(std::move(data)));

    // Row 0 got no line, so every field takes its default name.
    if (!jeZahlavi) t.NastavitVychoziNazvy(pocetSloupcu - 1);
    if (prubeh) HlasitPrubeh(prubeh, velikost, velikost);
    return t;
}

Tabulka NacistCsv(Buffer data, char oddelovac, bool jeZahlavi, const Prubeh& prubeh) {
    return CteniCsv::Nacist(std::move(data), oddelovac, jeZahlavi, prubeh);
}

Tabulka NacistSoubor(const std::filesystem::path& cesta, char oddelovac, bool jeZahlavi, const Prubeh& prubeh) {
    Buffer data = NacistVstup(cesta);
    try {
        return NacistCsv(std::move(data), oddelovac, jeZahlavi, prubeh);
    } catch (const std::bad_alloc&) {
        SelhaniSouboru("načíst", cesta, "není dost paměti");
    }
}

Tabulka NacistSoubor(const std::filesystem::path& cesta, char oddelovac, bool jeZahlavi, Kodovani& kodovani,
                     const Prubeh& prubeh, std::uint64_t* otisk) {
    if (!JeUtf8(kodovani) && !otisk) return NacistSoubor(cesta, oddelovac, jeZahlavi, prubeh);
    Buffer data = NacistVstup(cesta);
    if (otisk) *otisk = OtiskBajtu(data.data(), data.size());
    Kodovani precteno = kodovani;
    if (JeUtf8(kodovani)) PrevestZUtf8(data, precteno, cesta);
    try {
        Tabulka t = NacistCsv(std::move(data), oddelovac, jeZahlavi, prubeh);
        kodovani = precteno;
        return t;
    } catch (const std::bad_alloc&) {
        SelhaniSouboru("načíst", cesta, "není dost paměti");
    }
}

void DavkaVystupu::Pridat(const char* data, std::size_t delka) {
    if (buffer_.size() + delka > kVelikost) {
        Odeslat();
        if (delka > kVelikost) {
            vystup_(data, delka);
            return;
        }
    }
    buffer_.insert(buffer_.end(), data, data + delka);
}

void DavkaVystupu::Pridat(char c, std::size_t pocet) {
    while (pocet > 0) {
        if (buffer_.size() >= kVelikost) Odeslat();
        const std::size_t kus = std::min(pocet, kVelikost - buffer_.size());
        buffer_.insert(buffer_.end(), kus, c);
        pocet -= kus;
    }
}

void DavkaVystupu::Odeslat() {
    if (!buffer_.empty()) vystup_(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void ZapisCsv::Zapsat(const Tabulka& t, char oddelovac, bool jeZahlavi, const VystupBajtu& vystup,
                      const Prubeh& prubeh) {
    DavkaVystupu davka(vystup);
    const std::size_t poli = t.sloupce_.size() - 1;
    const std::size_t prvni = jeZahlavi ? 0 : 1;
    const std::size_t radku = t.radky_.size();
    std::vector<std::string_view> fyz;
    std::vector<char> prevod;
    // The shown fields with values kept apart, in field order: a row as read is written as its
    // bytes with those values spliced in, not field by field.
    std::vector<const Tabulka::Prekryti*> prekryte;
    for (const auto& p : t.prekryti_)
        if (p.pole < poli) prekryte.push_back(&p);
    std::sort(prekryte.begin(), prekryte.end(), [](const auto* a, const auto* b) { return a->pole < b->pole; });
    const char odd = t.oddelovacBloku_;
    // The field after the kolik-th separator from `od`.
    const auto zaOddelovaci = [odd](const char* od, const char* konec, std::size_t kolik) {
        for (; kolik > 0; --kolik) od = static_cast<const char*>(std::memchr(od, odd, static_cast<std::size_t>(konec - od))) + 1;
        return od;
    };
    for (std::size_t r = prvni; r < radku; ++r) {
        const Tabulka::Radek& radek = t.radky_[r];
#if defined(__GNUC__)
        // After a sort the rows lie scattered over the file buffer: ask for them ahead of the copy.
        // A blank or new row has no bytes; the second line is an address only (a prefetch never
        // faults), so it is computed without pointer arithmetic past a short row.
        if (r + 16 < radku) {
            if (const char* d = t.radky_[r + 16].data) {
                __builtin_prefetch(d);
                __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(d) + 64));
            }
        }
#endif
        // Default names are not stored in the names row.
        const bool vychoziNazvy = r == 0 && t.vychozichNazvu_ > 0;
        bool hotovo = false;
        if (t.identita_ && !Tabulka::JeVlastni(radek) && !vychoziNazvy && t.PrekrytyRadek(r)) {
            const std::size_t ma = t.PocetFyzPoli(radek);
            if (ma <= poli && oddelovac == odd) {
                // n fields are written; p is where the row's bytes go on: its start, or the
                // separator after field n - 1.
                const char* p = radek.data;
                const char* const konec = radek.data + radek.delka;
                std::size_t n = 0;
                for (const Tabulka::Prekryti* k : prekryte) {
                    const std::size_t f = k->pole;
                    if (k->Index(r) == Tabulka::kBezPrekryti) continue;
                    if (f < ma) {
                        const char* zacatek = zaOddelovaci(p, konec, n == 0 ? f : f - n + 1);
                        davka.Pridat(p, static_cast<std::size_t>(zacatek - p));
                        const void* s = std::memchr(zacatek, odd, static_cast<std::size_t>(konec - zacatek));
                        p = s ? static_cast<const char*>(s) : konec;
                    } else {
                        davka.Pridat(p, static_cast<std::size_t>(konec - p));
                        p = konec;
                        n = std::max(n, ma);
                        davka.Pridat(oddelovac, n == 0 ? f : f - n + 1);
                    }
                    const std::string_view h = t.HodnotaPole(k->pole, r);
                    davka.Pridat(h.data(), h.size());
                    n = f + 1;
                }
                davka.Pridat(p, static_cast<std::size_t>(konec - p));
                davka.Pridat(oddelovac, poli - std::max<std::size_t>({n, ma, 1}));
                hotovo = true;
            }
        } else if (t.identita_ && !Tabulka::JeVlastni(radek) && !vychoziNazvy) {
            // A row as read: its bytes already are its fields joined by the read separator.
            const std::size_t ma = t.PocetFyzPoli(radek);
            if (ma <= poli) {
                if (oddelovac == t.oddelovacBloku_) {
                    davka.Pridat(radek.data, radek.delka);
                } else {
                    // Fields read from the file cannot hold the old separator, so swapping it
                    // byte for byte is exact; a field holding the new one is written unchanged.
                    prevod.assign(radek.data, radek.data + radek.delka);
                    std::replace(prevod.begin(), prevod.end(), t.oddelovacBloku_, oddelovac);
                    davka.Pridat(prevod.data(), prevod.size());
                }
                davka.Pridat(oddelovac, poli - std::max<std::size_t>(ma, 1));
                hotovo = true;
            }
        }
        if (!hotovo) {
            t.PoleRadku(r, 0, fyz);
            for (std::size_t c = 1; c <= poli; ++c) {
                if (c > 1) davka.Pridat(oddelovac, 1);
                const std::uint32_t f = t.sloupce_[c];
                if (vychoziNazvy && t.JeVychoziNazev(f)) davka << "Pole " << std::to_string(f + 1);
                else if (f < fyz.size()) davka.Pridat(fyz[f].data(), fyz[f].size());
            }
        }
        davka.Pridat("\r\n", 2);
        if (prubeh && (r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, radku);
    }
    davka.Odeslat();
    if (prubeh) HlasitPrubeh(prubeh, radku, radku);
}

void ZapsatCsv(const Tabulka& tabulka, char oddelovac, bool jeZahlavi, const VystupBajtu& vystup,
               const Prubeh& prubeh) {
    ZapisCsv::Zapsat(tabulka, oddelovac, jeZahlavi, vystup, prubeh);
}

void ZapsatCsv(const Tabulka& tabulka, char oddelovac, bool jeZahlavi, Kodovani kodovani, const VystupBajtu& vystup,
               const Prubeh& prubeh) {
    if (!JeUtf8(kodovani)) return ZapisCsv::Zapsat(tabulka, oddelovac, jeZahlavi, vystup, prubeh);
    if (kodovani == Kodovani::Utf8Bom) vystup(kBomUtf8, 3);
    // The chunks come whole from the batch: one conversion per megabyte, none for plain ASCII,
    // into one buffer that is never cleared (no zero-filling of three bytes per byte).
    std::unique_ptr<char[]> prevod;
    std::size_t mista = 0;
    ZapisCsv::Zapsat(
        tabulka, oddelovac, jeZahlavi,
        [&](const char* data, std::size_t delka) {
            if (JeAscii(data, delka)) return vystup(data, delka);
            if (mista < 3 * delka) {
                mista = 3 * delka;
                prevod = std::make_unique_for_overwrite<char[]>(mista);
            }
            vystup(prevod.get(), PrevestDoUtf8(data, delka, prevod.get()));
        },
        prubeh);
}

void UlozitSoubor(const Tabulka& tabulka, const std::filesystem::path& cesta, char oddelovac, bool jeZahlavi,
                  const Prubeh& prubeh) {
    UlozitSoubor(tabulka, cesta, oddelovac, jeZahlavi, Kodovani::Windows1250, prubeh);
}

void UlozitSoubor(const Tabulka& tabulka, const std::filesystem::path& cesta, char oddelovac, bool jeZahlavi,
                  Kodovani kodovani, const Prubeh& prubeh) {
    AtomickyZapis soubor(cesta);
    ZapsatCsv(tabulka, oddelovac, jeZahlavi, kodovani,
              [&soubor](const char* data, std::size_t delka) { soubor.Zapsat(data, delka); }, prubeh);
    soubor.Dokoncit();
}

std::string ObsahNovehoSouboru(std::size_t pocetPoli, char oddelovac, bool jeZahlavi) {
    std::string obsah;
    if (jeZahlavi) {
        for (std::size_t c = 1; c <= pocetPoli; ++c) {
            if (c > 1) obsah += oddelovac;
            obsah += VychoziNazevPole(c);
        }
        obsah += "\r\n";
    }
    obsah.append(pocetPoli > 0 ? pocetPoli - 1 : 0, oddelovac);
    obsah += "\r\n";
    return obsah;
}

void VytvoritNovySoubor(const std::filesystem::path& cesta, std::size_t pocetPoli, char oddelovac, bool jeZahlavi) {
    const std::string obsah = ObsahNovehoSouboru(pocetPoli, oddelovac, jeZahlavi);
    AtomickyZapis soubor(cesta);
    soubor.Zapsat(obsah.data(), obsah.size());
    soubor.Dokoncit();
}

Tabulka TabulkaNovehoSouboru(std::size_t pocetPoli, char oddelovac, bool jeZahlavi) {
    const std::string obsah = ObsahNovehoSouboru(pocetPoli, oddelovac, jeZahlavi);
    Buffer data(obsah.size());
    std::memcpy(data.data(), obsah.data(), obsah.size());
    Tabulka t = NacistCsv(std::move(data), oddelovac, jeZahlavi);
    if (t.PocetSloupcu() < pocetPoli + 1) {
        // Only a blank record line without a header gets here: the fields keep default names.
        Tabulka nova;
        nova.NastavitPocetSloupcu(pocetPoli + 1);
        nova.NastavitVychoziNazvy(pocetPoli);
        return nova;
    }
    return t;
}

} // namespace tabulon
