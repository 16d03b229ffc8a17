/*
 * Builds the checkout dialog TfrmPayBill, together with helpers other bill windows share: number
 * text, a name-column fit for TSumGrid, red merged rows, the bill info panel and the totals row.
 * Enter loads the destine's bill, its account, its lines and its merged bills. When the destine is
 * settled and a stored checkout exists, Enter fills the fields from that checkout and locks them.
 * Compute, Settle and Print go through readFields and computeAmounts, which validate the typed
 * amounts and take due and change from ComputeCheckout. Settle then posts a SettleRequest, and
 * Undo reverses a settlement. Receipts go to a static sink when one is set, otherwise to
 * printReceipt.
 */
#include "payform.h"

#include "billingwindows.h"
#include "receiptprinter.h"
#include "showbillform.h"

#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "billing/captions.h"
#include "billing/payformdata.h"
#include "billing/printlayout.h"
#include "billing/receiptdata.h"
#include "core/codes.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "reservations/destineinfoobj.h"

#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace qavo {

namespace {

TfrmPayBill::ReceiptSink& receiptSink()
{
    // One function-local sink is shared by every TfrmPayBill; it stays empty until setReceiptSink
    // fills it.
    static TfrmPayBill::ReceiptSink sink;
    return sink;
}

QLineEdit* readOnlyField(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    // No focus keeps read-only fields off the Tab path.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// No restaurant bill comes near it; a larger figure is a slip of the keyboard.
constexpr double MaxAmount = 9999999.99;
// The texts are only marked here under the TfrmPayBill context; readFields translates them with tr
// when it shows them.
const char* const TooLargeText = QT_TRANSLATE_NOOP("qavo::TfrmPayBill", "%1不能超过9999999.99！");
const char* const CentsText = QT_TRANSLATE_NOOP("qavo::TfrmPayBill", "%1最多两位小数！");

// Money is typed in whole cents, as prices are.
const QRegularExpression MoneyPattern(QStringLiteral("[0-9]*(\\.[0-9]{0,2})?"));

TDataTypeEdit* numberField(const QString& name, QWidget* parent)
{
    auto* e = new TDataTypeEdit(TEditDataType::dtFloat, parent);
    e->setObjectName(name);
    // The field starts at "0", so an untouched field reads as zero.
    e->setText(QStringLiteral("0"));
    return e;
}

TDataTypeEdit* amountField(const QString& name, QWidget* parent)
{
    auto* e = numberField(name, parent);
    // The edit owns the validator, which accepts digits with at most two decimals: "12.5" and
    // "12." match, "12.345" does not. readFields refuses text that does not match through
    // hasAcceptableInput.
    e->setValidator(new QRegularExpressionValidator(MoneyPattern, e));
    return e;
}

// A choice that may be left open: an empty first entry the keyboard reaches, chosen on entry.
void addNoneEntry(TComboKeyBox* combo)
{
    // The empty item goes in at index 0, and an empty key heads the key list, so CurrentKey is
    // empty while "none" is chosen.
    combo->insertItem(0, QString());
    combo->setItemKeys(QStringList{QString()} + combo->ItemKeys().mid(1));
    // The choice starts on none.
    combo->setItemIndex(0);
}

// The dish names take the room the other columns leave, and never less than they need; the
// other columns keep their content width. Proportional stretching cut the names to "糖…".
class NameColumnFit : public QObject {
public:
    explicit NameColumnFit(TSumGrid* grid) : QObject(grid), m_grid(grid)
    {
        setObjectName(QStringLiteral("nameColumnFit"));
        grid->viewport()->installEventFilter(this);
    }
    void fit()
    {
        // A grid without an ItemName column is left as it is.
        const int col = m_grid->ColumnOf(BillColumn::ItemName);
        if (col < 0)
            return;
        const QAbstractItemView* view = m_grid;
        // The needed width is the larger of the header's and the content's size hints, plus 8 px.
        const int content = std::max(m_grid->horizontalHeader()->sectionSizeHint(col), view->sizeHintForColumn(col)) + 8;
        int others = 0;
        for (int c = 0; c < m_grid->model()->columnCount(); ++c)
            if (c != col && !m_grid->isColumnHidden(c))
                others += m_grid->columnWidth(c);
        // For example, with an 800 px viewport and 500 px of other columns, content needing 150 px
        // gets 300 px; content needing 350 px gets 350 px and the grid scrolls.
        m_grid->setColumnWidth(col, std::max(content, m_grid->viewport()->width() - others));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The fit reruns on every viewport resize, and addBillTotals also calls it after a load.
        if (event->type() == QEvent::Resize)
            fit();
        // The event passes on unfiltered.
        return QObject::eventFilter(watched, event);
    }

private:
    TSumGrid* m_grid;
};

QLabel* redLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: #FF0000;"));
    return l;
}

// A focus change the user made, not one a box or another window caused.
bool userFocusChange(Qt::FocusReason reason)
{
    // Other reasons, such as PopupFocusReason, ActiveWindowFocusReason or OtherFocusReason, return
    // false.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
           || reason == Qt::ShortcutFocusReason;
}

} // namespace

