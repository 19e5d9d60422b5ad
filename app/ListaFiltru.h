#pragma once
// The filter bar above the grid: a text, the field it is looked for in ("Všechna pole" or
// one), its options, and what the field headers' value filters add. It reports changes after
// a pause in typing; the window does the filtering.

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

namespace tabulon {

class ListaFiltru final : public QWidget {
    Q_OBJECT
public:
    explicit ListaFiltru(QWidget* rodic = nullptr);

    QLineEdit* Text = nullptr;
    QComboBox* Pole = nullptr;
    QCheckBox* CeleHodnoty = nullptr;
    QCheckBox* VelikostPismen = nullptr;
    QCheckBox* Regularni = nullptr;
    QLabel* Podminky = nullptr;  // the value filters of field headers
    QLabel* Chyba = nullptr;     // why the text cannot be used
    QToolButton* Zavrit = nullptr;

    /// The field choice: "Všechna pole" and the fields' names with their stored numbers. The
    /// chosen field stays chosen wherever it moved; true when it is gone ("Všechna pole" then).
    bool NastavitPole(const QStringList& nazvy, const QList<quint32>& pole);
    /// 0: every field; else the field's column (from 1).
    int VybranePole() const;
    void ZobrazitChybu(const QString& text);
    /// Pause after the last key before the filter runs, in milliseconds.
    static constexpr int kProdleva = 150;

signals:
    /// The text or an option changed (after the pause for typing).
    void zmeneno();
    /// Enter (dopredu) or Shift+Enter in the text box.
    void hledat(bool dopredu);
    /// Esc or the close button.
    void zavrit();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QTimer* prodleva_ = nullptr;
};

} // namespace tabulon
