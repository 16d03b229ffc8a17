/*
 * Builds the modal login dialog: a painted banner above the name and password fields and two
 * buttons. Enter in either field reaches eventFilter, which moves from the name to the password
 * and then runs Login. Login asks TLoginObj to check the pair, logs the outcome, and then either
 * shows the message or accepts the dialog. Execute centres the dialog, runs it, and copies the
 * operator's fields out of the stored result only when Login has set m_loggedIn. The overridden
 * reject lets the dialog end only after the exit button has set m_leaving.
 */
#include "loginform.h"

#include "core/log.h"
#include "core/ui/messagebox.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace qavo {

namespace {

// Stands in for the background picture: a soft band with the product name.
class LoginBanner : public QWidget {
public:
    // The minimum height keeps room for the name drawn across the band.
    explicit LoginBanner(QWidget* parent) : QWidget(parent) { setMinimumHeight(70); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, QColor(166, 202, 240));
        g.setColorAt(1, QColor(70, 110, 170));
        p.fillRect(rect(), g);
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * 1.8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, TFormLogin::tr("餐厅前台管理系统"));
    }
};
} // namespace

TFormLogin::TFormLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLogin"));
    setWindowTitle(tr("系统登录"));
    // No caption buttons: the dialog is left only through "  退    出".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The main window's Enter-as-Tab filter leaves Enter alone for any widget under this property,
    // so Enter in the two fields reaches this dialog's own eventFilter.
    setProperty("qavoOwnEnterKeys", true);

    EditUser = new QLineEdit(this);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    EditPassword = new QLineEdit(this);
    EditPassword->setObjectName(QStringLiteral("EditPassword"));
    EditPassword->setEchoMode(QLineEdit::Password);
    EditPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    SB_In = new QPushButton(tr("  进入系统"), this);
    SB_In->setObjectName(QStringLiteral("SB_In"));
    // Neither button is auto-default, so the dialog has no default button for Enter to press;
    // Enter is handled by eventFilter instead.
    SB_In->setAutoDefault(false);
    LogoutBtn = new QPushButton(tr("  退    出"), this);
    LogoutBtn->setObjectName(QStringLiteral("LogoutBtn"));
    LogoutBtn->setAutoDefault(false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new LoginBanner(this));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 12, 24, 16);
    grid->addWidget(new QLabel(tr("用户："), this), 0, 0);
    grid->addWidget(EditUser, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("密码："), this), 1, 0);
    grid->addWidget(EditPassword, 1, 1, 1, 2);
    grid->addWidget(SB_In, 2, 1);
    grid->addWidget(LogoutBtn, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);
    setMinimumWidth(360);

    // These filters route the fields' key presses through eventFilter before the line edits see
    // them.
    EditUser->installEventFilter(this);
    EditPassword->installEventFilter(this);
    connect(SB_In, &QPushButton::clicked, this, &TFormLogin::Login);
    connect(LogoutBtn, &QPushButton::clicked, this, [this] {
        // m_leaving is set first so that the overridden reject passes the call on.
        m_leaving = true;
        QDialog::reject();
    });
    EditUser->setFocus();
}

bool TFormLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Enter keys are swallowed, so a field never sees them; every other key goes on to
        // the base class.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == EditUser)
                EditPassword->setFocus();
            else if (watched == EditPassword)
                Login();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormLogin::reject()
{
    // Escape and the window manager's close do not leave the login.
    if (m_leaving)
        QDialog::reject();
}

void TFormLogin::Login()
{
    TLoginObj check;
    // The result is kept so that Execute and Result() can read the operator afterwards.
    m_result = check.CheckLogin(EditUser->text(), EditPassword->text());
    if (m_result.ok())
        Log::write(Log::Kind::Login, QStringLiteral("登录成功"), QStringLiteral("%1(%2)").arg(m_result.OperatorName, m_result.OperatorId));
    else
        Log::write(Log::Kind::Login, QStringLiteral("登录失败: %1").arg(m_result.message()), EditUser->text().trimmed());
    if (!m_result.ok()) {
        // Plain boxes with the application title.
        MessageBox::information(this, QGuiApplication::applicationDisplayName(), m_result.message());
        // After a failed query the focus stays where it was; a refused name or password sends the
        // clerk back to the name field.
        if (m_result.outcome != LoginResult::QueryFailed)
            EditUser->setFocus();
        return;
    }
    // Set before accept so that Execute's check after exec sees the success.
    m_loggedIn = true;
    accept();
}

bool TFormLogin::Execute(QString& type, QString& name, QString& id, QString& level)
{
    // Centres on the available area: for a 1920×1040 area and a 360×200 dialog, the centre (959,
    // 519) minus (179, 99) moves the dialog to (780, 420).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    EditUser->setFocus();
    // An accepted return counts only together with the flag that Login sets.
    if (exec() != QDialog::Accepted || !m_loggedIn)
        return false;
    type = m_result.OperatorType;
    name = m_result.OperatorName;
    id = m_result.OperatorId;
    level = m_result.OperatorLevel;
    return true;
}

} // namespace qavo
