#pragma once
// What a phone reads, in its browser's language: the page's texts and the API's messages.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qavo {

// The language of a request's Accept-Language header (Simplified Chinese when it names none).
QString languageOfRequest(const QByteArray& acceptLanguage);

// The page's Chinese texts as texts.js holds them (the catalogue's "WebPage" entries).
const QStringList& webPageTexts();

// texts.js with every quoted text that has a translation replaced by it.
QByteArray translatedPageTexts(const QString& lang, const QByteArray& textsJs);

// A message the API answers with, in the given language; unchanged when it has no translation.
QString translatedMessage(const QString& lang, const QString& message);

} // namespace qavo
