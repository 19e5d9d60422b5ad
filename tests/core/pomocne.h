#pragma once
// Small helpers shared by the core tests.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "csv.h"
#include "kodovani.h"
#include "soubory.h"
#include "tabulka.h"

namespace tabulon::test {

using Mrizka = std::vector<std::vector<std::string>>;

/// UTF-8 literal to windows-1250 bytes, so fixtures stay readable.
inline std::string W(std::string_view utf8) {
    std::string out;
    if (!cp1250::ZUtf8(utf8, out)) throw std::invalid_argument("not representable in windows-1250");
    return out;
}

inline Buffer BufferZ(std::string_view bajty) {
    Buffer b(bajty.size());
    if (!bajty.empty()) std::memcpy(b.data(), bajty.data(), bajty.size());
    return b;
}

inline Tabulka Cist(std::string_view bajty, char oddelovac = '|', bool zahlavi = false) {
    return NacistCsv(BufferZ(bajty), oddelovac, zahlavi);
}

/// Every grid cell, row by row, column 0 included.
inline Mrizka Bunky(const Tabulka& t) {
    Mrizka m(t.PocetRadku());
    for (std::size_t r = 0; r < t.PocetRadku(); ++r)
        for (std::size_t c = 0; c < t.PocetSloupcu(); ++c) m[r].push_back(t.Bunka(c, r));
    return m;
}

/// The cells of field column c, record after record.
inline std::vector<std::string> Sloupec(const Tabulka& t, std::size_t c) {
    std::vector<std::string> v;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) v.push_back(t.Bunka(c, r));
    return v;
}

inline std::string Zapsat(const Tabulka& t, char oddelovac = '|', bool zahlavi = false) {
    std::string out;
    ZapsatCsv(t, oddelovac, zahlavi, [&out](const char* d, std::size_t n) { out.append(d, n); });
    return out;
}

inline std::string PrecistSoubor(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void ZapsatSoubor(const std::filesystem::path& p, std::string_view obsah) {
    std::ofstream f(p, std::ios::binary);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
}

/// A fresh folder removed at the end of the test.
class DocasnaSlozka {
public:
    DocasnaSlozka() {
        std::random_device rd;
        cesta_ = std::filesystem::temp_directory_path() / ("tabulon-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(cesta_);
    }
    ~DocasnaSlozka() {
        std::error_code ec;
        std::filesystem::remove_all(cesta_, ec);
    }
    const std::filesystem::path& operator*() const { return cesta_; }
    std::filesystem::path operator/(std::string_view jmeno) const { return cesta_ / jmeno; }
    std::size_t PocetSouboru() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(cesta_), {}));
    }

private:
    std::filesystem::path cesta_;
};

} // namespace tabulon::test
