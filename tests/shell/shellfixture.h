#pragma once
// Shared by the shell tests: users and profiles, and typing into the login dialog.
#include "fakeservices.h"
#include "modal.h"
#include "testdb.h"
#include "testsession.h"
#include "data/session.h"
#include "platform/database.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "shell/actions.h"
#include "shell/tlogin.h"
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace Shell {

// The test database on the private server's socket, as the test harness opens it.
inline void openTestDatabase()
{
    Database::open(QStringLiteral("localhost"), TestDb::databaseName(), TestDb::settings());
}

// A profile whose 26 rights all hold `valor` (a null QVariant for null); returns its code.
inline int createProfile(const QVariant &valor, const QString &nome = QStringLiteral("PERFIL"))
{
    QStringList colunas{QStringLiteral("perfil")};
    QVariantList valores{nome};
    for (const Action &a : Actions::all()) {
        if (colunas.contains(a.right)) // a right that opens two actions
            continue;
        colunas << a.right;
        valores << valor;
    }
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    Sql::exec(QStringLiteral("insert into cadperfil (%1) values (%2)").arg(colunas.join(','), marcas.join(',')), valores);
    return Sql::scalar(QStringLiteral("select max(codperfil) from cadperfil")).toInt();
}

// A user; `senha` is stored as given (hash, AES value or clear text). Returns its code.
inline int createUser(const QString &login, const QVariant &senha, int perfil,
                      const QVariant &status = QStringLiteral("S"))
{
    Sql::exec(QStringLiteral("insert into cadusuario (login, senha, perfil, status, depto, codcaixa) values (?, ?, ?, ?, 'TESTE', 1)"),
              {login, senha, QString::number(perfil), status});
    return Sql::scalar(QStringLiteral("select max(codusur) from cadusuario")).toInt();
}

inline void createCompany(const QVariant &cnpj = QStringLiteral("26.915.956/0001-07"),
                          const QString &fantasia = QStringLiteral("SOLAR SEGUROS"))
{
    Sql::exec(QStringLiteral("insert into cadempresa (cnpj, razaosocial, fantasia) values (?, ?, ?)"),
              {cnpj, fantasia + QStringLiteral(" LTDA"), fantasia});
}

inline void createParameters(int codEmpresa, const QVariant &ultBackup, double custo = 60)
{
    Sql::exec(QStringLiteral("insert into cadparametos (codempresa, perc_IOF, vlcustoapolice, UltBackup) values (?, 7.38, ?, ?)"),
              {codEmpresa, custo, ultBackup});
}

// The exit records, oldest first, as "data|hora|codusuario|usuario|tipo|ip|host".
inline QStringList exitRecords()
{
    QStringList out;
    QSqlQuery q = Sql::exec(QStringLiteral(
        "select date_format(data, '%Y%m%d'), time_format(hora, '%H:%i:%s'), codusuario, usuario, tipo, ip, host "
        "from login order by codlogin"));
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < 7; ++i)
            campos << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << campos.join(QLatin1Char('|'));
    }
    return out;
}

// Types into a shown login dialog the way a user does: the name, Enter, the password, then leaves
// the password box with Tab (which runs the login command).
inline bool typeLogin(TLogin *d, const QString &nome, const QString &senha)
{
    if (!d->isVisible())
        d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d))
        return false;
    d->ValorNome->setFocus();
    QTest::keyClicks(d->ValorNome, nome);
    QTest::keyClick(d->ValorNome, Qt::Key_Return);
    if (QApplication::focusWidget() != d->ValorSenha)
        return false;
    QTest::keyClicks(d->ValorSenha, senha);
    QTest::keyClick(d->ValorSenha, Qt::Key_Tab);
    return true;
}

// Answers the next login dialog the main window opens: types name and password from within the
// dialog's own event loop, so that message boxes the login shows can be answered by later answers.
inline std::unique_ptr<ModalAnswer> armLogin(const QString &nome, const QString &senha,
                                               std::function<void(TLogin *)> antes = {})
{
    return std::make_unique<ModalAnswer>([nome, senha, antes](QWidget *w) {
        auto *d = qobject_cast<TLogin *>(w);
        if (!d) {
            w->close();
            return;
        }
        if (antes)
            antes(d);
        QTimer::singleShot(0, d, [d, nome, senha] { typeLogin(d, nome, senha); });
    });
}

// Answers the next login dialog with Esc.
inline std::unique_ptr<ModalAnswer> armCancel(std::function<void(TLogin *)> antes = {})
{
    return std::make_unique<ModalAnswer>([antes](QWidget *w) {
        auto *d = qobject_cast<TLogin *>(w);
        if (!d) {
            w->close();
            return;
        }
        if (antes)
            antes(d);
        QTimer::singleShot(0, d, [d] { QTest::keyClick(d->ValorNome, Qt::Key_Escape); });
    });
}

}
