/*
 * Builds a read-only bill viewer dialog and fills it from one reservation. The constructor only
 * lays out widgets: the payment-method list, the line grid, the info panel and a grid of read-only
 * amount fields. Enter() then looks up the reservation's bill and that bill's account. It loads
 * the line grid from either the bill or the whole account, appends the goods totals, and copies
 * the stored payment record's figures into the fields. Enter relies on the constructor having
 * created every widget it writes to.
 */
#include "showbillform.h"

#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "billing/checkout.h"
#include "billing/paybillinfo.h"
#include "core/lookups.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/sumgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

namespace {

// Amount fields are display-only; the numeric ones start at "0", so a bill without a payment
// record still shows figures.
QLineEdit* shownField(const QString& name, QWidget* parent, const QString& text = {})
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

} // namespace

const QString TfrmShowBill::HeaderText = QStringLiteral(QT_TRANSLATE_NOOP("qavo::TfrmShowBill", "客户消费明细"));

TfrmShowBill::TfrmShowBill(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmShowBill"));
    setWindowTitle(tr("查看消费"));
    resize(960, 620);
    auto* layout = new QVBoxLayout(this);

    // HeaderText holds the untranslated source text marked with QT_TRANSLATE_NOOP, so tr() here
    // finds its translation in the dialog's context.
    m_header = new QLabel(tr(HeaderText.toUtf8().constData()), this);
    m_header->setObjectName(QStringLiteral("lblHeader"));
    m_header->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
    layout->addWidget(m_header);

    auto* middle = new QHBoxLayout;
    auto* methodsBox = new QGroupBox(tr("付款方式"), this);
    auto* methodsLayout = new QVBoxLayout(methodsBox);
    m_payMethod = new QListWidget(methodsBox);
    m_payMethod->setObjectName(QStringLiteral("lbPayMethod"));
    methodsLayout->addWidget(m_payMethod);
    methodsBox->setFixedWidth(130);
    middle->addWidget(methodsBox);

    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("SGBill"));
    giveNamesRoom(m_grid);
    markMergedRowsRed(m_grid);
    middle->addWidget(m_grid, 1);

    m_info = newBillInfoPanel(this, tr("帐单号："));
    middle->addWidget(m_info.box);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    auto* amountsBox = new QGroupBox(this);
    auto* amounts = new QGridLayout(amountsBox);
    m_card = shownField(QStringLiteral("edtCard"), amountsBox);
    m_cardFee = shownField(QStringLiteral("edtCardFee"), amountsBox, QStringLiteral("0"));
    m_roomFee = shownField(QStringLiteral("edtRoomFee"), amountsBox, QStringLiteral("0"));
    m_serviceFee = shownField(QStringLiteral("edtServiceFee"), amountsBox, QStringLiteral("0"));
    m_wholeDiscount = shownField(QStringLiteral("edtWholeDiscount"), amountsBox, QStringLiteral("0"));
    m_earnManager = shownField(QStringLiteral("edtEarnManager"), amountsBox);
    m_remark = shownField(QStringLiteral("edtRemark"), amountsBox);
    m_total = shownField(QStringLiteral("edtTotal"), amountsBox, QStringLiteral("0"));
    m_total->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
    const auto place = [&](int r, int c, const QString& caption, QWidget* w) {
        amounts->addWidget(new QLabel(caption, amountsBox), r, c);
        amounts->addWidget(w, r, c + 1);
    };
    place(0, 0, tr("所持卡："), m_card);
    place(0, 2, tr("持卡折扣："), m_cardFee);
    place(1, 0, tr("房间费："), m_roomFee);
    place(1, 2, tr("服务费："), m_serviceFee);
    place(2, 0, tr("全单折扣："), m_wholeDiscount);
    place(2, 2, tr("营业员工："), m_earnManager);
    place(3, 0, tr("备注："), m_remark);
    place(3, 2, tr("消费总金额："), m_total);
    bottom->addWidget(amountsBox, 1);
    auto* quit = newButton(QStringLiteral("btnExit"), tr("退 出"), this);
    bottom->addWidget(quit, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    connect(quit, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmShowBill::Enter(const BillWindowEntry& entry)
{
    TBillInfoObj bills;
    TBillAccountInfoObj accounts;
    // A reservation without a bill yields 0, and then the account is 0 without a second lookup;
    // both zeros flow on into the listings, and the bill-number field shows "0".
    const qint64 bill = bills.GetBillOfDestine(entry.destineId).valueOr(0);
    const qint64 account = bill ? bills.GetBillAccount(bill).valueOr(0) : 0;
    // The merged-bills label and grid are shown only for a bill that is not itself merged, which
    // is the case where the whole account's lines are listed.
    m_info.mergedLabel->setVisible(!entry.merged);
    m_info.mergedGrid->setVisible(!entry.merged);
    if (entry.merged) {
        m_grid->LoadListing(bills.ListDestineLines(entry.destineId));
    } else {
        m_info.mergedGrid->LoadListing(accounts.ListMergedBills(account));
        m_grid->LoadListing(bills.ListAccountLines(account));
    }
    // Totals follow the same scope as the grid: one bill for a merged entry and the whole account
    // otherwise, so the added totals match the lines shown.
    const LineTotals goods = (entry.merged ? accounts.SumBill(bill) : accounts.SumAccount(account)).value();
    addBillTotals(m_grid, goods.goods());

    // The service name is appended to the header's current text after a tab, giving the heading, a
    // tab, and then the name.
    m_header->setText(m_header->text() + QLatin1Char('\t') + entry.servName);
    m_info.roomType->setText(entry.roomTypeName);
    m_info.roomName->setText(entry.roomName);
    m_info.billNumber->setText(QString::number(bill));
    m_info.startTime->setText(entry.startTime);
    m_card->setText(entry.cardName);

    // Only a non-empty method name is listed, so a bill without one leaves the list empty.
    const QString method = TFunction().GetPayMethodName(bill);
    if (!method.isEmpty())
        m_payMethod->addItem(method);
    // A failed read has shown its box; an unsettled bill has no figures yet.
    if (const std::optional<TPayBill> stored = TPayBillInfoObj().GetPayBill(bill).value()) {
        const TPayBill& p = *stored;
        // Each stored amount is rounded half-to-even before formatting, so a value exactly halfway
        // goes to the even neighbour.
        m_cardFee->setText(decimalText(roundHalfEven(p.CARD_FEE_CHARGE)));
        m_roomFee->setText(decimalText(roundHalfEven(p.ROOM_CHARGE)));
        m_serviceFee->setText(decimalText(roundHalfEven(p.PEC_CHARGE)));
        m_wholeDiscount->setText(decimalText(roundHalfEven(p.PEC_FEE_CHARGE)));
        m_total->setText(decimalText(roundHalfEven(p.DUE_CHARGE)));
        m_earnManager->setText(p.EARN_MANAGER_NAME);
        m_remark->setText(p.DEPICTION);
    }
}

} // namespace qavo