QString decimalText(double value)
{
    // 0 and -0 compare equal, so both give "0".
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    // The number is written with up to 15 significant digits: 12.5 gives "12.5", 100 gives "100",
    // and 0.1 + 0.2 gives "0.3" rather than a long tail.
    return QString::number(value, 'g', 15);
}

void giveNamesRoom(TSumGrid* grid)
{
    // Stretching is turned off so that NameColumnFit alone sets the name column. The filter is a
    // child of the grid and goes with it.
    grid->setStretchCol(false);
    new NameColumnFit(grid);
}

void markMergedRowsRed(TSumGrid* grid)
{
    grid->setOnDrowRowColor([grid](int row, QColor& color) {
        // A row turns red when its Source cell shows the same text billLineSourceText gives for
        // "合并".
        if (grid->GetCellText(row, BillColumn::Source) == billLineSourceText(QStringLiteral("合并")))
            color = QColor(0xFF, 0, 0);
    });
}

BillInfoPanel newBillInfoPanel(QWidget* parent, const QString& billCaption)
{
    BillInfoPanel p;
    p.box = new QGroupBox(parent);
    auto* layout = new QGridLayout(p.box);
    p.roomType = readOnlyField(QStringLiteral("edtRoomType"), p.box);
    p.roomName = readOnlyField(QStringLiteral("edtRoomName"), p.box);
    p.billNumber = readOnlyField(QStringLiteral("edtBillId"), p.box);
    p.startTime = readOnlyField(QStringLiteral("edtStartTime"), p.box);
    int row = 0;
    for (const auto& [caption, edit] : {std::pair{QCoreApplication::translate("BillInfoPanel", "客房类型："), p.roomType}, std::pair{QCoreApplication::translate("BillInfoPanel", "客房名称："), p.roomName},
                                        std::pair{billCaption, p.billNumber}, std::pair{QCoreApplication::translate("BillInfoPanel", "开始时间："), p.startTime}}) {
        layout->addWidget(new QLabel(caption, p.box), row, 0);
        layout->addWidget(edit, row++, 1);
    }
    p.mergedLabel = new QLabel(QCoreApplication::translate("BillInfoPanel", "合并帐单:"), p.box);
    p.mergedLabel->setObjectName(QStringLiteral("lblMerged"));
    layout->addWidget(p.mergedLabel, row++, 0, 1, 2);
    p.mergedGrid = new TSumGrid(p.box);
    p.mergedGrid->setObjectName(QStringLiteral("SGMerged"));
    p.mergedGrid->setStretchCol(true);
    layout->addWidget(p.mergedGrid, row++, 0, 1, 2);
    // The merged-bills grid, the last row, takes any spare height.
    layout->setRowStretch(row - 1, 1);
    // The panel keeps a fixed 300 px width beside the bill grid.
    p.box->setFixedWidth(300);
    return p;
}

