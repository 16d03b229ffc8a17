/*
 * Declares the permission window. Its two pages share one set of page-building and lookup methods
 * through PageControls, and its actions write through a TFunctionAdminObj held by value.
 */
#pragma once
// Which functions each staff member may use, and whether only to look or also to change.
#include "admin/functionadminobj.h"

#include <QWidget>

class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace qavo {

class TCheckListKeyBox;
class TSumGrid;

class TfrmFunction : public QWidget {
    Q_OBJECT
public:
    explicit TfrmFunction(QWidget* parent = nullptr);

    // Page 0 "权限查询", page 1 "权限管理".
    void ShowPage(int page);
    int Page() const;

    void Grant();
    void Revoke();
    void Deactivate();
    void Reactivate();
    void ChangeReadFlag();

private:
    // The three widgets of one page. buildPage sets them; the Qt parent page owns the widgets, not
    // this struct.
    struct PageControls {
        TSumGrid* staff = nullptr;
        TCheckListKeyBox* functions = nullptr;
        TSumGrid* mine = nullptr;
    };
    QWidget* buildPage(PageControls& c, const QString& suffix, bool manage);
    void fillPage(PageControls& c);
    void staffClicked(PageControls& c, int row);
    void showFunctions(PageControls& c, qint64 operatorId);
    qint64 markedStaff(const PageControls& c) const;
    QList<TFunctionRow> markedFunctions() const;
    void processMarked(const QString& none, const QString& success, const QString& failure,
                       const std::function<bool(const QList<TFunctionRow>&)>& step);
    void say(const QString& text);
    QString readFlag() const;

    TFunctionAdminObj m_obj;
    PageControls m_query;
    PageControls m_manage;
    QStackedWidget* m_pages = nullptr;
    // Created only when buildPage builds the management page, so these stay null before that.
    QRadioButton* m_readOnly = nullptr;
    QRadioButton* m_change = nullptr;
};

} // namespace qavo
