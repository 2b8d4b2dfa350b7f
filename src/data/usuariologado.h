#pragma once
#include <QString>

// The logged-in user's state, held for the whole run and replaced by each successful login.
// UsuarioLogado: the login name exactly as typed (empty until the first login).
// CodUsuarioLogado: cadusuario.codusur of that user, as decimal digits.
extern QString UsuarioLogado;
extern QString CodUsuarioLogado;
