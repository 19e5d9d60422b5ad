#pragma once
// The print library's entry point, for host programs. Load the library by its full path and
// look SpustitNahled up by name.

#include <cstdint>

#if defined(_WIN32)
#define TISKON_API __declspec(dllexport)
#else
#define TISKON_API __attribute__((visibility("default")))
#endif

namespace tabulon {
class RozhraniDialogu;
}

extern "C" {

/// Shows the print form for a title and a body of lines (zero-terminated windows-1250 texts,
/// lines split at CR LF, CR or LF) and returns when it is closed. `okno` is the host's window
/// handle (0: none), which owns the form. Must be called on the host's GUI thread.
TISKON_API void SpustitNahled(std::uintptr_t okno, const char* titulek, const char* telo);

/// Signature of SpustitNahled for hosts that look it up.
typedef void (*SpustitNahledFn)(std::uintptr_t okno, const char* titulek, const char* telo);

/// For test hosts: the dialog seam the library's own copy uses (nullptr: real dialogs).
TISKON_API void TiskonNastavitDialogy(tabulon::RozhraniDialogu* dialogy);
typedef void (*TiskonNastavitDialogyFn)(tabulon::RozhraniDialogu* dialogy);
}
