/*
 * Each dialog is a function-local static DialogEntry made on first call with its class name, so
 * every caller of one function reaches the same entry and whatever runner a window library
 * provided to it. Windows open a dialog through the entry's run, which falls back to
 * showDialogNotAvailable when nobody provided a runner. isProvided looks a class name up across
 * all fourteen entries. openCustomerDialog and chooseCustomer only pick the entry and its
 * arguments.
 */
#include "dialogregistry.h"

#include "messagebox.h"

#include <QCoreApplication>

namespace qavo {

void showDialogNotAvailable(QWidget* parent)
{
    // The title is translated at each call, like DialogNotAvailableText, so it follows the
    // translator installed after start.
    MessageBox::information(parent, QCoreApplication::translate("Dialogs", "提示"), DialogNotAvailableText);
}

// Cells are read by caption through the caller's reader, so each list or history row supplies its
// own mapping from caption to value.
BillWindowEntry billWindowEntry(qint64 destineId, bool merged, const std::function<QString(const QString& caption)>& cell)
{
    BillWindowEntry e;
    e.destineId = destineId;
    e.merged = merged;
    // The listing's column names, not what the grid shows.
    e.servName = cell(QStringLiteral("姓名"));
    e.cardName = cell(QStringLiteral("所持卡"));
    e.startTime = cell(QStringLiteral("开始时间"));
    e.roomName = cell(QStringLiteral("客房名称"));
    e.roomTypeName = cell(QStringLiteral("客房类型名称"));
    return e;
}

namespace dialogs {

DialogEntry<std::optional<ChosenCustomer>>& customerChooser()
{
    // DialogEntry cannot be copied, so callers get this reference; a provide() at start and a
    // later run() therefore act on the same object.
    static DialogEntry<std::optional<ChosenCustomer>> entry{QStringLiteral("TfrmChooseServ")};
    return entry;
}
DialogEntry<int, qint64>& customerComments()
{
    static DialogEntry<int, qint64> entry{QStringLiteral("TfrmServComment")};
    return entry;
}
DialogEntry<int, qint64>& customerPhotos()
{
    static DialogEntry<int, qint64> entry{QStringLiteral("TfrmServImage")};
    return entry;
}
DialogEntry<int, qint64>& customerSpecialDays()
{
    static DialogEntry<int, qint64> entry{QStringLiteral("TfrmServSpeDay")};
    return entry;
}
DialogEntry<int, qint64, QString>& consumeHistory()
{
    static DialogEntry<int, qint64, QString> entry{QStringLiteral("TfrmConsumeHistory")};
    return entry;
}
DialogEntry<int, QString>& callLog()
{
    static DialogEntry<int, QString> entry{QStringLiteral("TfrmPhoneReceive")};
    return entry;
}
DialogEntry<int, qint64, QString>& ordering()
{
    static DialogEntry<int, qint64, QString> entry{QStringLiteral("TfrmConsume")};
    return entry;
}
DialogEntry<int, BillWindowEntry>& checkout()
{
    static DialogEntry<int, BillWindowEntry> entry{QStringLiteral("TfrmPayBill")};
    return entry;
}
DialogEntry<int, BillWindowEntry>& billViewer()
{
    static DialogEntry<int, BillWindowEntry> entry{QStringLiteral("TfrmShowBill")};
    return entry;
}
DialogEntry<std::optional<qint64>, qint64>& mergeTargetChooser()
{
    static DialogEntry<std::optional<qint64>, qint64> entry{QStringLiteral("TfrmGroupBill")};
    return entry;
}
DialogEntry<std::optional<ChosenRoom>, qint64>& transferRoomChooser()
{
    static DialogEntry<std::optional<ChosenRoom>, qint64> entry{QStringLiteral("TfrmConvBill")};
    return entry;
}
DialogEntry<int>& settings()
{
    static DialogEntry<int> entry{QStringLiteral("TfrmSettings")};
    return entry;
}
DialogEntry<int>& kitchenQueue()
{
    static DialogEntry<int> entry{QStringLiteral("TfrmKitchenQueue")};
    return entry;
}
DialogEntry<int>& kitchenRoutes()
{
    static DialogEntry<int> entry{QStringLiteral("TfrmKitchenRoutes")};
    return entry;
}

namespace {
// Every entry by its class name, with whether a library provides it.
QList<std::pair<QString, bool>> entries()
{
    // A generic lambda, because each entry has its own template type; it keeps only the name and
    // whether a runner is set.
    const auto row = [](const auto& entry) { return std::pair<QString, bool>(entry.className(), entry.isProvided()); };
    // Rebuilt on every call, so it reflects runners provided since; an entry left out of this list
    // is reported as not provided.
    return {row(customerChooser()),    row(customerComments()), row(customerPhotos()), row(customerSpecialDays()),
            row(consumeHistory()),     row(callLog()),          row(ordering()),       row(checkout()),
            row(billViewer()),         row(mergeTargetChooser()), row(transferRoomChooser()), row(settings()),
            row(kitchenQueue()),       row(kitchenRoutes())};
}
} // namespace

bool isProvided(const QString& className)
{
    for (const auto& [name, provided] : entries())
        if (name == className)
            return provided;
    // An unknown class name gives false, the same as a known but unprovided one.
    return false;
}

} // namespace dialogs

int openCustomerDialog(CustomerDialog which, QWidget* parent, qint64 servId)
{
    switch (which) {
    // History always opens in mode "0", the modal frame for this one customer.
    case CustomerDialog::History: return dialogs::consumeHistory().run(parent, servId, QStringLiteral("0"));
    case CustomerDialog::Comments: return dialogs::customerComments().run(parent, servId);
    case CustomerDialog::Photos: return dialogs::customerPhotos().run(parent, servId);
    case CustomerDialog::SpecialDays: return dialogs::customerSpecialDays().run(parent, servId);
    }
    // Only reached for a value outside the four enumerators; Rejected is also what an unprovided
    // dialog gives.
    return QDialog::Rejected;
}

std::optional<ChosenCustomer> chooseCustomer(QWidget* parent)
{
    // Empty both when the user left the chooser and when nobody provides it.
    return dialogs::customerChooser().run(parent);
}

} // namespace qavo
