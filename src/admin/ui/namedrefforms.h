#pragma once
// Maintenance windows of the tables that hold a name and a state: room types, card types,
// payment methods, menu groups and staff levels.
#include "refwindow.h"

#include <memory>

class QLineEdit;

namespace qavo {

class TNamedRefObj;

class TfrmNamedRef : public TRefWindow {
    Q_OBJECT
public:
    struct Texts {
        QString title;
        QString editName;
        QString label;
        QString hint;
        QString nameCaption;   // grid column of the name (the listing's source caption)
        QString emptyName;     // add: no name
        QString emptyState;    // add: no state
        QString noneMarked;    // delete: nothing marked
        QString question;      // delete: the question
        QString what;          // "…[name]已经被引用,不能删除！"
        QString modifyNoName;  // modify: no name; empty means modify goes on without one
        QString deleteCaption = {}; // empty: "删 除&c"
        bool trimOnInsert = false;
        bool clearAfterDelete = true;
        bool clickToggles = false;
    };
    TfrmNamedRef(std::unique_ptr<TNamedRefObj> obj, Texts texts, QWidget* parent);
    ~TfrmNamedRef() override;

public:
    void Refresh() override;
    void AddRow() override;
    void DeleteRows() override;
    void ModifyRow() override;
    void PickRow() override;

protected:
    bool clickTogglesMark() const override { return m_texts.clickToggles; }
    void clearFields();

    std::unique_ptr<TNamedRefObj> m_obj;
    Texts m_texts;
    QLineEdit* m_name = nullptr;
    TComboKeyBox* m_state = nullptr;
};

class TfrmRoomType : public TfrmNamedRef {
    Q_OBJECT
public:
    explicit TfrmRoomType(QWidget* parent = nullptr);
};

class TfrmCardSet : public TfrmNamedRef {
    Q_OBJECT
public:
    explicit TfrmCardSet(QWidget* parent = nullptr);
};

class TfrmPaySet : public TfrmNamedRef {
    Q_OBJECT
public:
    explicit TfrmPaySet(QWidget* parent = nullptr);
};

class TfrmResourceGroup : public TfrmNamedRef {
    Q_OBJECT
public:
    explicit TfrmResourceGroup(QWidget* parent = nullptr);
};

class TManagerLeveForm : public TfrmNamedRef {
    Q_OBJECT
public:
    explicit TManagerLeveForm(QWidget* parent = nullptr);
};

} // namespace qavo
