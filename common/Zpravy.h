#pragma once
// Message boxes, text windows, the version text and the About window, shared by the editor and
// the print library. All are modal and go through the dialog seam.

#include <QString>
#include <functional>
#include <memory>

class QDialog;

namespace tabulon {

class ZdrojRadku;

/// The kinds of question, numbered as the Windows message box numbers them.
enum class DruhDotazu { AnoNe = 1, AnoNeVarovani = 2, AnoNeStorno = 3, AnoNeStornoVarovani = 4 };
/// Answers of Dotaz, as the Windows message box returns them; Zadna for a kind it does not know.
enum class Odpoved { Zadna = 0, Storno = 2, Ano = 6, Ne = 7 };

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
/// A question: Yes/No or Yes/No/Cancel, with a question or a warning icon. No is the default
/// button; Esc answers Cancel where there is one. Another kind shows nothing (Zadna).
Odpoved Dotaz(const QString& titulek, const QString& text, DruhDotazu druh);
/// A choice of two, each button named by what it does (`prvni`, `druha`); the second is the
/// default and the one Esc takes. True for the first.
bool Volba(const QString& titulek, const QString& text, const QString& prvni, const QString& druha);
/// A choice of three: 0, 1 or 2 for the button pressed. The first is the default; Esc takes the
/// third.
int VolbaZeTri(const QString& titulek, const QString& text, const QString& prvni, const QString& druha,
               const QString& treti);

/// Read-only text window 450 x 250 with word wrap and an optional vertical scroll bar.
void TextoveOkno(const QString& titulek, const QString& text, bool posuvnik);
/// The scroll bars a text window keeps shown.
enum class Posuvniky { Oba, Vodorovny, Zadne, Svisly };
/// A text window's size and manner. The fixed font is "Courier New" 10 pt.
struct VolbyOkna {
    int sirka = 400;
    int vyska = 550;
    bool zalamovat = false;
    Posuvniky posuvniky = Posuvniky::Svisly;
    bool pevnePismo = false;
    bool jenCteni = false;
};
void TextoveOknoVolby(const QString& titulek, const QString& text, const VolbyOkna& volby);
/// Texts of more lines than this, without word wrap, show as a list of lines (SeznamRadkuTextu):
/// a text box would take seconds and hundreds of bytes a line to hold them.
constexpr int kRadkuSeznamu = 20000;
/// The window TextoveOknoVolby shows, not yet shown. Its context menu has "Uložit do souboru…"
/// (the action named "UlozitDoSouboru"), which writes the text shown to a UTF-8 file.
std::unique_ptr<QDialog> VytvoritTextoveOkno(const QString& titulek, const QString& text, const VolbyOkna& volby);
/// The same window as a list of lines (no word wrap) that `zdroj` makes when they are shown.
std::unique_ptr<QDialog> VytvoritOknoSeznamu(const QString& titulek, std::unique_ptr<ZdrojRadku> zdroj, const VolbyOkna& volby);
void OknoSeznamuVolby(const QString& titulek, std::unique_ptr<ZdrojRadku> zdroj, const VolbyOkna& volby);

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
