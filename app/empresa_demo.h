// The demo company: a small shop ready to sell, written through the program's own routines on a
// new company after its first start (company record, IVA rates, warehouse, code tables, sellers,
// articles with stock, clients, suppliers, a few invoices, the default user holding every right).
#pragma once

#include <QString>

namespace morvel {

class Conexion;

// The identity of the demo company.
inline const QString kDemoRazonSocial = QStringLiteral("Comercial Los Samanes, C.A.");
inline const QString kDemoRif = QStringLiteral("J-40123456-7");

// Writes the demo rows on the session's company (open, started, logged in as its default user)
// in one transaction. A failure leaves nothing and reaches the caller as ErrorBD; any message a
// routine shows on the way is a failure too (the caller's interface decides how to show it).
void llenar_empresa_demo(Conexion& c);

}  // namespace morvel
