// A Qt plugin that leaves a mark: loading it writes the file named by TABULON_ZNACKA, so a
// test can tell whether Qt loaded code from a folder.

#include <QGenericPlugin>
#include <cstdio>
#include <cstdlib>

namespace {

const bool zapsano = [] {
    if (const char* cesta = std::getenv("TABULON_ZNACKA"))
        if (std::FILE* f = std::fopen(cesta, "w")) {
            std::fputs("loaded\n", f);
            std::fclose(f);
        }
    return true;
}();

} // namespace

class ZnackaZasuvka : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "znacka_zasuvka.json")
public:
    QObject* create(const QString&, const QString&) override { return nullptr; }
};

#include "znacka_zasuvka.moc"
