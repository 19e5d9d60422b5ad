#include "Prace.h"

#include <QApplication>
#include <QProgressBar>

namespace tabulon {

namespace {
constexpr qint64 kZobrazitPo = 500;  // ms before the bar appears
constexpr qint64 kPrekreslit = 40;   // ms between repaints
} // namespace

KurzorCekani::KurzorCekani() { QApplication::setOverrideCursor(Qt::WaitCursor); }
KurzorCekani::~KurzorCekani() { QApplication::restoreOverrideCursor(); }

DlouhaPrace::DlouhaPrace(bool& bezi, QProgressBar* ukazatel) : bezi_(bezi), ukazatel_(ukazatel) {
    bezi_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cas_.start();
}

DlouhaPrace::~DlouhaPrace() {
    if (ukazatel_) ukazatel_->hide();
    QApplication::restoreOverrideCursor();
    bezi_ = false;
}

Prubeh DlouhaPrace::Zpetne() {
    return [this](std::uint64_t hotovo, std::uint64_t celkem) {
        Hlasit(hotovo, celkem);
        return true;
    };
}

void DlouhaPrace::Hlasit(std::uint64_t hotovo, std::uint64_t celkem) {
    const qint64 ted = cas_.elapsed();
    if (ted - posledni_ < kPrekreslit) return;
    posledni_ = ted;
    if (ukazatel_ && ted >= kZobrazitPo && celkem > 0) {
        ukazatel_->setRange(0, 1000);
        ukazatel_->setValue(static_cast<int>(hotovo * 1000 / celkem));
        ukazatel_->show();
    }
    // User input waits until the work is done; painting and timers go on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tabulon
