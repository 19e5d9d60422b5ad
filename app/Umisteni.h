#pragma once
// Where the editor keeps its settings file and templates, and where it finds its report module.

#include <QString>

namespace tabulon {

struct UmisteniProgramu {
    QString nastaveni;  // folder of Tabulon.ini
    QString data;       // folder holding the templates folder "Ses"
    QString moduly;     // folder the report module is loaded from
};

/// The rule: beside the executable when its folder is writable and it is no installation (a
/// build tree, a portable folder); otherwise the user's configuration folder for the settings
/// and data folder for the templates, so an installation is never written into, by root
/// neither. Modules come from `moduly`, found beside the executable or in the installation.
UmisteniProgramu UrcitUmisteni(const QString& slozkaProgramu, bool zapisovatelna, bool instalace,
                               const QString& konfigurace, const QString& data, const QString& moduly);

/// Moves a settings file an earlier version kept in the data folder to the configuration
/// folder, unless one is there already; true when it moved.
bool PresunoutNastaveni(const QString& konfigurace, const QString& data);

/// The rule applied to this run. With `pripravit` the folders are made and a settings file
/// kept in the user's data folder by earlier versions is moved to the configuration folder once.
UmisteniProgramu UmisteniTohotoBehu(bool pripravit = true);

} // namespace tabulon
