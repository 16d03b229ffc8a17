#pragma once
// Sources: the staff members credited with bringing customers. One page looks up a source's
// customers and their spending, the other links customers to a source and removes links.
#include "billing/paybillinfo.h"
#include "core/lookups.h"
#include "customers/serviceinfoobj.h"

#include <QWidget>

class QLineEdit;
class QMenu;
class QStackedWidget;

namespace qavo {

class TSumGrid;

class TfrmRecommend : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRecommend(QWidget* parent = nullptr);

    static const QString Title; // "提示"
    // Column of the link "消费情况" in the spending grid.
    static constexpr int FiguresColumn = 7;

    // Page 0 "客源查询", page 1 "客源管理"; every switch refills the management page.
    void ShowPage(int page);
    int Page() const;

    // "增 加&c" and "取 消&x" of the management page.
    void AddLinks();
    void RemoveLinks();
    // "查 询" over "选择客户": the customers whose name holds the name field and whose numbers
    // include the phone field; both empty list everyone.
    void SearchCustomers();
    QLineEdit* FindNameEdit() const { return m_findName; }
    QLineEdit* FindPhoneEdit() const { return m_findPhone; }

    struct PageGrids {
        TSumGrid* sources = nullptr;
        TSumGrid* customers = nullptr; // "我的客户"
    };
    const PageGrids& QueryPage() const { return m_query; }
    const PageGrids& ManagePage() const { return m_manage; }
    TSumGrid* HistoryGrid() const { return m_history; }
    TSumGrid* AllCustomersGrid() const { return m_all; }
    // The window's pop-up menu that shows a customer's figures.
    QMenu* FiguresMenu() const { return m_figures; }

private:
    QWidget* buildQueryPage();
    QWidget* buildManagePage();
    void fillManagePage();
    void listAll();
    void sourceClicked(PageGrids& page, int row);
    void customerClicked(int row);
    void historyClicked(int col, int row);
    void listCustomers(PageGrids& page);
    qint64 markedSource(const PageGrids& page) const;
    void say(const QString& text);

    TFunction m_lookups;
    TRecommendInfoObj m_links;
    TPayBillInfoObj m_payments;
    PageGrids m_query;
    PageGrids m_manage;
    TSumGrid* m_history = nullptr;
    TSumGrid* m_all = nullptr;
    QStackedWidget* m_pages = nullptr;
    QMenu* m_figures = nullptr;
    QLineEdit* m_findName = nullptr;
    QLineEdit* m_findPhone = nullptr;
};

} // namespace qavo
