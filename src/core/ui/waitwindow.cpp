#include "waitwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace qavo {

const QString Tfrmwait::DefaultMessage = QStringLiteral("正在处理，请稍候......");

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
    BlockInput(true);
}

Tfrmwait& Tfrmwait::instance()
{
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
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    m_panel->repaint();
}

void Tfrmwait::BlockInput(bool allow)
{
    if (!allow && !m_blocking) {
        qApp->installEventFilter(this);
        m_blocking = true;
    } else if (allow && m_blocking) {
        qApp->removeEventFilter(this);
        m_blocking = false;
    }
}

bool Tfrmwait::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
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
        return QWidget::eventFilter(watched, event);
    }
}

void Tfrmwait::hideEvent(QHideEvent* event)
{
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