void addBillTotals(TSumGrid* grid, double goods)
{
    // Totals go under the discount and handwritten columns. The price cell of the last row, the
    // one AddTotals leaves at RowCount() - 1, is then overwritten with the goods amount.
    grid->AddTotals({grid->ColumnOf(BillColumn::Discount), grid->ColumnOf(BillColumn::Handwritten)});
    // The goods amount (charged less refunded) sits under the prices.
    grid->SetCells(grid->ColumnOf(BillColumn::Price), grid->RowCount() - 1, decimalText(goods));
    // The fit is redone after loading because content widths have changed. Only a direct child
    // with that object name is found.
    if (auto* names = grid->findChild<NameColumnFit*>(QStringLiteral("nameColumnFit"), Qt::FindDirectChildrenOnly))
        names->fit();
}

const QString TfrmPayBill::Title = QStringLiteral(QT_TRANSLATE_NOOP("qavo::TfrmPayBill", "只记录结帐方式,不提供挂帐会员卡和挂帐功能."));
const QString TfrmPayBill::BadRateText = QStringLiteral(QT_TRANSLATE_NOOP("qavo::TfrmPayBill", "折扣率必须在0到1之间！"));
const QString TfrmPayBill::NegativeText = QStringLiteral(QT_TRANSLATE_NOOP("qavo::TfrmPayBill", "%1不能为负数！"));

QString TfrmPayBill::shown(const QString& source)
{
    // Title and the message texts hold source text, translated here at display time. This works
    // only while the text matches its QT_TRANSLATE_NOOP entry under TfrmPayBill.
    return tr(source.toUtf8().constData());
}

TfrmPayBill::TfrmPayBill(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmPayBill"));
    setWindowTitle(shown(Title));
    resize(1000, 680);
    buildControls();
}

void TfrmPayBill::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    m_customer = new QLineEdit(this);
    m_customer->setObjectName(QStringLiteral("edtCustomer"));
    top->addWidget(new QLabel(tr("客户名称:"), this));
    top->addWidget(m_customer, 1);
    top->addStretch(2);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildMethodsBox());
    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("SGBill"));
    giveNamesRoom(m_grid);
    markMergedRowsRed(m_grid);
    middle->addWidget(m_grid, 1);
    m_info = newBillInfoPanel(this, tr("帐单流水号："));
    middle->addWidget(m_info.box);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildFieldsBox(), 2);
    bottom->addWidget(buildAmountsBox(), 1);
    bottom->addLayout(buildButtons());
    layout->addLayout(bottom);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(new QAction(tr("会员卡"), this));
    addAction(new QAction(tr("挂 帐"), this));

    // The keyboard path: customer, the settlement fields, the payment, then the buttons.
    const QList<QWidget*> chain = {m_customer, m_cardFee, m_roomFee, m_service, m_wholeDiscount, m_rate, m_earnManager,
                                   m_cashier,  m_remark,  m_paid,    m_compute, m_settle,        m_print};
    // Each neighbouring pair is linked in turn. Widgets left out of the chain, such as m_card or
    // the method list, keep their default place.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // fillChoices runs last because it fills and filters widgets created above.
    fillChoices();
}

QGroupBox* TfrmPayBill::buildMethodsBox()
{
    auto* methodsBox = new QGroupBox(tr("付款方式"), this);
    auto* methodsLayout = new QVBoxLayout(methodsBox);
    m_payMethods = new TCheckListKeyBox(methodsBox);
    m_payMethods->setObjectName(QStringLiteral("clbPayMethod"));
    methodsLayout->addWidget(m_payMethods);
    methodsBox->setFixedWidth(130);
    // Every check change comes through here, and checkOnlyOne makes the list behave like radio
    // buttons.
    connect(m_payMethods, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { checkOnlyOne(m_payMethods->row(item)); });
    return methodsBox;
}

