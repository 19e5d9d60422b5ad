#include "RozvinutiTextu.h"

#include "Fr3.h"

namespace tabulon::report {

namespace {

// The data field a condition names bare, in angle or in square brackets; empty for any other.
QString PoleVPodmince(QString v) {
    if (v.startsWith(QLatin1Char('<')) && v.endsWith(QLatin1Char('>')) && v.count(QLatin1Char('<')) == 1)
        v = v.mid(1, v.size() - 2).trimmed();
    QString zdroj, pole;
    if (!RozdelitPoleDat(v, zdroj, pole) || pole.contains(QLatin1Char('"'))) return {};
    // A data set's name may hold blanks, not what joins it to more of an expression.
    for (const QChar z : zdroj)
        if (QStringLiteral("'\"()<>[]+*/,=").contains(z)) return {};
    return v;
}

// Where the expression opened at `od` ends: the matching closing delimiter outside quotes, or
// -1. A closing delimiter is tried first, so one equal to the opening one still closes.
qsizetype KonecVyrazu(QStringView text, qsizetype od, QStringView otevreni, QStringView zavreni) {
    int hloubka = 0;
    bool retezec = false;
    for (qsizetype i = od; i < text.size();) {
        const QStringView zbytek = text.sliced(i);
        if (text[i] == QLatin1Char('\'')) {
            retezec = !retezec;
        } else if (!retezec && hloubka > 0 && zbytek.startsWith(zavreni)) {
            if (--hloubka == 0) return i;
            i += zavreni.size();
            continue;
        } else if (!retezec && zbytek.startsWith(otevreni)) {
            ++hloubka;
            i += otevreni.size();
            continue;
        }
        ++i;
    }
    return -1;
}

// The value of the memo's expression number `poradi` (from 0) in its text, in its display format.
QString Vyraz(const PripravenaSestava& p, const QString& obsah, int zaznam, int stranka, const Memo* memo,
              const Umisteni* umisteni, std::size_t poradi) {
    QString vyraz = obsah.trimmed();
    if (vyraz.isEmpty()) return {};
    FormatHodnoty format = memo ? memo->FormatVyrazu(poradi) : FormatHodnoty{};
    // A plain data field shown as it is, the commonest expression, is read without parsing.
    if (format.druh == FormatHodnoty::Druh::Text && !format.skrytNuly && p.sestava->hodnota &&
        zaznam >= 0 && !vyraz.contains(QLatin1String(" #"))) {
        QString zdroj, pole;
        const bool zavorky = vyraz.startsWith(QLatin1Char('<')) && vyraz.endsWith(QLatin1Char('>'));
        if (RozdelitPoleDat(zavorky ? vyraz.mid(1, vyraz.size() - 2) : vyraz, zdroj, pole) && !pole.contains(QLatin1Char('"')) &&
            !zdroj.contains(QLatin1Char('<'))) {
            const QVariant v = p.sestava->hodnota(zavorky ? vyraz.mid(1, vyraz.size() - 2) : vyraz, zaznam);
            if (v.typeId() == QMetaType::QString) return v.toString();
        }
    }
    OddelitFormat(vyraz, format);
    Hodnota h;
    QString chyba;
    if (Vyhodnotit(vyraz, KontextVyrazu{p, zaznam, stranka, umisteni}, h, chyba)) return Formatovat(h, format);
    // A name the application answers as a whole (it may hold anything).
    if (p.sestava->hodnota) {
        const QVariant v = p.sestava->hodnota(obsah.trimmed(), zaznam);
        if (v.isValid()) return v.toString();
    }
    if (memo)
        VarovatVystup(p, QStringLiteral("Objekt %1: výraz %2 nelze vyhodnotit (%3).")
                       .arg(TextDoZpravy(memo->jmeno), TextDoZpravy(vyraz), chyba));
    return {};
}

} // namespace

PodminkaSkupiny::PodminkaSkupiny(const Pas& hlavicka) : pas_(&hlavicka) {
    QString v = hlavicka.podminka.trimmed();
    if (v.startsWith(QLatin1Char('[')) && KonecVyrazu(v, 0, u"[", u"]") == v.size() - 1) v = v.mid(1, v.size() - 2).trimmed();
    pole_ = PoleVPodmince(v);
    // An empty condition has one value throughout: the group never breaks.
    if (pole_.isEmpty() && !v.isEmpty()) vyraz_ = PripravenyVyraz(v);
    else if (pole_.isEmpty()) selhala_ = true;
}

QString PodminkaSkupiny::Text(const PripravenaSestava& p, int zaznam) {
    if (!pole_.isEmpty()) return p.sestava->hodnota ? p.sestava->hodnota(pole_, zaznam).toString() : QString();
    if (selhala_) return posledni_;
    Umisteni u;
    u.pas = pas_;
    u.zaznam = zaznam;
    Hodnota h;
    QString chyba;
    if (!vyraz_.Vyhodnotit(KontextVyrazu{p, zaznam, 0, &u}, h, chyba)) {
        selhala_ = true;
        // A condition that does not read was told when the template was read.
        if (vyraz_.Platny())
            VarovatVystup(p, QStringLiteral("Pás %1: podmínku skupiny „%2“ nelze vyhodnotit (%3), skupina se nedělí.")
                           .arg(TextDoZpravy(pas_->jmeno), TextDoZpravy(pas_->podminka), chyba));
        return posledni_;
    }
    posledni_ = Formatovat(h, FormatHodnoty{});
    return posledni_;
}

namespace {

QString RozvinoutVyrazy(const PripravenaSestava& p, const QString& text, int zaznam, int stranka, const Memo* memo,
                        const Umisteni* umisteni) {
    if (memo && !memo->vyrazy) return text;
    static const QString kOtevreni = QStringLiteral("["), kZavreni = QStringLiteral("]");
    const QString& ot = memo ? memo->otevreni : kOtevreni;
    const QString& za = memo ? memo->zavreni : kZavreni;
    if (ot.isEmpty() || za.isEmpty() || !text.contains(ot)) return text;
    // One expression alone: its value as it is, shared rather than copied.
    if (text.startsWith(ot) && text.size() >= ot.size() + za.size() && KonecVyrazu(text, 0, ot, za) == text.size() - za.size())
        return Vyraz(p, text.mid(ot.size(), text.size() - ot.size() - za.size()), zaznam, stranka, memo, umisteni, 0);
    QString vysledek;
    vysledek.reserve(text.size());
    qsizetype i = 0;
    std::size_t poradi = 0;
    while (i < text.size()) {
        const qsizetype otevreni = text.indexOf(ot, i);
        if (otevreni < 0) break;
        const qsizetype zavreni = KonecVyrazu(text, otevreni, ot, za);
        if (zavreni < 0) break;
        vysledek += QStringView(text).mid(i, otevreni - i);
        vysledek += Vyraz(p, text.mid(otevreni + ot.size(), zavreni - otevreni - ot.size()), zaznam, stranka, memo, umisteni, poradi++);
        i = zavreni + za.size();
    }
    vysledek += QStringView(text).mid(i);
    return vysledek;
}

} // namespace

QString RozvinoutText(const PripravenaSestava& p, const QString& text, int zaznam, int stranka, const Memo* memo,
                      const Umisteni* umisteni) {
    if (memo && memo->html) return RozebratHtml(RozvinoutVyrazy(p, text, zaznam, stranka, memo, umisteni)).text;
    return RozvinoutVyrazy(p, text, zaznam, stranka, memo, umisteni);
}

TextHtml RozvinoutHtml(const PripravenaSestava& p, const Memo& memo, int zaznam, int stranka, const Umisteni* umisteni) {
    return RozebratHtml(RozvinoutVyrazy(p, memo.text, zaznam, stranka, &memo, umisteni));
}

QStringList ProveritVyrazy(const Sestava& sestava, const QDateTime& cas) {
    PripravenaSestava p;
    p.sestava = &sestava;
    p.cas = cas;
    for (const auto& st : sestava.stranky) {
        // The record each band is expanded for in the layout: a data band's and its groups'
        // the first one, a child band its parent's, other bands none.
        auto zaznamPasu = [&](const Pas* pas) {
            for (int hloubka = 0; pas && hloubka < 100; ++hloubka) {
                if (pas->druh != DruhPasu::Podrizeny) break;
                const Pas* rodic = nullptr;
                for (const auto& q : st->pasy)
                    if (q->potomek == pas) rodic = q.get();
                pas = rodic;
            }
            if (!pas) return -1;
            for (const auto& data : st->pasy) {
                if (data->druh != DruhPasu::Data) continue;
                bool patri = data.get() == pas;
                for (const Pas* h : data->skupiny) patri = patri || h == pas || h->paticka == pas;
                const ZdrojDat* z = patri ? sestava.NajitZdroj(data->zdrojDat) : nullptr;
                if (patri) return z && z->pocet > 0 ? 0 : -1;
            }
            return -1;
        };
        for (const auto& pas : st->pasy) {
            Umisteni u;
            u.pas = pas.get();
            u.zaznam = zaznamPasu(pas.get());
            for (const auto& o : pas->objekty)
                if (const auto* m = dynamic_cast<const Memo*>(o.get())) RozvinoutText(p, m->text, u.zaznam, 0, m, &u);
            if (pas->druh == DruhPasu::Data && u.zaznam == 0)
                for (const Pas* h : pas->skupiny) PodminkaSkupiny(*h).Text(p, 0);
        }
    }
    return p.varovani;
}

} // namespace tabulon::report
