#pragma once
// The open document: the table and the state the main window keeps beside it.

#include <string>

#include "tabulka.h"

namespace tabulon {

struct Dokument {
    Tabulka tabulka;
    /// Separator of the open file and of the next one to open: '|', TAB or ';'.
    char oddelovac = '|';
    /// The file's first line holds the field names.
    bool jeZahlavi = false;
    /// The table changed since it was read or written.
    bool zmeneno = false;
    /// Full path of the open file; empty with no document.
    std::string cesta;
    /// A document is open (the grid is shown).
    bool otevren = false;

    /// Back to the empty state; the separator is kept for the next open.
    void Zavrit() {
        cesta.clear();
        zmeneno = false;
        tabulka.Vyprazdnit();
        otevren = false;
        jeZahlavi = false;
    }
};

} // namespace tabulon
