#pragma once
// The department tree with its staff, and the staff member's login, password, name, level and type.
#include "admin/staffobjs.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qavo {

class TComboKeyBox;
class TSumGrid;

// Asks for the code and name of a new sub-department.
class TInDeptForm : public QDialog {
    Q_OBJECT
public:
    // existingCodes: every code in the tree; a new code must differ from all (exactly).
    TInDeptForm(const QString& parentName, const QStringList& existingCodes, QWidget* parent = nullptr);
    QString Code() const;
    QString Name() const;

private:
    void confirm();
    QStringList m_codes;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_name = nullptr;
};

class TDeptForm : public QWidget {
    Q_OBJECT
public:
    explicit TDeptForm(QWidget* parent = nullptr);

    static const QString Title; // "提示"

    QTreeWidget* Tree() const { return m_tree; }
    TSumGrid* DeptStaffGrid() const { return m_deptGrid; }
    TSumGrid* UnassignedGrid() const { return m_freeGrid; }
    bool NewMode() const { return m_newMode; }

    // The operations behind the buttons.
    void AddDepartment();
    void DeleteDepartment();
    void Save();
    void ClearFields();
    void DeleteStaff();
    void Assign();
    void Unassign();
    void LoadTree();
    // Selects the department with this code in the tree; false when absent.
    bool SelectDepartment(const QString& code);

private:
    void loadChildren(QTreeWidgetItem* parent, const QString& code);
    void departmentChosen();
    void showStaffMember();
    void deptGridClicked();
    void pageChanged(int page);
    void loadDeptStaff();
    void loadUnassigned();
    void fillLevels();
    void setEditable(bool on, bool flags);
    QString selectedCode() const;
    QString selectedName() const;
    QStringList allCodes() const;
    void info(const QString& text);

    TDeptInfoObj m_depts;
    TManagerInfoObj m_staff;
    QTreeWidget* m_tree = nullptr;
    TSumGrid* m_deptGrid = nullptr;
    TSumGrid* m_freeGrid = nullptr;
    QTabWidget* m_pages = nullptr;
    QLineEdit* m_userId = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_name = nullptr;
    TComboKeyBox* m_level = nullptr;
    QCheckBox* m_admin = nullptr;
    QCheckBox* m_validUser = nullptr;
    QCheckBox* m_leader = nullptr;
    QList<QPushButton*> m_adminButtons;
    QPushButton* m_save = nullptr;
    bool m_newMode = true;
    bool m_isAdmin = false;
};

} // namespace qavo
