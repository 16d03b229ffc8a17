/*
 * Caps line edits at a byte width counted in GBK: the validator cuts over-long text down to what
 * fits instead of refusing it, so a paste keeps its first part. capToColumn takes the width from
 * the table's column; newDatePicker builds the windows' date fields.
 */
#include "fieldwidth.h"

#include "core/gbk.h"
#include "core/language.h"
#include "core/schema.h"
#include "core/writes.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLocale>
#include <QLineEdit>

namespace qavo {

GbkWidthValidator::GbkWidthValidator(int maxBytes, QObject* parent) : QValidator(parent), m_maxBytes(maxBytes) {}

QValidator::State GbkWidthValidator::validate(QString& input, int& pos) const
{
    if (gbkLength(input) <= m_maxBytes)
        return Acceptable;
    // Pasted or typed past the width: keep what fits.
    input = cutToWidth(input, m_maxBytes);
    // The text may now be shorter than the cursor position: with pos 12 and the text cut to 8
    // characters, the cursor moves to 8.
    pos = std::min<int>(pos, int(input.size()));
    return Acceptable;
}

void GbkWidthValidator::fixup(QString& input) const
{
    input = cutToWidth(input, m_maxBytes);
}

void capToWidth(QLineEdit* edit, int maxBytes)
{
    // A width of zero or less, as given for a column that is not text, sets no validator.
    if (maxBytes > 0)
        edit->setValidator(new GbkWidthValidator(maxBytes, edit));
}

void capToColumn(QLineEdit* edit, const QString& table, const QString& column)
{
    capToWidth(edit, columnWidth(table, column));
}

QDateEdit* newDatePicker(QWidget* parent, const QDate& initial)
{
    auto* d = new QDateEdit(parent);
    d->setDisplayFormat(QCoreApplication::translate("DatePicker", "yyyy年-MM月-dd日"));
    d->setCalendarPopup(true);
    // The popup's month and day names in the program's language, not the machine's.
    d->setLocale(QLocale(Language::current()));
    d->setDate(initial);
    return d;
}

} // namespace qavo
