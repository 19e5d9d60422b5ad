#pragma once
// The radio group "Typ oddělovacího znaku" shared by the separator and the new-file dialogs.

#include <QGroupBox>

class QButtonGroup;

namespace tabulon {

class RadioSkupina final : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioSkupina(QWidget* rodic);
    /// Selected item, -1 when none.
    int Polozka() const;
    void NastavitPolozku(int polozka);

    /// Separator of an item: 0 '|', 1 TAB, 2 ';'.
    static char Oddelovac(int polozka);
    /// Item of a separator.
    static int PolozkaOddelovace(char oddelovac);

private:
    QButtonGroup* skupina_;
};

} // namespace tabulon
