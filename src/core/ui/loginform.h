#pragma once
// The login dialog. Enter in the login name moves to the password; Enter in the password logs in.
#include "core/loginobj.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qavo {

class TFormLogin : public QDialog {
    Q_OBJECT
public:
    explicit TFormLogin(QWidget* parent = nullptr);

    // Shows the dialog modally; true only after a successful login, with the out texts filled.
    bool Execute(QString& type, QString& name, QString& id, QString& level);

    bool LoggedIn() const { return m_loggedIn; }
    const LoginResult& Result() const { return m_result; }

    QLineEdit* EditUser = nullptr;
    QLineEdit* EditPassword = nullptr;
    QPushButton* SB_In = nullptr;
    QPushButton* LogoutBtn = nullptr;

public slots:
    // "  进入系统": one login attempt.
    void Login();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override; // only "  退    出" leaves

private:
    bool m_loggedIn = false;
    bool m_leaving = false;
    LoginResult m_result;
};

} // namespace qavo
