#include "Zasuvky.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "moduly.h"

namespace tabulon {

namespace {

QString& VynechanaSlozka() {
    static QString slozka;
    return slozka;
}

} // namespace

QString OmezitZasuvneModuly() {
    const std::filesystem::path program = SlozkaProgramu();
    if (program.empty()) return {};
    const std::string duvod = DuvodOdmitnutiZasuvek(program);
    if (duvod.empty()) return {};
    const QString slozka = QDir(QFile::decodeName(QByteArray::fromStdString(program.string()))).canonicalPath();
    VynechanaSlozka() = slozka;
    // Qt appends the program folder to the paths it computes when the application object is
    // made and keeps only the removals made from paths it knew before. So it is made to know
    // the folder first (through QT_PLUGIN_PATH, restored at once), then the folder is removed.
    const bool bylaPromenna = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray promenna = qgetenv("QT_PLUGIN_PATH");
    QByteArray sCestou = QFile::encodeName(slozka);
    if (!promenna.isEmpty()) sCestou += QDir::listSeparator().toLatin1() + promenna;
    qputenv("QT_PLUGIN_PATH", sCestou);
    QStringList cesty = QCoreApplication::libraryPaths();
    if (bylaPromenna)
        qputenv("QT_PLUGIN_PATH", promenna);
    else
        qunsetenv("QT_PLUGIN_PATH");
    cesty.removeAll(slozka);
    QCoreApplication::setLibraryPaths(cesty);
    return QString::fromStdString(duvod);
}

void DokoncitOmezeniZasuvek() {
    if (!VynechanaSlozka().isEmpty()) QCoreApplication::removeLibraryPath(VynechanaSlozka());
}

} // namespace tabulon
