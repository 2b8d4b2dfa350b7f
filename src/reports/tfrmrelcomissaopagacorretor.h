#pragma once
#include "reports/brokeragecommissionwindow.h"

// The brokerage's commission rows received in a period of payment, both days included.
class TfrmRelComissaoPagaCorretor : public BrokerageCommissionWindow
{
    Q_OBJECT
public:
    explicit TfrmRelComissaoPagaCorretor(QWidget *parent = nullptr);
};
