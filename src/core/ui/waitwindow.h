#pragma once
// The please-wait window of long operations. While it blocks input an application-wide event
// filter swallows keyboard, mouse, focus and activation events; WaitScope guarantees the
// filter goes away again, also when the operation fails or throws. A message box or other
// modal dialog opened during the wait (an error box, a question) takes input as usual, and the
// window steps aside while it is up so it does not cover it.
#include "core/trtext.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace qavo {

class Tfrmwait : public QWidget {
    Q_OBJECT
public:
    static const TrText DefaultMessage;

    explicit Tfrmwait(QWidget* parent = nullptr);
    ~Tfrmwait() override;

    // The program's one instance, created on first use.
    static Tfrmwait& instance();

    // Shows the window with the message (the default one when empty) and paints it at once.
    void ShowWait(const QString& message = QString());
    // allow == false: swallow user input application-wide; allow == true: let it through again.
    void BlockInput(bool allow);
    bool isBlocking() const { return m_blocking; }
    QString message() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool isOpenedDuringWait(QObject* watched) const;
    void stepAsideFor(QWidget* dialog);

    QLabel* m_panel;
    bool m_blocking = false;
    QPointer<QWidget> m_modalAtStart; // a dialog that started the wait stays blocked
    QPointer<QWidget> m_steppedAsideFor;
    bool m_steppingAside = false;
};

// Shows the window and blocks input for its lifetime; the destructor lets input through and
// closes the window on every way out of the scope.
class WaitScope {
public:
    explicit WaitScope(const QString& message = QString(), Tfrmwait* window = nullptr);
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    Tfrmwait* m_window;
};

} // namespace qavo
