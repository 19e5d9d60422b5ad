#include "Nastaveni.h"

#include "Prevod.h"
#include "Zpravy.h"
#include "chyby.h"

namespace tabulon {

IniSoubor Nastaveni::Nacist() {
    if (necitelne_) return IniSoubor();
    try {
        return IniSoubor::Nacist(NaCestu(cesta_));
    } catch (const ChybaSouboru& chyba) {
        // Writing the histories over it would lose whatever it holds.
        necitelne_ = true;
        Varovani(QString(), TextChyby(chyba) +
                                QStringLiteral("\r\nHistorie souborů a hledání zůstane v tomto spuštění prázdná "
                                               "a soubor nastavení se nezmění."));
        return IniSoubor();
    }
}

void Nastaveni::Zmenit(const std::function<void(IniSoubor&)>& zmena) {
    IniSoubor ini = Nacist();
    if (necitelne_) return;
    zmena(ini);
    ini.Ulozit(NaCestu(cesta_));
}

} // namespace tabulon
