#include "Prace.h"

#include "alokator.h"

#include <QApplication>
#include <QKeyEvent>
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
    qApp->installEventFilter(this);
    cas_.start();
}

DlouhaPrace::~DlouhaPrace() {
    qApp->removeEventFilter(this);
    if (ukazatel_) ukazatel_->hide();
    QApplication::restoreOverrideCursor();
    bezi_ = false;
    VratitPamet();
}

Prubeh DlouhaPrace::Zpetne() {
    return [this](std::uint64_t hotovo, std::uint64_t celkem) { return Hlasit(hotovo, celkem); };
}

bool DlouhaPrace::Hlasit(std::uint64_t hotovo, std::uint64_t celkem) {
    const qint64 ted = cas_.elapsed();
    if (ted - posledni_ < kPrekreslit) return !zruseno_;
    posledni_ = ted;
    if (ukazatel_ && ted >= kZobrazitPo && celkem > 0) {
        ukazatel_->setRange(0, 1000);
        ukazatel_->setValue(static_cast<int>(hotovo * 1000 / celkem));
        ukazatel_->show();
    }
    // Painting and timers go on; user input reaches the filter below, which keeps it from
    // the widgets and only notes an Esc.
    QCoreApplication::processEvents();
    return !zruseno_;
}

bool DlouhaPrace::eventFilter(QObject* objekt, QEvent* udalost) {
    switch (udalost->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_Escape) zruseno_ = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return QObject::eventFilter(objekt, udalost);
    }
}

} // namespace tabulon
