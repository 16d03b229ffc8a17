/*
 * Runs the ordering dialog. A menu tree and a quick-key search both pick an item into m_itemId and
 * m_itemName, the entry fields supply quantity, category, staff and a hand-written amount, and
 * Save turns all of them into a TBill written through TOrderInfoObj. After each write the bill
 * grid is reloaded from TBillInfoObj. One event filter on every control drives the keyboard path,
 * moving focus on Enter and saving from a hidden field. A change listener reloads the bill grid
 * when lines change elsewhere. LoadBill must run first, since it sets the reservation that every
 * write and reload uses.
 */
#include "consumeform.h"

#include "kitchenforms.h"

#include "billingwindows.h"

#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/captions.h"
#include "core/changenotice.h"
#include "core/codes.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qavo {

namespace {

const QString Tip = QStringLiteral("提示");
// Tree nodes carry their id and their depth in these roles; only nodes at depth ItemLevel are
// treated as orderable items.
constexpr int NodeIdRole = Qt::UserRole;
constexpr int NodeLevelRole = Qt::UserRole + 1;
constexpr int ItemLevel = 2;

// The shortest text that reads back as the same double, with no trailing zeros: 12.5 gives "12.5"
// and 3 gives "3".
QString shortest(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Return or keypad Enter, with or without Shift; with Alt or Control held, it counts as some other
// key.
bool isEnter(const QKeyEvent* k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

// Keys that type nothing by themselves, so pressing them in the quick grid keeps the picked item.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// Texts shared with the other order windows come from OrderText; the rest belong to this window
// alone.
const QString TfrmConsume::NoItemText = OrderText::NoItem;
const QString TfrmConsume::NoMenuText = QStringLiteral("请到库存管理进行资源录入!");
const QString TfrmConsume::NoMethodText = OrderText::NoMethod;
const QString TfrmConsume::NoQuantityText = OrderText::NoQuantity;
const QString TfrmConsume::SavedText = QStringLiteral("保存成功！");
const QString TfrmConsume::SaveFailedText = OrderText::SaveFailed;
const QString TfrmConsume::BillClosedText = OrderText::BillClosed;
const QString TfrmConsume::NoLineMarkedText = QStringLiteral("请选择要删除的消费项目！");
const QString TfrmConsume::DeletedText = QStringLiteral("删除成功！");
const QString TfrmConsume::DeleteFailedText = OrderText::DeleteFailed;

TfrmConsume::TfrmConsume(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmConsume"));
    setWindowTitle(QStringLiteral("点单"));
    // Enter is handled here (the quick-key path), not by the main window's Enter-as-Tab.
    setProperty("qavoOwnEnterKeys", true);
    resize(1000, 640);
    buildControls();

    fillResourceTree(m_tree);
    fillDoMethods(m_method);
    fillManagers(m_writer);
    fillManagers(m_waiter);
    m_quickKey->setFocus();
    // Lines ordered for this table at another workstation or from a phone show up here too.
    auto* lines = new ChangeListener(BillLinesChannel, nullptr, this);
    connect(lines, &ChangeListener::changed, this, [this] {
        // Before LoadBill there is no reservation whose lines could be reloaded.
        if (m_destineId != 0)
            reloadBill();
    });
}

void TfrmConsume::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("lblHeader"));
    m_header->setStyleSheet(QStringLiteral("color: #0000FF;"));
    QFont headerFont = m_header->font();
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.2);
    headerFont.setBold(true);
    m_header->setFont(headerFont);
    layout->addWidget(m_header);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* treeBox = new QGroupBox(QStringLiteral("消费项目"), split);
    auto* treeLayout = new QVBoxLayout(treeBox);
    m_tree = new QTreeWidget(treeBox);
    m_tree->setObjectName(QStringLiteral("tvResource"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    treeLayout->addWidget(m_tree);
    split->addWidget(treeBox);

    auto* right = new QWidget(split);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_billGrid = new TSumGrid(right);
    m_billGrid->setObjectName(QStringLiteral("sgBill"));
    m_billGrid->setMuitSelect(false);
    // Tab leaves the grids instead of moving between their cells, so the tab order set below
    // holds.
    m_billGrid->setTabKeyNavigation(false);
    rightLayout->addWidget(m_billGrid, 3);

    auto* entry = new QHBoxLayout;
    auto* quickColumn = new QVBoxLayout;
    auto* quickRow = new QHBoxLayout;
    m_quickKey = new QLineEdit(right);
    m_quickKey->setObjectName(QStringLiteral("edtQuickKey"));
    capToColumn(m_quickKey, QStringLiteral("RESOURCE"), QStringLiteral("QUICK_KEY"));
    // Quick keys are letters: an input method would swallow them.
    m_quickKey->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhPreferUppercase);
    m_quickKey->setAttribute(Qt::WA_InputMethodEnabled, false);
    quickRow->addWidget(new QLabel(QStringLiteral("快捷键："), right));
    quickRow->addWidget(m_quickKey, 1);
    quickColumn->addLayout(quickRow);
    m_quickGrid = new TSumGrid(right);
    m_quickGrid->setObjectName(QStringLiteral("sgQuick"));
    m_quickGrid->setTabKeyNavigation(false);
    quickColumn->addWidget(m_quickGrid, 1);
    entry->addLayout(quickColumn, 2);

    auto* fields = new QGridLayout;
    m_name = new QLineEdit(right);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_name->setReadOnly(true);
    m_quantity = new TDataTypeEdit(TEditDataType::dtFloat, right);
    m_quantity->setObjectName(QStringLiteral("edtQuantity"));
    m_quantity->setText(QStringLiteral("1"));
    // Enter here saves: the second Enter after the quantity.
    m_saveField = new QLineEdit(right);
    m_saveField->setObjectName(QStringLiteral("edtSave"));
    m_saveField->setReadOnly(true);
    m_saveField->setFrame(false);
    // Zero height hides the field while it stays enabled and in the tab order, so it can still
    // take focus and receive Enter.
    m_saveField->setFixedHeight(0);
    m_saveField->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_price = new TDataTypeEdit(TEditDataType::dtFloat, right);
    m_price->setObjectName(QStringLiteral("edtPrice"));
    // Price only shows the picked item's price; Save never reads it.
    m_price->setEnabled(false);
    m_rate = new TDataTypeEdit(TEditDataType::dtFloat, right);
    m_rate->setObjectName(QStringLiteral("edtRate"));
    m_rate->setText(QStringLiteral("0"));
    m_rate->setEnabled(false);
    m_method = new TComboKeyBox(right);
    m_method->setObjectName(QStringLiteral("cbMethod"));
    m_writer = new TComboKeyBox(right);
    m_writer->setObjectName(QStringLiteral("cbWriter"));
    m_waiter = new TComboKeyBox(right);
    m_waiter->setObjectName(QStringLiteral("cbWaiter"));
    m_handName = new QLineEdit(right);
    m_handName->setObjectName(QStringLiteral("edtHandName"));
    capToColumn(m_handName, QStringLiteral("BILL"), QStringLiteral("DEPICTION"));
    m_handAmount = new TDataTypeEdit(TEditDataType::dtFloat, right);
    m_handAmount->setObjectName(QStringLiteral("edtHandAmount"));
    m_handAmount->setText(QStringLiteral("0"));

    auto* rateLabel = caption(QStringLiteral("折扣率："), right);
    int r = 0;
    fields->addWidget(caption(QStringLiteral("名称："), right), r, 0);
    fields->addWidget(m_name, r, 1, 1, 3);
    ++r;
    fields->addWidget(caption(QStringLiteral("数量："), right), r, 0);
    fields->addWidget(m_quantity, r, 1);
    fields->addWidget(caption(QStringLiteral("价格："), right), r, 2);
    fields->addWidget(m_price, r, 3);
    ++r;
    fields->addWidget(m_saveField, r, 1);
    fields->addWidget(rateLabel, r, 2);
    fields->addWidget(m_rate, r, 3);
    ++r;
    fields->addWidget(caption(QStringLiteral("类别："), right), r, 0);
    fields->addWidget(m_method, r, 1);
    fields->addWidget(caption(QStringLiteral("写单员："), right), r, 2);
    fields->addWidget(m_writer, r, 3);
    ++r;
    fields->addWidget(caption(QStringLiteral("服务员："), right), r, 0);
    fields->addWidget(m_waiter, r, 1);
    fields->addWidget(caption(QStringLiteral("手写金额："), right), r, 2);
    fields->addWidget(m_handAmount, r, 3);
    ++r;
    fields->addWidget(caption(QStringLiteral("手写名称："), right), r, 0);
    fields->addWidget(m_handName, r, 1, 1, 3);
    ++r;
    fields->setRowStretch(r, 1);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    // Kept, but not shown: new lines carry no rate.
    rateLabel->setVisible(false);
    m_rate->setVisible(false);
    entry->addLayout(fields, 3);
    rightLayout->addLayout(entry, 2);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    split->setSizes({260, 740});
    layout->addWidget(split, 1);

    auto* buttons = new QHBoxLayout;
    auto* save = newButton(QStringLiteral("btnSave"), QStringLiteral("确 定"), this);
    auto* del = newButton(QStringLiteral("btnDelete"), QStringLiteral("删 除"), this);
    auto* quit = newButton(QStringLiteral("btnExit"), QStringLiteral("退 出"), this);
    // The lambda reads m_bill each time it is called, so the kitchen controls see the bill that
    // LoadBill sets after construction.
    addKitchenControls(this, buttons, [this] { return m_bill; });
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(del);
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(save, &QPushButton::clicked, this, &TfrmConsume::Save);
    connect(del, &QPushButton::clicked, this, &TfrmConsume::DeleteLine);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited fires only on user edits, so the setText calls in TreeClicked do not start a
    // search and lose the pick.
    connect(m_quickKey, &QLineEdit::textEdited, this, [this] { searchQuickKey(); });
    connect(m_quickGrid, &TSumGrid::OnClick, this, [this](int col, int row) {
        // A click on the check box has marked the row already.
        PickQuickRow(row, col != 0);
    });

    // Enter walks this same order through focusNextPrevChild, and every control in it gets the
    // event filter. That makes it the keyboard path: quick key, grid, name, quantity, then the
    // hidden save field.
    const QList<QWidget*> order = {m_quickKey, m_quickGrid, m_name, m_quantity, m_saveField, m_price, m_rate, m_method,
                                   m_writer, m_waiter, m_handName, m_handAmount, save, del, quit, m_tree, m_billGrid};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        w->installEventFilter(this);
    // Mouse events arrive at the viewport, not at the tree widget itself.
    m_tree->viewport()->installEventFilter(this);
}

void TfrmConsume::LoadBill(qint64 destineId, const QString& servName)
{
    m_destineId = destineId;
    // Lines are listed by reservation, so this does not need the bill id looked up next.
    reloadBill();
    // 0 when the reservation has no bill or it could not be read; the header then shows "帐单号:0".
    m_bill = TBillInfoObj().GetBillOfDestine(destineId).valueOr(0);
    m_headerText += QChar(6) + QStringLiteral("客户姓名:") + servName;
    m_headerText += QChar(6) + QStringLiteral("帐单号:") + QString::number(m_bill);
    // The separator is a control character: fonts draw it as a box, so it shows as a gap.
    m_header->setText(QString(m_headerText).replace(QChar(6), QStringLiteral("    ")));
}

void TfrmConsume::reloadBill()
{
    TBillInfoObj bills;
    m_billGrid->LoadListing(bills.ListDestineLines(m_destineId));
}

void TfrmConsume::forgetItem()
{
    // Clears only the pick, leaving price and quantity as they are; Save refuses until an item is
    // picked again.
    m_itemId = 0;
    m_itemName.clear();
    m_name->clear();
}

void TfrmConsume::takeItem(const OrderItem& item)
{
    m_itemId = item.id;
    m_itemName = item.name;
    m_name->setText(item.name);
    // Rate is editable only for discountable items, though the rate field itself stays hidden.
    m_rate->setEnabled(item.discountable);
}

void TfrmConsume::TreeClicked()
{
    forgetItem();
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    // An empty selection means the click fell beside every node, or the tree has no nodes.
    if (selected.isEmpty()) {
        MessageBox::information(this, Tip, NoMenuText);
        return;
    }
    const QTreeWidgetItem* node = selected.first();
    // A group node clears the pick and does nothing more.
    if (node->data(0, NodeLevelRole).toInt() != ItemLevel)
        return;
    // The node's own key and the item as stored: names may hold any character.
    const OrderItem item = m_items.Item(node->data(0, NodeIdRole).toLongLong());
    if (item.id == 0)
        return;
    m_price->setText(shortest(item.price));
    takeItem(item);
    // The item's own key is shown; this sets the text without starting a search.
    m_quickKey->setText(item.quickKey);
}

void TfrmConsume::searchQuickKey()
{
    // Any edit of the key drops the pick, so a line can only be saved for an item chosen after the
    // last keystroke.
    forgetItem();
    QString typed = m_quickKey->text();
    // Whitespace anywhere is dropped, so "A B" searches for "AB".
    typed.remove(QRegularExpression(QStringLiteral("\\s")));
    m_quickGrid->LoadListing(m_items.QuickKeyItems(typed));
    // Enter in the grid takes the first match.
    if (!m_quickGrid->isEmpty())
        m_quickGrid->setCurrentCell(1, 1);
}

bool TfrmConsume::PickQuickRow(int row, bool toggleMark)
{
    forgetItem();
    // Data rows are numbered from 1 to DataRowCount; any other row, or an empty grid, leaves
    // nothing picked and returns false.
    if (m_quickGrid->isEmpty() || row < 1 || row > m_quickGrid->DataRowCount())
        return false;
    const qint64 id = cellId(m_quickGrid->GetKeyValue(QStringLiteral("RESOURCE_ID"), row));
    const int nameCol = m_quickGrid->ColumnOf(QStringLiteral("名称"));
    OrderItem item = m_items.Item(id);
    if (item.id == 0)
        return false;
    // Name and price come from the grid row as listed, not from the stored item.
    item.name = m_quickGrid->Cells(nameCol, row);
    m_price->setText(m_quickGrid->GetCellText(row, BillColumn::Price));
    takeItem(item);
    // A click on column 0 arrives with toggleMark false; any other column toggles the mark here.
    if (toggleMark)
        m_quickGrid->SetRowMark(row, !m_quickGrid->IsRowMarked(row));
    return true;
}

void TfrmConsume::Save()
{
    // An item picked by quick key is as good as one picked in the tree.
    if (m_itemId == 0) {
        MessageBox::information(this, Tip, NoItemText);
        return;
    }
    // An empty hand amount counts as 0.
    const double handAmount = m_handAmount->text().isEmpty() ? 0 : m_handAmount->FloatValue();
    // The raw quantity text: the numeric edit would read an empty field as "0".
    double quantity = 0;
    // A category counts as chosen when the method list has any index; quantity receives the parsed
    // value used for the line.
    const OrderLineCheck check = checkOrderLine(true, m_method->ItemIndex() >= 0, m_quantity->text(), handAmount, &quantity);
    if (check != OrderLineCheck::Ok) {
        MessageBox::information(this, Tip, orderLineCheckText(check));
        // For quantity and hand-amount errors the focus moves to the field at fault; for other
        // checks it stays where it is.
        if (check == OrderLineCheck::NoQuantity || check == OrderLineCheck::QuantityTooLarge)
            m_quantity->setFocus();
        else if (check == OrderLineCheck::HandAmountTooLarge)
            m_handAmount->setFocus();
        return;
    }
    // Read again so that an item removed since it was picked is caught and its group id is
    // current.
    const OrderItem item = m_items.Item(m_itemId);
    if (item.id == 0) {
        forgetItem();
        MessageBox::information(this, Tip, NoItemText);
        return;
    }

    TBill b;
    b.RESOURCE_ID = m_itemId;
    b.RESOURCE_NAME = m_itemName;
    b.RESOURCE_NUM = quantity;
    b.RESOURCE_GROUP_ID = item.groupId;
    // The hidden rate field keeps its "0" unless it is changed, so lines normally carry no rate.
    b.FEE_CHARGE = m_rate->text().isEmpty() ? 0 : m_rate->FloatValue();
    b.SERV_CHARGE = handAmount;
    // Writer and waiter keep TBill's defaults when none is chosen.
    if (m_writer->ItemIndex() >= 0) {
        b.EARN_MANAGER = m_writer->CurrentKey().toLongLong();
        b.EARN_MANAGER_NAME = m_writer->currentText();
    }
    if (m_waiter->ItemIndex() >= 0) {
        b.SERV_MANAGER = m_waiter->CurrentKey().toLongLong();
        b.SERV_MANAGER_NAME = m_waiter->currentText();
    }
    b.DO_METHOD = m_method->CurrentKey().toInt();
    b.DO_METHOD_NAME = m_method->currentText();
    b.CREATE_DATE = QDateTime::currentDateTime();
    b.STATE = State::Valid;
    b.STA_FLAG = QStringLiteral("0");
    b.DEPICTION = m_handName->text();

    // Every failure returns with the fields untouched, so the same line can be retried.
    switch (m_items.AddOrderLine(m_destineId, b)) {
    case OrderWrite::Done:
        break;
    case OrderWrite::Settled:
        MessageBox::warning(this, Tip, billMessageText(BillMessage::AlreadySettled));
        return;
    case OrderWrite::NotOpen:
        MessageBox::warning(this, Tip, BillClosedText);
        return;
    case OrderWrite::Failed:
        MessageBox::warning(this, Tip, SaveFailedText);
        return;
    }
    reloadBill();
    MessageBox::information(this, Tip, SavedText);
    // Writer, waiter and hand name are cleared for the next line, while quantity, category, hand
    // amount and the picked item carry over.
    m_writer->setItemIndex(-1);
    m_waiter->setItemIndex(-1);
    m_handName->clear();
    backToQuickKey();
}

void TfrmConsume::DeleteLine()
{
    if (!m_billGrid->HasSelectEd()) {
        MessageBox::information(this, Tip, NoLineMarkedText);
        return;
    }
    // The marked line, whatever row the cursor is on.
    const int row = m_billGrid->MarkedRows().value(0);
    const qint64 rowId = cellId(m_billGrid->GetKeyValue(QStringLiteral("记录号"), row));
    switch (m_items.DeleteOrderLine(m_destineId, rowId)) {
    case OrderWrite::Done:
        reloadBill();
        MessageBox::information(this, Tip, DeletedText);
        return;
    case OrderWrite::Settled:
        MessageBox::warning(this, Tip, billMessageText(BillMessage::AlreadySettled));
        return;
    // Settled leaves the grid as it is; NotOpen and Failed reload it so it shows the lines as now
    // stored.
    case OrderWrite::NotOpen:
    case OrderWrite::Failed:
        reloadBill();
        MessageBox::warning(this, Tip, DeleteFailedText);
        return;
    }
}

void TfrmConsume::backToQuickKey()
{
    // Selected, so the next quick key typed replaces the last one instead of adding to it.
    m_quickKey->setFocus();
    m_quickKey->selectAll();
}

void TfrmConsume::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Done on every show, so the first keystroke after opening goes into the quick key field.
    backToQuickKey();
}

