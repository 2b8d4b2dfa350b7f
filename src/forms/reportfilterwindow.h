#pragma once
#include "forms/tfrmmodelo.h"
#include "forms/reportfilterrow.h"
#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class DateEdit;
class ListModel;
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;
class Report;
class ReportTable;

// The report filter window: the pattern every report and analysis window is its differences from.
//
//   toolbar   "Pesquisar", the period caption with d1 and d2, [the date-kind choice], "Imprimir",
//             [the window's own controls], ..., "Sair"
//   content   the filter rows (pnlFiltros), the grid on a whole-result ListModel (qryLista), the totals
//             line (pnlTotais)
//
// Opening (iniciar(), called at the end of the derived constructor): the look-up lists are read, the
// period is set to periodoPadrao() (the first of the month to today) and the search runs.
// Pesquisar: the period is read (a blank or impossible date stops the search with a clear message and
// leaves the list and totals empty), then executarPesquisa() runs the window's statements; a statement
// that fails is shown in the error box and leaves the list empty. Each tick, untick and closing of a
// filter's list, and each choice of the date kind, re-run the search (unless setSearchOnChange(false)).
// Imprimir: the search runs again (unless setSearchBeforePrinting(false)); an empty list with an
// empty-result warning set shows the warning ("Atenção") and stops; otherwise criarRelatorio() gives the
// report, which goes through the report output dialog (printer, preview, PDF).
//
// Extension points:
//   executarPesquisa(d1, d2)   run the statements: qryLista->setQuery(...), fill the totals (pure virtual)
//   criarRelatorio()           the report to print, rows and parameters set (none by default)
//   limparResultado()          empty the list and totals (the default clears qryLista and every total)
//   periodoPadrao()            the period at opening (the renewals report opens on another)
//   addFilter(config)          a filter row, laid out in pnlFiltros (or placed by the window itself)
//   addDateKinds(caption, items)  the date-kind choice in the toolbar; dateKind() is the chosen item
//   addTotal(caption, name)    a caption and value in the totals line; returns the value's label
//   barra(), corpo()           the toolbar's and the content's layouts, for the window's own controls
//   setEmptyWarning(text), setSearchOnChange(on), setSearchBeforePrinting(on), setPeriodUsed(used)
// Helpers for the report: parametrosPadrao() sets D1, D2 (the period fields' texts) and USUARIO;
// linhasDaLista() gives the list's rows to a report without copying them.
class ReportFilterWindow : public TfrmModelo
{
    Q_OBJECT
public:
    explicit ReportFilterWindow(QWidget *parent = nullptr);
    ~ReportFilterWindow() override;

    QPushButton *btnPesquisar = nullptr;
    QLabel *lblPeriodo = nullptr;
    QLabel *lblPeriodoFinal = nullptr; // "a" between the dates
    DateEdit *d1 = nullptr;
    DateEdit *d2 = nullptr;
    QPushButton *btnImprimir = nullptr;
    QPushButton *btnSair = nullptr;
    QWidget *pnlFiltros = nullptr;
    QTableView *grdLista = nullptr;
    ListModel *qryLista = nullptr;
    QWidget *pnlTotais = nullptr;

    const QList<ReportFilterRow *> &filters() const { return m_filters; }
    ReportFilterRow *filter(const QString &name) const;
    QButtonGroup *dateKinds() const { return m_dateKinds; }
    // The chosen date kind (0: the first item), or -1 without a choice.
    int dateKind() const;

    // The logged-in user's login name and code, as the reports print and test them.
    static QString usuario();
    static QString codigoUsuario();

    // The report Imprimir prints, over the list as it stands (rows and parameters set); none by default
    // (a window that prints nothing, as the analyses, hides btnImprimir).
    virtual std::unique_ptr<Report> criarRelatorio();

public slots:
    // Runs the search; false when it stopped (invalid period, failed statement).
    bool btnPesquisarClick();
    void btnImprimirClick();

protected:
    virtual void executarPesquisa(const QDate &inicio, const QDate &fim) = 0;
    virtual void limparResultado();
    virtual QPair<QDate, QDate> periodoPadrao() const;

    // Reads the look-up lists, sets the default period and runs the first search (unless `pesquisar`
    // is false).
    void iniciar(bool pesquisar = true);

    ReportFilterRow *addFilter(const ReportFilterRow::Config &config, bool layOut = true);
    QButtonGroup *addDateKinds(const QString &caption, const QStringList &items, int checked = 0);
    QLabel *addTotal(const QString &caption, const QString &name);
    void setEmptyWarning(const QString &text) { m_emptyWarning = text; }
    void setSearchOnChange(bool on) { m_searchOnChange = on; }
    void setSearchBeforePrinting(bool on) { m_searchBeforePrinting = on; }
    // A window without a period (the pending brokerage commissions): the period fields are hidden and the
    // search gets invalid dates.
    void setPeriodUsed(bool used);
    QHBoxLayout *barra() const { return m_barra; }
    QVBoxLayout *corpo() const { return m_corpo; }
    // Where the window's own toolbar controls go: after "Imprimir", before the stretch and "Sair".
    void addToToolbar(QWidget *w);

    void parametrosPadrao(Report &report) const;
    std::shared_ptr<const ReportTable> linhasDaLista() const;
    // Runs a one-row statement, for totals (throws DbError).
    static QVariantList linhaUnica(const QString &sql, const QVariantList &values);
    // Every row of a statement, for a report's master rows (throws DbError).
    static std::shared_ptr<const ReportTable> linhasDe(const QString &sql, const QVariantList &values);

    // Called on each filter change or date-kind choice: re-runs the search when the window does so.
    void aoMudarFiltro();

private:
    QHBoxLayout *m_barra = nullptr;
    QVBoxLayout *m_corpo = nullptr;
    QGridLayout *m_grade = nullptr;
    QHBoxLayout *m_totais = nullptr;
    int m_toolbarInsert = 0;
    QList<ReportFilterRow *> m_filters;
    QList<QLabel *> m_totalLabels;
    QButtonGroup *m_dateKinds = nullptr;
    QString m_emptyWarning;
    bool m_searchOnChange = true;
    bool m_searchBeforePrinting = true;
    bool m_periodUsed = true;
    QLabel *m_lblA = nullptr;
    bool m_opened = false;
};
