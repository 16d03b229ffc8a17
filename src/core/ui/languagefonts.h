#pragma once
// The fonts of each language. The windows and printouts were laid out for "宋体" (SimSun), which
// Linux lacks: each language maps it to fonts that carry its script.
#include <QString>
#include <QStringList>

namespace qavo {

// What "宋体" and "SimSun" stand for on screen, in order: a Song style for Chinese (the
// Traditional cut for zh_TW), the system's sans for English with a CJK font for stored names.
QStringList screenFamilies(const QString& lang);
// What printouts try for "宋体", in order: fonts with SimSun's half-em average width first, so the
// positions of the shared offsets file hold in every language.
QStringList printFamilies(const QString& lang);
// Maps "宋体" and "SimSun" for the language and makes "宋体" the application's font.
void applyLanguageFonts(const QString& lang);

} // namespace qavo
