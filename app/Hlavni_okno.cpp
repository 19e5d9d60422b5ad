// The main window as a desktop window: its place and size kept in the settings file, files
// dropped on it, and files named by URI on the command line.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <charconv>

#include "Hlavni_f.h"

namespace tabulon {

namespace {

constexpr std::string_view kSekceOkna = "Okno";

int CistCislo(const IniSoubor& ini, std::string_view klic) {
    const std::string h = ini.Cist(kSekceOkna, klic, "");
    int v = 0;
    const auto [konec, chyba] = std::from_chars(h.data(), h.data() + h.size(), v);
    return chyba == std::errc() && konec == h.data() + h.size() ? v : -1;
}

// A rectangle is on a screen when enough of it to grab and move is there.
bool NaObrazovce(const QRect& r) {
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect spolecne = s->availableGeometry().intersected(r);
        if (spolecne.width() >= std::min(r.width(), 100) && spolecne.height() >= std::min(r.height(), 50)) return true;
    }
    return false;
}

} // namespace

namespace {

// The local file of a file: URL; "file://localhost/..." names this machine too.
QString MistniSoubor(const QUrl& adresa) {
    if (!adresa.isLocalFile()) return {};
    if (adresa.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return adresa.path();
    return adresa.toLocalFile();
}

} // namespace

QString THlavni::CestaZArgumentu(const QString& argument) {
    if (!argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return argument;
    const QString cesta = MistniSoubor(QUrl(argument));
    return cesta.isEmpty() ? argument : cesta;
}

void THlavni::ObnovitUmisteni() {
    const IniSoubor ini = nastaveni_.Nacist();
    const QRect r(CistCislo(ini, "Vlevo"), CistCislo(ini, "Nahore"), CistCislo(ini, "Sirka"), CistCislo(ini, "Vyska"));
    if (r.width() > 0 && r.height() > 0 && r.x() > -100000 && r.y() > -100000) {
        // A size the screens cannot hold any more (another monitor now) shrinks to fit.
        QRect cil(r.topLeft(), r.size().expandedTo(minimumSize()));
        if (const QScreen* s = QGuiApplication::primaryScreen()) cil.setSize(cil.size().boundedTo(s->availableGeometry().size()).expandedTo(minimumSize()));
        if (!NaObrazovce(cil)) cil.moveTopLeft(geometry().topLeft());
        setGeometry(cil);
        obnoveno_ = true;
    }
    if (ini.Cist(kSekceOkna, "Maximalizovano", "0") == "1") {
        setWindowState(windowState() | Qt::WindowMaximized);
        obnoveno_ = true;
    }
}

void THlavni::UlozitUmisteni() {
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    const std::string hodnoty[][2] = {{"Vlevo", std::to_string(r.x())},
                                      {"Nahore", std::to_string(r.y())},
                                      {"Sirka", std::to_string(r.width())},
                                      {"Vyska", std::to_string(r.height())},
                                      {"Maximalizovano", isMaximized() ? "1" : "0"}};
    const IniSoubor ini = nastaveni_.Nacist();
    bool zmena = false;
    for (const auto& [klic, hodnota] : hodnoty) zmena |= ini.Cist(kSekceOkna, klic, "") != hodnota;
    if (!zmena) return;
    try {
        nastaveni_.Zmenit([&hodnoty](IniSoubor& soubor) {
            for (const auto& [klic, hodnota] : hodnoty) soubor.Zapsat(kSekceOkna, klic, hodnota);
        });
    } catch (const std::exception&) {
        // The window's place is a convenience: a settings file that cannot be written must
        // not keep the program from ending.
    }
}

// The local file a drag carries; empty when it carries none.
static QString SouborPretazeni(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& adresa : data->urls())
        if (const QString cesta = MistniSoubor(adresa); !cesta.isEmpty()) return cesta;
    return {};
}

void THlavni::dragEnterEvent(QDragEnterEvent* udalost) {
    if (!zaneprazdneno_ && !SouborPretazeni(udalost->mimeData()).isEmpty()) udalost->acceptProposedAction();
}

void THlavni::dropEvent(QDropEvent* udalost) {
    const QString cesta = SouborPretazeni(udalost->mimeData());
    if (cesta.isEmpty()) return;
    udalost->acceptProposedAction();
    // The drag source waits for the drop to finish: the dialogs come after it.
    QTimer::singleShot(0, this, [this, cesta] { Spustit([this, cesta] { OtevritPretazeny(cesta); }); });
}

void THlavni::OtevritPretazeny(const QString& cesta) {
    if (JeOtevren()) {
        if (!PotvrditZavreni()) return;
        Zavrit();
    }
    OtevritSNastavenim(cesta);
}

} // namespace tabulon