// The card, the fees and discounts, the staff and the remark.
QGroupBox* TfrmPayBill::buildFieldsBox()
{
    auto* fieldsBox = new QGroupBox(this);
    auto* fields = new QGridLayout(fieldsBox);
    m_card = readOnlyField(QStringLiteral("edtCard"), fieldsBox);
    m_cardFee = amountField(QStringLiteral("edtCardFee"), fieldsBox);
    m_roomFee = amountField(QStringLiteral("edtRoomFee"), fieldsBox);
    m_service = new TComboKeyBox(fieldsBox);
    m_service->setObjectName(QStringLiteral("cbService"));
    // This adds 20 entries, 5 to 100 in steps of 5, each with its key equal to its text.
    for (int p = 5; p <= 100; p += 5)
        m_service->AddItem(QString::number(p), QString::number(p));
    // Added after the percentages, so none sits at index 0 and is chosen.
    addNoneEntry(m_service);
    m_wholeDiscount = amountField(QStringLiteral("edtWholeDiscount"), fieldsBox);
    m_rate = numberField(QStringLiteral("edtRate"), fieldsBox);
    m_earnManager = new TComboKeyBox(fieldsBox);
    m_earnManager->setObjectName(QStringLiteral("cbEarnManager"));
    m_cashier = new TComboKeyBox(fieldsBox);
    m_cashier->setObjectName(QStringLiteral("cbCashier"));
    m_remark = new QLineEdit(fieldsBox);
    m_remark->setObjectName(QStringLiteral("edtRemark"));
    const auto place = [&](int r, int c, const QString& caption, QWidget* w) {
        fields->addWidget(new QLabel(caption, fieldsBox), r, c);
        fields->addWidget(w, r, c + 1);
    };
    place(0, 0, tr("所持卡："), m_card);
    place(0, 2, tr("持卡折扣："), m_cardFee);
    place(1, 0, tr("房间费："), m_roomFee);
    place(1, 2, tr("服务费："), m_service);
    place(2, 0, tr("全单折扣："), m_wholeDiscount);
    place(2, 2, tr("折扣率："), m_rate);
    place(3, 0, tr("营业员工："), m_earnManager);
    place(3, 2, tr("收银员："), m_cashier);
    fields->addWidget(redLabel(tr("收银员工必需选择"), fieldsBox), 4, 3);
    fields->addWidget(new QLabel(tr("备注："), fieldsBox), 5, 0);
    fields->addWidget(m_remark, 5, 1, 1, 3);
    return fieldsBox;
}

// What is due, what was paid and the change.
QGroupBox* TfrmPayBill::buildAmountsBox()
{
    auto* amountsBox = new QGroupBox(this);
    auto* amounts = new QGridLayout(amountsBox);
    m_dueEdit = readOnlyField(QStringLiteral("edtDue"), amountsBox);
    m_dueEdit->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
    m_paid = amountField(QStringLiteral("edtPaid"), amountsBox);
    m_paid->setProperty("qavoOwnEnterKeys", true);
    // The dialog's eventFilter recomputes the amounts on Enter and on user focus changes in this
    // field.
    m_paid->installEventFilter(this);
    m_change = readOnlyField(QStringLiteral("edtChange"), amountsBox);
    amounts->addWidget(new QLabel(tr("应收金额："), amountsBox), 0, 0);
    amounts->addWidget(m_dueEdit, 0, 1);
    amounts->addWidget(new QLabel(tr("付款金额："), amountsBox), 1, 0);
    amounts->addWidget(m_paid, 1, 1);
    amounts->addWidget(new QLabel(tr("应退金额："), amountsBox), 2, 0);
    amounts->addWidget(m_change, 2, 1);
    return amountsBox;
}

