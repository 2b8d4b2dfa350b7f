#pragma once
#include <QString>

// A function of the main menu: its name (the QAction's objectName), its category, the caption shown by
// its menu entry and toolbar button, the rights column of cadperfil that grants it, and the window it
// opens with that window's caption.
struct Action {
    QString name;          // "CadCliente"
    QString category;      // "Cadastros", "Operacoes", "Relatorios"
    QString caption;       // "Cadastro de Clientes"
    QString right;         // rights column, "CadClient"
    QString window;        // class of the window it opens, "TfrmCadastroClientes"
    QString windowCaption; // caption of that window
};
