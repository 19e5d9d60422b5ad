#include "Umisteni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "moduly.h"

namespace tabulon {

UmisteniProgramu UrcitUmisteni(const QString& slozkaProgramu, bool zapisovatelna, bool instalace,
                               const QString& konfigurace, const QString& data, const QString& moduly) {
    if (zapisovatelna && !instalace) return {slozkaProgramu, slozkaProgramu, moduly};
    return {konfigurace, data, moduly};
}

bool PresunoutNastaveni(const QString& konfigurace, const QString& data) {
    const QString nove = konfigurace + QStringLiteral("/Tabulon.ini"), stare = data + QStringLiteral("/Tabulon.ini");
    if (QFileInfo::exists(nove) || !QFileInfo(stare).isFile()) return false;
    return QDir().mkpath(konfigurace) && QFile::rename(stare, nove);
}

UmisteniProgramu UmisteniTohotoBehu(bool pripravit) {
    const QString slozka = QCoreApplication::applicationDirPath();
    const std::filesystem::path cesta = QFile::encodeName(slozka).toStdString();
    const QString moduly = QFile::decodeName(QByteArray::fromStdString(NajitModul(cesta, "libRexor.so").parent_path().string()));
    const QString konfigurace = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const UmisteniProgramu u = UrcitUmisteni(slozka, QFileInfo(slozka).isWritable(), JeInstalace(cesta), konfigurace, data, moduly);
    if (!pripravit) return u;
    // The settings file is written into its folder as it is: the folder must be there.
    QDir().mkpath(u.nastaveni);
    if (u.nastaveni == konfigurace) PresunoutNastaveni(konfigurace, data);
    QDir().mkpath(u.data);
    return u;
}

} // namespace tabulon
