/*
 * Maps window names to factories and hands them to WindowRunner the first time WindowTable is
 * used. Plain windows are built from their owner alone. The search and commission windows of the
 * policy window also receive that owner as a CurrentPolicy, so they can only be opened from it.
 * Registration also installs the permission check that WindowRunner applies by name, so a
 * main-menu window reached from another window needs the same right as its menu action.
 */
#include "windowtable.h"
#include "commissions/tfrmbaixacomissao.h"
#include "commissions/tfrmbaixacomisscorretor.h"
#include "commissions/tfrmclaccomisscorretora.h"
#include "commissions/tfrmcomissaoprodutor.h"
#include "receipts/tfrmreciboavulso.h"
#include "receipts/tfrmrecibocomissao.h"
#include "policies/tfrmseguro.h"
#include "registries/tfrmcadastroclientes.h"
#include "registries/tfrmcadastrodecorretores.h"
#include "registries/tfrmcadastrodefuncionarios.h"
#include "registries/tfrmcadastroempresa.h"
#include "registries/tfrmcadastroramos.h"
#include "registries/tfrmcadastroseguradoras.h"
#include "registries/tfrmcadastrousuario.h"
#include "registries/tfrmcadcoberturas.h"
#include "registries/tfrmcadperfil.h"
#include "registries/tfrmcaduso.h"
#include "registries/tfrmparametros.h"
#include "registries/tfrmproccliente.h"
#include "registries/tfrmproccobertura.h"
#include "utilities/tfrmbackup.h"
#include "actions.h"
#include "data/currentpolicy.h"
#include <stdexcept>
#include "reports/tfrmrelacaoaniversariantes.h"
#include "reports/tfrmrelcomissaoanalitica.h"
#include "reports/tfrmrelcomissaogeral.h"
#include "reports/tfrmrelcomissaopagacorretor.h"
#include "reports/tfrmrelcomissaopendentecorretor.h"
#include "reports/tfrmrelcomissoespagas.h"
#include "reports/tfrmrelprodsintetico.h"
#include "reports/tfrmreldesempenho.h"
#include "reports/tfrmrelevolramo.h"
#include "reports/tfrmrelevolseguradora.h"
#include "reports/tfrmrelrenovacoes.h"
#include <QDialog>
#include <QHash>

