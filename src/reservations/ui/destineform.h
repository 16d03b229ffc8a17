#pragma once
// TfrmDestine: the telephone desk, two identical entry panels side by side, one per telephone
// line, on which reservations are taken while the guest is on the line.
#include "core/ui/dialogregistry.h"

#include <QGroupBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qavo {

class TComboKeyBox;
struct TService;

// One line's panel. Object names of line 2 end in "2".
class DestineLinePanel : public QGroupBox {
    Q_OBJECT
public:
    DestineLinePanel(int line, QWidget* parent);
    ~DestineLinePanel() override;

    int line() const { return m_line; }
    // The call of a caller-ID source or typed text: the line digit, then the number. Without
    // takeFocus the panel fills (lookup included) but the focus stays where the clerk is typing,
    // and the panel asks for attention instead.
    void PresentCall(const QString& text, bool takeFocus = true);
    // Leaving the telephone field: one lookup, one logged call with auto-record on.
    void PhoneLookup();
    void ChooseCustomer();
    void RecordDestine();
    void SaveCustomer();
    void ClearPanel();
    void RefreshRooms();
    void FocusMonth();
    // Where a call puts the clerk: the reservation date.
    void FocusDate();

    // A call arrived while the clerk was busy in the other panel and has not come over yet.
    bool CallWaiting() const { return m_callWaiting; }
    // The short highlight of a waiting call is on.
    bool Highlighted() const { return m_highlight.isActive(); }
    void ClearAttention();

    QLineEdit* phoneField() const { return m_phone; }
    QString servIdText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // After a reservation was tried: every panel's rooms are rebuilt, this one's first.
    void bookingTried(DestineLinePanel* panel);

private:
    QString name(const char* base) const;
    // The widget given its name for this line, as its own type.
    template <class W> W* named(W* widget, const char* base) const
    {
        widget->setObjectName(name(base));
        return widget;
    }
    QLabel* label(const QString& text);
    // A row of two captioned fields.
    void addPair(QGridLayout* grid, int row, const QString& leftCaption, QWidget* left, const QString& rightCaption, QWidget* right);
    // Each adds its rows from row on and returns the next free row.
    int addCallRows(QGridLayout* grid, int row);
    int addCustomerRows(QGridLayout* grid, int row);
    int addBookingRows(QGridLayout* grid, int row);
    int addButtonRows(QGridLayout* grid, int row);
    QString number() const;
    void showCustomer(const TService& s, bool found);
    void showSummary();
    void updateAge();
    void setBirthday(const QDate& date);
    QDate birthday() const;
    void fillSources(qint64 servId);
    void openRelated(CustomerDialog dialog);
    void openCallLog(const QString& mode);
    void moveFocus(QWidget* to);
    // Empties every field that belongs to the caller, so nothing of the previous one stays.
    void clearCaller();
    void drawAttention();
    void setHighlight(bool on);

    int m_line;
    // The customer chosen with the chooser (or just saved) and the number they were chosen
    // with: a lookup of that number keeps them rather than the first customer sharing it.
    qint64 m_keptId = 0;
    QString m_keptNumber;
    bool m_quietExit = false;
    // While set, nothing the panel does moves the focus.
    bool m_keepFocus = false;
    bool m_callWaiting = false;
    quint64 m_calls = 0; // calls presented so far
    QTimer m_highlight;

    QLineEdit *m_month, *m_day, *m_time, *m_phone, *m_name, *m_workUnit, *m_workFunction, *m_age, *m_post, *m_car,
        *m_favourite, *m_servId, *m_average, *m_lastRoom, *m_lastCharge, *m_remark;
    TComboKeyBox *m_sex, *m_card, *m_source, *m_roomType, *m_room;
    QDateEdit *m_birthday, *m_date;
    QSpinBox *m_hour, *m_minute;
    QCheckBox* m_autoRecord;
    QPushButton* m_confirm;
};

class TfrmDestine : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDestine(QWidget* parent = nullptr);
    // Stops listening to the application's focus before the panels go.
    ~TfrmDestine() override;

    // The first character picks the panel: "1" line 1, anything else line 2.
    Q_INVOKABLE void PresentCall(const QString& text);
    DestineLinePanel* panel(int line) const { return line == 1 ? m_panels[0] : m_panels[1]; }

private:
    void focusChanged(QWidget* now);

    DestineLinePanel* m_panels[2];
};

// The lowest date of the birthday pickers stands for "no birthday" and shows blank.
extern const QDate NoBirthdayDate;

} // namespace qavo