QGridLayout* TfrmPayBill::buildButtons()
{
    auto* buttons = new QGridLayout;
    m_compute = newButton(QStringLiteral("btnCompute"), tr("计算金额"), this);
    m_settle = newButton(QStringLiteral("btnSettle"), tr("确认帐单"), this);
    m_print = newButton(QStringLiteral("btnPrint"), tr("打印帐单"), this);
    auto* quit = newButton(QStringLiteral("btnExit"), tr("退 出"), this);
    auto* undo = newButton(QStringLiteral("btnUndo"), tr("还原帐单"), this);
    // Neither credit nor member cards are kept: these do nothing, as the title says.
    m_credit = newButton(QStringLiteral("btnCredit"), tr("挂 帐"), this);
    m_member = newButton(QStringLiteral("btnMemberCard"), tr("会员卡"), this);
    buttons->addWidget(m_compute, 0, 0);
    buttons->addWidget(m_settle, 0, 1);
    buttons->addWidget(m_print, 1, 0);
    buttons->addWidget(quit, 1, 1);
    buttons->addWidget(m_credit, 2, 0);
    buttons->addWidget(m_member, 2, 1);
    buttons->addWidget(undo, 3, 0);
    buttons->addWidget(redLabel(tr("还原有可能丢失数据！"), this), 4, 0, 1, 2);

    // The lambda drops Compute's boolean result.
    connect(m_compute, &QPushButton::clicked, this, [this] { Compute(); });
    connect(m_settle, &QPushButton::clicked, this, &TfrmPayBill::Settle);
    connect(m_print, &QPushButton::clicked, this, &TfrmPayBill::Print);
    // Exit accepts the dialog whatever state the bill is in.
    connect(quit, &QPushButton::clicked, this, &QDialog::accept);
    connect(undo, &QPushButton::clicked, this, &TfrmPayBill::Undo);
    return buttons;
}

// The payment methods, the staff, and Delete/Up on the choices that may stay empty.
void TfrmPayBill::fillChoices()
{
    TFunction lookups;
    fillPayMethodChecks(m_payMethods, &lookups);
    // The first method starts checked, unless the list is empty.
    if (m_payMethods->Count() > 0)
        m_payMethods->setChecked(0, true);
    fillManagers(m_earnManager, &lookups);
    fillManagers(m_cashier, &lookups);
    addNoneEntry(m_earnManager);
    // The none entries go in after the managers are filled, so they land at index 0.
    addNoneEntry(m_cashier);
    for (TComboKeyBox* choice : {m_service, m_earnManager, m_cashier})
        choice->installEventFilter(this);
}

void TfrmPayBill::showSettled(bool settled)
{
    // What was paid is on record: nothing here may change it, only print or undo it.
    m_settled = settled;
    for (QWidget* w : std::initializer_list<QWidget*>{m_cardFee, m_roomFee, m_service, m_wholeDiscount, m_rate, m_earnManager, m_cashier,
                                                      m_remark, m_paid, m_payMethods, m_compute, m_settle, m_credit, m_member})
        w->setEnabled(!settled);
}

void TfrmPayBill::checkOnlyOne(int row)
{
    // Only a newly checked row unchecks the others; unchecking the only checked row leaves none
    // checked.
    if (row < 0 || !m_payMethods->Checked(row))
        return;
    // Blocking signals keeps the setChecked calls below from re-entering this method through
    // itemChanged.
    const QSignalBlocker block(m_payMethods);
    for (int i = 0; i < m_payMethods->Count(); ++i)
        if (i != row)
            m_payMethods->setChecked(i, false);
    // A manual repaint, since blocked signals may leave the view stale.
    m_payMethods->viewport()->update();
}

void TfrmPayBill::setReceiptSink(ReceiptSink sink)
{
    receiptSink() = std::move(sink);
}

void TfrmPayBill::Enter(const BillWindowEntry& entry)
{
    m_entry = entry;
    TBillInfoObj bills;
    // Both stay 0 when the destine has no bill, and the lookups below then run with account 0.
    m_bill = bills.GetBillOfDestine(entry.destineId).valueOr(0);
    m_account = m_bill ? bills.GetBillAccount(m_bill).valueOr(0) : 0;
    m_info.mergedLabel->show();
    m_info.mergedGrid->show();
    m_info.mergedGrid->LoadListing(TBillAccountInfoObj().ListMergedBills(m_account));
    loadLines();
    m_info.roomType->setText(entry.roomTypeName);
    m_info.roomName->setText(entry.roomName);
    m_info.billNumber->setText(QString::number(m_bill));
    m_info.startTime->setText(entry.startTime);
    m_card->setText(entry.cardName);
    // The fields lock only when showStored found a settled destine and its stored checkout.
    showSettled(showStored());
}

