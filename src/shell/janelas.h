#pragma once
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Which window each action opens. janelas.cpp holds one line per window that exists:
//
//     #include "registries/tfrmcadastroclientes.h"
//     ...
//     {QStringLiteral("CadCliente"), criar<TfrmCadastroClientes>},
//
// A window class only needs a constructor taking its owner (`explicit T(QWidget *parent)`). The key
// is the action's name (Acoes::todas()), or "Backup" for the backup window of the Utilitários menu.
namespace Janelas {

// Creates the window with `owner` as its parent; may throw (DbError, ConversionError, ...).
using Fabrica = std::function<QDialog *(QWidget *owner)>;

// The factory registered for `acao`; empty while that window does not exist in this version.
Fabrica fabrica(const QString &acao);
// Registers (or, with an empty factory, removes) the window of `acao` at run time.
void registrar(const QString &acao, Fabrica fabrica);

// Creates the window with `owner` as its owner, shows it modally and destroys it when it closes, also
// when its creation or its work ends with an error; the error is shown with Msg::exception. Returns
// the dialog's result, or -1 when the window could not be created or shown. Windows that open a
// sub-window (a search, a commission window) use it the same way.
int executar(QWidget *owner, const Fabrica &fabrica);

}
