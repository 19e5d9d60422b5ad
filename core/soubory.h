#pragma once
// Whole-file reading into one large buffer and atomic replacement of a file. The only place in
// core/ that talks to the operating system's file API.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace tabulon {

/// A byte buffer allocated once at its final size. Large buffers ask for transparent huge
/// pages: on a large file that halves the cost of touching fresh memory.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(std::size_t velikost);
    ~Buffer();
    Buffer(Buffer&& jiny) noexcept;
    Buffer& operator=(Buffer&& jiny) noexcept;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return velikost_; }
    /// Shortens the visible size; the memory stays allocated.
    void Zkratit(std::size_t velikost) { if (velikost < velikost_) velikost_ = velikost; }

private:
    void Uvolnit();
    char* data_ = nullptr;
    std::size_t velikost_ = 0;
    std::size_t alokovano_ = 0;
    bool mapovano_ = false;
};

/// The path as UTF-8 text for messages.
std::string CestaUtf8(const std::filesystem::path& cesta);
/// A path given as UTF-8 text (a command line's argument): the one way a path is made from text,
/// so that Windows, whose narrow strings are in another code page, reads it right.
std::filesystem::path CestaZUtf8(std::string_view utf8);

/// Throws ChybaSouboru "Soubor „cesta“ nelze <co>: <důvod>." — the one form of file errors.
[[noreturn]] void SelhaniSouboru(const char* co, const std::filesystem::path& cesta, const std::string& duvod);

/// What a file is now, to tell later whether another program changed it: its size, its
/// modification time and a hash of its bytes.
struct PodpisSouboru {
    bool existuje = false;
    std::uintmax_t velikost = 0;
    std::int64_t cas = 0;    // modification time in the file clock's ticks
    std::uint64_t otisk = 0; // OtiskBajtu of the content
};
/// Size and time of a file (no hash); existuje is false when there is none to read.
PodpisSouboru StavSouboru(const std::filesystem::path& cesta);
/// A fast 64-bit hash of bytes, not a cryptographic one: it tells a changed file from the same.
/// Eight bytes a step, each mixed in by a multiplication; the length seals the end. Fed in
/// pieces it gives what it gives for the bytes whole.
class Otisk {
public:
    void Pridat(const char* data, std::size_t delka);
    std::uint64_t Hotovo() const;

private:
    void Slovo(const char* p);
    void Michat(std::uint64_t w);
    std::uint64_t h_ = 0x9E3779B97F4A7C15ULL;
    std::uint64_t delka_ = 0;
    char cast_[8] = {};
    std::size_t pocet_ = 0;
};
std::uint64_t OtiskBajtu(const char* data, std::size_t delka);
/// The signature of a file with the hash of its bytes (read whole); existuje false when it
/// cannot be read.
PodpisSouboru PodepsatSoubor(const std::filesystem::path& cesta);

/// Reads a whole regular file. A FIFO, a device or a folder is refused at once, without
/// blocking. Throws ChybaSouboru with a Czech message naming the file.
Buffer NacistCelySoubor(const std::filesystem::path& cesta);

/// Reads at most `nejvic` bytes from the start of a regular file (a look at a file before it is
/// opened); fails as NacistCelySoubor does.
Buffer NacistZacatek(const std::filesystem::path& cesta, std::size_t nejvic);

/// Reads a data file. With streams allowed, "-" is the standard input and a pipe or FIFO is
/// read to its end; otherwise the same as NacistCelySoubor.
Buffer NacistVstup(const std::filesystem::path& cesta);

/// Lets "-" mean the standard input and output, and pipes, FIFOs and devices serve as inputs and
/// outputs. The command line turns it on at start-up; the editor refuses such files.
void PovolitProudy(bool povolit);

/// Writes a file through a temporary file in the same folder that replaces the target only
/// when everything was written, so a failed save never damages the old file. An existing
/// target keeps its permissions and must be writable by us; a symbolic link is followed and its
/// target replaced, a dangling one refused. A target that is no regular file (a pipe, a device)
/// is written directly when streams are allowed and refused otherwise. With streams allowed, a
/// target that is the file one of our descriptors writes to (stdout redirected to a log, however
/// the path spells it) is written through that descriptor, appending as it was opened.
class AtomickyZapis {
public:
    enum class Prava {
        Zachovat,  ///< an existing target's permissions, else the usual ones for a new file
        Soukrome,  ///< read and write for the owner only
    };
    explicit AtomickyZapis(const std::filesystem::path& cil, Prava prava = Prava::Zachovat);
    /// Discards the temporary file unless Dokoncit succeeded.
    ~AtomickyZapis();
    AtomickyZapis(const AtomickyZapis&) = delete;
    AtomickyZapis& operator=(const AtomickyZapis&) = delete;

    void Zapsat(const char* data, std::size_t delka);
    /// Flushes the data to the disk, puts the file in place of the target and flushes the folder.
    void Dokoncit();

private:
    struct Stav;
    std::unique_ptr<Stav> stav_;
};

/// Steps of a save that tests make fail. BezJmena is the unnamed temporary file (O_TMPFILE): when
/// it fails, a named one is used, as on file systems without it.
enum class KrokZapisu { BezJmena, Zapis, Flush, Zavreni, Prejmenovani };
/// Called before each step of a save; a non-zero result fails the step with that errno value.
using HakZapisu = int (*)(KrokZapisu krok);
/// Sets the hook for tests; nullptr (the program's state) removes it.
void NastavitHakZapisu(HakZapisu hak);

} // namespace tabulon
