/*
 * Turns windows-1250 bytes into JSON string literals in UTF-8. A table with the finished form of
 * each of the 256 byte values is built on the first call and reused; calls append to the caller's
 * buffer, copying plain ASCII directly and looking up the rest.
 */
#include "json.h"

#include <array>
#include <cstdio>

#include "kodovani.h"

namespace tabulon::cli {
namespace {

// The JSON form of every byte, built once: dumping a large table is one lookup per byte.
struct Tvary {
    std::array<std::string, 256> tvar;
    Tvary() {
        for (int b = 0; b < 256; ++b) {
            const char32_t u = cp1250::NaUnicode(static_cast<unsigned char>(b));
            std::string& s = tvar[b];
            switch (u) {
            // Here continue belongs to the for loop, so a short escape skips the general case
            // below.
            case '"': s = "\\\""; continue;
            case '\\': s = "\\\\"; continue;
            case '\n': s = "\\n"; continue;
            case '\r': s = "\\r"; continue;
            case '\t': s = "\\t"; continue;
            case '\b': s = "\\b"; continue;
            case '\f': s = "\\f"; continue;
            default: break;
            }
            if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04X", static_cast<unsigned>(u));
                s = esc;
            } else {
                s = cp1250::DoUtf8(std::string(1, static_cast<char>(b)));
            }
        }
    }
};

} // namespace

void PridatJsonRetezec(std::string& out, std::string_view text) {
    static const Tvary tvary;
    out.push_back('"');
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would otherwise become negative indexes.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') out.push_back(c);
        else out.append(tvary.tvar[b]);
    }
    out.push_back('"');
}

} // namespace tabulon::cli
