/*
 * Defines the two run-wide login globals declared in usuariologado.h; both start empty.
 */
#include "usuariologado.h"

QString UsuarioLogado;
QString CodUsuarioLogado;