void TfrmPayBill::loadLines()
{
    m_grid->LoadListing(TBillInfoObj().ListAccountLines(m_account));
    addBillTotals(m_grid, TBillAccountInfoObj().SumAccount(m_account)->goods());
}

bool TfrmPayBill::showStored()
{
    // valueOr folds a failed lookup into "no destine".
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(m_entry.destineId).valueOr(std::nullopt);
    if (!d || d->PayState != PayState::Settled)
        return false;
    const std::optional<StoredCheckout> s = TPayFormDataObj().ReadStoredCheckout(m_bill, m_account).valueOr(std::nullopt);
    if (!s)
        return false;
    const TPayBill& p = s->pay;
    m_cardFee->setText(decimalText(p.CARD_FEE_CHARGE));
    m_roomFee->setText(decimalText(p.ROOM_CHARGE));
    m_wholeDiscount->setText(decimalText(p.PEC_FEE_CHARGE));
    m_rate->setText(decimalText(s->rate.value_or(0)));
    // A stored percent of 15 looks up key "15", and 0 looks up the empty key of none. A key that
    // is not found gives -1, which is clamped to index 0.
    m_service->setItemIndex(std::max(m_service->IndexOfKey(s->servicePercent > 0 ? QString::number(int(s->servicePercent)) : QString()), 0));
    {
        const QSignalBlocker block(m_payMethods);
        for (int i = 0; i < m_payMethods->Count(); ++i)
            m_payMethods->setChecked(i, m_payMethods->KeyAt(i) == QString::number(p.PAY_METHOD));
    }
    // A staff id of 0 maps to none, and an id not in the list falls back to index 0.
    m_earnManager->setItemIndex(std::max(p.EARN_MANAGER ? m_earnManager->IndexOfKey(QString::number(p.EARN_MANAGER)) : 0, 0));
    m_cashier->setItemIndex(std::max(p.SY_MAN ? m_cashier->IndexOfKey(QString::number(p.SY_MAN)) : 0, 0));
    m_remark->setText(p.DEPICTION);
    // The stored due is shown; the change field is left as it is.
    m_due = p.DUE_CHARGE;
    m_dueEdit->setText(decimalText(m_due));
    return true;
}

double TfrmPayBill::servicePercent() const
{
    return m_service->CurrentKey().toDouble(); // 0 for the empty entry
}

bool TfrmPayBill::readFields(CheckoutFields* f)
{
    const auto refuse = [this](const QString& text) {
        MessageBox::information(this, tr("提示"), text);
        return false;
    };
    // The three amounts, each with its caption marked for translation and the CheckoutFields
    // member it fills.
    const struct {
        TDataTypeEdit* edit;
        const char* name;
        double* value;
    } amounts[] = {{m_cardFee, QT_TR_NOOP("持卡折扣"), &f->card},
                   {m_roomFee, QT_TR_NOOP("房间费"), &f->roomFee},
                   {m_wholeDiscount, QT_TR_NOOP("全单折扣"), &f->wholeDiscount}};
    for (const auto& a : amounts) {
        *a.value = a.edit->FloatValue();
        if (*a.value < 0)
            return refuse(shown(NegativeText).arg(tr(a.name)));
        // Written as !(x <= MaxAmount) so that a NaN is refused too.
        if (!(*a.value <= MaxAmount))
            return refuse(tr(TooLargeText).arg(tr(a.name)));
        // The decimals check comes after the range checks, so a negative or oversized value gets
        // that message first.
        if (!a.edit->hasAcceptableInput())
            return refuse(tr(CentsText).arg(tr(a.name)));
    }
    // Typing 8.5 for a 15 % discount would raise the due amount instead of lowering it.
    f->rate = m_rate->FloatValue();
    // Both 0 and 1 are accepted.
    if (f->rate < 0 || f->rate > 1)
        return refuse(shown(BadRateText));
    f->servicePercent = servicePercent();
    // An empty payment field leaves paid unset rather than 0.
    f->paid.reset();
    if (!m_paid->text().trimmed().isEmpty()) {
        f->paid = m_paid->FloatValue();
        if (*f->paid < 0)
            return refuse(shown(NegativeText).arg(tr("付款金额")));
        if (!(*f->paid <= MaxAmount))
            return refuse(tr(TooLargeText).arg(tr("付款金额")));
        if (!m_paid->hasAcceptableInput())
            return refuse(tr(CentsText).arg(tr("付款金额")));
    }
    return true;
}

