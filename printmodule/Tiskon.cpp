#include "Tiskon.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "Dialogy.h"
#include "HlavniFR_f.h"
#include "SestavaTisku.h"
#include "Prevod.h"
#include "Zpravy.h"

#if defined(__linux__)
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// A Qt application made off the process's main thread corrupts memory when it ends.
bool HlavniVlakno() {
#if defined(__linux__)
    return static_cast<long>(getpid()) == syscall(SYS_gettid);
#else
    return true;
#endif
}

void Odmitnout(const char* duvod) {
    std::fprintf(stderr, "Tiskon: SpustitNahled odmítnuto: %s\n", duvod);
    std::fflush(stderr);
}

} // namespace

extern "C" void TiskonNastavitDialogy(tabulon::RozhraniDialogu* dialogy) { tabulon::NastavitDialogy(dialogy); }

extern "C" void SpustitNahled(std::uintptr_t okno, const char* titulek, const char* telo) {
    using namespace tabulon::tiskon;
    std::unique_ptr<QApplication> vlastni;
    if (QCoreApplication* aplikace = QCoreApplication::instance()) {
        if (QThread::currentThread() != aplikace->thread()) {
            Odmitnout("volání musí přijít z hlavního (grafického) vlákna hostitele.");
            return;
        }
        if (!qobject_cast<QApplication*>(aplikace)) {
            Odmitnout("hostitel má aplikační objekt Qt bez oken (QApplication chybí).");
            return;
        }
    } else {
        if (!HlavniVlakno()) {
            Odmitnout("volání musí přijít z hlavního (grafického) vlákna hostitele.");
            return;
        }
        // A host without Qt: the library makes the application object for this call.
        static int argc = 1;
        static char nazev[] = "Tiskon";
        static char* argv[] = {nazev, nullptr};
        vlastni = std::make_unique<QApplication>(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Tiskon"));
        tabulon::NacistCeskyPreklad();
    }

    NadpisTisku = titulek ? titulek : "";
    // The PDF export starts beside the printed document when the title names one.
    if (const QString dokument = tabulon::NaText(CestaVNadpisu(NadpisTisku)); QFileInfo(dokument).isFile())
        tabulon::ZapamatovatSlozku(QFileInfo(dokument).absoluteFilePath());
    SeznamRadku = RozdelitTelo(telo);
    {
        THlavniFR formular;
        formular.Ed_Nadpis->setText(tabulon::NaText(titulek ? titulek : ""));
        // The host's window owns the form.
        std::unique_ptr<QWindow> hostitel;
        if (okno != 0 && QGuiApplication::platformName() != QLatin1String("offscreen")) {
            hostitel.reset(QWindow::fromWinId(static_cast<WId>(okno)));
            formular.winId();
            if (hostitel && formular.windowHandle()) formular.windowHandle()->setTransientParent(hostitel.get());
        }
        // Centred by the module itself: without a window manager nobody else does it.
        if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
            formular.move(obrazovka->availableGeometry().center() - formular.rect().center());
        tabulon::Dialogy().Spustit(formular);
        if (formular.windowHandle()) formular.windowHandle()->setTransientParent(nullptr);
    }
}
