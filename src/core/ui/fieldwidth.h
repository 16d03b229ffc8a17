#pragma once
// Edit fields hold no more than their column takes, measured in GBK bytes as the data is stored
// (a Chinese character counts two), so an insert never fails on width.
#include <QString>
#include <QValidator>

class QLineEdit;
class QDateEdit;
class QDate;

namespace qavo {

class GbkWidthValidator : public QValidator {
public:
    GbkWidthValidator(int maxBytes, QObject* parent);
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int maxBytes() const { return m_maxBytes; }

private:
    int m_maxBytes;
};

// Caps the field at the column's width; a column that is not text leaves the field as it is.
void capToColumn(QLineEdit* edit, const QString& table, const QString& column);
void capToWidth(QLineEdit* edit, int maxBytes);

// The date pickers of the windows: "yyyy年-MM月-dd日" with a drop-down calendar.
QDateEdit* newDatePicker(QWidget* parent, const QDate& initial);

} // namespace qavo
