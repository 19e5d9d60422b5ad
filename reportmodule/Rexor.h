#pragma once
/* The report module Rexor, which the editor loads by its full path for each call. All entry
   points take zero-terminated texts in windows-1250, except file paths, which are in the
   system's own 8-bit encoding (UTF-8 here). The module shows its own windows and messages and
   returns when they are closed; it must be called on the application's GUI thread. */

#include <stddef.h>

#if defined(_WIN32)
#define REXOR_API __declspec(dllexport)
#else
#define REXOR_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The table handed to a template, as a grid: `radku` rows and `sloupcu` columns. Column 0 holds
   the record numbers, columns 1.. the fields. `bunka` returns the bytes of cell (sloupec,
   radek) and their count in *delka; the bytes stay valid until the next call. */
typedef struct RexorTabulka {
    int radku;
    int sloupcu;
    const void* kontext;
    const char* (*bunka)(const void* kontext, int sloupec, int radek, size_t* delka);
} RexorTabulka;

/* Previews the lines of `telo` (each ended by CR LF) under the title `titulek` in a fixed-pitch
   font with page numbers; printing and export to PDF and HTML are offered in the preview.
   `aplikace` is the caller's QCoreApplication (or NULL: the module makes one). */
REXOR_API void SestavaText(void* aplikace, const char* titulek, const char* telo);
typedef void (*SestavaTextFn)(void* aplikace, const char* titulek, const char* telo);

/* Text lines made when the module asks for them, so a long printout is never held whole:
   `pocet` lines; `nejdelsi` the number of a longest one (trailing blanks not counted);
   `odsazeni` the characters before a record's text (leading blank, record number column and
   its blank), 0 for none, -1 when unknown. `radek` returns the bytes of line i (0 <= i <
   pocet) without its line end and their count in *delka (a byte 0 among them prints as a
   mark); the bytes stay valid until the next call. */
typedef struct RexorRadky {
    long long pocet;
    long long nejdelsi;
    int odsazeni;
    const void* kontext;
    const char* (*radek)(const void* kontext, long long i, size_t* delka);
} RexorRadky;

/* As SestavaText, with the lines asked for one by one instead of one zero-terminated body. */
REXOR_API void SestavaTextRadky(void* aplikace, const char* titulek, const RexorRadky* radky);
typedef void (*SestavaTextRadkyFn)(void* aplikace, const char* titulek, const RexorRadky* radky);

/* Runs the template file `sablona` over the table and previews the result. `nazevDat` names the
   output (the document's name: window title, proposed export name). `radekNazvu` is the grid
   row holding the field names (0) and `prvniZaznam` the row of the first record (1): the data
   set "frxUserDataSet1" of the template has the fields named in row `radekNazvu`, columns
   1 .. sloupcu-1, and one record per row from `prvniZaznam` to radku-1. */
REXOR_API void SestavaStringGrid(void* aplikace, const char* sablona, const char* nazevDat, int radekNazvu,
                                 int prvniZaznam, const RexorTabulka* tabulka);
typedef void (*SestavaStringGridFn)(void* aplikace, const char* sablona, const char* nazevDat, int radekNazvu,
                                    int prvniZaznam, const RexorTabulka* tabulka);

/* Shows the last output of this module again, as it was (kept in the user's cache folder);
   with none, says so. */
REXOR_API void OpakovanyVystupSestav(void* aplikace);
typedef void (*OpakovanyVystupSestavFn)(void* aplikace);

/* The module's version label; the text lives in the module. */
REXOR_API const char* OznaceniVerzeDLL(void);
typedef const char* (*OznaceniVerzeDLLFn)(void);

/* The folder of the data file the next templates print (a local 8-bit path; NULL or empty: none):
   a picture's relative path is looked for there first, then in the template's folder. */
REXOR_API void RexorNastavitSlozkuDat(const char* slozka);
typedef void (*RexorNastavitSlozkuDatFn)(const char* slozka);

/* For test hosts: the dialog seam (a tabulon::RozhraniDialogu*, NULL for the real dialogs) of the
   module's own copy of the shared code. */
REXOR_API void RexorNastavitDialogy(void* dialogy);
typedef void (*RexorNastavitDialogyFn)(void* dialogy);

#ifdef __cplusplus
}
#endif
