/*
 * Reads the company letterhead from cadempresa and gives receipt code small helpers for drawing on
 * a MatrixPage and for dates. filtrarEventos wraps a plain function as a QObject event filter
 * owned by the watched object.
 */
#include "empresarecibo.h"
#include "platform/formats.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include <QSqlQuery>

namespace {
// Adapts a std::function to QObject::eventFilter, so a lambda can filter events without a class of
// its own.
class FiltroEventos : public QObject
{
public:
    FiltroEventos(std::function<bool(QObject *, QEvent *)> filtro, QObject *parent)
        : QObject(parent), m_filtro(std::move(filtro))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override { return m_filtro(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> m_filtro;
};
}

EmpresaRecibo EmpresaRecibo::ler()
{
    EmpresaRecibo e;
    // Reads every row ordered by code and uses only the first, the lowest codempresa.
    QSqlQuery q = Sql::exec(QStringLiteral("select * from cadempresa order by codempresa"), {},
                            QStringLiteral("Ler os dados da empresa"));
    // With no row, every field stays as empty text.
    if (!q.next())
        return e;
    const auto texto = [&q](const char *coluna) { return q.value(QLatin1String(coluna)).toString(); };
    e.fantasia = texto("fantasia");
    e.cidade = texto("cidade");
    e.cnpj = texto("cnpj");
    e.ie = texto("ie");
    e.telefone = texto("telefone");
    e.fax = texto("fax");
    e.mensagem = texto("mensagem");
    return e;
}

void Recibo::regua(MatrixPage &page, int line, QChar c, MatrixPage::Style style, const QColor &colour)
{
    // The rule is page.columns() characters long, starting at column 1.
    page.text(line, 1, QString(page.columns(), c), style, colour);
}

void Recibo::quadroValor(MatrixPage &page, int firstLine, const QString &rotuloValor, const QString &extenso)
{
    // The box is always four lines high, firstLine to firstLine + 3, and the words are not
    // wrapped.
    page.frame(firstLine, 1, firstLine + 3, 80);
    page.text(firstLine + 1, 2, rotuloValor, MatrixPage::Bold);
    page.text(firstLine + 2, 2, QStringLiteral("(") + extenso + QStringLiteral(")"), MatrixPage::Bold);
}

QString Recibo::cidadeData(const QString &cidade, const QDate &data)
{
    return cidade + QStringLiteral(", ") + Fmt::date(data);
}

QDate Recibo::hoje()
{
    return SystemServices::instance().now().date();
}

void Recibo::filtrarEventos(QObject *alvo, std::function<bool(QObject *, QEvent *)> filtro)
{
    // The filter is parented to alvo, so it is deleted together with it.
    alvo->installEventFilter(new FiltroEventos(std::move(filtro), alvo));
}
