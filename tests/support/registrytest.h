#pragma once
#include <QString>
#include <QStringList>

class QWidget;
class RegistryWindow;

// Helpers for tests that drive registry windows.
namespace RegistryTest {

// The listed values of one column, in list order.
QStringList listed(RegistryWindow &w, const QString &column);
// The toolbar as "Novo Alterar Salvar Cancelar Excluir Sair", 1 = enabled ("Excluir" left out when asked).
QString buttons(RegistryWindow &w, bool withExcluir = true);
// Opens the listed row whose `column` holds `value`, as Enter in the grid does; false when not listed.
bool openRow(RegistryWindow &w, const QString &column, const QString &value);
// The record page's controls in the order Tab reaches them, from the page on.
QStringList tabOrder(RegistryWindow &w);
// Shows the window and waits until it is active.
bool showActive(QWidget &w);

}
