#include "languagefonts.h"

#include "core/language.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace qavo {

namespace {
const QString Song = QStringLiteral("宋体");
} // namespace

QStringList screenFamilies(const QString& lang)
{
    if (lang == Lang::Traditional)
        return {QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC"), QStringLiteral("AR PL UMing TW")};
    if (lang == Lang::English) {
        // The desktop's sans when it names one; generic "Sans Serif" goes through fontconfig.
        QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (sans.isEmpty() || sans == Song)
            sans = QStringLiteral("Sans Serif");
        return {sans, QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    }
    return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN"),
            QStringLiteral("WenQuanYi Zen Hei")};
}

QStringList printFamilies(const QString& lang)
{
    // AR PL UMing keeps SimSun's half-em average width (the shift of every text) and maps each
    // glyph back to one character, so PDFs can be searched; Noto CJK gives radicals for some
    // characters and loses digits after Latin letters. English prints with the Chinese fonts:
    // their Latin letters keep the positions, and names stay Chinese.
    if (lang == Lang::Traditional)
        return {QStringLiteral("PMingLiU"), QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK"),
                QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC")};
    return {Song, QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Noto Sans CJK SC")};
}

void applyLanguageFonts(const QString& lang)
{
    const QStringList families = screenFamilies(lang);
    for (const QString& name : {Song, QStringLiteral("SimSun")}) {
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, families);
    }
    QFont font(Song);
    font.setPointSize(10);
    QApplication::setFont(font);
}

} // namespace qavo
