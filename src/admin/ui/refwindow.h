#pragma once
// The maintenance window: a row of input fields and buttons above a grid listing the whole table.
// "新 增" first clears the fields and, once something was typed or chosen, saves them.
#include "core/writes.h"

#include "core/sqlresult.h"

#include <functional>

#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qavo {

class TComboKeyBox;
class TDataTypeEdit;
class TSumGrid;

class TRefWindow : public QWidget {
    Q_OBJECT
public:
    explicit TRefWindow(QWidget* parent = nullptr);

    TSumGrid* Grid() const { return m_grid; }
    bool Edited() const { return m_edited; }

    // Source texts of the message titles; the boxes show them translated.
    static const QString ErrorTitle; // "错误"
    static const QString PlainTitle; // "提示"

    // Steps every member supplies; the buttons run them.
    virtual void Refresh() = 0;
    virtual void AddRow() = 0;
    virtual void DeleteRows() = 0;
    virtual void ModifyRow() = 0;
    virtual void PickRow() = 0;

protected:
    // Layout helpers: one labelled field a line, its hint beside it.
    void addField(const QString& objectName, const QString& label, QWidget* field, const QString& hint = {});
    QLineEdit* addNameEdit(const QString& objectName, const QString& label, const QString& hint);
    // The "有效"/"G0A", "无效"/"G0X" list; an empty label is "选择是否有效:".
    TComboKeyBox* addStateBox(const QString& objectName = QStringLiteral("CKB_State"), const QString& label = QString());
    QPushButton* addButton(const QString& objectName, const QString& caption, void (TRefWindow::*slot)());
    // Later buttons go on a new line.
    void newButtonRow();
    QPushButton* addButton(const QString& objectName, const QString& caption, std::function<void()> action);
    // The standard four: "新 增&v", "删 除&c" (or the caption given), "修 改&x", "退 出&z".
    void addStandardButtons(const QString& deleteCaption = QString());
    // Changes by the user (and texts emptied by the window) set the edited flag.
    void watch(QLineEdit* edit);
    void watch(TComboKeyBox* box);
    void setEdited(bool on) { m_edited = on; }
    // Connects the grid and loads the window; call at the end of the derived constructor.
    void start();

    // A plain click on a row also toggles its mark in some members.
    virtual bool clickTogglesMark() const { return false; }

    // Shared pieces.
    void loadGrid(const SqlResult& result, const QSet<int>& keyFields);
    void error(const QString& text);
    void plain(const QString& text);
    // Shows the refusal of a write, if any; true when the write succeeded.
    bool accepted(const WriteResult& r);
    // Keys of the marked rows and, beside them, their rows.
    QList<qint64> markedKeys(const QString& keyField, QList<int>* rows = nullptr) const;
    // Hidden key of the grid's current row; 0 when it has none.
    qint64 currentKey(const QString& keyField) const;
    static void chooseText(TComboKeyBox* box, const QString& text);
    static void chooseNothing(TComboKeyBox* box);
    // The usual delete: nothing marked, the question, the probe's refusal naming the row.
    // True when rows were deleted.
    bool deleteMarked(const QString& keyField, const QString& noneText, const QString& question, const QString& nameCaption,
                      const QString& what, const std::function<DeleteResult(const QList<qint64>&)>& del);
    void pickFromGrid(bool toggle);

    QGridLayout* m_fields = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    QVBoxLayout* m_buttonColumn = nullptr;
    TSumGrid* m_grid = nullptr;
    bool m_edited = false;
    int m_fieldRow = 0;
};

} // namespace qavo
