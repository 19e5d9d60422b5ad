// Templates people keep, from the shared corpus beside the project (read there, never copied):
// each as its author saved it and with its data set renamed to the editor's own name must
// print the same, over the made-up table that goes with it.
#include <QDir>
#include <QFile>
#include <QTest>

#include "Fr3.h"
#include "RexorJadro.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "csv.h"
#include "tabulka.h"

using namespace tabulon;
using namespace tabulon::report;

namespace {

QByteArray Precist(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a run gives: the load's warnings, the pages' texts, or the error that stopped it.
struct Vysledek {
    QStringList varovani;
    QStringList texty;
    QString chyba;
};

Vysledek Spustit(const QByteArray& sablona, const Tabulka& tabulka) {
    Vysledek v;
    rexor::Vystup vystup;
    vystup.druh = rexor::Vystup::Druh::Sablona;
    vystup.sablona = sablona;
    vystup.data = rexor::DataSestavy::ZTabulky(tabulka);
    try {
        const auto sestava = rexor::VytvoritSestavu(vystup, &v.varovani);
        const PripravenaSestava p = Pripravit(*sestava, QDateTime(QDate(2027, 1, 3), QTime(10, 0)));
        for (int i = 0; i < static_cast<int>(p.stranky.size()); ++i)
            for (const TextNaStrance& t : TextyStranky(p, i)) v.texty << t.text;
    } catch (const std::exception& e) {
        v.chyba = QString::fromUtf8(e.what());
    }
    return v;
}

} // namespace

class TestKorpus : public QObject {
    Q_OBJECT
private slots:
    void sablony_data() {
        QTest::addColumn<QString>("jmeno");
        const QDir slozka(QStringLiteral(TABULON_KORPUS "/templates"));
        if (!slozka.exists()) QSKIP("the shared corpus is not beside the project");
        for (const QString& s : slozka.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(s)) << s.chopped(4);
    }
    void sablony() {
        QFETCH(QString, jmeno);
        const QString koren = QStringLiteral(TABULON_KORPUS "/templates/");
        const Tabulka tabulka = NacistSoubor((koren + QStringLiteral("data/") + jmeno + QStringLiteral(".csv")).toStdString(), '|', true);
        QVERIFY(tabulka.PocetRadku() > 2);
        const Vysledek ulozena = Spustit(Precist(koren + jmeno + QStringLiteral(".fr3")), tabulka);
        const QByteArray vazana = Precist(koren + QStringLiteral("bound/") + jmeno + QStringLiteral(".fr3"));
        const Vysledek navazana = Spustit(vazana, tabulka);
        QCOMPARE(ulozena.chyba, navazana.chyba);
        // The warnings may quote the data set's name, which is what differs.
        QCOMPARE(ulozena.varovani.size(), navazana.varovani.size());
        QCOMPARE(ulozena.texty, navazana.texty);
        // Something prints, or a word why not; a template that reads the table prints a record's
        // value, or says why not.
        if (!ulozena.chyba.isEmpty()) return;
        QVERIFY2(!ulozena.texty.isEmpty() || !ulozena.varovani.isEmpty(), "nothing prints and no warning says why");
        if (!vazana.contains("frxUserDataSet1.&#34;")) return;
        std::vector<std::string_view> prvni;
        tabulka.NacistRadek(1, prvni);
        const bool zaznam = std::any_of(prvni.begin(), prvni.end(), [&](std::string_view h) {
            const QString text = QString::fromLatin1(h.data(), static_cast<qsizetype>(h.size()));
            return h.size() > 3 && std::all_of(h.begin(), h.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }) &&
                   std::any_of(ulozena.texty.begin(), ulozena.texty.end(), [&](const QString& t) { return t.contains(text); });
        });
        QVERIFY2(zaznam || !ulozena.varovani.isEmpty(), "nothing of the table prints and no warning says why");
    }
};

QTEST_MAIN(TestKorpus)
#include "test_korpus.moc"
