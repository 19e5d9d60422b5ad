// Recovery of unsaved changes: the document's table written to the user's data folder a few
// seconds after a change, on a worker over a row-sharing copy, and offered at the next start
// when the program did not end normally.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTimer>

#include "BehFiltru.h"
#include "Hlavni_f.h"
#include "Prevod.h"
#include "Zpravy.h"
#include "obnova.h"

namespace tabulon {

namespace {

// After a change the recovery waits this long for more; it is written at most this often.
constexpr int kPoZmene = 3000;
constexpr int kNejcasteji = 30000;

} // namespace

void THlavni::PripravitObnovu(const QString& slozkaDat) {
    slozkaObnovy_ = slozkaDat + QStringLiteral("Obnova/");
    obnovaZapnuta_ = nastaveni_.Nacist().Cist("Obnova", "Zapnuto", "1") != "0";
    idObnovy_ = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                                    QLatin1Char('0'));
    casovacObnovy_ = new QTimer(this);
    casovacObnovy_->setSingleShot(true);
    connect(casovacObnovy_, &QTimer::timeout, this, [this] { ZapsatObnovu(); });
}

QString THlavni::SouborObnovy() const { return slozkaObnovy_ + idObnovy_ + QStringLiteral(".obnova"); }

void THlavni::NaplanovatObnovu() {
    if (!obnovaZapnuta_ || casovacObnovy_->isActive()) return;
    const qint64 odPosledni = posledniObnova_.isValid() ? posledniObnova_.elapsed() : kNejcasteji;
    casovacObnovy_->start(static_cast<int>(std::max<qint64>(kPoZmene, kNejcasteji - odPosledni)));
}

void THlavni::ZapsatObnovu() {
    if (!obnovaZapnuta_ || !JeOtevren() || !dok_.Zmeneno()) return OdstranitObnovu();
    // Not inside a command or while the last one is still written: a little later.
    if (FiltrMusiCekat() || behObnovy_) {
        casovacObnovy_->start(1000);
        return;
    }
    if (!DrzetZamekObnovy()) return;
    auto beh = std::make_unique<BehObnovy>();
    beh->snimek = std::make_unique<Tabulka>(dok_.Data());
    beh->o = {dok_.Cesta(), dok_.Oddelovac(), dok_.JeZahlavi(), dok_.Kodovani(), dok_.Podpis()};
    beh->cil = NaCestu(SouborObnovy());
    BehObnovy* b = beh.get();
    beh->vlakno = std::thread([this, b] {
        try {
            tabulon::ZapsatObnovu(b->cil, *b->snimek, b->o);
        } catch (const std::exception& e) {
            b->chyba = e.what();
        }
        b->hotovo = true;
        QMetaObject::invokeMethod(this, [this, b] { if (behObnovy_.get() == b) DokoncitObnovu(); }, Qt::QueuedConnection);
    });
    behObnovy_ = std::move(beh);
    posledniObnova_.start();
}

bool THlavni::DrzetZamekObnovy() {
    // The folder is the owner's alone.
    if (!QDir().mkpath(slozkaObnovy_)) return false;
    QFile::setPermissions(slozkaObnovy_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (zamekObnovy_) return true;
    // Held while this program runs: the next start leaves a living program's file alone.
    zamekObnovy_ = std::make_unique<QLockFile>(slozkaObnovy_ + idObnovy_ + QStringLiteral(".lock"));
    zamekObnovy_->setStaleLockTime(0);
    if (!zamekObnovy_->tryLock(0)) zamekObnovy_.reset();
    return zamekObnovy_ != nullptr;
}

void THlavni::DokoncitObnovu() {
    if (!behObnovy_ || !behObnovy_->hotovo) return;
    behObnovy_->vlakno.join();
    // A failed write leaves the last one; the next change tries again.
    if (!behObnovy_->chyba.empty()) std::fprintf(stderr, "Tabulon: %s\n", behObnovy_->chyba.c_str());
    behObnovy_.reset();  // the copy of the table goes on this thread
    // Saved or undone back meanwhile: nothing to recover.
    if (!JeOtevren() || !dok_.Zmeneno()) OdstranitObnovu();
}

void THlavni::OdstranitObnovu() {
    if (casovacObnovy_) casovacObnovy_->stop();
    posledniObnova_.invalidate();  // the next unsaved change is written soon again
    behObnovy_.reset();  // waits for a write under way, which would leave the file again
    if (!slozkaObnovy_.isEmpty()) QFile::remove(SouborObnovy());
}

bool THlavni::NabidnoutObnovu() {
    const QDir slozka(slozkaObnovy_);
    if (slozkaObnovy_.isEmpty() || !slozka.exists()) return false;
    for (const QString& jmeno : slozka.entryList({QStringLiteral("*.obnova")}, QDir::Files, QDir::Time)) {
        const QString soubor = slozka.filePath(jmeno);
        const QString id = QFileInfo(jmeno).completeBaseName();
        if (id == idObnovy_) continue;
        // A program that still runs keeps its own.
        QLockFile zamek(slozka.filePath(id + QStringLiteral(".lock")));
        zamek.setStaleLockTime(0);
        if (!zamek.tryLock(0)) continue;
        ObnovaDokumentu o;
        Tabulka tabulka;
        try {
            tabulka = CistObnovu(NaCestu(soubor), o);
        } catch (const std::exception& chyba) {
            // Left in place: the user may want to look at it.
            Informace(TextChyby(chyba) + QStringLiteral("\r\nSoubor zůstává na místě."));
            continue;
        }
        const QString cesta = QString::fromStdString(o.cesta);
        const int volba =
            VolbaZeTri(QStringLiteral("Obnova"),
                       QStringLiteral("Tabulon nebyl řádně ukončen. Obnovit neuložené změny souboru %1?").arg(QDir::toNativeSeparators(cesta)),
                       QStringLiteral("Obnovit"), QStringLiteral("Zahodit"), QStringLiteral("Později"));
        if (volba == 2) continue;  // asked again at the next start
        if (volba == 1) {
            QFile::remove(soubor);
            zamek.unlock();
            QFile::remove(zamek.fileName());
            continue;
        }
        // Bound to its file and changed; nothing is written there until "Uložit".
        dok_.NastavitCteni(o.oddelovac, o.jeZahlavi);
        dok_.OtevritTabulku(NaCestu(cesta), std::move(tabulka));
        dok_.NastavitKodovani(o.kodovani);
        // "Uložit" asks when another program changed the file since the changes were made.
        if (o.podpis) dok_.NastavitPodpis(*o.podpis);
        dok_.OznacitZmeneno();
        ZobrazitOtevreny(cesta);
        // The recovered state is this program's to keep now, under its own lock before the
        // file takes its name: a start meanwhile sees a living program's file. With recovery
        // off it is not kept up to date, so it goes: an older state would be offered later.
        if (!obnovaZapnuta_) {
            QFile::remove(soubor);
        } else if (DrzetZamekObnovy()) {
            QFile::remove(SouborObnovy());
            QFile::rename(soubor, SouborObnovy());
        }
        zamek.unlock();
        QFile::remove(zamek.fileName());
        ZapsatObnovu();
        return true;
    }
    return false;
}

} // namespace tabulon
