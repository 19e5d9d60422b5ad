#pragma once
// The settings file (file and search histories) beside the program.

#include <QString>
#include <functional>

#include "ini.h"

namespace tabulon {

class Nastaveni {
public:
    explicit Nastaveni(QString cesta) : cesta_(std::move(cesta)) {}
    const QString& Cesta() const { return cesta_; }
    /// The file as read; a missing one is empty. One that exists but cannot be read reads as
    /// empty for the rest of this run, is never written over, and the user is told once.
    IniSoubor Nacist();
    /// Reads the file again, changes it and writes it; nothing when it cannot be read. A failed
    /// write throws.
    void Zmenit(const std::function<void(IniSoubor&)>& zmena);

private:
    QString cesta_;
    bool necitelne_ = false;
};

} // namespace tabulon
