#pragma once
// Long work on the GUI thread (open, save, sort, replace, export): a busy cursor, a progress
// bar after half a second, the window repainting, no user input meanwhile but Esc, which asks
// the work to stop.

#include <QElapsedTimer>
#include <QObject>

#include "csv.h"

class QProgressBar;

namespace tabulon {

/// The hourglass for a short loop, restored however the loop ends.
class KurzorCekani {
public:
    KurzorCekani();
    ~KurzorCekani();
    KurzorCekani(const KurzorCekani&) = delete;
    KurzorCekani& operator=(const KurzorCekani&) = delete;
};

class DlouhaPrace : public QObject {
public:
    /// `bezi` is the one guard that commands and edits check; it must be clear on entry.
    DlouhaPrace(bool& bezi, QProgressBar* ukazatel);
    ~DlouhaPrace();
    DlouhaPrace(const DlouhaPrace&) = delete;
    DlouhaPrace& operator=(const DlouhaPrace&) = delete;

    /// Progress callback for core/ routines: repaints and updates the bar now and then, and
    /// answers false once the user has pressed Esc.
    Prubeh Zpetne();
    /// Reports progress directly; cheap when called often. False once Esc was pressed.
    bool Hlasit(std::uint64_t hotovo, std::uint64_t celkem);
    /// True once the user has pressed Esc.
    bool Zruseno() const { return zruseno_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    bool& bezi_;
    QProgressBar* ukazatel_;
    QElapsedTimer cas_;
    qint64 posledni_ = 0;
    bool zruseno_ = false;
};

} // namespace tabulon
