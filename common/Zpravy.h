#pragma once
// Message boxes, text windows, the version text and the About window, shared by the editor and
// the print library. All are modal and go through the dialog seam.

#include <QString>
#include <functional>
#include <memory>

class QDialog;

namespace tabulon {

class ZdrojRadku;

/// Results of Dotaz, as the Windows message box returns them.
inline constexpr int kAno = 6;
inline constexpr int kNe = 7;
inline constexpr int kStorno = 2;

/// Plain box: application title, no icon, OK.
void Zprava(const QString& text);
/// Information box under the application title.
void Informace(const QString& text);
/// Information box; an empty caption shows the application title.
void InformaceTitulek(const QString& titulek, const QString& text);
/// Warning box; an empty caption shows the application title.
void Varovani(const QString& titulek, const QString& text);
/// Error box for a failed command, under the application title.
void Chyba(const QString& text);
/// Runs a command as the application's error handler would: an exception's own message is
/// shown in the error box and the program goes on. False when the command failed.
bool ProvestAHlasit(const std::function<void()>& prikaz);
/// Question of kind 1 (Yes/No, question), 2 (Yes/No, warning), 3 (Yes/No/Cancel, question) or
/// 4 (Yes/No/Cancel, warning). No is the default button; Esc answers Cancel where there is one.
/// Returns kAno, kNe or kStorno; 0 for another kind, without showing anything.
int Dotaz(const QString& titulek, const QString& text, int druh);

/// Read-only text window 450 x 250 with word wrap and an optional vertical scroll bar.
void TextoveOkno(const QString& titulek, const QString& text, bool posuvnik);
/// Text window of the given size. Scroll bars: 0 both, 1 horizontal, 2 none, 3 vertical.
/// The fixed font is "Courier New" 10 pt.
void TextoveOknoVolby(const QString& titulek, const QString& text, int sirka, int vyska, bool zalamovat,
                      int posuvniky, bool pevnePismo, bool jenCteni);
/// Texts of more lines than this, without word wrap, show as a list of lines (SeznamRadkuTextu):
/// a text box would take seconds and hundreds of bytes a line to hold them.
constexpr int kRadkuSeznamu = 20000;
/// The window TextoveOknoVolby shows, not yet shown. Its context menu has "Uložit do souboru…"
/// (the action named "UlozitDoSouboru"), which writes the text shown to a UTF-8 file.
std::unique_ptr<QDialog> VytvoritTextoveOkno(const QString& titulek, const QString& text, int sirka, int vyska,
                                             bool zalamovat, int posuvniky, bool pevnePismo, bool jenCteni);
/// The same window as a list of lines (no word wrap) that `zdroj` makes when they are shown.
std::unique_ptr<QDialog> VytvoritOknoSeznamu(const QString& titulek, std::unique_ptr<ZdrojRadku> zdroj, int sirka,
                                             int vyska, int posuvniky, bool pevnePismo, bool jenCteni);
void OknoSeznamuVolby(const QString& titulek, std::unique_ptr<ZdrojRadku> zdroj, int sirka, int vyska, int posuvniky,
                      bool pevnePismo, bool jenCteni);

/// Major and minor version of the build, "1.1".
QString VerzeSouboru();

/// The About window with the program version and the print module version (row left out
/// when empty).
void OknoOProgramu(const QString& verzeProgramu, const QString& verzeModulu);
/// The About window, not yet shown; `rok` is the current year.
std::unique_ptr<QDialog> VytvoritOknoOProgramu(const QString& verzeProgramu, const QString& verzeModulu, int rok);

/// Loads Qt's Czech translation so standard buttons read "Ano", "Ne", "Storno".
void NacistCeskyPreklad();

} // namespace tabulon
