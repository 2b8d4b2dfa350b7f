#pragma once
#include "reports/brokeragecommissionwindow.h"

// The brokerage's commission rows still pending (no payment date).
class TfrmRelComissaoPendenteCorretor : public BrokerageCommissionWindow
{
    Q_OBJECT
public:
    explicit TfrmRelComissaoPendenteCorretor(QWidget *parent = nullptr);
};
