#pragma once
// Work off the GUI thread. A filter run over a copy of the table, which shares its rows: the copy is
// made and let go on the GUI thread, the worker only reads it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "filtr.h"
#include "obnova.h"
#include "tabulka.h"

namespace tabulon {

struct BehFiltru {
    std::unique_ptr<Tabulka> snimek;
    std::unique_ptr<Filtr> filtr;  // null: the value conditions alone
    VolbyFiltru volby;             // the filter's, for one of its own on each thread
    std::vector<PodminkaHodnoty> podminky;
    std::uint64_t verze = 0;  // the document's when the copy was made
    std::vector<std::uint32_t> vysledek;
    std::size_t nevyhodnoceno = 0;
    std::atomic<bool> zrusit{false};
    std::atomic<bool> hotovo{false};
    std::thread vlakno;

    ~BehFiltru() {
        zrusit = true;
        if (vlakno.joinable()) vlakno.join();
    }
};

/// A recovery file written off the GUI thread, from a copy of the table made there.
struct BehObnovy {
    std::unique_ptr<Tabulka> snimek;
    ObnovaDokumentu o;
    std::filesystem::path cil;
    std::string chyba;
    std::atomic<bool> hotovo{false};
    std::thread vlakno;

    ~BehObnovy() {
        if (vlakno.joinable()) vlakno.join();
    }
};

} // namespace tabulon
