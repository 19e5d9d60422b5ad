// Renders an SVG picture into PNG files of given square sizes, for desktops that want bitmaps
// beside the scalable icon. Usage: vykreslit_ikonu SOURCE.svg TARGET_FOLDER SIZE...
// Writes TARGET_FOLDER/<size>x<size>/apps/<name>.png, the layout of an icon theme.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication aplikace(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() < 4) {
        std::fputs("Použití: vykreslit_ikonu ZDROJ.svg CILOVA_SLOZKA VELIKOST...\n", stderr);
        return 2;
    }
    const QString zdroj = argumenty.at(1);
    const QString jmeno = QFileInfo(zdroj).completeBaseName();
    for (qsizetype i = 3; i < argumenty.size(); ++i) {
        bool cislo = false;
        const int velikost = argumenty.at(i).toInt(&cislo);
        if (!cislo || velikost <= 0 || velikost > 1024) {
            std::fprintf(stderr, "Neplatná velikost: %s\n", qPrintable(argumenty.at(i)));
            return 2;
        }
        // Each size from the drawing itself, not a scaled bitmap: small sizes stay sharp.
        QImageReader cteni(zdroj);
        cteni.setScaledSize(QSize(velikost, velikost));
        const QImage obrazek = cteni.read();
        if (obrazek.isNull()) {
            std::fprintf(stderr, "Obrázek %s nelze vykreslit: %s\n", qPrintable(zdroj), qPrintable(cteni.errorString()));
            return 1;
        }
        const QString slozka = QStringLiteral("%1/%2x%2/apps").arg(argumenty.at(2)).arg(velikost);
        const QString cil = slozka + QLatin1Char('/') + jmeno + QStringLiteral(".png");
        if (!QDir().mkpath(slozka) || !obrazek.save(cil, "PNG")) {
            std::fprintf(stderr, "Soubor %s nelze zapsat.\n", qPrintable(cil));
            return 1;
        }
    }
    return 0;
}
