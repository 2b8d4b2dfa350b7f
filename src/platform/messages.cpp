/*
 * Wraps QMessageBox so every message goes through show(), which builds a modal box, uses the
 * application title when the caption is empty and returns the button pressed. The typed helpers
 * only choose icon, caption and buttons.
 */
#include "messages.h"
#include "dberror.h"
#include <QApplication>

QString Msg::appTitle()
{
    return QStringLiteral("Sistema de Gerenciamento de Seguradora");
}

QMessageBox::StandardButton Msg::show(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                                      const QString &text, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption.isEmpty() ? appTitle() : caption, text, buttons, parent);
    box.setObjectName(QStringLiteral("msgBox"));
    // With NoButton the box keeps QMessageBox's own default choice.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Msg::information(QWidget *parent, const QString &text, const QString &caption)
{
    show(parent, QMessageBox::Information, caption, text);
}

void Msg::warning(QWidget *parent, const QString &text, const QString &caption)
{
    show(parent, QMessageBox::Warning, caption, text);
}

void Msg::error(QWidget *parent, const QString &text, const QString &caption)
{
    show(parent, QMessageBox::Critical, caption, text);
}

bool Msg::question(QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    // Yes is the default, so Enter answers Yes; any other result counts as No.
    return show(parent, icon, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

void Msg::dbError(QWidget *parent, const DbError &e)
{
    error(parent, e.displayText());
}

void Msg::exception(QWidget *parent, const std::exception &e)
{
    // Database errors show their own display text; any other exception shows what() read as UTF-8.
    if (auto *db = dynamic_cast<const DbError *>(&e))
        dbError(parent, *db);
    else
        error(parent, QString::fromUtf8(e.what()));
}

void Msg::notAvailable(QWidget *parent)
{
    information(parent, QStringLiteral("Função ainda não disponível nesta versão."));
}
