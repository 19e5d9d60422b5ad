#include "Prevod.h"

#include <QFile>

#include <new>

#include "kodovani.h"

namespace tabulon {

QString NaText(std::string_view bajty) {
    // Every windows-1250 character lies in the BMP: one QChar per byte.
    QString text(static_cast<qsizetype>(bajty.size()), Qt::Uninitialized);
    QChar* cil = text.data();
    for (unsigned char b : bajty) *cil++ = QChar(static_cast<char16_t>(cp1250::NaUnicode(b)));
    return text;
}

bool NaBajty(const QString& text, std::string& bajty, QString* chybne) {
    bajty.clear();
    bajty.reserve(static_cast<std::size_t>(text.size()));
    bool vse = true;
    for (const char32_t znak : text.toUcs4()) {
        const int b = cp1250::ZUnicode(znak);
        if (b >= 0) {
            bajty.push_back(static_cast<char>(b));
            continue;
        }
        vse = false;
        if (chybne) {
            const QString z = QString::fromUcs4(&znak, 1);
            if (!chybne->contains(z)) chybne->append(z);
        }
    }
    return vse;
}

QString TextNepodporovanychZnaku(const QString& chybne) {
    return QStringLiteral("Znaky „%1“ nelze v kódování windows-1250 uložit.").arg(chybne);
}

std::filesystem::path NaCestu(const QString& cesta) {
#ifdef _WIN32
    return std::filesystem::path(cesta.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(cesta).toStdString());
#endif
}

QString TextChyby(const std::exception& chyba) {
    // The library's own text for this one is English.
    if (dynamic_cast<const std::bad_alloc*>(&chyba))
        return QStringLiteral("Na tuto operaci není dost paměti.");
    return QString::fromUtf8(chyba.what());
}

} // namespace tabulon
