/*
 * Declares the insurance line registry window with its code and line boxes.
 */
#pragma once
#include "forms/registrywindow.h"

class QLineEdit;

// Insurance lines (cadramos).
class TfrmCadastroRamos : public RegistryWindow
{
    Q_OBJECT
public:
    explicit TfrmCadastroRamos(QWidget *parent);

    QLineEdit *edtCodigo = nullptr;
    QLineEdit *edtRamo = nullptr;
};
