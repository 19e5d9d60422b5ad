#pragma once
// Long work on the GUI thread (open, save, and later sort, replace, export): a busy cursor, a
// progress bar after half a second, the window repainting, and no user input meanwhile.

#include <QElapsedTimer>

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

class DlouhaPrace {
public:
    /// `bezi` is the one guard that commands and edits check; it must be clear on entry.
    DlouhaPrace(bool& bezi, QProgressBar* ukazatel);
    ~DlouhaPrace();
    DlouhaPrace(const DlouhaPrace&) = delete;
    DlouhaPrace& operator=(const DlouhaPrace&) = delete;

    /// Progress callback for core/ routines: repaints and updates the bar now and then.
    Prubeh Zpetne();
    /// Reports progress directly; cheap when called often.
    void Hlasit(std::uint64_t hotovo, std::uint64_t celkem);

private:
    bool& bezi_;
    QProgressBar* ukazatel_;
    QElapsedTimer cas_;
    qint64 posledni_ = 0;
};

} // namespace tabulon