namespace {

// The plain factory makes the owner the new dialog's parent, so T only needs `T(QWidget *parent)`.
// Each instantiation, such as create<TfrmCadUso>, is an ordinary function that can be stored as a
// WindowRunner::Factory.
template <class T>
QDialog *create(QWidget *owner)
{
    return new T(owner);
}

// The policy window, owner of the windows it opens by name, seen as its current policy.
CurrentPolicy *policyOf(QWidget *owner)
{
    // dynamic_cast yields null for any owner that is not the policy window, a null owner included.
    // The throw turns that into an error instead of a window built without its policy.
    auto *policy = dynamic_cast<CurrentPolicy *>(owner);
    if (!policy)
        throw std::logic_error("A janela precisa da janela de seguros como dona.");
    return policy;
}

// A window of the policy window (a search dialog, the brokerage commission).
template <class T>
QDialog *createForPolicy(QWidget *owner)
{
    // T receives the owner twice, as parent and as CurrentPolicy; both pointers refer to the same
    // window.
    return new T(owner, policyOf(owner));
}

// The commission window of one of the policy's producer slots (none when the slot has no producer).
template <CurrentPolicy::Slot S>
QDialog *createProducerCommission(QWidget *owner)
{
    // S is fixed at compile time, so each of the four producer slots gets its own function,
    // registered under its own name.
    return TfrmComissaoProdutor::create(owner, policyOf(owner), S);
}

// Name -> window: the main menu's under their action's name, the others under their class name. Add a
// line (and its #include above) when a window is built.
void registerAll()
{
    const QList<QPair<QString, WindowRunner::Factory>> windows = {
        {QStringLiteral("CadRamos"), create<TfrmCadastroRamos>},
        {QStringLiteral("CadUso"), create<TfrmCadUso>},
        {QStringLiteral("CadCliente"), create<TfrmCadastroClientes>},
        {QStringLiteral("CadFunc"), create<TfrmCadastroDeFuncionarios>},
        {QStringLiteral("CadUsuario"), create<TfrmCadastroUsuario>},
        {QStringLiteral("CadPerfil"), create<TfrmCadPerfil>},
        {QStringLiteral("CadEmpresa"), create<TfrmCadastroEmpresa>},
        {QStringLiteral("CadParametros"), create<TfrmParametros>},
        {QStringLiteral("CadCobertura"), create<TfrmCadCoberturas>},
        {QStringLiteral("CadSeguradora"), create<TfrmCadastroSeguradoras>},
        {QStringLiteral("CadCorretores"), create<TfrmCadastroDeCorretores>},
        {QStringLiteral("OpBaixaComissao"), create<TfrmBaixaComissao>},
        {QStringLiteral("OpBaixaComissCorretor"), create<TfrmBaixaComissCorretor>},
        {QStringLiteral("OpSeguros"), create<TfrmSeguro>},
        {QStringLiteral("RelReciboComiss"), create<TfrmReciboComissao>},
        {QStringLiteral("OpReciboAvulso"), create<TfrmReciboAvulso>},
        {QStringLiteral("Backup"), create<TfrmBackup>},
        {QStringLiteral("TfrmProcCliente"), createForPolicy<TfrmProcCliente>},
        {QStringLiteral("TfrmProcCobertura"), createForPolicy<TfrmProcCobertura>},
        {QStringLiteral("TfrmComissaoProdutor1"), createProducerCommission<CurrentPolicy::Producer1>},
        {QStringLiteral("TfrmComissaoProdutor2"), createProducerCommission<CurrentPolicy::Producer2>},
        {QStringLiteral("TfrmComissaoProdutor3"), createProducerCommission<CurrentPolicy::Producer3>},
        {QStringLiteral("TfrmComissaoProdutor4"), createProducerCommission<CurrentPolicy::Producer4>},
        {QStringLiteral("TfrmClacComissCorretora"), createForPolicy<TfrmClacComissCorretora>},
        {QStringLiteral("RelProdSintetico"), create<TfrmRelProdSintetico>},
        {QStringLiteral("RelComissAnalitico"), create<TfrmRelComissaoAnalitica>},
        {QStringLiteral("RelComissoesPagas"), create<TfrmRelComissoesPagas>},
        {QStringLiteral("RelComissPendente"), create<TfrmRelComissaoGeral>},
        {QStringLiteral("RelAniversariantes"), create<TfrmRelacaoAniversariantes>},
        {QStringLiteral("RelRenovacoes"), create<TfrmRelRenovacoes>},
        {QStringLiteral("RelComissPendenteCorretor"), create<TfrmRelComissaoPendenteCorretor>},
        {QStringLiteral("RelComissPagasCorretor"), create<TfrmRelComissaoPagaCorretor>},
        {QStringLiteral("RelDesempenho"), create<TfrmRelDesempenho>},
        {QStringLiteral("RelEvolRamo"), create<TfrmRelEvolRamo>},
        {QStringLiteral("RelEvolSeguradora"), create<TfrmRelEvolSeguradora>},
    };
    // Each pair goes to WindowRunner::setFactory. This runs once, before the first lookup or
    // run-time registration.
    for (const auto &w : windows)
        WindowRunner::setFactory(w.first, w.second);
    // A window of the main menu opened from another window (the policy window's "Cadastros") needs the
    // same right as its action.
    WindowRunner::setPermission([](const QString &name) {
        // A name that has no action, such as a window registered under its class name, is always
        // allowed. Otherwise the action's right decides: "CadCliente" opened from the policy
        // window needs the same right as the CadCliente menu action.
        const Action *action = Actions::find(name);
        return !action || Actions::granted(action->right);
    });
}

void ensureRegistered()
{
    // The comma operator runs registerAll() and then yields true. A function-local static is
    // initialised exactly once, and C++ makes that initialisation thread-safe, so registration
    // happens once no matter how many callers arrive.
    static const bool registered = (registerAll(), true);
    Q_UNUSED(registered);
}

}

WindowRunner::Factory WindowTable::factory(const QString &action)
{
    ensureRegistered();
    // Registration runs before the lookup, so even the first call sees every window.
    return WindowRunner::factory(action);
}

void WindowTable::setFactory(const QString &action, WindowRunner::Factory factory)
{
    // Registering first means a later registerAll() can never overwrite a factory set or removed
    // here at run time.
    ensureRegistered();
    WindowRunner::setFactory(action, std::move(factory));
}
