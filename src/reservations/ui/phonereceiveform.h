#pragma once
// TfrmPhoneReceive: the call log, logged calls ("未接") or reservations as answered calls
// ("已接") over a range of creation days, optionally for one customer. It only reads.
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace qavo {

class TSumGrid;

class TfrmPhoneReceive : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPhoneReceive(QWidget* parent = nullptr);

    // Mode "0" lists today's logged calls, "1" today's reservations; the boxes stay unchecked.
    void Open(const QString& mode);
    void Query();
    void ChooseCustomer();
    TSumGrid* Grid() const { return m_grid; }
    qint64 ChosenServId() const { return m_servId; }

private:
    QString customerFilter() const;
    QDateEdit *m_from, *m_to;
    QLineEdit* m_name;
    QCheckBox *m_missed, *m_answered;
    TSumGrid* m_grid;
    qint64 m_servId = 0;
};

} // namespace qavo
