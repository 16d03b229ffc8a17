#pragma once
// Choice lists whose entries carry the row's key next to the shown text, and the numeric edit.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

class QPushButton;

namespace qavo {

// A window's button: named for the tests, never the dialog's default (Enter moves on instead).
QPushButton* newButton(const QString& objectName, const QString& caption, QWidget* parent);
// A key read from a grid cell; PostgreSQL may hand whole numbers over as "12.0".
qint64 cellId(const QString& text);

// Drop-down list (no free typing). The key of entry i is ItemKeys()[i]; keys live with their
// entries, so removing or clearing entries never leaves keys out of step.
class TComboKeyBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboKeyBox(QWidget* parent = nullptr);

    void AddItem(const QString& text, const QString& key);
    // Keys of the present entries, in entry order.
    QStringList ItemKeys() const;
    // Gives the present entries these keys (entries beyond the list get an empty key).
    void setItemKeys(const QStringList& keys);
    // Empties entries and keys.
    void Clear() { clear(); }

    int ItemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index); }
    // Key of the chosen entry; empty when nothing is chosen.
    QString CurrentKey() const;
    QString KeyAt(int index) const;
    int IndexOfKey(const QString& key) const;
    // Chooses the entry with this key; false (and nothing chosen) when absent.
    bool SelectKey(const QString& key);
};

// List of check boxes with a key per entry. ReadOnly disables every entry, also those added later.
class TCheckListKeyBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckListKeyBox(QWidget* parent = nullptr);

    void AddItem(const QString& text, const QString& key);
    QStringList ItemKeys() const;
    void setItemKeys(const QStringList& keys);
    void Clear() { clear(); }

    int Count() const { return count(); }
    QString KeyAt(int index) const;
    int IndexOfKey(const QString& key) const;
    bool Checked(int index) const;
    void setChecked(int index, bool checked);
    // Keys of the checked entries, in entry order.
    QStringList CheckedKeys() const;
    void setCheckedKeys(const QStringList& keys);

    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

private:
    void applyFlags(QListWidgetItem* item) const;
    bool m_readOnly = false;
};

enum class TEditDataType { dtString, dtInteger, dtFloat };

// Edit field that takes only digits (dtInteger) or digits and "." (dtFloat); dtString takes
// anything. Text() of a numeric field that holds no valid number resets it to "0".
class TDataTypeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDataTypeEdit(QWidget* parent = nullptr);
    explicit TDataTypeEdit(TEditDataType type, QWidget* parent = nullptr);

    TEditDataType DataType() const { return m_type; }
    void setDataType(TEditDataType type);

    // The content; "0" (and the field shows "0") when a numeric field holds no valid number.
    QString Text();
    double FloatValue() { return Text().toDouble(); }
    qint64 IntValue() { return Text().toLongLong(); }

private:
    TEditDataType m_type = TEditDataType::dtString;
};

} // namespace qavo
