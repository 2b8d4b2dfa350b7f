#pragma once
#include <QGroupBox>
#include <QHash>
#include <QString>
#include <functional>

class DateEdit;
class QLineEdit;
class QPushButton;
class RecordBinder;

// The panel "Dados para Inserir Comissão" of the commission windows: the entry's commands and the
// fields of one commission (a producer's entry, or the brokerage's commission on an instalment), bound
// to the row being entered or changed. It holds what both windows do alike: the commission rule, and
// the percentage fields that, when left, turn blank into "0" and compute the commission again.
//
// The fields, in tab order: base, "% Comiss.", "% RCF", "% APP", "% 24hs", "Parcela:", the due date and
// "Vl. Comissão:". The window enables them by its mode.
class CommissionEntryPanel : public QGroupBox
{
    Q_OBJECT
public:
    struct Config {
        // The columns of the row: base, commission percentage, the RCF, APP and 24-hour percentages,
        // instalment, due date and commission amount.
        QString base, percentage, rcf, app, h24, instalment, date, amount;
        QString baseCaption; // "Base Comissão" / "Valor Base da Comissão"
        QString dateCaption; // "Dt. Vencimento:" / "Dt. Comissão:"
        QString dateName;    // the date field's objectName
        bool withNovo = false;
    };

    CommissionEntryPanel(RecordBinder *binder, const Config &config, QWidget *parent = nullptr);

    QPushButton *btnNovo = nullptr; // only when the window enters new rows
    QPushButton *btnAlterar;
    QPushButton *btnSalvar;
    QPushButton *btnCancelar;
    QLineEdit *edtBaseComissao;
    QLineEdit *edtPercComiss;
    QLineEdit *edtPercRCF;
    QLineEdit *edtPercAPP;
    QLineEdit *edtPerc24hs;
    QLineEdit *edtParcela;
    DateEdit *edtData;
    QLineEdit *edtVlComissao;

    // The commission on a base: `percentage` / 100 × `base` when the percentage is above 0, else 0.
    // Nothing is rounded.
    static double commission(double percentage, double base);

    // Computes the row's commission from the fields: the base and the commission percentage as they
    // stand (the other three percentages are only stored). Returns the base read. Throws
    // ConversionError, the amount left as it was.
    double recompute();

    // Runs `action` whenever `field` is left while the row is being entered or changed, or with
    // `whileShown` as soon as a row is shown (a failure is shown in the error box). The percentage
    // fields have theirs already.
    void onExit(QLineEdit *field, std::function<void()> action, bool whileShown = false);
    // Runs the exit of the field that holds the focus, as leaving it would: a command that takes the
    // row (Salvar) first finishes what was being typed. Throws what the exit throws.
    void finishTyping();

    // The percentage fields, the date and the amount (and "Parcela:" where it is typed): what the
    // user types while the row is open.
    QList<QWidget *> typedFields(bool withInstalment = false) const;

signals:
    // The commission was computed again on this base.
    void recomputed(double base);

private:
    void percentageExit(QLineEdit *field);

    RecordBinder *m_binder;
    Config m_config;
    struct Exit {
        std::function<void()> action;
        bool whileShown = false;
    };
    // Whether the exit of `field` applies to the row as it stands.
    bool applies(const Exit &exit) const;

    QHash<QLineEdit *, Exit> m_exits;
};
