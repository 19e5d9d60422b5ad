#pragma once
// Command-line parsing shared by the subcommands of tabulon-cli.

#include <string>
#include <string_view>
#include <vector>

#include "kodovani_souboru.h"
#include "tabulka.h"

namespace tabulon::cli {

/// A usage error: printed with a hint to the command's help, exit code 2.
struct ChybaPouziti {
    std::string zprava;
};

/// The arguments after the subcommand, consumed from left to right.
class Argumenty {
public:
    explicit Argumenty(std::vector<std::string> args) : args_(std::move(args)) {}
    /// True (and consumed) when the next argument is `volba`.
    bool Volba(std::string_view volba);
    /// The value after `volba` when it is the next argument.
    bool Hodnota(std::string_view volba, std::string& hodnota);
    /// The next argument if it is not an option; after a lone "--" every argument is one.
    bool Pozicni(std::string& hodnota);
    bool Prazdne() const { return i_ >= args_.size(); }
    /// Reports the first argument nobody took as a usage error.
    void KontrolaKonce() const;
    const std::string& Dalsi() const { return args_[i_]; }
    /// The arguments not taken yet, taken all at once.
    std::vector<std::string> Zbytek() {
        std::vector<std::string> z(args_.begin() + static_cast<std::ptrdiff_t>(i_), args_.end());
        i_ = args_.size();
        return z;
    }

private:
    std::vector<std::string> args_;
    std::size_t i_ = 0;
    bool konecVoleb_ = false;
};

/// "pipe", "tab" or "semicolon", or the character itself, to the separator byte.
char OddelovacZNazvu(const std::string& nazev);

/// "windows-1250", "utf-8" or (for output only) "utf-8-bom" to the encoding.
Kodovani KodovaniZNazvu(const std::string& nazev, bool sBom);
/// The name of an encoding as the options and the JSON of detect spell it.
const char* NazevKodovani(Kodovani kodovani);

/// How the input file is read: --separator, --header and --encoding, as the editor's open dialog asks.
struct VolbyVstupu {
    char oddelovac = '|';
    bool zahlavi = false;
    Kodovani kodovani = Kodovani::Windows1250;
    /// --encoding auto: the encoding found in the input's first 64 KB.
    bool automaticke = false;
    /// Takes --separator, --header or --encoding when it is the next argument.
    bool Cist(Argumenty& args);
    /// Reads the input; `precteno` receives the encoding it was read in (a UTF-8 mark included),
    /// which a command writing a table file writes again.
    Tabulka Nacist(const std::string& cesta, Kodovani& precteno) const;
    Tabulka Nacist(const std::string& cesta) const {
        Kodovani k;
        return Nacist(cesta, k);
    }
};

/// Runs the subcommand `nazev` as a script expects: a usage error prints its message and a hint
/// to the command's --help (exit 2), a data or file error its message (exit 1).
int ProvestPrikaz(int (*prikaz)(Argumenty&), Argumenty& args, const char* nazev);

/// Writes to stdout; a failed write (full disk, closed pipe) is an error.
void ZapsatStdout(std::string_view s);
/// Flushes stdout; a failure is an error.
void DokoncitStdout();

} // namespace tabulon::cli
