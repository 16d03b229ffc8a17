#pragma once
// The customer chooser: a modal list of valid customers, narrowed by name or phone; the caller
// reads the confirmed customer's main fields.
#include "core/ui/dialogregistry.h"
#include "customers/serviceinfoobj.h"

#include <QDialog>

class QLineEdit;

namespace qavo {

class TSumGrid;

class TfrmChooseServ : public QDialog {
    Q_OBJECT
public:
    static const QString NoChoiceText; // "请选择客户！"

    explicit TfrmChooseServ(QWidget* parent = nullptr);

    // Runs the chooser modally; true and *chosen filled when the user confirmed a customer.
    static bool choose(QWidget* parent, ChosenCustomer* chosen);

    // The chosen row's fields; false (and *chosen untouched) when no row is marked.
    bool Chosen(ChosenCustomer* chosen) const;

    TSumGrid* Grid() const { return m_grid; }
    void Search(); // "查 询&c"
    void Confirm(); // "确 定&z"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rowClicked(int col, int row);

    TServiceInfoObj m_customers;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_phone = nullptr;
    TSumGrid* m_grid = nullptr;
};

} // namespace qavo
