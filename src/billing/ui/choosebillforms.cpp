/*
 * Builds the merge and transfer choosers on one shared layout and registers them, with the
 * consumption history, in the dialog and window registries. Each chooser is filled by LoadRooms
 * and checked again by Confirm on "确 定". Confirm stores its result in members before accepting,
 * and the registered lambda reads those members once exec returns Accepted.
 */
#include "choosebillforms.h"

#include "billingwindows.h"
#include "consumehistoryform.h"

#include "core/ui/dialogregistry.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace qavo {

namespace {

// Label, list and the two buttons, the same in both choosers.
TComboKeyBox* buildChooser(QDialog* d, const QString& prompt, const std::function<void()>& confirm)
{
    // The dialog owns every widget made here and the caller keeps only the list; confirm decides
    // for itself whether to accept, while cancel always rejects.
    auto* outer = new QVBoxLayout(d);
    auto* label = new QLabel(prompt, d);
    label->setObjectName(QStringLiteral("lblPrompt"));
    outer->addWidget(label);
    auto* rooms = new TComboKeyBox(d);
    rooms->setObjectName(QStringLiteral("cbRoom"));
    outer->addWidget(rooms);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = newButton(QStringLiteral("btnOk"), QCoreApplication::translate("BillChooser", "确 定"), d);
    QPushButton* cancel = newButton(QStringLiteral("btnCancel"), QCoreApplication::translate("BillChooser", "取 消"), d);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, d, confirm);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    d->setMinimumWidth(300);
    return rooms;
}

// The history runs modally in a frame of its own for one customer, or beside the main window
// for all of them.
int runHistory(QWidget* parent, qint64 servId, const QString& mode)
{
    // Any mode other than "0" after trimming opens a separate non-modal window under the top-level
    // window, deleted on close, and reports Accepted at once without waiting.
    if (mode.trimmed() != QStringLiteral("0")) {
        auto* w = new TfrmConsumeHistory(parent ? parent->window() : nullptr);
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->ShowHistory(mode, servId);
        w->resize(900, 560);
        w->show();
        return QDialog::Accepted;
    }
    // For mode "0" the form is embedded in a dialog on the stack, and the call blocks until that
    // dialog closes, returning its exec result.
    QDialog frame(parent);
    auto* w = new TfrmConsumeHistory(&frame);
    frame.setObjectName(QStringLiteral("TfrmConsumeHistoryDialog"));
    frame.setWindowTitle(w->windowTitle());
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(w);
    w->ShowHistory(mode, servId);
    frame.resize(900, 560);
    return frame.exec();
}

} // namespace

TfrmGroupBill::TfrmGroupBill(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmGroupBill"));
    setWindowTitle(QStringLiteral(" "));
    m_rooms = buildChooser(this, tr("请选择要合并到的客房编号"), [this] { Confirm(); });
}

void TfrmGroupBill::LoadRooms(qint64 roomId, const QDate& day)
{
    // Room and day are kept so Confirm can refill the list with the same query, and any earlier
    // target is dropped.
    m_roomId = roomId;
    m_day = day;
    m_targetBillId = 0;
    fillCombo(m_rooms, m_data.MergeTargets(roomId, day).value(), true);
}

void TfrmGroupBill::Confirm()
{
    // A key of 0 means nothing is chosen or the list is empty.
    const qint64 destineId = m_rooms->CurrentKey().toLongLong();
    if (destineId == 0) {
        MessageBox::information(this, tr("提示"), tr("无可合并的客房！"));
        return;
    }
    const Result<qint64> found = m_bills.GetBillOfDestine(destineId);
    const qint64 bill = found.valueOr(0);
    if (bill == 0) {
        // The table's bill went meanwhile (or could not be read, its box shown): offer what is left.
        if (found) {
            LoadRooms(m_roomId, m_day);
            if (m_rooms->count() == 0)
                MessageBox::information(this, tr("提示"), tr("无可合并的客房！"));
        }
        return;
    }
    // Stored before accept, so the caller reading TargetBillId after exec gets this bill.
    m_targetBillId = bill;
    accept();
}

TfrmConvBill::TfrmConvBill(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmConvBill"));
    setWindowTitle(QStringLiteral(" "));
    m_rooms = buildChooser(this, tr("请选择要转换到的客房编号"), [this] { Confirm(); });
}

void TfrmConvBill::LoadRooms(qint64 destineId)
{
    m_destineId = destineId;
    // Earlier results are cleared, so the getters report nothing until a new Confirm succeeds.
    m_roomId = 0;
    m_roomName.clear();
    m_roomTypeId = 0;
    fillFreeRooms(m_rooms);
}

void TfrmConvBill::Confirm()
{
    const qint64 roomId = m_rooms->CurrentKey().toLongLong();
    if (roomId == 0) {
        MessageBox::information(this, tr("提示"), tr("无可转换的客房,抱歉！"));
        return;
    }
    // When the room's type cannot be read, the dialog stays open with nothing stored.
    const Result<qint64> type = m_data.RoomType(roomId);
    if (!type)
        return;
    m_roomId = roomId;
    m_roomName = m_rooms->currentText().trimmed();
    m_roomTypeId = *type;
    accept();
}

void registerBillChoosers()
{
    dialogs::mergeTargetChooser().provide([](QWidget* parent, qint64 roomId) -> std::optional<qint64> {
        TfrmGroupBill d(parent);
        // The day is left to its default, the current date.
        d.LoadRooms(roomId);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return d.TargetBillId();
    });
    // Cancel or close gives nullopt; otherwise id, shown name and type of the chosen room.
    dialogs::transferRoomChooser().provide([](QWidget* parent, qint64 destineId) -> std::optional<ChosenRoom> {
        TfrmConvBill d(parent);
        d.LoadRooms(destineId);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return ChosenRoom{d.RoomId(), d.RoomName(), d.RoomTypeId()};
    });
    dialogs::consumeHistory().provide(runHistory);
    // The same history form is also available embedded, created under the given parent.
    registerWindowClass(QStringLiteral("TfrmConsumeHistory"), [](QWidget* p) -> QWidget* { return new TfrmConsumeHistory(p); });
}

} // namespace qavo
