/*
 * Holds the menu's actions as one static table, looks an action up by name, and decides whether a
 * rights column grants it. find walks all(), so the pointer it returns points into that static
 * list and stays valid for the rest of the run. The one-argument granted takes the logged-in
 * user's row from Session and hands it to the two-argument form, so both overloads apply the same
 * test.
 */
#include "actions.h"
#include "data/session.h"
#include <QSqlField>

// The function-local static is built on the first call, and that construction is thread-safe in
// C++11. Every later call returns a reference to the same list.
const QList<Action> &Actions::all()
{
    // The rights columns are spelled with mixed case ("CadClient", "cadusuario", "CadParametros").
    // They still resolve because granted compares column names without regard to case.
    static const QList<Action> list = {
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
        // Gated by the production report's right: no rights column of its own in existing databases.
        {"RelRenovacoes", "Relatorios", "Renovações a Vencer", "RelProdSintetico", "TfrmRelRenovacoes",
         "Renovações a Vencer"},
        {"RelComissPendenteCorretor", "Relatorios", "Relação de Comissões Pendentes - Corretores",
         "RelComissPendenteCorretor", "TfrmRelComissaoPendenteCorretor",
         "Relação de Comissões Pendentes - Corretor"},
        {"RelComissPagasCorretor", "Relatorios", "Relação de Comissões Pagas - Corretor", "RelComissPagasCorretor",
         "TfrmRelComissaoPagaCorretor", "Relação de Comissões Pagas - Corretor"},
    };
    return list;
}

// Does a linear, case-sensitive search and returns the first match. For example,
// find("cadcliente") returns nullptr because only "CadCliente" is listed.
const Action *Actions::find(const QString &name)
{
    for (const Action &a : all())
        if (a.name == name)
            return &a;
    return nullptr;
}

bool Actions::granted(const QSqlRecord &row, const QString &column)
{
    // An index of -1 means no column matched yet. Names are compared case-insensitively, so
    // "cadusuario" finds a column the driver reports as "CadUsuario".
    int index = -1;
    for (int i = 0; i < row.count(); ++i) {
        if (row.fieldName(i).compare(column, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    // A missing column or an SQL NULL withholds the right before any value is converted.
    if (index < 0 || row.isNull(index))
        return false;
    // The comparison is exact. "S" grants the right, while "s", " S", "N" and an empty string all
    // withhold it. Non-text values go through QVariant::toString first.
    return row.value(index).toString() == QLatin1String("S");
}

bool Actions::granted(const QString &column)
{
    // When the session's record has no fields (count() is 0), the loop finds no column and the
    // answer is false.
    return granted(Session::QueryLogin(), column);
}
