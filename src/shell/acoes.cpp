/*
 * Keeps the program's fixed table of actions, each in one of the groups Cadastros, Operacoes or
 * Relatorios, and answers two questions about it. buscar() walks todas() to find an entry by name.
 * concedido() tells whether a database row holds "S" in a named column, and its one-argument form
 * asks the same of what TfrmPrincipal::QueryLogin() returns. Nothing here changes the table once
 * it is built.
 */
#include "acoes.h"
#include "tfrmprincipal.h"
#include <QSqlField>

const QList<Acao> &Acoes::todas()
{
    // Built once, on the first call, and kept until the program ends, so pointers into it stay
    // valid. Each entry has six texts, and only the first, the name, is read in this file.
    static const QList<Acao> lista = {
        {"CadCliente", "Cadastros", "Cadastro de Clientes", "CadClient", "TfrmCadastroClientes",
         "Cadastro de Clientes"},
        {"CadUsuario", "Cadastros", "Cadastro de Usuários", "cadusuario", "TfrmCadastroUsuario",
         "Cadastro de Usuários"},
        {"CadPerfil", "Cadastros", "Cadastro de Perfis", "cadperfil", "TfrmCadPerfil", "Cadastro de Perfis"},
        {"CadParametros", "Cadastros", "Cadastro de Parâmetros", "CadParametros", "TfrmParametros", "Parâmetros"},
        {"CadEmpresa", "Cadastros", "Cadastro da Empresa", "CadEmpresa", "TfrmCadastroEmpresa",
         "Cadastro da Empresa"},
        {"CadSeguradora", "Cadastros", "Cadastro de Seguradora", "cadseguradora", "TfrmCadastroSeguradoras",
         "Cadastro de Seguradoras"},
        {"CadCorretores", "Cadastros", "Cadastro de Corretores", "cadcorretor", "TfrmCadastroDeCorretores",
         "Cadastro de Corretores"},
        {"CadFunc", "Cadastros", "Cadastro de Funcionários", "cadfuncionario", "TfrmCadastroDeFuncionarios",
         "Cadastro de Prestadores de Funcionários"},
        {"CadRamos", "Cadastros", "Cadastro de Ramos", "cadramos", "TfrmCadastroRamos", "Cadastro de Ramos"},
        {"CadUso", "Cadastros", "Cadastro de Uso", "CadUso", "TfrmCadUso", "Cadastro de Tipos de Uso"},
        {"CadCobertura", "Cadastros", "Cadastro de Coberturas", "CadCobertura", "TfrmCadCoberturas",
         "Cadastro de Coberturas"},
        {"OpSeguros", "Operacoes", "Cadastro de Seguros", "OpSeguros", "TfrmSeguro", "Propósta de Seguro"},
        {"OpBaixaComissao", "Operacoes", "Baixa de Comissão dos Produtores", "OpBaixaComissao",
         "TfrmBaixaComissao", "Baixa de Comissão dos Produtores"},
        {"OpBaixaComissCorretor", "Operacoes", "Baixa de Comissões dos Corretores", "OpBaixaComissCorretor",
         "TfrmBaixaComissCorretor", "Baixa de Comissão da Corretor"},
        {"OpReciboAvulso", "Operacoes", "Recibo Avulso", "OpReciboAvulso", "TfrmReciboAvulso",
         "Emissão de Recibo Avulso"},
        {"RelReciboComiss", "Relatorios", "Emissão de Recibo", "RelReciboComiss", "TfrmReciboComissao",
         "Recibo de Pagamento de Comissão"},
        {"RelDesempenho", "Relatorios", "Relatório de Desempenho", "RelDesempenho", "TfrmRelDesempenho",
         "Relatótio de Desempenho por Seguradora"},
        {"RelProdSintetico", "Relatorios", "Relatório de Produção Sintético", "RelProdSintetico",
         "TfrmRelProdSintetico", "Relatório Sintético de Produção"},
        {"RelComissAnalitico", "Relatorios", "Relatório de Comissão Analítico", "RelComissAnalitico",
         "TfrmRelComissaoAnalitica", "Relação de Comissão Analítica - Por Ramo"},
        {"RelComissoesPagas", "Relatorios", "Relatório de Comissões Pagas", "RelComissoesPagas",
         "TfrmRelComissoesPagas", "Relatório de Comissoes Pagas - Produtor"},
        {"RelComissPendente", "Relatorios", "Relatório de Comissão - Pendente", "RelComissPendente",
         "TfrmRelComissaoGeral", "Relação de Comissão - Pendentes"},
        {"RelEvolSeguradora", "Relatorios", "Relatório de Evolução por Seguradora", "RelEvolSeguradora",
         "TfrmRelEvolSeguradora", "Evolução de Vendas por Seguradora"},
        {"RelEvolRamo", "Relatorios", "Relatório de Evolução por Ramo", "RelEvolRamo", "TfrmRelEvolRamo",
         "Evolução de Vendas por Ramo"},
        {"RelAniversariantes", "Relatorios", "Relação de Aniversariantes", "RelAniversariantes",
         "TfrmRelacaoAniversariantes", "Relação de Aniversariantes"},
        {"RelComissPendenteCorretor", "Relatorios", "Relação de Comissões Pendentes - Corretores",
         "RelComissPendenteCorretor", "TfrmRelComissaoPendenteCorretor",
         "Relação de Comissões Pendentes - Corretor"},
        {"RelComissPagasCorretor", "Relatorios", "Relação de Comissões Pagas - Corretor", "RelComissPagasCorretor",
         "TfrmRelComissaoPagaCorretor", "Relação de Comissões Pagas - Corretor"},
    };
    return lista;
}

const Acao *Acoes::buscar(const QString &nome)
{
    // A linear walk in table order with an exact, case-sensitive match: "CadCliente" is found,
    // "cadcliente" is not, and a name with no entry gives nullptr.
    for (const Acao &a : todas())
        if (a.nome == nome)
            return &a;
    return nullptr;
}

bool Acoes::concedido(const QSqlRecord &linha, const QString &coluna)
{
    int indice = -1;
    // Column names are matched ignoring case, so "cadcliente" finds a field named "CadCliente";
    // the first match wins.
    for (int i = 0; i < linha.count(); ++i) {
        if (linha.fieldName(i).compare(coluna, Qt::CaseInsensitive) == 0) {
            indice = i;
            break;
        }
    }
    // A column missing from the row, or a NULL value, counts as not granted rather than as an
    // error.
    if (indice < 0 || linha.isNull(indice))
        return false;
    // Only the exact text "S" grants; "s", "N" or an empty value do not.
    return linha.value(indice).toString() == QLatin1String("S");
}

bool Acoes::concedido(const QString &coluna)
{
    // Passes what TfrmPrincipal::QueryLogin() returns as the row, so the answer follows whatever
    // that call yields at the moment.
    return concedido(TfrmPrincipal::QueryLogin(), coluna);
}
