/*
 * Turns the words after a subcommand into options, values and file names, and into the settings
 * under which the input table is read. Argumenty keeps one cursor into the list: a call that
 * matches moves it on, so a command tries its options one after another and calls KontrolaKonce
 * when none fits. Usage mistakes travel as ChybaPouziti, and ProvestPrikaz turns them and the
 * other errors into a message on stderr and an exit code.
 */
#include "argumenty.h"

#include <cstdio>
#include <exception>
#include <new>

#include "chyby.h"
#include "csv.h"
#include "detekce.h"

namespace tabulon::cli {

bool Argumenty::Volba(std::string_view volba) {
    if (!konecVoleb_ && i_ < args_.size() && args_[i_] == volba) {
        ++i_;
        return true;
    }
    return false;
}

bool Argumenty::Hodnota(std::string_view volba, std::string& hodnota) {
    if (konecVoleb_ || i_ >= args_.size()) return false;
    const std::string& a = args_[i_];
    if (a == volba) {
        // The next word is the value even if it starts with a dash: "--find -h" stores "-h". Just
        // the end of the list is an error.
        if (i_ + 1 >= args_.size()) throw ChybaPouziti{"Volba " + std::string(volba) + " potřebuje hodnotu."};
        hodnota = args_[i_ + 1];
        i_ += 2;
        return true;
    }
    // Also accept --volba=hodnota.
    if (a.size() > volba.size() && a.compare(0, volba.size(), volba) == 0 && a[volba.size()] == '=') {
        // For "--field=3" the option has 7 characters, so the value starts at index 8. "--field="
        // still matches and gives an empty value.
        hodnota = a.substr(volba.size() + 1);
        ++i_;
        return true;
    }
    return false;
}

bool Argumenty::Pozicni(std::string& hodnota) {
    if (i_ >= args_.size()) return false;
    const std::string& a = args_[i_];
    if (a == "--" && !konecVoleb_) {
        konecVoleb_ = true;
        ++i_;
        // Recurses once at most, as konecVoleb_ is now set; a second "--" is then returned as an
        // ordinary value.
        return Pozicni(hodnota);
    }
    // A lone "-" has size 1 and so counts as positional: it names a standard stream.
    if (!konecVoleb_ && a.size() > 1 && a[0] == '-') return false;
    hodnota = a;
    ++i_;
    return true;
}

void Argumenty::KontrolaKonce() const {
    if (i_ >= args_.size()) return;
    const std::string& a = args_[i_];
    if (!konecVoleb_ && a.size() > 1 && a[0] == '-') throw ChybaPouziti{"Neznámá volba: " + a};
    throw ChybaPouziti{"Nadbytečný argument: " + a};
}

char OddelovacZNazvu(const std::string& nazev) {
    // The name, or the character itself as a shell passes it ('|', ';', a TAB).
    if (nazev == "pipe" || nazev == "|") return '|';
    if (nazev == "tab" || nazev == "\t") return '\t';
    if (nazev == "semicolon" || nazev == ";") return ';';
    throw ChybaPouziti{"Neznámý oddělovač: " + nazev + " (povolené jsou pipe, tab a semicolon, nebo znaky |, ; a tabulátor)."};
}

Kodovani KodovaniZNazvu(const std::string& nazev, bool sBom) {
    if (nazev == "windows-1250") return Kodovani::Windows1250;
    if (nazev == "utf-8") return Kodovani::Utf8;
    if (sBom && nazev == "utf-8-bom") return Kodovani::Utf8Bom;
    throw ChybaPouziti{"Neznámé kódování: " + nazev + " (povolené jsou windows-1250, utf-8 a " +
                       (sBom ? "utf-8-bom)." : "auto).")};
}

const char* NazevKodovani(Kodovani kodovani) {
    switch (kodovani) {
    case Kodovani::Utf8: return "utf-8";
    case Kodovani::Utf8Bom: return "utf-8-bom";
    default: return "windows-1250";
    }
}

Tabulka VolbyVstupu::Nacist(const std::string& cesta, Kodovani& precteno) const {
    if (!automaticke) {
        precteno = kodovani;
        return NacistSoubor(CestaZUtf8(cesta), oddelovac, zahlavi, precteno);
    }
    // The whole input is read once (it may be a pipe); the guess looks at its start.
    Buffer data = NacistVstup(CestaZUtf8(cesta));
    // The second argument is true when the whole input is no longer than the sample.
    precteno = Detekovat(std::string_view(data.data(), data.size()), data.size() <= kVzorekDetekce).kodovani;
    // Must come before the buffer is moved into NacistCsv, since the cells are kept in
    // windows-1250.
    if (JeUtf8(precteno)) PrevestZUtf8(data, precteno, CestaZUtf8(cesta));
    return NacistCsv(std::move(data), oddelovac, zahlavi);
}

bool VolbyVstupu::Cist(Argumenty& args) {
    std::string hodnota;
    if (args.Hodnota("--encoding", hodnota)) {
        // The last --encoding wins: a named one after "auto" switches the detection off again.
        automaticke = hodnota == "auto";
        if (!automaticke) kodovani = KodovaniZNazvu(hodnota, false);
        return true;
    }
    if (args.Hodnota("--separator", hodnota)) {
        oddelovac = OddelovacZNazvu(hodnota);
        return true;
    }
    if (args.Volba("--header")) {
        zahlavi = true;
        return true;
    }
    return false;
}

// ChybaPouziti has no base class, so the std::exception handler would miss it. bad_alloc derives
// from std::exception and has to be caught before it to get its own message.
int ProvestPrikaz(int (*prikaz)(Argumenty&), Argumenty& args, const char* nazev) {
    try {
        return prikaz(args);
    } catch (const ChybaPouziti& e) {
        std::fprintf(stderr, "tabulon-cli: %s\nNápověda: tabulon-cli %s --help\n", e.zprava.c_str(), nazev);
        return 2;
    } catch (const Chyba& e) {
        std::fprintf(stderr, "tabulon-cli: %s\n", e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tabulon-cli: Na tuto operaci není dost paměti.\n");
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tabulon-cli: Vnitřní chyba: %s\n", e.what());
        return 1;
    }
}

void ZapsatStdout(std::string_view s) {
    if (!s.empty() && std::fwrite(s.data(), 1, s.size(), stdout) != s.size()) throw Chyba("Výstup nelze zapsat.");
}

void DokoncitStdout() {
    // Output is buffered, so a full disk may show up only here; call it after the last
    // ZapsatStdout.
    if (std::fflush(stdout) != 0) throw Chyba("Výstup nelze zapsat.");
}

} // namespace tabulon::cli
