#pragma once
// Whole-file reading into one large buffer and atomic replacement of a file. The only place in
// core/ that talks to the operating system's file API.

#include <cstddef>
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

/// Throws ChybaSouboru "Soubor „cesta“ nelze <co>: <důvod>." — the one form of file errors.
[[noreturn]] void SelhaniSouboru(const char* co, const std::filesystem::path& cesta, const std::string& duvod);

/// Reads a whole regular file. Throws ChybaSouboru with a Czech message naming the file.
Buffer NacistCelySoubor(const std::filesystem::path& cesta);

/// Writes a file through a temporary file in the same folder that replaces the target only
/// when everything was written, so a failed save never damages the old file. An existing
/// target keeps its permissions; a symbolic link is followed and its target replaced.
class AtomickyZapis {
public:
    explicit AtomickyZapis(const std::filesystem::path& cil);
    /// Discards the temporary file unless Dokoncit succeeded.
    ~AtomickyZapis();
    AtomickyZapis(const AtomickyZapis&) = delete;
    AtomickyZapis& operator=(const AtomickyZapis&) = delete;

    void Zapsat(const char* data, std::size_t delka);
    /// Flushes the data to the disk and puts the file in place of the target.
    void Dokoncit();

private:
    struct Stav;
    std::unique_ptr<Stav> stav_;
};

} // namespace tabulon
