// Whole-editor figures on a large file: the real main window offscreen, from the open command
// to the table painted, scrolling to the end and back, moving the current cell, saving, and
// the peak memory of the process; for long commands, the longest time the window went without
// a repaint (bench/sonda.h). Prints figures; it is not a test.
//
//   bench_editor FILE [--snimek IMAGE.png]

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>

#include "Dialogy.h"
#include "alokator.h"
#include "pamet.h"
#include "sonda.h"
#include "ListaFiltru.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <tuple>
#include "Hlavni_f.h"
#include "ModelTabulky.h"
#include "Prevod.h"
#include "Zpravy.h"
#include "RexorJadro.h"
#include "Nahled.h"
#include "SestavaTisku.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "dialogs/HledaciDialog.h"
#include "hledani.h"
#include "tisk.h"
#include "trideni.h"
#include "upravy.h"
#include "vypisy.h"
#include "zaznamy.h"

namespace {

using tabulon::bench::Rezidentni;
using tabulon::bench::SpickaKiB;

double Sekundy(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e9; }

QAction* Akce(tabulon::THlavni& okno, const char* jmeno) { return okno.findChild<QAction*>(QString::fromLatin1(jmeno)); }

void Vykreslit(QWidget& w) {
    QCoreApplication::processEvents();
    w.repaint();
}

// A bulk edit of one field as the dialog runs it: one undoable step, as long work.
void Hromadne(tabulon::THlavni& okno, int pole,
              const std::function<void(tabulon::Tabulka&, const tabulon::Prubeh&)>& uprava) {
    okno.DlouhaOperace([&](const tabulon::Prubeh& p) {
        okno.Dok().ZmenitTabulku("bench", static_cast<std::size_t>(pole), [&](tabulon::Tabulka& t) { uprava(t, p); }, p);
    });
}

// Answers every prompt at once (Yes, the limit 3, windows closed unseen), so a command's own
// work is what gets timed.
class BezDialogu final : public tabulon::RozhraniDialogu {
public:
    QMessageBox::StandardButton Zprava(QWidget*, const tabulon::ZadostZpravy&) override { return odpoved; }
    std::optional<QString> Vstup(QWidget*, const QString&, const QString&, const QString&) override {
        return QStringLiteral("3");
    }
    QString Soubor(QWidget*, const tabulon::ZadostSouboru&) override { return {}; }
    std::optional<QFont> Pismo(QWidget*, const QFont&) override { return std::nullopt; }
    // A text window is shown and painted, as the user would see it; the preview lays out every
    // page and draws the last one. Both note the memory they hold while open.
    int Spustit(QDialog& d) override {
        d.show();
        if (auto* nahled = qobject_cast<tabulon::report::Nahled*>(&d)) {
            // "Tisk" until its first page is on the screen, then every page laid out.
            Vykreslit(d);
            if (tiskOd) prvniStranka = Sekundy(*tiskOd);
            nahled->DokoncitPripravu();
            nahled->ZobrazitStranku(nahled->PocetStranek() - 1);
            stranekNahledu = nahled->PocetStranek();
        }
        // A long list lays its lines out a batch per event-loop turn: let it finish (it scrolls
        // by lines, so the last one can then be scrolled to).
        for (auto* seznam : d.findChildren<QListView*>()) {
            const QScrollBar* posuvnik = seznam->verticalScrollBar();
            QElapsedTimer cas;
            cas.start();
            while (posuvnik->maximum() + posuvnik->pageStep() < seznam->model()->rowCount() && cas.elapsed() < 10000)
                QCoreApplication::processEvents();
        }
        Vykreslit(d);
        rssOkna = Rezidentni();
        d.close();
        return QDialog::Rejected;
    }
    void OtevritAdresu(const QUrl&) override {}