bool TfrmPayBill::Compute()
{
    return computeAmounts() == Outcome::Computed;
}

TfrmPayBill::Outcome TfrmPayBill::computeAmounts()
{
    CheckoutFields fields;
    if (!readFields(&fields))
        return Outcome::Refused;
    const auto noLines = [this] {
        MessageBox::information(this, billMessageTitle(BillMessage::NoConsumption), billMessageText(BillMessage::NoConsumption));
        return Outcome::NoLines;
    };
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(m_entry.destineId).valueOr(std::nullopt);
    // A missing or unreadable destine is reported the same way as a bill without consumption.
    if (!d)
        return noLines();
    const BillActionResult r = ComputeCheckout(m_entry.destineId, fields);
    if (r.message == BillMessage::NoConsumption)
        return noLines();
    CheckoutAmounts a = r.amounts;
    if (d->PayState == PayState::Settled) {
        // The settled lines carry the rate already: recomputing would take it off twice. What
        // was paid is what the payment record says.
        const Result<std::optional<StoredCheckout>> stored = TPayFormDataObj().ReadStoredCheckout(m_bill, m_account);
        // A failed read returns Failed without a message from here.
        if (!stored)
            return Outcome::Failed;
        const std::optional<StoredCheckout>& s = *stored;
        if (s) {
            a.due = s->pay.DUE_CHARGE;
            a.serviceFee = s->pay.PEC_CHARGE;
            // For example, paid 100 against a stored due of 86.5 gives a change of 13.5.
            a.change = a.paid - a.due;
            // Settled from another workstation since the window opened: it shows what was
            // stored from now on, as if opened afresh.
            if (!m_settled)
                showSettled(showStored());
        }
    }
    // Settle's negative check reads m_due right after this call.
    m_due = a.due;
    m_dueEdit->setText(decimalText(a.due));
    m_change->setText(decimalText(a.change));
    return Outcome::Computed;
}

void TfrmPayBill::Settle()
{
    // Nothing is settled unless the amounts compute, and computing refreshes m_due.
    if (computeAmounts() != Outcome::Computed)
        return;
    // Discounts larger than the bill would be paid out to the customer.
    if (m_due < 0) {
        MessageBox::information(this, tr("提示"), shown(NegativeText).arg(tr("应收金额")));
        return;
    }
    SettleRequest req;
    // The fields are read again to fill the request; computeAmounts has just validated them.
    if (!readFields(&req.fields))
        return;
    req.destineId = m_entry.destineId;
    const QStringList methods = m_payMethods->CheckedKeys();
    // The first checked method's key becomes the method id, or 0 when none is checked.
    req.payMethod = methods.isEmpty() ? 0 : methods.first().toInt();
    if (!m_earnManager->CurrentKey().isEmpty()) {
        req.earnManager = m_earnManager->CurrentKey().toLongLong();
        req.earnManagerName = m_earnManager->currentText();
    }
    if (!m_cashier->CurrentKey().isEmpty()) {
        req.cashier = m_cashier->CurrentKey().toLongLong();
        req.cashierName = m_cashier->currentText();
    }
    req.remark = m_remark->text();
    const BillActionResult r = SettleAccount(req);
    // The shown amounts and the lock change only when the action reports a change; its message is
    // shown either way.
    if (r.changed) {
        m_due = r.amounts.due;
        m_dueEdit->setText(decimalText(r.amounts.due));
        m_change->setText(decimalText(r.amounts.change));
        showSettled(true);
    }
    if (!r.text.isEmpty())
        MessageBox::information(this, r.title, r.text);
}

