#pragma once
// Texts are measured, compared and enciphered as GBK bytes, as the stored data always was.
#include <QByteArray>
#include <QString>

namespace qavo {

QByteArray toGbk(const QString& text);
QString fromGbk(const QByteArray& bytes);
// Width of a text in a column measured in GBK bytes (a Chinese character counts two).
int gbkLength(const QString& text);
// Byte-wise GBK order, which puts Chinese names in pinyin order as the staff know it.
int gbkCompare(const QString& a, const QString& b);

} // namespace qavo
