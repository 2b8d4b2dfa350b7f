#include "windowtable.h"
#include "commissions/tfrmbaixacomissao.h"
#include "commissions/tfrmbaixacomisscorretor.h"
#include "receipts/tfrmreciboavulso.h"
#include "receipts/tfrmrecibocomissao.h"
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
#include "utilities/tfrmbackup.h"
#include <QDialog>
#include <QHash>

namespace {

template <class T>
QDialog *create(QWidget *owner)
{
    return new T(owner);
}

// Action name -> window. Add a line (and its #include above) when a window is built.
QHash<QString, WindowRunner::Factory> &table()
{
    static QHash<QString, WindowRunner::Factory> t = {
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
        {QStringLiteral("RelReciboComiss"), create<TfrmReciboComissao>},
        {QStringLiteral("OpReciboAvulso"), create<TfrmReciboAvulso>},
        {QStringLiteral("Backup"), create<TfrmBackup>},
    };
    return t;
}

}

WindowRunner::Factory WindowTable::factory(const QString &action)
{
    return table().value(action);
}

void WindowTable::setFactory(const QString &action, WindowRunner::Factory factory)
{
    if (factory)
        table().insert(action, std::move(factory));
    else
        table().remove(action);
}
