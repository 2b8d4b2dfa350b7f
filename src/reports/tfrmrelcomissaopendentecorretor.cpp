/*
 * Window for the brokerage's pending commission rows, built as BrokerageCommissionWindow with
 * false; everything else is inherited.
 */
#include "tfrmrelcomissaopendentecorretor.h"

TfrmRelComissaoPendenteCorretor::TfrmRelComissaoPendenteCorretor(QWidget *parent) : BrokerageCommissionWindow(false, parent)
{
    setObjectName(QStringLiteral("frmRelComissaoPendenteCorretor"));
    setWindowTitle(QStringLiteral("Relação de Comissões Pendentes - Corretor"));
    iniciar();
}
