#pragma once
// What a dialog may ask of the window that shows the document: where the user stands, moving
// to a record, and running a change as long work under the one guard. The window hears of the
// document's changes itself and shows them. Dialogs get this and the document, never the main
// window.

#include <QString>
#include <functional>

#include "csv.h"

class QWidget;

namespace tabulon {

class Pohled {
public:
    virtual ~Pohled() = default;
    /// The window dialogs belong to.
    virtual QWidget* Okno() = 0;
    /// Current record and field (1-based; 1 when no cell is current).
    virtual int AktualniRadek() const = 0;
    virtual int AktualniSloupec() const = 0;
    /// Makes a record current in the current field, scrolled into view.
    virtual void NastavitAktualniRadek(int radek) = 0;
    /// True while long work runs: nothing else may start.
    virtual bool Zaneprazdneno() const = 0;
    /// Runs work as long work: busy cursor, progress, no input meanwhile.
    virtual void DlouhaOperace(const std::function<void(const Prubeh&)>& prace) = 0;
    /// The path of the open document as the status bar shows it.
    virtual QString CestaDokumentu() const = 0;
    /// Shows a document just opened on the document (a new file).
    virtual void ZobrazitOtevreny(const QString& cesta) = 0;
};

/// The last search (text, field and whole-cell flag), kept across documents.
struct StavHledani {
    std::string vyraz;
    int sloupec = 0;
    bool celeVyrazy = false;
};

} // namespace tabulon