bool TfrmConsume::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // After the view has selected the node under the mouse.
        QTimer::singleShot(0, this, [this] { TreeClicked(); });
        // Returning false lets the view still handle the release.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);

    // Consumed here, so Escape in these two controls returns to the quick key instead of reaching
    // QDialog, which would close the window.
    if (key->key() == Qt::Key_Escape && (watched == m_quickKey || watched == m_quickGrid)) {
        backToQuickKey();
        return true;
    }
    if (watched == m_quickGrid) {
        if (isEnter(key)) {
            // Picks the grid's current row; if that yields no item, focus goes back to the quick
            // key to type again.
            if (PickQuickRow(m_quickGrid->Row(), false))
                m_name->setFocus();
            else
                backToQuickKey();
            return true;
        }
        // Arrows and other keys move off the picked row, so the pick is dropped until Enter picks
        // again; Tab and Backtab keep it so focus can move on.
        if (!isModifierKey(key->key()) && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            forgetItem();
        // Returning false lets the grid move its cursor as usual.
        return false;
    }
    // Keys other than Enter, and Enter with Alt or Control, pass on unchanged.
    if (!isEnter(key))
        return QDialog::eventFilter(watched, event);
    if (watched == m_saveField) {
        Save();
        // Focus stays in the quantity only when Save moved it there for a quantity error; after
        // success or any other message it returns to the quick key.
        if (!m_quantity->hasFocus())
            backToQuickKey();
        return true;
    }
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        // A focused button is pressed by Enter, as Space would press it.
        button->click();
        return true;
    }
    // In any other control Enter moves to the next one in tab order; this is how the quick key,
    // name and quantity lead on to the save field.
    focusNextPrevChild(true);
    return true;
}

void registerOrderingWindow()
{
    dialogs::ordering().provide([](QWidget* parent, qint64 destineId, const QString& servName) {
        TfrmConsume form(parent);
        form.LoadBill(destineId, servName);
        // The form lives only for this call, and its exec result is what the ordering caller gets.
        return form.exec();
    });
}

} // namespace qavo
