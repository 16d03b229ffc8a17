#pragma once
// Dated comments about customers: list them by customer or date range, add, edit and delete.
#include "customers/commentinfoobj.h"

#include "core/ui/windowcontracts.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qavo {

class TSumGrid;

class TfrmServComment : public QWidget, public LoadableWindow {
    Q_OBJECT
public:
    explicit TfrmServComment(QWidget* parent = nullptr);

    static const QString Title; // "提示"

    // Lists one customer's comments from..to (mode "0"), as the windows that open it for one
    // customer do; nothing is chosen for "保 存&x" by that.
    void ShowCustomer(qint64 servId, const QDate& from, const QDate& to);

    qint64 ChosenCustomer() const { return m_servId; }
    bool NewCommentMode() const { return m_newMode; }
    TSumGrid* Grid() const { return m_grid; }

    // The operations behind the buttons.
    void ChooseCustomer();
    void Save();
    void DeleteMarked();
    void Query();

public slots:
    // "1": every customer's comments between the two dates; "0": the chosen customer's.
    Q_INVOKABLE void LoadWindow(const QString& mode) override;

private:
    void listAll();
    void listCustomer();
    void listRange(const QString& mode);
    void load(const GridListing& listing);
    void rowClicked(int row);
    void clearFields();
    void say(const QString& text);

    TPCommentInfoObj m_comments;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_phone = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    TSumGrid* m_grid = nullptr;
    qint64 m_servId = 0;
    bool m_newMode = false;
    // The comment picked from the grid for editing, by its key; kept apart from the grid row,
    // which sorting and reloading move.
    qint64 m_editRowId = 0;
    qint64 m_editServId = 0;
};

} // namespace qavo
