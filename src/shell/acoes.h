#pragma once
#include <QList>
#include <QSqlRecord>
#include <QString>

// The functions of the main menu: each action has a name (the QAction's objectName), a category, the
// caption shown by its menu entry and toolbar button, the rights column of cadperfil that grants it
// and the caption of the window it opens.
struct Acao {
    QString nome;          // "CadCliente"
    QString categoria;     // "Cadastros", "Operacoes", "Relatorios"
    QString caption;       // "Cadastro de Clientes"
    QString direito;       // rights column, "CadClient"
    QString janela;        // class of the window it opens, "TfrmCadastroClientes"
    QString captionJanela; // caption of that window
};

namespace Acoes {

// The 26 actions, in the order of the rights table.
const QList<Acao> &todas();
// The action with this name, or nullptr.
const Acao *buscar(const QString &nome);

// Whether `coluna` of the user's joined row reads exactly "S" (case-sensitive; null, blank, "s" and a
// missing column all withhold the right). Column names are matched without regard to case.
bool concedido(const QSqlRecord &linha, const QString &coluna);
// The same test on the logged-in user's row (TfrmPrincipal::QueryLogin()).
bool concedido(const QString &coluna);

}
