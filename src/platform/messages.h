#pragma once
#include <QMessageBox>
#include <QString>

class DbError;

// The one message-box path: real modal QMessageBox instances with the system's captions. A box whose
// caption is not given shows the application title.
namespace Msg {

QString appTitle(); // "Sistema de Gerenciamento de Seguradora"

QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                                 const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

void information(QWidget *parent, const QString &text, const QString &caption = QStringLiteral("Informação"));
void warning(QWidget *parent, const QString &text, const QString &caption = QStringLiteral("Atenção"));
void error(QWidget *parent, const QString &text, const QString &caption = QString());
// Yes/No question; true when answered Yes.
bool question(QWidget *parent, const QString &text, const QString &caption = QStringLiteral("Atenção"),
              QMessageBox::Icon icon = QMessageBox::Question);
// The error box for a failed statement or conversion.
void dbError(QWidget *parent, const DbError &error);
void exception(QWidget *parent, const std::exception &error);

// "Função ainda não disponível nesta versão."
void notAvailable(QWidget *parent);

}
