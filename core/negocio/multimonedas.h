// The value of a document or movement in each currency of the company (table multimonedas).
// The currency list (the currency schema `monedas`) belongs to the company settings
// library, which installs the writer at start; core routines that write movements call
// registrar_multimonedas_documento inside their caller's transaction.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace morvel {

using RegistroMultimonedas =
    std::function<void(const QString& modulo, const QString& tipo_doc, const QString& numero, const QString& tercero,
                       int id_asiento, int id_mov, const QDate& fecha)>;

// Installs the writer (the company settings library does it at start); an empty one removes it.
void instalar_registro_multimonedas(RegistroMultimonedas f);

// Does nothing while the company's multi-currency switch (empresa().mm_activo) is 0. Otherwise
// stores the document's value in each currency at the date through the installed writer;
// its failures reach the caller. With the switch on and no writer installed it fails
// (ErrorBD), so that no movement is saved without its currency rows.
void registrar_multimonedas_documento(const QString& modulo, const QString& tipo_doc, const QString& numero,
                                      const QString& tercero, int id_asiento, int id_mov, const QDate& fecha);

}  // namespace morvel
