#pragma once
#include <QString>
#include <QStringList>

class QWidget;
class RegistryWindow;

// Helpers for tests that drive registry windows.
namespace RegistryTest {

// The listed values of one column, in list order.
QStringList listados(RegistryWindow &w, const QString &coluna);
// The toolbar as "Novo Alterar Salvar Cancelar Excluir Sair", 1 = enabled ("Excluir" left out when asked).
QString botoes(RegistryWindow &w, bool comExcluir = true);
// Opens the listed row whose `coluna` holds `valor`, as Enter in the grid does; false when not listed.
bool abrirLinha(RegistryWindow &w, const QString &coluna, const QString &valor);
// The record page's controls in the order Tab reaches them, from the page on.
QStringList ordemTab(RegistryWindow &w);
// Shows the window and waits until it is active.
bool mostrar(QWidget &w);

}
