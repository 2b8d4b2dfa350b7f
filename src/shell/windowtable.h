#pragma once
#include "forms/windowrunner.h"
#include <QString>

// Which window each action of the main menu opens. windowtable.cpp holds one line per window that
// exists:
//
//     #include "registries/tfrmcadastroclientes.h"
//     ...
//     {QStringLiteral("CadCliente"), create<TfrmCadastroClientes>},
//
// A window class only needs a constructor taking its owner (`explicit T(QWidget *parent)`). The key
// is the action's name (Actions::all()), or "Backup" for the backup window of the Utilitários menu.
namespace WindowTable {

// The factory registered for `action`; empty while that window does not exist in this version.
WindowRunner::Factory factory(const QString &action);
// Registers (or, with an empty factory, removes) the window of `action` at run time.
void setFactory(const QString &action, WindowRunner::Factory factory);

}