void TfrmPayBill::Undo()
{
    // Asked only when there is a settlement to lose; otherwise the action says why not.
    // A failed look-up has been reported; nothing is undone unasked.
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(m_entry.destineId).valueOr(std::nullopt);
    // An unsettled destine is undone without asking.
    if (!d || (d->PayState == PayState::Settled && !MessageBox::confirmDestructive(this, tr("提示"), tr("还原有可能丢失数据！确定还原帐单吗？"))))
        return;
    const BillActionResult r = UndoSettlement(m_entry.destineId);
    // The lines are shown afresh once the action has told its outcome: a failing display read
    // never mixes with the action's own result.
    if (r.changed) {
        showSettled(false);
        QTimer::singleShot(0, this, &TfrmPayBill::loadLines);
    }
    if (!r.text.isEmpty())
        MessageBox::information(this, r.title, r.text);
}

void TfrmPayBill::Print()
{
    // A settled account prints what was stored; an open one the figures computed now. A bill
    // without lines still prints its header and footer.
    if (!m_settled) {
        const Outcome o = computeAmounts();
        // NoLines still prints; Refused and Failed stop here.
        if (o != Outcome::Computed && o != Outcome::NoLines)
            return;
    }
    ReceiptInput receipt;
    QString error;
    if (!BuildReceipt(&receipt, &error)) {
        MessageBox::warning(this, tr("提示"), printFailedText() + QLatin1Char('\n') + error);
        return;
    }
    // The receipt came back settled while the window still showed an open bill, so the window
    // switches to the stored figures.
    if (receipt.settled && !m_settled)
        showSettled(showStored());
    // A set sink replaces the printing entirely.
    if (receiptSink())
        receiptSink()(receipt);
    else
        printReceipt(this, receipt);
}

bool TfrmPayBill::BuildReceipt(ReceiptInput* out, QString* error)
{
    ReceiptRequest req;
    req.account = m_account;
    req.customer = m_customer->text();
    // An open bill sends the typed fields; a settled one sends none.
    if (!m_settled && !readFields(&req.fields)) {
        *error = tr("结帐金额有误");
        return false;
    }
    if (!m_cashier->CurrentKey().isEmpty())
        req.cashierName = m_cashier->currentText();
    return receiptFromDatabase(req, out, error);
}

bool TfrmPayBill::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_service || watched == m_earnManager || watched == m_cashier) && event->type() == QEvent::KeyPress) {
        // Delete and Backspace take a choice back to none.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            // Index 0 is the none entry that addNoneEntry added, and the key press is consumed.
            static_cast<TComboKeyBox*>(watched)->setItemIndex(0);
            return true;
        }
    }
    if (watched == m_paid) {
        // The amounts follow the payment: on entering and leaving it, and on Enter in it.
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                break;
            computeAmounts();
            // focusNextChild moves focus with TabFocusReason, which would recompute on FocusOut as
            // well. The flag keeps Enter to a single computation.
            m_skipFocusOut = true;
            focusNextChild();
            m_skipFocusOut = false;
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Entering the field by Tab or mouse also recomputes.
            if (userFocusChange(static_cast<QFocusEvent*>(event)->reason()) && !(event->type() == QEvent::FocusOut && m_skipFocusOut))
                computeAmounts();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void registerCheckoutWindows()
{
    // Each provider calls Enter before exec and returns the result of exec.
    dialogs::checkout().provide([](QWidget* parent, const BillWindowEntry& entry) {
        TfrmPayBill w(parent);
        w.Enter(entry);
        return w.exec();
    });
    dialogs::billViewer().provide([](QWidget* parent, const BillWindowEntry& entry) {
        TfrmShowBill w(parent);
        w.Enter(entry);
        return w.exec();
    });
}

} // namespace qavo
