/*
 * Shows a frameless, always-on-top please-wait panel and, while blocking, filters every event the
 * application delivers. ShowWait centres and paints the panel. BlockInput(false) records the modal
 * dialog already up and installs the application-wide filter; BlockInput(true) removes it. The
 * filter drops user input except to a modal dialog opened after blocking began. It hides the panel
 * while such a window is shown and brings it back when that window hides. WaitScope pairs showing
 * and blocking with unblocking and closing.
 */
#include "waitwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace qavo {

const TrText Tfrmwait::DefaultMessage{"qavo::Tfrmwait", QT_TRANSLATE_NOOP("qavo::Tfrmwait", "正在处理，请稍候......")};

Tfrmwait::Tfrmwait(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_panel(new QLabel(this))
{
    setWindowOpacity(200.0 / 255.0);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setLineWidth(2);
    QFont f = m_panel->font();
    f.setPointSize(12);
    m_panel->setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    resize(360, 90);
}

Tfrmwait::~Tfrmwait()
{
    // Destroying the window must not leave the application-wide filter installed.
    BlockInput(true);
}

Tfrmwait& Tfrmwait::instance()
{
    // Allocated once on the first call and not deleted here, so the same window serves every
    // WaitScope that takes the default.
    static Tfrmwait* window = new Tfrmwait;
    return *window;
}

QString Tfrmwait::message() const
{
    return m_panel->text();
}

void Tfrmwait::ShowWait(const QString& message)
{
    m_panel->setText(message.isEmpty() ? DefaultMessage : message);
    // Centres on the primary screen; without one the window keeps its last position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    // Paints at once instead of waiting for the event loop, which a long operation on this thread
    // may not reach for a while.
    m_panel->repaint();
}

void Tfrmwait::BlockInput(bool allow)
{
    // Remembers the modal up at this moment so isOpenedDuringWait keeps it blocked; a second call
    // with the same value changes nothing.
    if (!allow && !m_blocking) {
        m_modalAtStart = QApplication::activeModalWidget();
        qApp->installEventFilter(this);
        m_blocking = true;
    } else if (allow && m_blocking) {
        qApp->removeEventFilter(this);
        m_blocking = false;
        m_modalAtStart = nullptr;
        m_steppedAsideFor = nullptr;
    }
}

namespace {

// Only these event types are swallowed; painting, timers, show and hide pass the filter.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Input reaches a widget first through its window's QWindow.
QWidget* widgetOf(QObject* o)
{
    if (o->isWidgetType())
        return static_cast<QWidget*>(o);
    if (o->isWindowType())
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == o)
                return top;
    return nullptr;
}

} // namespace

// True for the widgets of the topmost modal dialog when it was opened after the wait began, and
// for its popups (a combo box's list, a context menu), whose parent chain leads to it.
bool Tfrmwait::isOpenedDuringWait(QObject* watched) const
{
    QWidget* modal = QApplication::activeModalWidget();
    // Only the topmost modal counts: with no modal, or with the one already up when blocking
    // began, the input is swallowed.
    if (!modal || modal == m_modalAtStart)
        return false;
    for (QWidget* w = widgetOf(watched); w; w = w->parentWidget())
        if (w == modal)
            return true;
    return false;
}

void Tfrmwait::stepAsideFor(QWidget* dialog)
{
    // Only one dialog is tracked; a modal shown while the panel is already hidden is not recorded.
    if (!isVisible() || m_steppedAsideFor)
        return;
    m_steppedAsideFor = dialog;
    // Tells hideEvent that this hide must not end blocking.
    m_steppingAside = true;
    hide();
    m_steppingAside = false;
}

bool Tfrmwait::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Any modal top-level window other than the panel makes it step aside, wherever it was opened.
    if (type == QEvent::Show && watched->isWidgetType() && watched != this) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->windowModality() != Qt::NonModal)
            stepAsideFor(w);
    } else if (type == QEvent::Hide && watched == m_steppedAsideFor) {
        m_steppedAsideFor = nullptr;
        // Reappears only if the wait is still blocking input.
        if (m_blocking) {
            show();
            raise();
        }
    }
    if (isUserInput(type))
        return !isOpenedDuringWait(watched);
    return QWidget::eventFilter(watched, event);
}

void Tfrmwait::hideEvent(QHideEvent* event)
{
    // Any hide other than stepping aside ends blocking, so a panel hidden by other code never
    // leaves input swallowed.
    if (!m_steppingAside)
        BlockInput(true);
    QWidget::hideEvent(event);
}

void Tfrmwait::closeEvent(QCloseEvent* event)
{
    BlockInput(true);
    QWidget::closeEvent(event);
}

WaitScope::WaitScope(const QString& message, Tfrmwait* window) : m_window(window ? window : &Tfrmwait::instance())
{
    m_window->ShowWait(message);
    m_window->BlockInput(false);
}

WaitScope::~WaitScope()
{
    m_window->BlockInput(true);
    m_window->close();
}

} // namespace qavo