    QMessageBox::StandardButton odpoved = QMessageBox::Yes;
    double rssOkna = 0;
    const QElapsedTimer* tiskOd = nullptr;  // while "Tisk" runs: since when
    double prvniStranka = 0;
    int stranekNahledu = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    tabulon::NastavitAlokator();  // as the editor does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() < 2) {
        std::fprintf(stderr, "usage: bench_editor FILE [--snimek IMAGE.png]\n");
        return 2;
    }
    QTemporaryDir slozka;
    // Saving overwrites the document: work on a copy.
    const QString kopie = slozka.filePath(QStringLiteral("data.csv"));
    if (!QFile::copy(argumenty.at(1), kopie)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(argumenty.at(1)));
        return 1;
    }
    const double velikostMB = static_cast<double>(QFileInfo(kopie).size()) / 1e6;
    // The print's kept output goes beside the copy, not over the user's own.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(slozka.filePath(QStringLiteral("cache"))));
    const long predOtevrenim = SpickaKiB();

    tabulon::THlavni okno(slozka.path());
    okno.show();
    // Every step notes the longest time the window went without a repaint.
    tabulon::bench::SondaPrekresleni sonda(okno);
    std::vector<std::pair<const char*, qint64>> zamrznuti;
    Vykreslit(okno);

    const double rssPredOtevrenim = Rezidentni();
    QElapsedTimer t;
    t.start();
    okno.OtevritSoubor(kopie);
    Vykreslit(*okno.Mrizka()->viewport());
    const double otevreni = Sekundy(t);
    const double rssPoOtevreni = Rezidentni();

    t.restart();
    okno.Mrizka()->scrollToBottom();
    okno.Mrizka()->setCurrentIndex(okno.ModelMrizky()->index(okno.ModelMrizky()->rowCount() - 1, 0));
    Vykreslit(*okno.Mrizka()->viewport());
    okno.Mrizka()->scrollToTop();
    okno.Mrizka()->setCurrentIndex(okno.ModelMrizky()->index(0, 0));
    Vykreslit(*okno.Mrizka()->viewport());
    const double posun = Sekundy(t);

    constexpr int kKroku = 200;
    t.restart();
    for (int i = 0; i < kKroku; ++i) {
        QTest::keyClick(okno.Mrizka(), i % 20 < 10 ? Qt::Key_Down : Qt::Key_Right);
        Vykreslit(*okno.Mrizka()->viewport());
    }
    const double krok = Sekundy(t) / kKroku;

    // The filter bar: from the last key to the records shown, plain text over every field and a
    // regular expression; the window's longest freeze meanwhile.
    Akce(okno, "Akce_Filtr")->trigger();
    for (const auto& [nazev, text, regularni] :
         {std::tuple{"filter_plain", QStringLiteral("nov"), false}, std::tuple{"filter_regex", QStringLiteral("^n.v.*k$"), true}}) {
        okno.FiltrovaciLista()->Regularni->setChecked(regularni);
        double sekundy = 0;
        zamrznuti.emplace_back(nazev, sonda.Zmerit([&] {
            okno.FiltrovaciLista()->Text->setText(text);
            t.restart();
            QTest::qWait(tabulon::ListaFiltru::kProdleva);
            while (okno.FiltrBezi() || !okno.Dok().Filtrovano()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            Vykreslit(*okno.Mrizka()->viewport());
            sekundy = Sekundy(t);
        }));
        std::printf("%s_s %.3f (%zu of %zu records)\n", nazev, sekundy, okno.Dok().PocetZobrazenych(),
                    okno.Dok().Data().PocetRadku() - 1);
        okno.FiltrovaciLista()->Text->clear();
        while (okno.Dok().Filtrovano()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    okno.FiltrovaciLista()->Zavrit->click();

    // The recovery file of an unsaved change: written on a worker, the window never waiting.
    {
        const QDir obnova(slozka.filePath(QStringLiteral("Obnova")));
        double sekundy = 0;
        zamrznuti.emplace_back("recovery", sonda.Zmerit([&] {
            t.restart();
            okno.Dok().UpravitBunku(1, 1, "obnova");
            while (obnova.entryList({QStringLiteral("*.obnova")}, QDir::Files).isEmpty())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            sekundy = Sekundy(t);
        }));
        std::printf("recovery_written_s %.3f (%.1f MB)\n", sekundy,
                    static_cast<double>(QFileInfo(obnova.filePath(obnova.entryList({QStringLiteral("*.obnova")}).value(0))).size()) / 1e6);
        Akce(okno, "Akce_Zpet")->trigger();
    }

    t.restart();
    okno.Ulozit();
    const double ulozeni = Sekundy(t);

    // Commands on the whole table, in the field of surnames (3) where there is one.
    BezDialogu bezDialogu;
    tabulon::NastavitDialogy(&bezDialogu);
    const int pole = std::min(3, okno.ModelMrizky()->columnCount());
    okno.Mrizka()->setCurrentIndex(okno.ModelMrizky()->index(0, pole - 1));
    struct Mereni {
        const char* nazev;
        std::function<void()> prikaz;
    };
    const Mereni prikazy[] = {
        {"sort_core_s", [&] { okno.Dok().Setridit(static_cast<std::size_t>(pole)); }},
        {"restore_command_s", [&] { Akce(okno, "Akce_ObnovitVychoziSetrideni")->trigger(); }},
        {"sort_command_s", [&] { Akce(okno, "Akce_Setridit")->trigger(); }},
        {"undo_sort_s", [&] { Akce(okno, "Akce_Zpet")->trigger(); }},
        {"redo_sort_s", [&] { Akce(okno, "Akce_Znovu")->trigger(); }},
        {"restore_again_s", [&] { Akce(okno, "Akce_ObnovitVychoziSetrideni")->trigger(); }},
        {"sort_czech_command_s", [&] { Akce(okno, "Akce_SetriditAbecedne")->trigger(); }},
        {"sort_descending_czech_command_s", [&] { Akce(okno, "Akce_SetriditSestupne")->trigger(); }},
        {"sort_number_command_s", [&] { Akce(okno, "Akce_SetriditCiselne")->trigger(); }},
        {"sort_bytes_command_s", [&] { Akce(okno, "Akce_Setridit")->trigger(); }},
        {"restore_after_sorts_s", [&] { Akce(okno, "Akce_ObnovitVychoziSetrideni")->trigger(); }},
        // The listings' own work (finding their rows; a long listing's window makes its lines
        // when it shows them); the commands below add the window.
        {"duplicates_rows_s", [&] { tabulon::NajitDuplicity(okno.Dok().Data(), pole); }},
        {"over_limit_3_rows_s", [&] { tabulon::NajitPrekracDelku(okno.Dok().Data(), pole, 3); }},
        {"duplicates_s", [&] { Akce(okno, "Akce_VypisDuplicit")->trigger(); }},
        {"unique_s", [&] { Akce(okno, "Akce_VypisJedinecnych")->trigger(); }},
        {"lengths_s", [&] { Akce(okno, "Akce_VypisDelkyPoli")->trigger(); }},
        {"over_limit_3_s", [&] { Akce(okno, "Akce_VypisPrekracDelku")->trigger(); }},
        {"names_s", [&] { Akce(okno, "Akce_VypisNazvuPoli")->trigger(); }},
        {"sum_int_s", [&] { Akce(okno, "Akce_SoucetCelehoCisla")->trigger(); }},
        {"sum_real_s", [&] { Akce(okno, "Akce_SoucetRealnehoCisla")->trigger(); }},
        {"delete_record_10_s", [&] {
             okno.Mrizka()->setCurrentIndex(okno.ModelMrizky()->index(9, pole - 1));
             Akce(okno, "Akce_OdstranitZaznam")->trigger();
         }},
        {"new_record_s", [&] { Akce(okno, "Akce_NovyZaznam")->trigger(); }},
        {"widths_by_content_s", [&] { Akce(okno, "Akce_MaxSirka")->trigger(); }},
        {"find_no_match_s", [&] { tabulon::HledatVyraz(okno.Dok(), okno, {"zzz-nenalezeno", pole, false}, 1); }},
        {"find_next_no_match_s", [&] {
             okno.PosledniHledani() = {"zzz-nenalezeno", pole, false};
             okno.Mrizka()->setCurrentIndex(okno.ModelMrizky()->index(0, pole - 1));
             Akce(okno, "Akce_HledatDalsi")->trigger();
         }},
        {"replace_all_every_cell_s", [&] {
             // Both passes of a run, as the dialog runs them (field 8 holds amounts with a comma).
             const tabulon::Hledac hledac(",", false);
             const std::size_t c = std::min<std::size_t>(8, okno.Dok().Data().PocetSloupcu() - 1);
             std::size_t pocet = 0, nahrazeno = 0;
             okno.DlouhaOperace([&](const tabulon::Prubeh& p) { pocet = SpocitatShody(okno.Dok().Data(), hledac, c, p); });
             okno.DlouhaOperace([&](const tabulon::Prubeh& p) { nahrazeno = okno.Dok().NahraditVse(hledac, c, ".", p); });
             std::printf("replace_counted %zu replaced %zu\n", pocet, nahrazeno);
         }},
        {"undo_replace_s", [&] { Akce(okno, "Akce_Zpet")->trigger(); }},
        {"redo_replace_s", [&] { Akce(okno, "Akce_Znovu")->trigger(); }},
        {"bulk_delete_s", [&] { Hromadne(okno, pole, [&](tabulon::Tabulka& t, const tabulon::Prubeh& p) { tabulon::SmazatZnaky(t, pole, tabulon::Misto::Pozice, 2, 2, p); }); }},
        {"bulk_shorten_s", [&] { Hromadne(okno, pole, [&](tabulon::Tabulka& t, const tabulon::Prubeh& p) { tabulon::Zkratit(t, pole, true, 3, p); }); }},
        {"bulk_insert_s", [&] { Hromadne(okno, pole, [&](tabulon::Tabulka& t, const tabulon::Prubeh& p) { tabulon::VlozitText(t, pole, tabulon::Misto::Pozice, "-", 2, p); }); }},
        {"undo_bulk_insert_s", [&] { Akce(okno, "Akce_Zpet")->trigger(); }},
        {"redo_bulk_insert_s", [&] { Akce(okno, "Akce_Znovu")->trigger(); }},
        {"trim_whole_table_s", [&] { okno.DlouhaOperace([&](const tabulon::Prubeh& p) { okno.Dok().UpravitHodnoty(0, tabulon::BezMezer, "Odstranit mezery", p); }); }},
        {"undo_trim_s", [&] { Akce(okno, "Akce_Zpet")->trigger(); }},
        {"redo_trim_s", [&] { Akce(okno, "Akce_Znovu")->trigger(); }},
        {"cell_edit_s", [&] { okno.ModelMrizky()->setData(okno.ModelMrizky()->index(500000, pole - 1), QStringLiteral("Nová hodnota")); }},
        {"undo_cell_s", [&] { Akce(okno, "Akce_Zpet")->trigger(); }},
        {"redo_cell_s", [&] { Akce(okno, "Akce_Znovu")->trigger(); }},
        // 100,000 records of every field through the clipboard, pasted half over the end.
        {"copy_100k_records_s", [&] {
             okno.Mrizka()->setCurrentIndex(okno.ModelMrizky()->index(0, 0));
             okno.Mrizka()->selectionModel()->select(
                 QItemSelection(okno.ModelMrizky()->index(0, 0), okno.ModelMrizky()->index(99999, okno.ModelMrizky()->columnCount() - 1)),
                 QItemSelectionModel::ClearAndSelect);
             Akce(okno, "Akce_KopirovatBunky")->trigger();
         }},
        {"paste_100k_records_s", [&] {
             okno.Mrizka()->setCurrentIndex(okno.ModelMrizky()->index(okno.ModelMrizky()->rowCount() - 50000, 0));
             Akce(okno, "Akce_Vlozit")->trigger();
         }},
        {"undo_paste_s", [&] { Akce(okno, "Akce_Zpet")->trigger(); }},
        {"bulk_append_s", [&] { Hromadne(okno, pole, [&](tabulon::Tabulka& t, const tabulon::Prubeh& p) { tabulon::PripojitSloupec(t, pole, 1, p); }); }},
        {"bulk_code_s", [&] { Hromadne(okno, pole, [&](tabulon::Tabulka& t, const tabulon::Prubeh& p) { tabulon::GenerovatKody(t, pole, "K", 7, 0, p); }); }},
        {"bulk_number_s", [&] { Hromadne(okno, pole, [&](tabulon::Tabulka& t, const tabulon::Prubeh& p) { tabulon::Cislovat(t, pole, 1, p); }); }},
        {"bulk_decimals_s", [&] { Hromadne(okno, pole, [&](tabulon::Tabulka& t, const tabulon::Prubeh& p) { tabulon::DoplnitDesetinna(t, pole, ',', 2, '0', p); }); }},
    };
    // "Tisk" as the editor runs it: the column widths as long work, then the module's preview
    // over lines made from the table as they are drawn, the output kept meanwhile; the preview
    // lays out every page and shows the last. The probe times the longest the window froze.
    const double rssPredNahledem = Rezidentni();
    t.restart();
    bezDialogu.tiskOd = &t;
    const qint64 tiskZamrznuti = sonda.Zmerit([&] {
        tabulon::SirkyTisku sirky;
        okno.DlouhaOperace([&](const tabulon::Prubeh& prubeh) { sirky = tabulon::ZmeritTisk(okno.Dok().Data(), prubeh); });
        const tabulon::Tabulka& tab = okno.Dok().Data();
        tabulon::rexor::Vystup v;
        v.titulek = QStringLiteral("Soubor - data.csv");
        v.radky = tabulon::rexor::RadkyTela::Generovane(tab.PocetRadku(), sirky.nejdelsi, static_cast<int>(sirky.sirky[0]) + 2,
                                                       [&](std::size_t r, std::string& cil) { tabulon::PridatRadekTisku(tab, sirky, r, cil); });
        const auto sestava = tabulon::rexor::VytvoritSestavu(v);
        tabulon::rexor::UkladaniVystupu ukladani(v);
        tabulon::rexor::ZobrazitNahled(*sestava, v.titulek, {}, &ukladani);
    });
    bezDialogu.tiskOd = nullptr;
    const double nahled = Sekundy(t);
    const double rssNahledu = bezDialogu.rssOkna;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double rssPoNahledu = Rezidentni();
    // Told at once: the steps after it may take long on a large file.
    std::printf("print_first_page_s %.3f\nprint_longest_freeze_ms %lld\n", bezDialogu.prvniStranka,
                static_cast<long long>(tiskZamrznuti));
    std::printf("preview_all_pages_shown_s %.3f (%d pages)\npreview_rss_mb %.1f open, %.1f before, %.1f after closing\n", nahled,
                bezDialogu.stranekNahledu, rssNahledu, rssPredNahledem, rssPoNahledu);
    std::printf("peak_rss_mb_after_print %.1f\n", static_cast<double>(SpickaKiB()) * 1024 / 1e6);
    std::fflush(stdout);
    std::vector<std::pair<const char*, double>> vysledky;
    if (std::getenv("TABULON_BENCH_RSS"))
        std::printf("rss print %.1f MB, peak so far %.1f MB\n", Rezidentni(), static_cast<double>(SpickaKiB()) * 1024 / 1e6);
    for (const Mereni& m : prikazy) {
        const double rssPred = Rezidentni();
        bezDialogu.rssOkna = 0;
        t.restart();
        zamrznuti.emplace_back(m.nazev, sonda.Zmerit([&] {
            m.prikaz();
            Vykreslit(*okno.Mrizka()->viewport());
        }));
        vysledky.emplace_back(m.nazev, Sekundy(t));
        if (bezDialogu.rssOkna > 0) std::printf("%s window held %.1f MB\n", m.nazev, bezDialogu.rssOkna - rssPred);
        if (std::getenv("TABULON_BENCH_RSS"))
        {
            const struct mallinfo2 mi = mallinfo2();
            std::printf("rss %s %.1f MB, history %.1f MB, peak so far %.1f MB (heap used %.1f, free %.1f, mmapped %.1f)\n", m.nazev, Rezidentni(),
                        okno.Dok().PametHistorie() / 1e6, static_cast<double>(SpickaKiB()) * 1024 / 1e6,
                        mi.uordblks / 1e6, mi.fordblks / 1e6, mi.hblkhd / 1e6);
        }
    }
    // A listing of a million lines (one common first name throughout), as its window shows it.
    double radkyOkno = 0, radkyText = 0, radkyDrzeno = 0;
    {
        malloc_trim(0);  // what the commands above freed would hide the window's own memory
        QString text;
        for (int i = 1; i <= 1000000; ++i) text += QString::number(i) + QStringLiteral("  Jana\r\n");
        text.squeeze();
        radkyText = static_cast<double>(text.size()) * 2 / 1e6;
        const double rssPred = Rezidentni();
        t.restart();
        tabulon::TextoveOknoVolby(QStringLiteral("Výpis vícenásobně vyskytujících výrazů"), text, {});
        radkyOkno = Sekundy(t);
        radkyDrzeno = bezDialogu.rssOkna - rssPred;
    }
    // Memory given back by closing the document, once the figures above let go of theirs.
    bezDialogu.odpoved = QMessageBox::No;  // closing without saving
    Akce(okno, "Akce_ZavritDatabazi")->trigger();
    Vykreslit(okno);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double rssPoZavreni = Rezidentni();
    // What the allocator still keeps of it (freed, not yet handed back to the system).
    malloc_trim(0);
    const double rssPoTrim = Rezidentni();
    tabulon::NastavitDialogy(nullptr);

    if (const qsizetype i = argumenty.indexOf(QStringLiteral("--snimek")); i > 0 && i + 1 < argumenty.size())
        okno.grab().save(argumenty.at(i + 1));

    const double spickaMB = static_cast<double>(SpickaKiB()) * 1024 / 1e6;
    std::printf("file_mb %.1f\nrecords %d\nfields %d\n", velikostMB, okno.ModelMrizky()->rowCount(), okno.ModelMrizky()->columnCount());
    std::printf("open_to_shown_s %.3f\nscroll_end_and_back_s %.3f\ncell_move_ms %.2f\nsave_s %.3f (%.0f MB/s)\n",
                otevreni, posun, krok * 1000, ulozeni, velikostMB / ulozeni);
    std::printf("peak_rss_mb %.1f (before open %.1f)\nlimit_mb %.1f (1.6 x file + 120)\n", spickaMB,
                static_cast<double>(predOtevrenim) * 1024 / 1e6, 1.6 * velikostMB + 120);
    for (const auto& [nazev, sekundy] : vysledky) std::printf("%s %.3f\n", nazev, sekundy);
    for (const auto& [nazev, ms] : zamrznuti) std::printf("%s_longest_freeze_ms %lld\n", nazev, static_cast<long long>(ms));
    std::printf("history_mb %.1f (%zu steps)\n", static_cast<double>(okno.Dok().PametHistorie()) / 1e6, okno.Dok().PocetKroku());
    std::printf("listing_1m_lines_window_s %.3f (text %.1f MB, window held %.1f MB more)\n", radkyOkno, radkyText,
                radkyDrzeno);

    std::printf("document_rss_mb %.1f before opening, %.1f opened, %.1f after closing (%.1f trimmed)\n",
                rssPredOtevrenim, rssPoOtevreni, rssPoZavreni, rssPoTrim);
    okno.Dok().Zavrit();
    return 0;
}
