/*
 * Window for the brokerage's paid commission rows; its behaviour comes from
 * BrokerageCommissionWindow, built with true.
 */
#include "tfrmrelcomissaopagacorretor.h"

TfrmRelComissaoPagaCorretor::TfrmRelComissaoPagaCorretor(QWidget *parent) : BrokerageCommissionWindow(true, parent)
{
    setObjectName(QStringLiteral("frmRelComissaoPagaCorretor"));
    setWindowTitle(QStringLiteral("Relação de Comissões Pagas - Corretor"));
    iniciar();
}
