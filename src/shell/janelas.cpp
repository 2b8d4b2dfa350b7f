/*
 * Maps action names to window factories and runs a window modally. The table is a function-local
 * static, filled on first use with one criar<T> instantiation per window class. registrar can add
 * or remove entries at run time, and fabrica returns an empty std::function for any name not
 * present. executar is the single path that creates, shows and disposes of a window, catching a
 * std::exception thrown by the constructor or during exec().
 */
#include "janelas.h"
#include "platform/messages.h"
#include "receipts/tfrmreciboavulso.h"
#include "receipts/tfrmrecibocomissao.h"
#include "registries/tfrmcadastroclientes.h"
#include "registries/tfrmcadastrodecorretores.h"
#include "registries/tfrmcadastrodefuncionarios.h"
#include "registries/tfrmcadastroempresa.h"
#include "registries/tfrmcadastrousuario.h"
#include "registries/tfrmcadperfil.h"
#include "registries/tfrmparametros.h"
#include "registries/tfrmcadastroramos.h"
#include "registries/tfrmcadastroseguradoras.h"
#include "registries/tfrmcadcoberturas.h"
#include "registries/tfrmcaduso.h"
#include "reports/tfrmrelacaoaniversariantes.h"
#include "reports/tfrmrelcomissaoanalitica.h"
#include "reports/tfrmrelcomissaogeral.h"
#include "reports/tfrmrelcomissaopagacorretor.h"
#include "reports/tfrmrelcomissaopendentecorretor.h"
#include "reports/tfrmrelcomissoespagas.h"
#include "reports/tfrmrelprodsintetico.h"
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <exception>

namespace {

// Instantiated once per window class, so each table entry is a plain function convertible to
// Janelas::Fabrica. T needs a constructor taking the owner widget.
template <class T>
QDialog *criar(QWidget *owner)
{
    return new T(owner);
}

// Action name -> window. Add a line (and its #include above) when a window is built.
QHash<QString, Janelas::Fabrica> &tabela()
{
    static QHash<QString, Janelas::Fabrica> t = {
        {QStringLiteral("CadRamos"), criar<TfrmCadastroRamos>},
        {QStringLiteral("CadUso"), criar<TfrmCadUso>},
        {QStringLiteral("CadCliente"), criar<TfrmCadastroClientes>},
        {QStringLiteral("CadFunc"), criar<TfrmCadastroDeFuncionarios>},
        {QStringLiteral("CadUsuario"), criar<TfrmCadastroUsuario>},
        {QStringLiteral("CadPerfil"), criar<TfrmCadPerfil>},
        {QStringLiteral("CadEmpresa"), criar<TfrmCadastroEmpresa>},
        {QStringLiteral("CadParametros"), criar<TfrmParametros>},
        {QStringLiteral("CadCobertura"), criar<TfrmCadCoberturas>},
        {QStringLiteral("CadSeguradora"), criar<TfrmCadastroSeguradoras>},
        {QStringLiteral("CadCorretores"), criar<TfrmCadastroDeCorretores>},
        {QStringLiteral("RelReciboComiss"), criar<TfrmReciboComissao>},
        {QStringLiteral("OpReciboAvulso"), criar<TfrmReciboAvulso>},
        {QStringLiteral("RelProdSintetico"), criar<TfrmRelProdSintetico>},
        {QStringLiteral("RelComissAnalitico"), criar<TfrmRelComissaoAnalitica>},
        {QStringLiteral("RelComissoesPagas"), criar<TfrmRelComissoesPagas>},
        {QStringLiteral("RelComissPendente"), criar<TfrmRelComissaoGeral>},
        {QStringLiteral("RelAniversariantes"), criar<TfrmRelacaoAniversariantes>},
        {QStringLiteral("RelComissPendenteCorretor"), criar<TfrmRelComissaoPendenteCorretor>},
        {QStringLiteral("RelComissPagasCorretor"), criar<TfrmRelComissaoPagaCorretor>},
    };
    return t;
}

}

Janelas::Fabrica Janelas::fabrica(const QString &acao)
{
    // QHash::value returns a default-constructed, empty std::function for an unknown key, and
    // callers test for that with if (f).
    return tabela().value(acao);
}

void Janelas::registrar(const QString &acao, Fabrica f)
{
    // An empty factory removes the entry, so a later fabrica() for that action returns empty
    // again.
    if (f)
        tabela().insert(acao, std::move(f));
    else
        tabela().remove(acao);
}

int Janelas::executar(QWidget *owner, const Fabrica &f)
{
    if (!f)
        return -1;
    // A QPointer is used because the dialog may be destroyed inside exec(); it then reads null,
    // and deleting null does nothing.
    QPointer<QDialog> janela;
    int resultado = -1;
    try {
        // If the factory returns nullptr, nothing is shown and the result stays -1.
        janela = f(owner);
        if (janela)
            resultado = janela->exec();
    } catch (const std::exception &e) {
        // Only std::exception is caught. The error is shown against the owner, and the result is
        // forced to -1 even if exec() had begun.
        Msg::exception(owner, e);
        resultado = -1;
    }
    // exec() already deleted a window that destroys itself on close; the others go here.
    delete janela.data();
    return resultado;
}
